#include "mainwindow/not_yet_available.h"

#include <QString>

#include "mainwindow/form1.h"
#include "platform/messages.h"

namespace {

[[maybe_unused]] void tell(const QString& what)
{
    tk::MsgBox(what + " is not available in this version.", tk::OkOnly, "Option not available");
}

[[maybe_unused]] void notYet(tk::MenuItem& item, const QString& what)
{
    item.onClick = [what] { tell(what); };
}

} // namespace

void connectItemsNotYetAvailable([[maybe_unused]] Form1& f)
{
    // Every item has its routine now. An item that gets no routine yet has one line here:
    //   notYet(f.mnuItem, "What it does");
}

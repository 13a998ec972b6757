#include "mainwindow/not_yet_available.h"

#include <QString>

#include "mainwindow/form1.h"
#include "platform/messages.h"

namespace {

void tell(const QString& what)
{
    tk::MsgBox(what + " is not available in this version.", tk::OkOnly, "Option not available");
}

void notYet(tk::MenuItem& item, const QString& what)
{
    item.onClick = [what] { tell(what); };
}

} // namespace

void connectItemsNotYetAvailable(Form1& f)
{
    notYet(f.mnuBatchFile, "Running a batch file");
}

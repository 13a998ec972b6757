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
    notYet(f.mnuRead, "Reading previous results");
    notYet(f.mnuSave, "Saving results");
    notYet(f.mnuOverplot, "Overplot from file");
    notYet(f.mnuBatchFile, "Running a batch file");
    notYet(f.mnuSpectrumLee, "The spectrum Sun (Lee)");
    notYet(f.mnuSpectrumWernand2, "The spectrum Sun (elevation)");
    notYet(f.mnuSpectrumWernand, "The spectrum Sun (Wernand)");
    notYet(f.mnuSpectrumFlat, "The flat spectrum");
    notYet(f.mnuBlackBody, "The black-body spectrum");
    notYet(f.mnuSpectrumFile, "A spectrum from a file");
    notYet(f.mnuSpectrumBand, "The 380 - 700 nm band");
    // The sun's disc is not applied to any graph yet: the point source stays chosen.
    f.optSun.onClick = [&f] {
        tell("The sun as light source");
        f.optPoint.setValue(true);
    };
}

/*
 * Lays out three light source dialogs and carries out their buttons. A box's text reaches the
 * spectral set-up through the bound settings value, which bindValues ties to the box, so hiding a
 * dialog loses nothing. The two dialogs that keep the main form need it to write captions or start
 * reading a file.
 */
#include "colour/ui/light_source_dialogs.h"

#include "colour/ui/light_source_menu.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "mainwindow/source_captions.h"

using namespace layout;

dlogBlackBody::dlogBlackBody(Form1& f) : tk::Dialog("dlogBlackBody", &f), f_(f)
{
    setWindowTitle("Black body radiation");
    setSize(4500, 1800);
    label(Label1, client(), 120, 180, 2535, 255, "Black body temperature K");
    text(txtBlackBody, client(), 2760, 120, 1095, "6000");
    closeButton(OKButton, *this, client(), 1560, 840, 1095, false, [this] { OKButton_Click(); });
}

void dlogBlackBody::OKButton_Click()
{
    // One caption serves both the menu item and the information row, so the two name the same
    // temperature.
    const QString caption = "Black body " + QString::fromStdString(plainText(tk::valueOf(txtBlackBody))) + "K";
    nameSourceItem(f_, SourceItem::BlackBody, caption);
    nameInformationRow(f_, InformationRow::Spectrum, caption);
    hide();
}

dlogWernand::dlogWernand(Form1& f) : tk::Dialog("dlogWernand", &f)
{
    setWindowTitle("Sun elevation");
    setSize(4200, 1800);
    label(Label1, client(), 120, 180, 2175, 255, "Elevation (degrees)");
    text(txtElevation, client(), 2400, 120, 975, "30");
    closeButton(OKButton, *this, client(), 600, 840, 1095, false, [this] { OKButton_Click(); });
    closeButton(CancelButton, *this, client(), 2160, 840, 1095, true, [this] { CancelButton_Click(); });
}

void dlogWernand::OKButton_Click() { hide(); }

// Relies on ask() having kept the value beforehand; a showing that bypassed ask() would have no
// fresh value to give back.
void dlogWernand::CancelButton_Click()
{
    hide();
    bound.giveBack();
}

void dlogWernand::ask()
{
    // Kept before the modal showing, because the box can change as soon as the dialog is open.
    bound.keep();
    tk::showModal(*this);
}

dlogSpectrumFile::dlogSpectrumFile(Form1& f) : tk::Dialog("dlogSpectrumFile", &f), f_(f)
{
    setWindowTitle("Spectrum data");
    setSize(5400, 2100);
    label(Label1, client(), 240, 180, 4815, 495,
          "Do you want to read data from a new file or use the data from the file used earlier?");
    closeButton(OKButton, *this, client(), 720, 1080, 1575, false, [this] { OKButton_Click(); });
    OKButton.setCaption("New file");
    closeButton(CancelButton, *this, client(), 2880, 1080, 1575, true, [this] { CancelButton_Click(); });
    CancelButton.setCaption("Existing data");
}

void dlogSpectrumFile::OKButton_Click()
{
    // Hidden first, so the question is gone before ReadSpectrum opens its own file dialog. If that
    // is cancelled or the file refused, the earlier samples remain in use.
    hide();
    ReadSpectrum(f_);
}

// Reads nothing: the samples already loaded stay, and the menu keeps the file as its source.
void dlogSpectrumFile::CancelButton_Click() { hide(); }

void dlogBlackBody::bindValues(tk::Bound<settings::BlackBodyValues>& b)
{
    using V = settings::BlackBodyValues;
    b.text("txtBlackBody", &V::temperature, txtBlackBody);
}

void dlogWernand::bindValues(tk::Bound<settings::ElevationValues>& b)
{
    using V = settings::ElevationValues;
    b.text("txtElevation", &V::elevation, txtElevation);
}

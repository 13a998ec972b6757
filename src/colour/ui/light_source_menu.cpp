#include "platform/core/numbers.h"
#include "colour/ui/light_source_menu.h"

#include <array>
#include <variant>

#include "colour/light_source_file.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "files/ui/file_dialog.h"
#include "mainwindow/form1.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/illuminant_menu.h"

namespace {

// Checks one source item after clearing all six, and names it on the main window.
void choose(Form1& f, tk::MenuItem& item, const QString& caption)
{
    ClearMenuSpectrum(f);
    item.setChecked(true);
    if (!caption.isNull())
        nameInformationRow(f, InformationRow::Spectrum, caption);
}

} // namespace

namespace {

std::array<tk::MenuItem*, 6> spectrumItems(Form1& f)
{
    return {&mnuSpectrumLee(f), &mnuSpectrumWernand(f), &mnuSpectrumWernand2(f), &mnuSpectrumFlat(f), &mnuBlackBody(f),
            &mnuSpectrumFile(f)};
}

} // namespace

void ClearMenuSpectrum(Form1& f)
{
    for (tk::MenuItem* m : spectrumItems(f))
        m->setChecked(false);
}

void mnuSpectrumLee_Click(Form1& f) { choose(f, mnuSpectrumLee(f), "Sun (Lee)"); }

void mnuSpectrumWernand_Click(Form1& f) { choose(f, mnuSpectrumWernand(f), "Sun (Wernand)"); }

void mnuSpectrumFlat_Click(Form1& f) { choose(f, mnuSpectrumFlat(f), "Flat"); }

void mnuBlackBody_Click(Form1& f)
{
    choose(f, mnuBlackBody(f), QString());
    tk::showModal(f.dialog<dlogBlackBody>());
}

void mnuSpectrumWernand2_Click(Form1& f)
{
    choose(f, mnuSpectrumWernand2(f), QString());
    auto& d = f.dialog<dlogWernand>();
    d.ask();
    // The colour only marks an unusual elevation; the input check refuses one below 0.
    const double e = textValue(d.values().elevation);
    d.txtElevation.setBackColor(tk::kWhite);
    if (e >= 0 && e < 10)
        d.txtElevation.setBackColor(tk::kYellow);
    if (e < 0 || e > 90)
        d.txtElevation.setBackColor(tk::kRed);
    nameInformationRow(f, InformationRow::Spectrum,
                       "Sun elevation = " + QString::fromStdString(d.values().elevation) + QChar(0xB0));
}

namespace {

// The light source from a data file: its item chosen, the file read (`again`: a file read before
// is offered first, as the menu item does), the source as it was when no data came.
void chooseSpectrumFile(Form1& f, bool again)
{
    tk::MenuItem* before = nullptr;
    for (tk::MenuItem* m : spectrumItems(f))
        if (m->checked())
            before = m;
    const QString caption = lblSpectrum(f).caption();
    choose(f, mnuSpectrumFile(f), "Data file");
    if (f.SpectrumFileLoaded == 0 || !again)
        ReadSpectrum(f);
    else
        tk::showModal(f.dialog<dlogSpectrumFile>());
    // No data came (the file dialog was cancelled, or the file refused, each with its message):
    // the light stays the source it was.
    if (f.SpectrumFileLoaded == 0 && before) {
        ClearMenuSpectrum(f);
        before->setChecked(true);
        nameInformationRow(f, InformationRow::Spectrum, caption);
    }
}

} // namespace

void mnuSpectrumFile_Click(Form1& f) { chooseSpectrumFile(f, true); }

void readSpectrumFileGiven(Form1& f) { chooseSpectrumFile(f, false); }

void mnuSpectrumBand_Click(Form1& f) { tk::showModal(f.dialog<dlogSpectrumBand>()); }

void ReadSpectrum(Form1& f)
{
    OpenSpectrumFile(f);
    if (f.CancelFlag == 1)
        return;  // the dialog has said "No file was selected"
    f.DataFileName = chosenFile(f);
    TextFileReader file(f.DataFileName);
    const auto read = colour::readSpectrumFile(file);
    if (const auto* fault = std::get_if<colour::SpectrumFileRefusal>(&read)) {
        tk::MsgBox(QString::fromStdString(colour::spectrumFileMessage(*fault)), tk::OkOnly, tk::kProgramTitle);
        return;
    }
    const auto& s = std::get<colour::SpectrumSamples>(read);
    const auto n = static_cast<std::int32_t>(s.wavelengths.size());
    f.SpectrumFileNonUniform = s.nonUniform ? 1 : 0;
    f.SpectrumFileMinimum = s.minimum;
    f.SpectrumFileMaximum = s.maximum;
    f.SpectrumFileWavelengths.redim(n);
    f.SpectrumFileValues.redim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        f.SpectrumFileWavelengths[i] = s.wavelengths[static_cast<std::size_t>(i - 1)];
        f.SpectrumFileValues[i] = s.values[static_cast<std::size_t>(i - 1)];
    }
    f.SpectrumFilePoints = static_cast<std::int16_t>(n);
    f.SpectrumFileLoaded = 1;
}

colour::Source checkedSpectrumSource(const Form1& f)
{
    using colour::Source;
    if (f.values().spectrum == settings::Spectrum::Lee)
        return Source::SunLee;
    if (f.values().spectrum == settings::Spectrum::Wernand)
        return Source::SunWernand;
    if (f.values().spectrum == settings::Spectrum::Elevation)
        return Source::SunElevation;
    if (f.values().spectrum == settings::Spectrum::File)
        return Source::File;
    if (f.values().spectrum == settings::Spectrum::Flat)
        return Source::Flat;
    if (f.values().spectrum == settings::Spectrum::BlackBody)
        return Source::BlackBody;
    return Source::SunLee;
}

#include "colour/ui/wavelengths.h"

#include <optional>
#include <span>

#include "colour/wavelength_grid.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "colour/ui/light_source_menu.h"
#include "graph/display_options.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/selection.h"
#include "platform/core/numbers.h"
#include "refractive/ui/refrel.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuInvWavelength.h"

using kinds::GraphFamily;

namespace {

// The middle of the radius range of the size-distribution file while "Special" is used.
std::optional<double> sizeFileMidRadius(const Form1& f)
{
    if (!(f.values().sizes == settings::Sizes::Disperse && f.values().distribution == "Special" && f.SizeFileCount > 0))
        return std::nullopt;
    const auto& r = f.DistFileUniform != 0 ? f.DistFileRadius : f.DistFileMidRadius;
    if (r.size() <= static_cast<std::size_t>(f.SizeFileCount))
        return std::nullopt;
    return (static_cast<double>(r[1]) + static_cast<double>(r[f.SizeFileCount])) / 2;
}

void applyColour(Form1& f, std::size_t index, const colour::WavelengthColour& c)
{
    f.WavelengthColour[index] = static_cast<float>(c.display);
    f.RedWeights[index] = c.weights.red;
    f.GreenWeights[index] = c.weights.green;
    f.BlueWeights[index] = c.weights.blue;
}

// One wavelength has its own inputs, but in a Lee diagram, which keeps the spectrum's with the
// wavelength box.
bool oneWavelengthLayout(const Form1& f, const QString& text)
{
    return text == "1" && !kinds::isLeeDiagram(f.GraphType);
}

bool hidesComponents(Form1& f, const QString& text)
{
    return text == "1" || textValue(f.values().wavelengths) > 7 || text == "Low" || text == "Med." || text == "High" ||
           kinds::isLeeDiagram(f.GraphType);
}

// The inputs of one wavelength: its value, the indices at it, no components.
void oneWavelengthInputs(Form1& f)
{
    f.WavelengthCount = 1;
    f.Wavelength = textValue(f.values().lambda);
    RefRel(f, f.Wavelength);
    chkComponents(f).setValue(0);
    // The graphs whose row ticks it keep it: their scale is in inverse wavelengths.
    mnuInvWavelength(f).setChecked(graphTicksInverseWavelength(f));
}

// The inputs of many: the brightness, the components where they are offered, no average.
void manyWavelengthInputs(Form1& f, const QString& text)
{
    // A count the user had, given back as a graph that hid it is left, keeps the user's
    // brightness (given back with it).
    if (!f.GivingBackValues)
        f.boundValues().change(&settings::WindowValues::bright, "1");
    chkComponents(f).setValue(hidesComponents(f, text) ? 0 : 1);
    mnuInvWavelength(f).setChecked(true);
    if (f.values().average)
        mnuAverage_Click(f);
}

} // namespace

std::int16_t wavelengthCountOfBox(const Form1& f, double radiusUm)
{
    return colour::wavelengthCountFor(f.values().wavelengths, sizeFileMidRadius(f).value_or(radiusUm));
}

void NumberWavelengths(Form1& f)
{
    if (const auto mid = sizeFileMidRadius(f))
        f.Radius = *mid;
    f.WavelengthCount = colour::wavelengthCountFor(f.values().wavelengths, f.Radius);
}

namespace {

// The band of the band dialog (um).
struct Band {
    float min = 0, max = 0;
};
Band bandOf(Form1& f)
{
    auto& band = f.dialog<dlogSpectrumBand>();
    return {static_cast<float>(textValue(band.values().min) / 1000),
            static_cast<float>(textValue(band.values().max) / 1000)};
}

} // namespace

std::vector<double> runWavelengths(Form1& f)
{
    const std::int32_t n = f.WavelengthCount;
    if (n < 2 || static_cast<std::size_t>(n) >= SpectrumLast)
        return {};
    const Band band = bandOf(f);
    const std::vector<float> w = colour::gridWavelengths(n, f.values().wavelengths == "RGB", band.min, band.max);
    return {w.begin(), w.end()};
}

void lambdaN(Form1& f)
{
    NumberWavelengths(f);
    const std::int32_t n = f.WavelengthCount;
    if (n == 1) {
        applyColour(f, 1, colour::wavelengthColourOf(f.Wavelength));
        return;
    }
    const Band band = bandOf(f);
    f.LambdaMax = band.max;
    f.LambdaMin = band.min;
    // Counts the tables cannot hold are refused by the input checks before any calculation;
    // here (start-up, a result file being read) they leave the grid as it was.
    if (n < 2 || static_cast<std::size_t>(n) >= SpectrumLast)
        return;

    const colour::SourceSettings s = spectrumSourceOf(f);
    const colour::SpectralGrid g =
        colour::spectralGrid(n, f.values().wavelengths == "RGB", f.LambdaMin, f.LambdaMax, s);
    for (std::size_t k = 0; k < g.wavelengths.size(); ++k) {
        f.Wavelengths[k + 1] = g.wavelengths[k];
        applyColour(f, k + 1, g.colours[k]);
        f.SpectrumWeight[k + 1] = g.spectrumWeights[k];
    }
}

colour::SourceSettings spectrumSourceOf(Form1& f)
{
    colour::SourceSettings s;
    s.source = checkedSpectrumSource(f);
    s.tables = {f.Spectra.SunLeeSpectrum, f.Spectra.SunWernandSpectrum, f.Spectra.SunElevationIrradiance,
                f.Spectra.SunElevationTransmittance};
    if (s.source == colour::Source::BlackBody)
        f.BlackBodyTemperature = static_cast<float>(textValue(f.dialog<dlogBlackBody>().values().temperature));
    s.temperature = f.BlackBodyTemperature;
    s.elevation = textValue(f.dialog<dlogWernand>().values().elevation);
    if (f.SpectrumFileLoaded != 0 && f.SpectrumFilePoints > 0) {
        const auto points = static_cast<std::size_t>(f.SpectrumFilePoints);
        s.fileWavelengths = std::span<const double>(f.SpectrumFileWavelengths.data() + 1, points);
        s.fileValues = std::span<const double>(f.SpectrumFileValues.data() + 1, points);
    }
    return s;
}

void cboWave_Click(Form1& f)
{
    cboWave(f).setBackColor(f.RunState == kRunNoPlot ? tk::kWhite : tk::kYellow);
    showReplot(f, false);
    showOverplot(f, false);
    cmdNewPlot(f).setDefault(true);
    const QString text = QString::fromStdString(f.values().wavelengths);
    f.WavelengthCount = clampedInt16(textValue(f.values().wavelengths));
    f.InputsChanged = 1;
    if (oneWavelengthLayout(f, text))
        oneWavelengthInputs(f);
    else
        manyWavelengthInputs(f, text);
    // The amplitudes are kept for the intensity over angle at one wavelength and for the
    // intensity curves against wavelength and size.
    const auto g = f.graphKind();
    const bool intensityCurve = g && kinds::intensityAtFixedAngle(f.GraphType) && !kinds::stepsAnIndex(f.GraphType) &&
                                kinds::axesOf(*g).y == kinds::YTitle::Intensity;
    const bool amplitudeMenus = (kinds::isAngleGraph(f.GraphType) && f.WavelengthCount == 1) || intensityCurve;
    if (!amplitudeMenus) {
        mnuAmpPhase(f).setChecked(false);
        mnuIntPol(f).setChecked(false);
    }
    if (kinds::isLeeDiagram(f.GraphType))
        mnuInvWavelength(f).setChecked(true);
    layoutWindow(f);
}

// Saving the result file: the window's settings and stored results as a ResultFile, written
// whole through a temporary file.
#include <QString>

#include "files/ui/file_dialog.h"
#include "files/ui/result_file_window.h"
#include "files/ui/save_commands.h"
#include "platform/colour.h"
#include "mainwindow/form1.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "distributions/ui/dlogMultiModal.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"

using kinds::GraphFamily;
using kinds::Method;

using namespace files;

namespace {

std::string str(const QString& s) { return s.toStdString(); }

using kinds::isXScan;

// The index range the rows of the file run over: 1 to the last point for the graphs against
// a variable (as the save sets it), the calculated angles otherwise.
struct Range {
    std::int32_t first, last;
};
Range rowRange(const Form1& f)
{
    if (isXScan(f.GraphType))
        return {1, xScanLastPoint(tk::valueOf(f.cboStep), f.mnuXStepLog.checked(), f.CalcXMin, f.CalcXMax)};
    return {f.FirstCalcIndex, f.LastCalcIndex};
}

// Whether every index of first .. last is an element of the arrays (an empty range is).
template <typename... Arrays>
bool within(std::int64_t first, std::int64_t last, const Arrays&... arrays)
{
    return last < first || (first >= 0 && (... && (arrays.contains(first) && arrays.contains(last))));
}
template <typename T>
bool within2(std::int64_t row, std::int64_t first, std::int64_t last, const Array2<T>& a)
{
    return last < first || (first >= 0 && a.contains(row, first) && a.contains(row, last));
}
// Rows first .. last and columns 0 .. lastColumn of a (row, column) array.
template <typename T>
bool withinGrid(std::int64_t rows, std::int64_t lastColumn, const Array2<T>& a)
{
    return rows <= 0 || lastColumn < 0 || a.contains(rows - 1, lastColumn);
}

} // namespace

std::optional<std::string> resultsNotSavable(const Form1& f)
{
    const auto type = f.GraphType;
    if (type != f.PrevGraphType || (type != GraphFamily::Angle && f.GraphSubtype != f.PrevGraphSubtype))
        return "the graph type has changed since the results were calculated";
    // A changed step or number of wavelengths is marked on its box (yellow, red once Replot
    // has refused it) until the next calculation; XStep keeps the step the results have.
    auto marked = [](const tk::Control& box) {
        return box.backColor() == tk::kYellow || box.backColor() == tk::kRed;
    };
    if (!kinds::isVolume(type) && (tk::valueOf(f.cboStep) != f.XStep || marked(f.cboStep)))
        return "the step has changed since the results were calculated";
    if (type == GraphFamily::Angle && marked(f.cboWave))
        return "the number of wavelengths has changed since the results were calculated";
    const Range r = rowRange(f);
    const std::int64_t points = static_cast<std::int64_t>(r.last) - r.first + 1;
    bool inside = true;
    if (type == GraphFamily::Angle) {
        const int perAngle = waveRowsPerAngle(f.WavelengthCount);
        if (perAngle == 1)
            inside = within(r.first, r.last, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol);
        for (int w = 1; w <= perAngle && perAngle > 1; ++w)
            inside = inside && within2(w, r.first, r.last, f.WaveIntensityPerp) &&
                     within2(w, r.first, r.last, f.WaveIntensityPara);
    } else if (isXScan(type)) {
        inside = within(r.first, r.last, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol, f.PlotPerp, f.PlotPara,
                        f.PlotUnpol);
        if (type == GraphFamily::Wavelength && f.GraphSubtype == 2)
            inside = within2(1, r.first, r.last, f.StoredPairA) && within2(1, r.first, r.last, f.StoredPairB);
    } else if (type == GraphFamily::ImpulseResponse) {
        // The map keeps the N it was computed with.
        const std::int64_t lastSample = static_cast<std::int64_t>(f.MapFFTPoints) - 1;
        inside = r.first >= 0 && withinGrid(points, lastSample, f.LeeComp1Perp) &&
                 withinGrid(points, lastSample, f.LeeComp1Para) &&
                 (lastSample < 0 || f.LeeStepValues.contains(lastSample, 3));
    } else if (kinds::isColourImage(type)) {
        const std::int64_t lastStep = static_cast<std::int64_t>(wholeNumber(f.MapParamSteps));
        if (type != GraphFamily::LeeDiagram && clampedInt32(static_cast<float>(tk::valueOf(f.txtF9_step))) != lastStep)
            return "the number of steps has changed since the results were calculated";
        inside = r.first >= 0 && lastStep <= std::numeric_limits<std::int32_t>::max() - 1;
        for (const auto* a : {&f.LeeComp1Perp, &f.LeeComp2Perp, &f.LeeComp3Perp, &f.LeeComp1Para, &f.LeeComp2Para,
                              &f.LeeComp3Para})
            inside = inside && withinGrid(points, lastStep, *a);
        inside = inside && (lastStep < 0 || f.LeeStepValues.contains(lastStep, 3));
    }
    if (f.mnuS1S2.checked() && type != GraphFamily::ImpulseResponse)
        inside = inside && within2(1, f.FirstCalcIndex, f.LastCalcIndex, f.AmplitudeS1) &&
                 within2(1, f.FirstCalcIndex, f.LastCalcIndex, f.AmplitudeS2);
    if (!inside)
        return "the stored results do not reach the range of the graph";
    return std::nullopt;
}

namespace {

UserTable userTable(const tk::TextBox& material, const std::array<float, 5>& wavelength,
                    const std::array<float, 5>& index)
{
    UserTable t;
    t.material = str(material.text());
    for (std::size_t i = 0; i < 4; ++i) {
        t.wavelength[i] = wavelength[i + 1];
        t.index[i] = index[i + 1];
    }
    return t;
}

RayOrderChoice rayOrders(Form1& f)
{
    dlogP& d = f.dialog<dlogP>();
    RayOrderChoice b;
    b.stepMode = d.chkMultStep.value() == 1;
    b.pmin = str(d.txtPmin.text());
    b.pstep = str(d.txtPstep.text());
    b.pmax = str(d.txtPmax.text());
    for (std::int16_t p = 0; p <= 50; ++p)
        if (f.RayOrderFlags.contains(p) && f.RayOrderFlags[p] == 1)
            b.orders.push_back(p);
    return b;
}

CoatedSphereSettings coatedSphere(Form1& f)
{
    dlogCoatedSphere& d = f.dialog<dlogCoatedSphere>();
    CoatedSphereSettings c;
    c.boxes = {str(d.txtCoreRadius.text()), str(d.txtRIcore.text()),   str(d.txtMantleRadius.text()),
               str(d.txtRIshell.text()),    str(d.cboRIcore.text()),   str(d.cboRIshell.text()),
               str(d.txtRImedium.text()),   str(d.cboRImedium.text())};
    c.debye = d.chkDebye.value() == 1;
    c.rayPaths = str(d.cboRAB.text());
    c.raysCaption = str(f.lblDebyeRays.caption());
    c.sphereCaption = str(f.lblSphere.caption());
    c.mediumCaption = str(f.lblRI_Medium.caption());
    return c;
}

InhomogeneousSettings inhomogeneous(Form1& f)
{
    dlogInhomSphere& d = f.dialog<dlogInhomSphere>();
    InhomogeneousSettings e;
    e.layers = str(d.cboLayers.text());
    const std::pair<const tk::OptionButton*, const char*> options[] = {
        {&d.optCosine, "Cosine"},       {&d.optLinear, "Linear"},          {&d.opt3Layer, "3Layer"},
        {&d.optExponential, "Exponential"}, {&d.optLuneburg, "Luneburg"}, {&d.OptModLuneburg, "ModLuneburg"},
        {&d.optPolynomial, "Polynomial"}, {&d.optSinusoidal, "Sinusoidal"}};
    for (const auto& [option, word] : options)
        if (option->value()) {
            e.profile = word;
            break;
        }
    for (std::string_view name : inhomogeneousBoxNames(e.profile))
        e.boxes.push_back(str(d.box(name)->text()));
    return e;
}

std::optional<DistributionSettings> distribution(Form1& f)
{
    if (f.optMono.value())
        return std::nullopt;
    DistributionSettings d;
    d.name = str(f.cboDistrib.text());
    d.deviation = str(f.cboSD.text());
    d.count = str(f.cboN.text());
    d.multiModal = f.HeldDialogs.multiModal;
    d.multiModal.count = str(f.cboN.text());
    return d;
}

SphereIndexEntry sphereIndex(Form1& f)
{
    SphereIndexEntry e;
    using S = SphereSource;
    if (f.mnuRI_Segelstein.checked()) {
        e.source = S::Segelstein;
        e.complexFlag = static_cast<std::int16_t>(f.dialog<dlogSegelstein>().chkRI_Complex.value());
    } else if (f.mnuRI_KayeLaby.checked()) {
        e.source = S::KayeLaby;
    } else if (f.mnuRI_Air1.checked()) {
        e.source = S::Air;
        e.first = str(f.dialog<dlogAir>().txtAirTemp.text());
    } else if (f.mnuRI_Vacuum1.checked()) {
        e.source = S::Vacuum;
    } else if (f.mnuRI_User1.checked()) {
        e.source = S::User;
    } else if (f.mnuRI_Fixed1.checked()) {
        e.source = S::Fixed;
        e.first = str(f.txtRefractReal.text());
        e.second = str(f.txtRefractImag.text());
    } else if (f.mnuRI_Au.checked() || f.mnuRI_Ag.checked() || f.mnuRI_Cu.checked()) {
        e.source = f.mnuRI_Au.checked() ? S::Gold : f.mnuRI_Ag.checked() ? S::Silver : S::Copper;
    } else if (f.mnuRI_IAPWS.checked()) {
        dlogTemp& d = f.dialog<dlogTemp>();
        e.source = S::IAPWS;
        e.first = str(d.txtTemp.text());
        e.second = str(d.txtDensity.text());
        e.complexFlag = static_cast<std::int16_t>(d.chkRI_Complex.value());
    } else if (f.mnuRI_File1.checked()) {
        // The material of a data file may bear any name, a code word too: a line of its own.
        e.line = "File: " + f.SphereMaterial;
    } else if (f.mnuRI_Ray.checked()) {
        e.line = "Ray";
    } else if (f.mnuRI_Perm1.checked()) {
        e.line = "Dielectric function";
    } else if (f.mnuRI_Formula.checked()) {
        e.line = "Sellmeier equation";
    }
    return e;
}

MediumIndexEntry mediumIndex(Form1& f)
{
    MediumIndexEntry e;
    using M = MediumSource;
    if (f.mnuRI_Air2.checked()) {
        e.source = M::Air;
        e.first = str(f.dialog<dlogAir>().txtAirTemp.text());
    } else if (f.mnuRI_Vacuum2.checked()) {
        e.source = M::Vacuum;
    } else if (f.mnuRI_IAPWS2.checked()) {
        dlogTemp2& d = f.dialog<dlogTemp2>();
        e.source = M::IAPWS;
        e.first = str(d.txtTemp.text());
        e.second = str(d.txtDensity.text());
    } else if (f.mnuRI_Segelstein2.checked()) {
        e.source = M::Segelstein;
    } else if (f.mnuRI_User2.checked()) {
        e.source = M::User;
    } else if (f.mnuRI_Fixed2.checked()) {
        e.source = M::Fixed;
        e.first = str(f.txtRefractMedium.text());
    } else if (f.mnuRI_File2.checked()) {
        e.line = "File: " + f.MediumName;
    } else if (f.mnuRI_Perm2.checked()) {
        e.line = "Dielectric function";
    }
    return e;
}

SpectrumSettings spectrum(Form1& f)
{
    SpectrumSettings s;
    using K = SpectrumSource;
    if (f.mnuSpectrumLee.checked()) {
        s.source = K::Lee;
    } else if (f.mnuSpectrumWernand.checked()) {
        s.source = K::Wernand;
    } else if (f.mnuSpectrumWernand2.checked()) {
        s.source = K::Elevation;
        s.value = str(f.dialog<dlogWernand>().txtElevation.text());
    } else if (f.mnuSpectrumFlat.checked()) {
        s.source = K::Flat;
    } else if (f.mnuBlackBody.checked()) {
        s.source = K::BlackBody;
        s.value = str(f.dialog<dlogBlackBody>().txtBlackBody.text());
    } else {
        s.source = K::Other;
        s.value = f.mnuSpectrumFile.checked() ? "Spectrum from file" : "";
    }
    dlogSpectrumBand& band = f.dialog<dlogSpectrumBand>();
    s.bandMin = str(band.txtSpectrumMin.text());
    s.bandMax = str(band.txtSpectrumMax.text());
    return s;
}

std::optional<NumberItem> yLimit(const tk::ComboBox& box)
{
    if (box.text() == "Automatic")
        return std::nullopt;
    return NumberItem{str(box.text()), tk::valueOf(box)};
}

IlluminationSettings illumination(Form1& f)
{
    IlluminationSettings k;
    if (f.mnuPlaneWave.checked() || (!f.mnuGaussian.checked() && !f.mnuTopHat.checked())) {
        k.qsca = f.Qsca;
        return k;
    }
    dlogGaussianBeam& d = f.dialog<dlogGaussianBeam>();
    k.kind = f.mnuGaussian.checked() ? Illumination::Gaussian : Illumination::TopHat;
    k.beamBoxes = {str(d.txtBeamXF.text()), str(d.txtBeamYF.text()), str(d.txtBeamZF.text()),
                   str(d.txtBeamWo.text()), str(d.txtPhi.text())};
    k.multipleBeams = f.mnuMultBeams.checked();
    k.centralBeam = f.mnuCentralBeam.checked();
    k.lock = d.chkLock.value() == 1;
    return k;
}

void angleRows(Form1& f, ResultFile& r, std::int64_t points)
{
    const int perAngle = waveRowsPerAngle(r.wavelengthCount);
    AngleRows& a = r.angleRows;
    if (perAngle == 1) {
        for (std::int32_t n = r.firstIndex; n <= r.lastIndex; ++n) {
            a.perp.push_back(f.IntensityPerp[n]);
            a.para.push_back(f.IntensityPara[n]);
            a.unpol.push_back(f.IntensityUnpol[n]);
        }
        return;
    }
    if (perAngle == 0)
        return;
    a.wavePerp.resize(static_cast<std::int32_t>(points), perAngle);
    a.wavePara.resize(static_cast<std::int32_t>(points), perAngle);
    for (std::int32_t i = 0; i < points; ++i)
        for (int w = 0; w < perAngle; ++w) {
            a.wavePerp(i, w) = f.WaveIntensityPerp(w + 1, r.firstIndex + i);
            a.wavePara(i, w) = f.WaveIntensityPara(w + 1, r.firstIndex + i);
        }
}

XScanRows xScanRows(Form1& f, const ResultFile& r, std::int64_t points)
{
    XScanRows x;
    x.fixedAngle = str(f.txtAngle.text());
    const GraphFamily type = f.GraphType;
    const int sub = f.GraphSubtype;
    if (type == GraphFamily::Wavelength)
        x.layout = sub == 1 ? (f.optMono.value() ? XScanLayout::MonoWithPlot : XScanLayout::Plotted)
                            : sub == 2 ? XScanLayout::StoredPairs : XScanLayout::None;
    const int columns = xScanColumns(x.layout);
    if (columns == 0)
        return x;
    x.values.resize(static_cast<std::int32_t>(points), columns);
    const bool plotted = x.layout == XScanLayout::Plotted || (type != GraphFamily::Wavelength && f.optDisp.value());
    for (std::int32_t i = 0; i < points; ++i) {
        const std::int32_t n = r.firstIndex + i;
        double row[4] = {};
        if (x.layout == XScanLayout::StoredPairs) {
            row[0] = f.StoredPairA(0, n);
            row[1] = f.StoredPairA(1, n);
            row[2] = f.StoredPairB(0, n);
            row[3] = f.StoredPairB(1, n);
        } else if (plotted) {
            row[0] = f.PlotPerp[n];
            row[1] = f.PlotPara[n];
            row[2] = f.PlotUnpol[n];
        } else {
            row[0] = f.IntensityPerp[n];
            row[1] = f.IntensityPara[n];
            row[2] = f.IntensityUnpol[n];
            row[3] = f.PlotPerp[n];
        }
        for (int c = 0; c < columns; ++c)
            x.values(i, c) = row[c];
    }
    return x;
}

MapRows mapRows(Form1& f, const ResultFile& r, std::int64_t points)
{
    MapRows m;
    m.paramSteps = f.MapParamSteps;
    m.paramMax = f.MapParamMax;
    m.boxes = {str(f.txtF9_min.text()), str(f.txtF9_max.text()), str(f.txtF9_step.text()), str(f.txtF9_fixed.text()),
               str(f.txtRefractMedium.text())};
    m.steps = static_cast<std::int32_t>(wholeNumber(f.MapParamSteps));
    const std::int32_t columns = std::max(0, m.steps + 1);
    const Array2<float>* sources[] = {&f.LeeComp1Perp, &f.LeeComp2Perp, &f.LeeComp3Perp,
                                      &f.LeeComp1Para, &f.LeeComp2Para, &f.LeeComp3Para};
    for (std::size_t k = 0; k < 6; ++k) {
        m.components[k].resize(static_cast<std::int32_t>(points), columns);
        for (std::int32_t i = 0; i < points; ++i)
            for (std::int32_t s = 0; s < columns; ++s)
                m.components[k](i, s) = (*sources[k])(i, s);
    }
    m.stepValues.resize(columns, 3);
    for (std::int32_t s = 0; s < columns; ++s)
        for (int c = 0; c < 3; ++c)
            m.stepValues(s, c) = f.LeeStepValues(s, c + 1);
    (void)r;
    return m;
}

ImpulseBlock impulse(Form1& f, std::int64_t points)
{
    ImpulseBlock h;
    h.wavelength = str(f.txtLambda.text());
    h.pulseDuration = f.PulseDuration;
    h.pulseShape = f.PulseShapeName;
    h.fftPoints = f.MapFFTPoints;
    h.timeWindow = f.MapTimeWindowFs;
    h.cutOff = f.CutOffDB;
    h.f9Min = str(f.txtF9_min.text());
    h.f9Max = str(f.txtF9_max.text());
    h.xMin = str(f.txtXmin.text());
    h.xMax = str(f.txtXmax.text());
    h.step = str(f.cboStep.text());
    h.firstIndex = f.FirstCalcIndex;
    h.lastIndex = f.LastCalcIndex;
    const std::int32_t samples = std::max(0, f.MapFFTPoints);
    h.perp.resize(static_cast<std::int32_t>(points), samples);
    h.para.resize(static_cast<std::int32_t>(points), samples);
    h.stepValues.resize(samples, 3);
    for (std::int32_t i = 0; i < points; ++i)
        for (std::int32_t s = 0; s < samples; ++s) {
            h.perp(i, s) = f.LeeComp1Perp(i, s);
            h.para(i, s) = f.LeeComp1Para(i, s);
        }
    for (std::int32_t s = 0; s < samples; ++s)
        for (int c = 0; c < 3; ++c)
            h.stepValues(s, c) = f.LeeStepValues(s, c + 1);
    return h;
}

} // namespace

std::optional<ResultFile> resultFileOf(Form1& f)
{
    if (resultsNotSavable(f))
        return std::nullopt;
    ResultFile r;
    const auto type = f.GraphType;
    const auto method = f.CalcMethod;
    r.graphText = str(f.cboGraph.text());
    r.graph = {f.GraphType, f.GraphSubtype};
    r.polarisation = str(f.cboPol.text());
    r.sphereMaterial = f.SphereMaterial;
    r.mediumName = f.MediumName;
    if (f.mnuRI_User1.checked()) {
        auto& d = f.dialog<dlogRI_User1>();
        r.userSphere = userTable(d.txtMaterial1, f.UserSphereLambda, f.UserSphereIndex);
    }
    if (f.mnuRI_User2.checked()) {
        auto& d = f.dialog<dlogRI_User2>();
        r.userMedium = userTable(d.txtMaterial2, f.UserMediumLambda, f.UserMediumIndex);
    }
    r.methodText = str(f.cboType.text());
    r.raysText = str(f.cboRays.text());
    r.calcMethod = f.CalcMethod;
    r.rayOrders = rayOrders(f);
    if (method == Method::CoatedSphere)
        r.coatedSphere = coatedSphere(f);
    if (method == Method::Heiligenschein) {
        auto& d = f.dialog<dlogHeiligenschein>();
        r.heiligenschein = HeiligenscheinSettings{str(d.txtDistance.text()), str(d.txtSlope.text())};
    }
    if (method == Method::Inhomogeneous)
        r.inhomogeneous = inhomogeneous(f);
    r.distribution = distribution(f);
    r.sphereIndex = sphereIndex(f);
    r.mediumIndex = mediumIndex(f);

    r.wavelengthCountText = str(f.cboWave.text());
    r.wavelengthCount = f.WavelengthCount;
    r.wavelength = str(f.txtLambda.text());
    // The maps hold their radius (or a number no run reads) in the angle box.
    const bool sizeInAngleBox = kinds::isMap(type) || kinds::isVolume(type);
    r.sizeWord = sizeInAngleBox            ? "Radius"
                 : f.mnuDiameter.checked() ? "Diameter"
                 : f.mnuRadiusX.checked()  ? "x"
                                           : "Radius";
    r.size = str(sizeInAngleBox ? f.txtAngle.text() : f.txtRadius.text());
    r.refractReal = str(f.txtRefractReal.text());
    r.refractImag = str(f.txtRefractImag.text());
    r.xMin = {"", f.XMin};
    r.xMax = {"", f.XMax};
    r.step = str(f.cboStep.text());

    // The range of the rows; for the graphs against a variable the save sets it.
    const Range range = rowRange(f);
    if (isXScan(type)) {
        f.FirstPointIndex = range.first;
        f.LastPointIndex = range.last;
    }
    r.firstIndex = range.first;
    r.lastIndex = range.last;
    const std::int64_t points = std::max<std::int64_t>(0, static_cast<std::int64_t>(range.last) - range.first + 1);
    if (type == GraphFamily::ImpulseResponse) {
        r.impulse = impulse(f, points);
        return r;
    }

    r.spectrum = spectrum(f);
    r.yMin = yLimit(f.cboYmin);
    r.yMax = yLimit(f.cboYmax);
    r.dataMin = f.DataMin;
    r.dataMax = f.DataMax;
    r.logScale = f.OptLog.value();
    if (isXScan(type))
        r.xLog = f.mnuXStepLog.checked();
    if (type == GraphFamily::Angle) {
        r.illumination = illumination(f);
        angleRows(f, r, points);
    } else if (isXScan(type)) {
        r.xScanRows = xScanRows(f, r, points);
    } else if (kinds::isColourImage(type)) {
        r.mapRows = mapRows(f, r, points);
    }
    if (f.mnuS1S2.checked()) {
        AmplitudeRows m;
        m.firstIndex = f.FirstCalcIndex;
        m.lastIndex = f.LastCalcIndex;
        for (std::int32_t n = f.FirstCalcIndex; n <= f.LastCalcIndex; ++n) {
            m.s1Re.push_back(f.AmplitudeS1(0, n));
            m.s1Im.push_back(f.AmplitudeS1(1, n));
            m.s2Re.push_back(f.AmplitudeS2(0, n));
            m.s2Im.push_back(f.AmplitudeS2(1, n));
        }
        r.amplitudes = std::move(m);
    }
    return r;
}

bool resultsSavable(const Form1& f)
{
    const auto why = resultsNotSavable(f);
    if (why)
        tk::MsgBox("The results cannot be saved: " + QString::fromStdString(*why) + "." + QChar(13) +
                       "Make a new plot first.",
                   tk::OkOnly | tk::IconExclamation, "File error");
    return !why;
}

bool Save_Data(Form1& f)
{
    if (!resultsSavable(f))
        return false;
    tk::setMousePointer(tk::MousePointer::Hourglass);
    const auto file = resultFileOf(f);
    if (const auto text = unstorableText(*file)) {
        tk::setMousePointer(tk::MousePointer::Default);
        tk::MsgBox("The text \"" + QString::fromStdString(*text) +
                       "\" holds a double quote or a line break, which a result file cannot keep." + QChar(13) +
                       "Change it and save again.",
                   tk::OkOnly | tk::IconExclamation, "File error");
        return false;
    }
    std::string error;
    const bool written = writeFileWhole(chosenFile(f), [&](TextFileWriter& out) { writeResultFile(out, *file); },
                                        &error);
    if (written)
        f.OverplotFromFile = 0;
    tk::setMousePointer(tk::MousePointer::Default);
    if (!written)
        reportWriteFailure(f, error);
    return written;
}

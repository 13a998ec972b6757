// Saving the result file: the window's settings and stored results as a ResultFile, written
// whole through a temporary file.
#include <QString>

#include "files/ui/file_dialog.h"
#include "files/ui/result_file_window.h"
#include "files/ui/save_commands.h"
#include "platform/colour.h"
#include "mainwindow/form1.h"
#include "mainwindow/window_values.h"
#include "settings/kinds_rows.h"
#include "settings/settings_file.h"
#include "platform/core/numbers.h"
#include "platform/core/replace_file.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "distributions/ui/dlogMultiModal.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"

using namespace files;
using kinds::GraphFamily;
using kinds::Method;

namespace {

using tk::str;

using kinds::isXScan;

// A file holds a shaped beam's angle rows over the range shown, numbered from its least angle (the
// file's x minimum) as index 1, as a beam's rows have always been read back: the sun's disc's
// angles the grid holds on either side are the run's alone.
bool beamRows(const Form1& f)
{
    // The graph type is the window's present one but the illumination is the run's, so choosing
    // another beam after the calculation does not change how the stored rows are numbered.
    return kinds::isAngleGraph(f.GraphType) &&
           f.ranWith().settings.window.illumination != kinds::Illumination::PlaneWave;
}
std::int32_t beamRowShift(const Form1& f)
{
    // The number of calculated points lying below the least angle shown. With FirstCalcIndex 1 and
    // FirstPointIndex 4 it is 3; it is 0 for other graphs, and where the range shown starts at or
    // before the first calculated point.
    return beamRows(f) ? std::max(f.FirstPointIndex - f.FirstCalcIndex, 0) : 0;
}
std::int32_t lastRow(const Form1& f)
{
    // The end needs no shift: under a beam the rows stop at the last point shown or the last one
    // calculated, whichever comes first.
    return beamRows(f) ? std::min(f.LastPointIndex, f.LastCalcIndex) : f.LastCalcIndex;
}

// The index range the rows of the file run over: 1 to the last point for the graphs against
// a variable (as the save sets it, at the step of their run), the calculated angles otherwise.
struct Range {
    // Both ends are inclusive, and a last below first means no rows. These are indices into the
    // window's arrays, not yet the numbers used in the file.
    std::int32_t first, last;
};
Range rowRange(const Form1& f)
{
    // The last point is worked out again from the run's step and scale and the calculated x
    // limits, so a step typed since cannot stretch or shorten the rows.
    if (isXScan(f.GraphType))
        return {1, xScanLastPoint(textValue(f.run().step), f.run().logSteps, f.CalcXMin, f.CalcXMax)};
    return {f.FirstCalcIndex + beamRowShift(f), lastRow(f)};
}

// Whether every index of first .. last is an element of the arrays (an empty range is).
template <typename... Arrays>
bool within(std::int64_t first, std::int64_t last, const Arrays&... arrays)
{
    // Testing the two ends is enough, as the indices between them are contiguous. An empty range
    // passes first, because nothing will be read.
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
    // Only the far corner is tested: the copying loops start both indices at 0. The arguments are
    // a row count but a last column, so 10 rows and last column 20 ask for element (9, 20).
    return rows <= 0 || lastColumn < 0 || a.contains(rows - 1, lastColumn);
}

} // namespace

std::optional<std::string> resultsNotSavable(const Form1& f)
{
    // The checks go from what the results are (graph type, step) to whether the arrays reach far
    // enough. The copying functions below index the arrays without tests of their own, so an array
    // newly copied there needs its extent checked here as well.
    const auto type = f.GraphType;
    const RunInputs& ran = f.ranWith();
    auto otherGraph = [&](kinds::GraphFamily t, std::int16_t subtype) {
        // A different subtype counts only outside the angle graphs; angle results stay savable
        // when just the subtype differs.
        return type != t || (!kinds::isAngleGraph(type) && f.GraphSubtype != subtype);
    };
    // The window's graph must agree both with the previous graph it has noted and with the graph
    // recorded with the run; a mismatch with either refuses the save.
    if (otherGraph(f.PrevGraphType, f.PrevGraphSubtype) || otherGraph(ran.graphType, ran.graphSubtype))
        return "the graph type has changed since the results were calculated";
    // The file names the step, the number of wavelengths and the map's steps of the run, whatever
    // is typed since (ran.settings, ran.wavelengthCount); the rows must be those of that run.
    // XStep and MapParamSteps keep the step and the steps the results have.
    if (!kinds::isVolume(type) && textValue(f.run().step) != f.XStep)
        return "the step has changed since the results were calculated";
    const Range r = rowRange(f);
    // Computed in 64 bits so that the difference of two 32-bit indices cannot overflow. Indices 1
    // to 181 give 181 points; an empty range gives zero or less, which the helpers accept.
    const std::int64_t points = static_cast<std::int64_t>(r.last) - r.first + 1;
    bool inside = true;
    if (kinds::isAngleGraph(type)) {
        const int perAngle = waveRowsPerAngle(ran.wavelengthCount);
        // The same three cases as in angleRows: one row per angle uses the plain intensity arrays,
        // several use the wave arrays with rows numbered from 1, and none leaves nothing to check.
        if (perAngle == 1)
            inside = within(r.first, r.last, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol);
        for (int w = 1; w <= perAngle && perAngle > 1; ++w)
            inside = inside && within2(w, r.first, r.last, f.WaveIntensityPerp) &&
                     within2(w, r.first, r.last, f.WaveIntensityPara);
    } else if (isXScan(type)) {
        inside = within(r.first, r.last, f.IntensityPerp, f.IntensityPara, f.IntensityUnpol, f.PlotPerp, f.PlotPara,
                        f.PlotUnpol);
        // For a matrix graph this replaces the result above instead of adding to it: the stored
        // pairs alone decide.
        if (kinds::curvesOf(f.graphKind()) == kinds::Curves::Matrix)
            inside = within2(1, r.first, r.last, f.StoredPairA) && within2(1, r.first, r.last, f.StoredPairB);
    } else if (kinds::isImpulseResponse(type)) {
        // The map keeps the N it was computed with.
        const std::int64_t lastSample = static_cast<std::int64_t>(f.MapFFTPoints) - 1;
        // The map's rows count points from 0 and its columns count samples from 0, hence the last
        // sample is MapFFTPoints - 1. Column 3 of the step values is tested because columns 1 to 3
        // are copied.
        inside = r.first >= 0 && withinGrid(points, lastSample, f.LeeComp1Perp) &&
                 withinGrid(points, lastSample, f.LeeComp1Para) &&
                 (lastSample < 0 || f.LeeStepValues.contains(lastSample, 3));
    } else if (kinds::isColourImage(type)) {
        const std::int64_t lastStep = static_cast<std::int64_t>(wholeNumber(f.MapParamSteps));
        // Except for Lee diagrams, the step count kept with the map must equal the run's own,
        // since it sets how many columns are copied.
        if (!kinds::isLeeDiagram(type) && clampedInt32(static_cast<float>(textValue(f.run().f9step))) != lastStep)
            return "the number of steps has changed since the results were calculated";
        // mapRows adds 1 to the step count in 32 bits. 2147483646 is therefore the largest count
        // let through; one more would overflow there.
        inside = r.first >= 0 && lastStep <= std::numeric_limits<std::int32_t>::max() - 1;
        for (const auto* a : {&f.LeeComp1Perp, &f.LeeComp2Perp, &f.LeeComp3Perp, &f.LeeComp1Para, &f.LeeComp2Para,
                              &f.LeeComp3Para})
            inside = inside && withinGrid(points, lastStep, *a);
        inside = inside && (lastStep < 0 || f.LeeStepValues.contains(lastStep, 3));
    }
    // The whole calculated range is required, which covers the narrower range copied under a beam.
    // The impulse response is left out because resultFileOf returns before it copies amplitudes.
    if (f.run().s1s2 && !kinds::isImpulseResponse(type))
        inside = inside && within2(1, f.FirstCalcIndex, f.LastCalcIndex, f.AmplitudeS1) &&
                 within2(1, f.FirstCalcIndex, f.LastCalcIndex, f.AmplitudeS2);
    if (!inside)
        return "the stored results do not reach the range of the graph";
    return std::nullopt;
}

namespace {

UserTable userTable(const std::string& material, const std::array<float, 5>& wavelength,
                    const std::array<float, 5>& index)
{
    // The source arrays are used from element 1 and the table from 0: elements 1 to 4 become 0 to
    // 3, and element 0 is not copied.
    UserTable t;
    t.material = material;
    for (std::size_t i = 0; i < 4; ++i) {
        t.wavelength[i] = wavelength[i + 1];
        t.index[i] = index[i + 1];
    }
    return t;
}

CoatedSphereSettings coatedSphere(Form1& f)
{
    // The values recorded with the run come first; the dialog's present ones serve only when the
    // run holds none.
    const auto& ran = f.ranWith().coated;
    const layered::CoatedValues v = ran ? *ran : f.dialog<dlogCoatedSphere>().values();
    CoatedSphereSettings c;
    c.boxes = {v.coreRadius, v.core.real, v.overallRadius, v.coating.real,
               v.core.material, v.coating.material, v.mediumIndex, v.mediumMaterial};
    c.coreImag = v.core.imag;
    c.coatingImag = v.coating.imag;
    c.coreFile = v.core.file;
    c.coatingFile = v.coating.file;
    // A layer read from a data file makes the sphere count as absorbing whatever its imaginary box
    // says. Otherwise one non-zero imaginary part is enough: "0" and "0.01" give true, "0" and "0"
    // false.
    const bool dataFile = v.core.material.starts_with(refractive::kLayerDataFilePrefix) ||
                          v.coating.material.starts_with(refractive::kLayerDataFilePrefix);
    c.absorbing = dataFile || tk::valueOf(QString::fromStdString(v.core.imag)) != 0 ||
                  tk::valueOf(QString::fromStdString(v.coating.imag)) != 0;
    c.debye = v.debye == 1;
    c.rayPaths = v.path;
    // The three captions are taken from the window's labels as they stand now, unlike the values
    // above, which are the run's where it has them.
    c.raysCaption = str(lblDebyeRays(f).caption());
    c.sphereCaption = str(lblSphere(f).caption());
    c.mediumCaption = str(lblRI_Medium(f).caption());
    return c;
}

void angleRows(Form1& f, ResultFile& r, std::int64_t points, std::int32_t shift)
{
    const int perAngle = waveRowsPerAngle(r.wavelengthCount);
    AngleRows& a = r.angleRows;
    if (perAngle == 1) {
        // The result file's indices are already in file numbering, so the shift is added back to
        // reach the array elements. With file rows 1 to 181 and shift 3, elements 4 to 184 are
        // read.
        for (std::int32_t n = r.firstIndex + shift; n <= r.lastIndex + shift; ++n) {
            a.perp.push_back(f.IntensityPerp[n]);
            a.para.push_back(f.IntensityPara[n]);
            a.unpol.push_back(f.IntensityUnpol[n]);
        }
        return;
    }
    if (perAngle == 0)
        return;
    // The order is turned round: the file's tables go by point and then wavelength row, both from
    // 0, while the window's arrays go by wavelength row from 1 and then point index.
    a.wavePerp.resize(static_cast<std::int32_t>(points), perAngle);
    a.wavePara.resize(static_cast<std::int32_t>(points), perAngle);
    for (std::int32_t i = 0; i < points; ++i)
        for (int w = 0; w < perAngle; ++w) {
            a.wavePerp(i, w) = f.WaveIntensityPerp(w + 1, r.firstIndex + shift + i);
            a.wavePara(i, w) = f.WaveIntensityPara(w + 1, r.firstIndex + shift + i);
        }
}

XScanRows xScanRows(Form1& f, const ResultFile& r, std::int64_t points)
{
    XScanRows x;
    // The caller replaces the whole block with the one returned here, so the fixed angle already
    // in it has to be carried over or it would be lost.
    x.fixedAngle = r.xScanRows ? r.xScanRows->fixedAngle : std::string();
    const GraphFamily type = f.GraphType;
    const auto graph = f.graphKind();
    // Only wavelength graphs choose a layout here; the other families keep the one a new XScanRows
    // starts with.
    if (type == GraphFamily::Wavelength)
        x.layout = graph == kinds::Graph::IntensityWavelength
                       ? (f.run().sizes == settings::Sizes::Monodisperse ? XScanLayout::MonoWithPlot : XScanLayout::Plotted)
                   : graph == kinds::Graph::ScatteringMatrixWavelength ? XScanLayout::StoredPairs
                                                             : XScanLayout::None;
    const int columns = xScanColumns(x.layout);
    if (columns == 0)
        return x;
    x.values.resize(static_cast<std::int32_t>(points), columns);
    // The plotted curves are the results in two cases: a wavelength graph with the Plotted layout,
    // and any other family run with disperse sizes.
    const bool plotted = x.layout == XScanLayout::Plotted || (type != GraphFamily::Wavelength && f.run().sizes == settings::Sizes::Disperse);
    for (std::int32_t i = 0; i < points; ++i) {
        const std::int32_t n = r.firstIndex + i;
        // Starts as zeros because the plotted case fills only three values; the copy below takes
        // as many as the layout has columns.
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
            // The fourth value reaches the file only when the layout has four columns.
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
    // Kept from the block being replaced, as with the fixed angle of the x scans.
    if (r.mapRows)
        m.boxes = r.mapRows->boxes;
    m.steps = static_cast<std::int32_t>(wholeNumber(f.MapParamSteps));
    // Steps are counted from 0 to the last inclusive, so 20 steps need 21 columns; a negative
    // count gives none.
    const std::int32_t columns = std::max(0, m.steps + 1);
    // The order must match that of the components in the file's block: the three perpendicular
    // ones, then the three parallel ones.
    const Array2<float>* sources[] = {&f.LeeComp1Perp, &f.LeeComp2Perp, &f.LeeComp3Perp,
                                      &f.LeeComp1Para, &f.LeeComp2Para, &f.LeeComp3Para};
    for (std::size_t k = 0; k < 6; ++k) {
        m.components[k].resize(static_cast<std::int32_t>(points), columns);
        for (std::int32_t i = 0; i < points; ++i)
            for (std::int32_t s = 0; s < columns; ++s)
                m.components[k](i, s) = (*sources[k])(i, s);
    }
    // The window numbers these three columns from 1 and the file's table from 0.
    m.stepValues.resize(columns, 3);
    for (std::int32_t s = 0; s < columns; ++s)
        for (int c = 0; c < 3; ++c)
            m.stepValues(s, c) = f.LeeStepValues(s, c + 1);
    return m;
}

// The results of the impulse response over the block's settings.
ImpulseBlock impulse(Form1& f, ImpulseBlock h, std::int64_t points)
{
    // The block comes in by value with its settings filled in; only the results are put over them,
    // and the rest passes through unchanged.
    h.pulseDuration = f.PulseDuration;
    h.pulseShape = f.PulseShapeName;
    h.fftPoints = f.MapFFTPoints;
    h.timeWindow = f.MapTimeWindowFs;
    h.cutOff = f.CutOffDB;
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
    // Tested here too, even if the caller has done so, because everything below reads the arrays
    // unchecked.
    if (resultsNotSavable(f))
        return std::nullopt;
    ResultFile r;
    const auto type = f.GraphType;
    const auto method = f.ranWith().calcMethod;
    // The inputs the results were computed with, whatever has been typed or chosen since.
    const RunInputs& ran = f.ranWith();
    // A copy, so that the drawing values set next do not alter the record of the run.
    settings::Settings values = ran.settings;
    // How they are drawn is the window's: a redraw changes the polarisation drawn and the limits
    // and scale of the y axis without computing.
    values.window.polarisation = f.values().polarisation;
    values.window.ymin = f.values().ymin;
    values.window.ymax = f.values().ymax;
    values.window.yScale = f.values().yScale;
    settings::FileContext context;
    context.graphType = f.GraphType;
    context.graphSubtype = f.GraphSubtype;
    context.calcMethod = ran.calcMethod;
    context.sphereMaterial = ran.sphereMaterial;
    context.mediumName = ran.mediumName;
    context.rayOrders = ran.rayOrders;
    context.qsca = f.Qsca;
    // Has to come before the rows: the distribution, impulse, x-scan and map steps below build on
    // the blocks this call leaves in the result file, and the impulse step takes its block without
    // testing for it.
    settings::writeSettingsBlocks(values, context, r);
    if (values.window.sphereIndex == settings::SphereIndex::User) {
        // The material's name falls back to the dialog's text when the run recorded none; the
        // wavelengths and indices always come from the run.
        const std::string material = ran.userSphereMaterial.value_or(str(f.dialog<dlogRI_User1>().txtMaterial1.text()));
        r.userSphere = userTable(material, ran.userSphereLambda, ran.userSphereIndex);
    }
    if (values.window.mediumIndex == settings::MediumIndex::User) {
        const std::string material = ran.userMediumMaterial.value_or(str(f.dialog<dlogRI_User2>().txtMaterial2.text()));
        r.userMedium = userTable(material, ran.userMediumLambda, ran.userMediumIndex);
    }
    if (kinds::hasCoreAndMantle(method))
        r.coatedSphere = coatedSphere(f);
    if (r.distribution) {
        // The held dialog values replace the whole multi-modal record, so the count already
        // written is set aside and put back afterwards.
        const std::string count = r.distribution->multiModal.count;
        r.distribution->multiModal = f.HeldDialogs.multiModal;
        r.distribution->multiModal.count = count;
    }
    r.wavelengthCount = ran.wavelengthCount;
    r.xMin = {"", f.XMin};
    r.xMax = {"", f.XMax};

    // The range of the rows; for the graphs against a variable the save sets it.
    const Range range = rowRange(f);
    if (isXScan(type)) {
        // Building the file changes the window here: the points shown now span the same range as
        // the saved rows.
        f.FirstPointIndex = range.first;
        f.LastPointIndex = range.last;
    }
    // (Numbered in the file from the least angle shown under a beam.)
    const std::int32_t shift = beamRowShift(f);
    // With array rows 4 to 184 and shift 3 the file says 1 to 181. The number of points is the
    // same in either numbering.
    r.firstIndex = range.first - shift;
    r.lastIndex = range.last - shift;
    const std::int64_t points = std::max<std::int64_t>(0, static_cast<std::int64_t>(range.last) - range.first + 1);
    if (kinds::isImpulseResponse(type)) {
        // An impulse response is complete at this point: the data limits, the rows by graph family
        // and the amplitudes below do not apply to it.
        r.impulse = impulse(f, *r.impulse, points);
        return r;
    }

    r.dataMin = f.DataMin;
    r.dataMax = f.DataMax;
    if (kinds::isAngleGraph(type)) {
        angleRows(f, r, points, shift);
    } else if (isXScan(type)) {
        r.xScanRows = xScanRows(f, r, points);
    } else if (kinds::isColourImage(type)) {
        r.mapRows = mapRows(f, r, points);
    }
    if (values.window.s1s2) {
        AmplitudeRows m;
        m.firstIndex = f.FirstCalcIndex;
        // The amplitudes follow the same shift as the angle rows, so one index means the same
        // angle in both. Without a beam the shift is 0 and the full calculated range is written.
        m.lastIndex = lastRow(f) - shift;
        for (std::int32_t n = f.FirstCalcIndex + shift; n <= lastRow(f); ++n) {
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
    // This also makes it valid to use the result file below without testing it, since resultFileOf
    // comes back empty only for the reasons checked here.
    if (!resultsSavable(f))
        return false;
    tk::setMousePointer(tk::MousePointer::Hourglass);
    const auto file = resultFileOf(f);
    // Looked for before the file is opened for writing, so a text that cannot be stored leaves an
    // existing file untouched.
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
    // Cleared only once the file is written; a failed save leaves the window's state as it was.
    if (written)
        f.OverplotFromFile = 0;
    // The pointer is restored before a failure is reported, so the message does not appear under
    // an hourglass.
    tk::setMousePointer(tk::MousePointer::Default);
    if (!written)
        reportWriteFailure(f, error);
    return written;
}

#include "refractive/ui/refrel.h"

#include <cmath>
#include <variant>

#include "files/ui/file_dialog.h"
#include "engine/request_of.h"
#include "mainwindow/form1.h"
#include "mainwindow/index_boxes.h"
#include "mainwindow/window_values.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/source_captions.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "refractive/formulas.h"
#include "refractive/index_sources.h"
#include "refractive/metal_tables.h"
#include "refractive/relative_index.h"
#include "refractive/rix_file.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive/ui/index_side.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/water.h"
#include "settings/kind_traits.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/txtLambda.h"

using kinds::Method;

using namespace refractive;

namespace {

IndexTable segelstein(const Form1& f) { return {f.SegelsteinLambda, f.SegelsteinN, f.SegelsteinK}; }
IndexTable ray(const Form1& f) { return {f.RayLambda, f.RayN, f.RayK}; }

IndexTable dataFileTable(const Array1<float>& lambda, const Array2<float>& index)
{
    const auto rows = static_cast<std::size_t>(lambda.upper() + 1);
    if (rows == 0)
        return {};
    return {{lambda.data(), rows}, {&index(0, 0), rows}, {&index(1, 0), rows}};
}

QString airCaption(Form1& f) { return "Air " + QString::fromStdString(f.dialog<dlogAir>().values().temperature) + "C"; }

UserTable userTable(const UserTableRows& d)
{
    const settings::UserTableValues& v = d.tableValues();
    const std::string* l[4] = {&v.lambda1, &v.lambda2, &v.lambda3, &v.lambda4};
    const std::string* n[4] = {&v.index1, &v.index2, &v.index3, &v.index4};
    UserTable t;
    for (int j = 0; j < 4; ++j) {
        t.lambda[j] = static_cast<float>(textValue(*l[j]));
        t.index[j] = static_cast<float>(textValue(*n[j]));
    }
    return t;
}

// A user table in the window: its name into the material's name and the side's caption, its
// pairs into the window's arrays.
void showUserTable(Form1& f, IndexSide side, const UserTable& t, const tk::TextBox& nameBox, std::string& name,
                   std::array<float, 5>& lambda, std::array<float, 5>& index)
{
    name = nameBox.text().toStdString();
    nameIndexSource(f, side, QString(side == IndexSide::Sphere ? "Sphere: " : "Medium: ") + QString::fromStdString(name));
    for (int j = 0; j < 4; ++j) {
        lambda[j + 1] = t.lambda[j];
        index[j + 1] = t.index[j];
    }
}

void keepWaterFormula(Form1& f, const WaterFormula& w)
{
    f.Temperature = w.temperature;
    f.TemperatureRatio = w.temperatureRatio;
    f.WaterDensity = w.density;
}

// What the sources of the sphere show in the window.
void showSphereSources(Form1& f, const IndexSources& src)
{
    const SphereSources& s = src.sphere;
    if (s.iapws)
        keepWaterFormula(f, s.iapws->water);
    if (s.airTemperature) {
        f.Temperature = *s.airTemperature;
        nameSourceItem(f, SourceItem::SphereAir, airCaption(f));
    }
    if (s.dielectric)
        nameSphere(f, "Sphere: Fixed dielectric function");
    if (s.user) {
        auto& d = f.dialog<dlogRI_User1>();
        showUserTable(f, IndexSide::Sphere, *s.user, d.txtMaterial1, f.SphereMaterial, f.UserSphereLambda,
                      f.UserSphereIndex);
    }
}

// What the sources of the medium show in the window; a refused dielectric function shows
// nothing.
void showMediumSources(Form1& f, const IndexSources& src, bool refused)
{
    const MediumSources& s = src.medium;
    if (s.airTemperature) {
        f.Temperature = *s.airTemperature;
        nameSourceItem(f, SourceItem::MediumAir, airCaption(f));
        nameMedium(f, "Medium: " + airCaption(f));
    }
    if (s.vacuum)
        nameMedium(f, "Medium: Vacuum");
    if (s.fixed)
        nameMedium(f, "Medium: Fixed refractive index");
    if (s.iapws) {
        keepWaterFormula(f, *s.iapws);
        nameSourceItem(f, SourceItem::MediumWater,
                       "Water " + QString::fromStdString(f.dialog<dlogTemp2>().values().temperature) + "C");
    }
    if (s.user) {
        auto& d = f.dialog<dlogRI_User2>();
        showUserTable(f, IndexSide::Medium, *s.user, d.txtMaterial2, f.MediumName, f.UserMediumLambda,
                      f.UserMediumIndex);
    }
    if (s.dielectric && !refused)
        nameMedium(f, "Medium: Fixed dielectric function");
}

// How many IndexWarningsSaid are alive.
int warningsSaid = 0;

// The messages of an evaluation; a refusal during a calculation also stops it, and once the
// run is stopping nothing more is shown.
void showMessages(Form1& f, const IndexOutcome& out)
{
    for (const IndexProblem& p : out.messages) {
        const bool refusal = out.refused && &p == &out.messages.back();
        if (refusal && f.CalculationRunning && f.RunState == kRunStop)
            break;
        if (!refusal && warningsSaid > 0)
            continue;
        tk::MsgBox(QString::fromStdString(p.prompt), tk::OkOnly, QString::fromStdString(p.title));
    }
    if (out.refused && f.CalculationRunning)
        f.RunState = kRunStop;
}

// Under a layered sphere: the indices its sources give, kept as for a plain sphere but
// quietly. Nothing is computed with them, so a source without a value here is no refusal and
// shows no message; the captions stay the layers'.
void keepLayeredSphereSources(Form1& f, const IndexOutcome& out)
{
    if (!out.values)
        return;
    f.RefractReal = out.values->n;
    f.RefractImag = out.values->k;
    f.RefractMedium = out.values->medium;
    f.RelRefractImag = out.values->m.im;
    showIndicesInBoxes(f);
}

}  // namespace

IndexWarningsSaid::IndexWarningsSaid() { ++warningsSaid; }

IndexWarningsSaid::~IndexWarningsSaid() { --warningsSaid; }

engine::IndexData indexDataOf(Form1& f)
{
    engine::IndexData d;
    if (f.values().sphereIndex == settings::SphereIndex::File)
        d.sphereFile = DataFileSource{dataFileTable(f.RIFileLambda1, f.RIFileIndex1), f.RIFileCount1};
    if (f.values().mediumIndex == settings::MediumIndex::File)
        d.mediumFile = DataFileSource{dataFileTable(f.RIFileLambda2, f.RIFileIndex2), f.RIFileCount2};
    if (f.values().sphereIndex == settings::SphereIndex::User)
        d.sphereUser = userTable(f.dialog<dlogRI_User1>());
    if (f.values().mediumIndex == settings::MediumIndex::User)
        d.mediumUser = userTable(f.dialog<dlogRI_User2>());
    d.previousMedium = f.RefractMedium;
    d.sphereTyped = lblSphere(f).caption() == typedIndexCaption(IndexSide::Sphere);
    d.mediumTyped = lblRI_Medium(f).caption() == typedIndexCaption(IndexSide::Medium);
    d.sphereMaterial = f.SphereMaterial;
    if (f.SpectrumFileLoaded != 0 && f.SpectrumFilePoints > 0) {
        const auto points = static_cast<std::size_t>(f.SpectrumFilePoints);
        const double* lambda = f.SpectrumFileWavelengths.data() + 1;
        const double* value = f.SpectrumFileValues.data() + 1;
        d.spectrumFileWavelengths.assign(lambda, lambda + points);
        d.spectrumFileValues.assign(value, value + points);
    }
    return d;
}

IndexSources indexSourcesOf(Form1& f)
{
    // The menus and dialogs as they stand; the boxes as the settings hold them: a running
    // calculation's own (taken at its start, with the indices it looked up since), else the
    // window's.
    settings::Settings s = settingsOf(f);
    const settings::WindowValues& boxes = runInputs(f);
    s.window.refractReal = boxes.refractReal;
    s.window.refractImag = boxes.refractImag;
    s.window.refractMedium = boxes.refractMedium;
    IndexSources src = engine::indexSourcesOf(s, indexDataOf(f), f.WavelengthCount);
    // The window's water tables are the built-in ones, copied at start-up.
    src.rayTable = ray(f);
    src.segelsteinTable = segelstein(f);
    src.layeredSphere = kinds::isLayeredSphere(f.CalcMethod);
    return src;
}

void showIndexProblem(const IndexProblem& problem)
{
    tk::MsgBox(QString::fromStdString(problem.prompt), tk::OkOnly, QString::fromStdString(problem.title));
}

void showIndicesInBoxes(Form1& f)
{
    f.boundValues().changeTo(index_boxes::withIndices(f.values(), f.RefractReal, f.RefractImag, f.RefractMedium));
    // The indices a running calculation looked up are its own from here on.
    if (f.CalculationRunning)
        takeRunIndices(f);
}

namespace {

// The sources at a wavelength: a running calculation's own wavelengths (its points, columns,
// light or pulse) come from its range rather than the box, and a refusal names where to change
// them.
IndexSources sourcesAt(Form1& f, double wavelength)
{
    IndexSources src = indexSourcesOf(f);
    if (f.CalculationRunning && wavelength != runLambda(f))
        if (const auto graph = f.graphKind())
            src.wavelengthFrom = engine::wavelengthsFrom(*graph, f.WavelengthCount > 1);
    return src;
}

} // namespace

std::optional<double> MediumIndexAt(Form1& f, double wavelength)
{
    const IndexOutcome out = evaluate_medium(sourcesAt(f, wavelength), wavelength);
    showMessages(f, out);
    if (out.refused)
        return std::nullopt;
    return out.medium;
}

std::optional<double> RefRel(Form1& f, double wavelength)
{
    IndexSources src = sourcesAt(f, wavelength);
    const bool layered = src.layeredSphere;
    // A layered sphere's layers have indices of their own; the window still holds the index of
    // the sphere's and the medium's sources, so that whatever reads it never meets the index
    // of a material chosen before.
    src.layeredSphere = false;
    const IndexOutcome out = evaluate_indices(src, wavelength);
    if (out.fromBoxes) {
        showMessages(f, out);
        if (!out.values)
            return std::nullopt;
        return out.values->n / out.values->medium;
    }
    if (layered) {
        keepLayeredSphereSources(f, out);
        return std::nullopt;
    }

    f.RefractReal = out.n;
    f.RefractImag = out.k;
    showSphereSources(f, src);
    if (out.mediumEvaluated) {
        f.RefractMedium = out.medium;
        showMediumSources(f, src, out.refused);
    }
    showMessages(f, out);
    if (!out.values)
        return std::nullopt;

    f.RelRefractImag = out.values->m.im;
    showIndicesInBoxes(f);

    lblSphere(f).setForeColor(tk::kBlack);
    lblRI_Medium(f).setForeColor(tk::kBlack);
    f.UserSphereRI = 0;
    return out.values->m.re;
}

namespace {

// Water of the coated sphere is always at 5 degrees.
const float kCoatWaterTemperatureRatio = static_cast<float>(278.15 / 273.15);
const float kCoatWaterDensity = 0.9999638f;

std::optional<Metal> metalOf(const QString& material)
{
    if (material == "Gold")
        return Metal::Gold;
    if (material == "Silver")
        return Metal::Silver;
    if (material == "Copper")
        return Metal::Copper;
    return std::nullopt;
}

}  // namespace

std::optional<double> coatIndex(Form1& f, std::int16_t layer, double wavelength, const QString& material)
{
    if (material == "Fixed") {
        const layered::CoatedValues v = f.dialog<dlogCoatedSphere>().values();
        const std::string& box = layer == 1 ? v.core.real : layer == 2 ? v.coating.real : v.mediumIndex;
        return tk::valueOf(QString::fromStdString(box));
    }
    if (material == "Water")
        return iapws_index(wavelength, kCoatWaterTemperatureRatio, kCoatWaterDensity);
    if (material == "Vacuum")
        return 1.0;
    if (material == "Glass")
        return sellmeier_index(kBk7, wavelength);
    if (const auto metal = metalOf(material)) {
        if (const auto v = metal_index(*metal, static_cast<float>(wavelength), f.values().interpolate))
            return v->n;
    }
    return std::nullopt;
}

refractive::LayerTables coatedLayerTables(Form1& f)
{
    return {segelstein(f), ray(f), f.values().interpolate};
}

// A layer's index touches nothing of the window: the sphere's index (RefractImag) and the
// water formula it keeps are the sphere's sources', not a layer's.
void RIcoat(Form1& f, std::int16_t layer, double wavelength, const QString& material, double& result)
{
    if (const auto n = coatIndex(f, layer, wavelength, material))
        result = *n;
}

bool LoadRefractiveIndexFile(Form1& f, int which, const std::string& path)
{
    TextFileReader file(path);
    const auto read = read_rix(file);
    if (const auto* error = std::get_if<RixError>(&read)) {
        // A refused file changes nothing, the name of the file in use included.
        tk::MsgBox(QString::fromStdString(rix_error_message(*error, path, which == 2)), tk::OkOnly);
        return false;
    }
    f.DataFileName = path;
    const RixTable& t = std::get<RixTable>(read);
    auto& lambda = which == 1 ? f.RIFileLambda1 : f.RIFileLambda2;
    auto& index = which == 1 ? f.RIFileIndex1 : f.RIFileIndex2;
    lambda.redim(t.count);
    index.redim(2, t.count);
    for (int r = 1; r <= t.count; ++r) {
        lambda[r] = t.lambda[r];
        index(0, r) = t.n[r];
        index(1, r) = t.k[r];
    }
    const auto count = static_cast<std::int16_t>(t.count);
    if (which == 1) {
        f.SphereMaterial = t.material;
        f.RIFileCount1 = count;
        f.RIFileLambdaMin1 = t.lambda_min;
        f.RIFileLambdaMax1 = t.lambda_max;
    } else {
        f.MediumName = t.material;
        f.RIFileCount2 = count;
        f.RIFileLambdaMin2 = t.lambda_min;
        f.RIFileLambdaMax2 = t.lambda_max;
    }
    return true;
}

namespace {

bool readRefIndex(Form1& f, int which)
{
    OpenRIFile(f);
    if (f.CancelFlag == 1)
        return false;
    if (!LoadRefractiveIndexFile(f, which, chosenFile(f)))
        return false;
    txtLambda_change(f);
    txtLambda(f).setBackColor(tk::kWhite);
    return true;
}

}  // namespace

bool ReadRefIndex1(Form1& f) { return readRefIndex(f, 1); }
bool ReadRefIndex2(Form1& f) { return readRefIndex(f, 2); }

#include "refractive/ui/refrel.h"

#include <cmath>
#include <variant>

#include "files/ui/file_dialog.h"
#include "mainwindow/form1.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"
#include "refractive/formulas.h"
#include "refractive/metal_tables.h"
#include "refractive/relative_index.h"
#include "refractive/rix_file.h"
#include "mainwindow/pending_routines.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/water.h"

using namespace refractive;

namespace {

const QString kSetByUserSphere = "Sphere: Refractive index set by user";
const QString kSetByUserMedium = "Medium: Refractive index set by user";


// One refusal per calculation: the first shows its message and stops the run; what the run
// meets after that (the same wavelength scan going on to its next test) shows nothing.
std::nullopt_t refuse(Form1& f, const QString& prompt, const QString& title)
{
    if (!(f.CalculationRunning && f.RunState == kRunStop))
        tk::MsgBox(prompt, tk::OkOnly, title);
    if (f.CalculationRunning)
        f.RunState = kRunStop;
    return std::nullopt;
}

IndexTable segelstein(const Form1& f) { return {f.SegelsteinLambda, f.SegelsteinN, f.SegelsteinK}; }
IndexTable ray(const Form1& f) { return {f.RayLambda, f.RayN, f.RayK}; }

IndexTable dataFileTable(const Array1<float>& lambda, const Array2<float>& index)
{
    const auto rows = static_cast<std::size_t>(lambda.upper() + 1);
    if (rows == 0)
        return {};
    return {{lambda.data(), rows}, {&index(0, 0), rows}, {&index(1, 0), rows}};
}

// A built-in water table at the wavelength rounded to 32 bits.
std::optional<ComplexIndex> waterTable(Form1& f, const IndexTable& table, double wavelength)
{
    f.LookupWavelength = static_cast<float>(wavelength);
    const auto at = water_table_point(table, f.LookupWavelength);
    if (!at)
        return std::nullopt;
    f.Temp1 = at->fraction;
    return interpolate_linear(table, *at);
}

double iapwsFromDialog(Form1& f, double wavelength, const tk::TextBox& temp, const tk::TextBox& density)
{
    f.Temperature = static_cast<float>(valueOf(temp));
    f.TemperatureRatio = iapws_temperature_ratio(f.Temperature);
    f.WaterDensity = static_cast<float>(valueOf(density));
    f.Temp2 = iapws_reduced_wavelength(wavelength);
    return iapws_index(wavelength, f.TemperatureRatio, f.WaterDensity);
}

double airFromDialog(Form1& f, double wavelength)
{
    f.Temperature = static_cast<float>(valueOf(f.dialog<dlogAir>().txtAirTemp));
    return air_index(wavelength, f.Temperature);
}

QString airCaption(Form1& f) { return "Air " + f.dialog<dlogAir>().txtAirTemp.text() + "C"; }

// A user table: its name into the material's name and caption, its four pairs into the
// window's arrays as 32-bit values, and the cubic through them at the wavelength.
std::optional<double> userTable(Form1& f, const UserTableRows& d, const tk::TextBox& nameBox, std::string& name,
                                tk::Label& caption, const QString& captionHead, std::array<float, 5>& lambda,
                                std::array<float, 5>& index, double wavelength)
{
    name = nameBox.text().toStdString();
    caption.setCaption(captionHead + QString::fromStdString(name));
    const tk::TextBox* l[4] = {&d.txtRI_lambda1_1, &d.txtRI_lambda1_2, &d.txtRI_lambda1_3, &d.txtRI_lambda1_4};
    const tk::TextBox* n[4] = {&d.txtRI_1_1, &d.txtRI_1_2, &d.txtRI_1_3, &d.txtRI_1_4};
    float x[4], y[4];
    for (int j = 0; j < 4; ++j) {
        lambda[j + 1] = x[j] = static_cast<float>(valueOf(*l[j]));
        index[j + 1] = y[j] = static_cast<float>(valueOf(*n[j]));
    }
    const auto v = user_table_index(x, y, wavelength);
    if (!v)
        return refuse(f, "All x values must be different", "Error in input data");
    return v;
}

void setMetal(Form1& f, Metal metal, double wavelength)
{
    f.LookupWavelength = static_cast<float>(wavelength);
    if (const auto v = metal_index(metal, f.LookupWavelength, f.mnuInterpolate.checked())) {
        f.RefractReal = v->n;
        f.RefractImag = v->k;
    }
}

// The sphere's sources in their order; each that applies sets RefractReal (and
// RefractImag), so a later one wins. False when a source refused.
bool sphereModels(Form1& f, double w)
{
    if (f.mnuRI_Formula.checked()) {
        auto& d = f.dialog<dlogRI_Formula>();
        const SellmeierCoefficients c{valueOf(d.txtB1), valueOf(d.txtB2), valueOf(d.txtB3),
                                      valueOf(d.txtC1), valueOf(d.txtC2), valueOf(d.txtC3)};
        const auto n = sellmeier_index(c, w);
        if (!n) {
            refuse(f, "The Sellmeier equation for " + QString::fromStdString(f.SphereMaterial) +
                          " gives no real refractive index at this wavelength",
                   "Refractive index calculations");
            return false;
        }
        f.RefractReal = *n;
        if (sellmeier_out_of_range(f.WavelengthCount, valueOf(d.txtLambdaMin), valueOf(d.txtLambdaMax), w,
                                   d.chkIgnore.value() == 1))
            tk::MsgBox("Wavelength is beyond the specified limits for\rthe Sellmeier equation for " +
                           QString::fromStdString(f.SphereMaterial),
                       tk::OkOnly, "Refractive index calculations");
    }
    const struct {
        tk::MenuItem& item;
        IndexTable table;
        tk::CheckBox& complex;
    } waterTables[] = {{f.mnuRI_Ray, ray(f), f.dialog<dlogRay>().chkRI_Complex},
                       {f.mnuRI_Segelstein, segelstein(f), f.dialog<dlogSegelstein>().chkRI_Complex}};
    for (const auto& t : waterTables) {
        if (!t.item.checked())
            continue;
        if (const auto v = waterTable(f, t.table, w)) {
            f.RefractReal = v->n;
            f.RefractImag = t.complex.value() == 1 ? v->k : 0.0;
        }
    }
    if (f.mnuRI_File1.checked()) {
        f.LookupWavelength = static_cast<float>(w);
        if (const auto v = data_file_index(dataFileTable(f.RIFileLambda1, f.RIFileIndex1), f.RIFileCount1, w,
                                           f.mnuInterpolate.checked())) {
            f.RefractReal = v->n;
            f.RefractImag = v->k;
        }
    }
    if (f.mnuRI_Au.checked())
        setMetal(f, Metal::Gold, w);
    if (f.mnuRI_Ag.checked())
        setMetal(f, Metal::Silver, w);
    if (f.mnuRI_Cu.checked())
        setMetal(f, Metal::Copper, w);
    if (f.mnuRI_KayeLaby.checked()) {
        f.LookupWavelength = static_cast<float>(w * 1000);
        f.RefractReal = kaye_laby_index(f.LookupWavelength);
    }
    if (f.mnuRI_IAPWS.checked()) {
        auto& d = f.dialog<dlogTemp>();
        f.RefractReal = iapwsFromDialog(f, w, d.txtTemp, d.txtDensity);
        f.RefractImag = 0;
        if (d.chkRI_Complex.value() == 1) {
            // k from the table, at the wavelength itself rather than its 32-bit form.
            const IndexTable table = segelstein(f);
            if (const auto at = water_table_point(table, w))
                f.RefractImag = interpolate_linear(table.k, *at);
        }
    }
    if (f.mnuRI_Air1.checked()) {
        f.RefractReal = airFromDialog(f, w);
        f.mnuRI_Air1.setCaption(airCaption(f));
    }
    if (f.mnuRI_Vacuum1.checked())
        f.RefractReal = 1;
    const bool typed = f.lblSphere.caption() == kSetByUserSphere;
    if (typed || f.mnuRI_Fixed1.checked()) {
        // Tested twice in the program's order (the caption, then the item); both read the boxes.
        f.RefractReal = valueOf(f.txtRefractReal);
        f.RefractImag = valueOf(f.txtRefractImag);
    }
    if (f.mnuRI_Perm1.checked()) {
        auto& d = f.dialog<dlogDielectric>();
        const ComplexIndex m = dielectric_sphere_index(valueOf(d.txtDFreal), valueOf(d.txtDFimag));
        f.RefractReal = m.n;
        f.RefractImag = m.k;
        f.lblSphere.setCaption("Sphere: Fixed dielectric function");
    }
    if (f.mnuRI_User1.checked()) {
        auto& d = f.dialog<dlogRI_User1>();
        const auto n = userTable(f, d, d.txtMaterial1, f.SphereMaterial, f.lblSphere, "Sphere: ",
                                 f.UserSphereLambda, f.UserSphereIndex, w);
        if (!n)
            return false;
        f.RefractReal = *n;
    }
    return true;
}

// The medium's sources in their order; each that applies sets RefractMedium. False when a
// source refused.
bool mediumModels(Form1& f, double w)
{
    if (f.lblRI_Medium.caption() == kSetByUserMedium)
        f.RefractMedium = valueOf(f.txtRefractMedium);
    if (f.mnuRI_Air2.checked()) {
        f.RefractMedium = airFromDialog(f, w);
        f.mnuRI_Air2.setCaption(airCaption(f));
        f.lblRI_Medium.setCaption("Medium: " + airCaption(f));
    }
    if (f.mnuRI_Vacuum2.checked()) {
        f.RefractMedium = 1;
        f.lblRI_Medium.setCaption("Medium: Vacuum");
    }
    if (f.mnuRI_Fixed2.checked()) {
        f.RefractMedium = valueOf(f.txtRefractMedium);
        f.lblRI_Medium.setCaption("Medium: Fixed refractive index");
    }
    if (f.mnuRI_File2.checked()) {
        f.LookupWavelength = static_cast<float>(w);
        if (const auto v = data_file_index(dataFileTable(f.RIFileLambda2, f.RIFileIndex2), f.RIFileCount2, w,
                                           f.mnuInterpolate.checked()))
            f.RefractMedium = v->n;
    }
    if (f.mnuRI_IAPWS2.checked()) {
        auto& d = f.dialog<dlogTemp2>();
        f.RefractMedium = iapwsFromDialog(f, w, d.txtTemp, d.txtDensity);
        f.mnuRI_IAPWS2.setCaption("Water " + d.txtTemp.text() + "C");
    }
    if (f.mnuRI_User2.checked()) {
        auto& d = f.dialog<dlogRI_User2>();
        const auto n = userTable(f, d, d.txtMaterial2, f.MediumName, f.lblRI_Medium, "Medium: ",
                                 f.UserMediumLambda, f.UserMediumIndex, w);
        if (!n)
            return false;
        f.RefractMedium = *n;
    }
    if (f.mnuRI_Segelstein2.checked()) {
        if (const auto v = waterTable(f, segelstein(f), w))
            f.RefractMedium = v->n;
    }
    if (f.mnuRI_Perm2.checked()) {
        const auto n = dielectric_medium_index(valueOf(f.dialog<dlogDielectric2>().txtDFreal2));
        if (!n) {
            refuse(f, "The dielectric function of the medium must not be negative", "Refractive index error");
            return false;
        }
        f.RefractMedium = *n;
        f.lblRI_Medium.setCaption("Medium: Fixed dielectric function");
    }
    return true;
}

bool usableMedium(double n) { return n != 0 && std::isfinite(n); }

std::nullopt_t refuseMedium(Form1& f)
{
    return refuse(f, "The refractive index of the medium must not be 0", "Refractive index error");
}

}  // namespace

std::optional<double> RefRel(Form1& f, double wavelength)
{
    if (wavelength <= 0) {
        const double medium = valueOf(f.txtRefractMedium);
        if (!usableMedium(medium))
            return refuseMedium(f);
        return valueOf(f.txtRefractReal) / medium;
    }
    if (f.CalcMethod == 13 || f.CalcMethod == 17)
        return std::nullopt;

    f.RefractReal = 0;
    f.RefractImag = 0;
    if (!sphereModels(f, wavelength))
        return std::nullopt;
    if (f.RefractReal == 0 || !std::isfinite(f.RefractReal) || !std::isfinite(f.RefractImag))
        return refuse(f, "Help! RI of sphere undefined", "Error");
    if (!mediumModels(f, wavelength))
        return std::nullopt;
    if (!usableMedium(f.RefractMedium))
        return refuseMedium(f);

    const RelativeIndex m = relative_index(f.RefractReal, f.RefractImag, f.RefractMedium);
    f.RelRefractImag = m.im;
    if (f.RelRefractImag < 0)
        tk::MsgBox("Imaginary part of refractive index must not be negative", tk::OkOnly, "Refractive index error");

    f.txtRefractReal.setText(QString::fromStdString(index_box_text(f.RefractReal)));
    f.txtRefractImag.setText(QString::fromStdString(index_box_text(f.RefractImag)));
    if (f.RefractImag == 0)
        f.txtRefractImag.setText("0");
    f.txtRefractMedium.setText(QString::fromStdString(index_box_text(f.RefractMedium)));

    f.lblSphere.setForeColor(tk::kBlack);
    f.lblRI_Medium.setForeColor(tk::kBlack);
    f.UserSphereRI = 0;
    return m.re;
}

namespace {

template <class Result>
void layerIndex(Form1& f, std::int16_t layer, double wavelength, const QString& material, Result& result)
{
    if (material == "Fixed") {
        auto& d = f.dialog<dlogCoatedSphere>();
        const tk::TextBox& box = layer == 1 ? d.txtRIcore : layer == 2 ? d.txtRIshell : d.txtRImedium;
        result = static_cast<Result>(valueOf(box));
    } else if (material == "Water") {
        // Water of the coated sphere is always at 5 degrees.
        f.TemperatureRatio = static_cast<float>(278.15 / 273.15);
        f.WaterDensity = 0.9999638f;
        f.Temp2 = iapws_reduced_wavelength(wavelength);
        result = static_cast<Result>(iapws_index(wavelength, f.TemperatureRatio, f.WaterDensity));
        f.RefractImag = 0;
    } else if (material == "Vacuum") {
        result = 1;
    } else if (material == "Glass") {
        if (const auto n = sellmeier_index(kBk7, wavelength))
            result = static_cast<Result>(*n);
    } else if (material == "Gold" || material == "Silver" || material == "Copper") {
        const Metal metal = material == "Gold" ? Metal::Gold : material == "Silver" ? Metal::Silver : Metal::Copper;
        f.LookupWavelength = static_cast<float>(wavelength);
        if (const auto v = metal_index(metal, f.LookupWavelength, f.mnuInterpolate.checked())) {
            result = static_cast<Result>(v->n);
            f.RefractImag = v->k;
        }
    }
}

}  // namespace

void RIcoat(Form1& f, std::int16_t layer, double wavelength, const QString& material, double& result)
{
    layerIndex(f, layer, wavelength, material, result);
}

void RIcoat(Form1& f, std::int16_t layer, double wavelength, const QString& material, float& result)
{
    layerIndex(f, layer, wavelength, material, result);
}

bool LoadRefractiveIndexFile(Form1& f, int which, const std::string& path)
{
    f.DataFileName = path;
    TextFileReader file(path);
    const auto read = read_rix(file);
    if (const auto* error = std::get_if<RixError>(&read)) {
        tk::MsgBox(QString::fromStdString(rix_error_message(*error, path, which == 2)), tk::OkOnly);
        return false;
    }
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
    f.txtLambda.setBackColor(tk::kWhite);
    return true;
}

}  // namespace

bool ReadRefIndex1(Form1& f) { return readRefIndex(f, 1); }
bool ReadRefIndex2(Form1& f) { return readRefIndex(f, 2); }

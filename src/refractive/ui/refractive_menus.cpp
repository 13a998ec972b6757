#include "refractive/ui/refractive_menus.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "colour/rgb.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "colour/colour_of_wavelength.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "refractive/relative_index.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refrel.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

const QString kSetByUserSphere = "Sphere: Refractive index set by user";
const QString kSetByUserMedium = "Medium: Refractive index set by user";


std::vector<tk::MenuItem*> sphereItems(Form1& f)
{
    return {&f.mnuRI_IAPWS, &f.mnuRI_Segelstein, &f.mnuRI_Ray, &f.mnuRI_KayeLaby, &f.mnuRI_Vacuum1,
            &f.mnuRI_Air1,  &f.mnuRI_User1,      &f.mnuRI_File1, &f.mnuRI_Au,     &f.mnuRI_Ag,
            &f.mnuRI_Cu,    &f.mnuRI_Fixed1,     &f.mnuRI_Perm1, &f.mnuRI_Formula};
}

std::vector<tk::MenuItem*> mediumItems(Form1& f)
{
    return {&f.mnuRI_IAPWS2, &f.mnuRI_Segelstein2, &f.mnuRI_Vacuum2, &f.mnuRI_Air2,
            &f.mnuRI_User2,  &f.mnuRI_File2,       &f.mnuRI_Fixed2,  &f.mnuRI_Perm2};
}

bool loading(const Form1& f) { return f.LoadingFile != 0; }

// The first steps of every sphere item: the submenu cleared and the item checked.
void chooseSphere(Form1& f, tk::MenuItem& item)
{
    ClearMenuRI(f);
    item.setChecked(true);
}

void chooseMedium(Form1& f, tk::MenuItem& item)
{
    ClearMenuRI2(f);
    item.setChecked(true);
}

// The indices for the wavelength in the box, which then shows white whatever its range.
void recompute(Form1& f)
{
    txtLambda_change(f);
    f.txtLambda.setBackColor(tk::kWhite);
}

QString complexWord(Form1& f, const QString& word)
{
    return f.dialog<dlogTemp>().values().complexIndex == 1 ? word : QString();
}

// The check marks of a source submenu and the colour of its caption, to give back when the
// user abandons a choice before it took effect.
class SourceMarks {
public:
    SourceMarks(std::vector<tk::MenuItem*> items, tk::Label& caption)
        : items_(std::move(items)), caption_(caption), colour_(caption.foreColor())
    {
        for (auto* item : items_)
            checked_.push_back(item->checked());
    }
    void restore() const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            items_[i]->setChecked(checked_[i]);
        caption_.setForeColor(colour_);
    }

private:
    std::vector<tk::MenuItem*> items_;
    std::vector<bool> checked_;
    tk::Label& caption_;
    tk::Colour colour_;
};

// "Data from file ...": the item is checked while the file is read (the recompute after a
// good read needs it); a cancelled or refused file gives back the check marks and the
// caption colour of before, so the previous source stays in force.
bool readDataFile(Form1& f, bool sphere)
{
    const SourceMarks before(sphere ? sphereItems(f) : mediumItems(f), sphere ? f.lblSphere : f.lblRI_Medium);
    if (sphere)
        chooseSphere(f, f.mnuRI_File1);
    else
        chooseMedium(f, f.mnuRI_File2);
    if (sphere ? ReadRefIndex1(f) : ReadRefIndex2(f))
        return true;
    before.restore();
    return false;
}

} // namespace

void ClearMenuRI(Form1& f)
{
    for (auto* item : sphereItems(f))
        item->setChecked(false);
    f.lblSphere.setForeColor(tk::kBlack);
}

void ClearMenuRI2(Form1& f)
{
    for (auto* item : mediumItems(f))
        item->setChecked(false);
    f.lblRI_Medium.setForeColor(tk::kBlack);
}

// ---- Sphere ---------------------------------------------------------------------------------

namespace {

void iapwsWater(Form1& f, bool ask)
{
    chooseSphere(f, f.mnuRI_IAPWS);
    f.SphereMaterial = "Water";
    auto& d = f.dialog<dlogTemp>();
    if (ask)
        tk::showModal(d);  // its OK recomputes
    else
        recompute(f);
    f.Temperature = static_cast<float>(textValue(d.values().temperature));
    const QString t = QString::fromStdString(plainText(f.Temperature));
    f.lblSphere.setCaption("Sphere: Water (IAPWS " + t + (d.values().complexIndex == 1 ? "C Complex)" : "C)"));
}

} // namespace

void mnuRI_IAPWS_Click(Form1& f) { iapwsWater(f, !loading(f)); }

void waterByFormula(Form1& f) { iapwsWater(f, false); }

void mnuRI_Segelstein_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_Segelstein);
    f.SphereMaterial = "Water";
    if (!loading(f))
        tk::showModal(f.dialog<dlogSegelstein>());
    recompute(f);
    f.lblSphere.setCaption("Sphere: Water (Segelstein" + complexWord(f, " Complex") + ")");
    f.mnuRI_Segelstein.setCaption("Segelstein" + complexWord(f, " (Complex)"));
}

void mnuRI_Ray_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_Ray);
    f.SphereMaterial = "Water";
    if (!loading(f))
        tk::showModal(f.dialog<dlogRay>());
    recompute(f);
    f.lblSphere.setCaption("Sphere: Water (Ray" + complexWord(f, " Complex") + ")");
    f.mnuRI_Ray.setCaption("Ray" + complexWord(f, " (Complex)"));
}

namespace {

// An item without a dialog: name, recompute, caption.
void plainSphereItem(Form1& f, tk::MenuItem& item, const char* material, const QString& caption)
{
    chooseSphere(f, item);
    f.SphereMaterial = material;
    recompute(f);
    f.lblSphere.setCaption(caption);
}

// The air dialog, shown for its temperature; while a file loads, the temperature in it is
// taken as it stands. The caption's text of the air.
QString airOfDialog(Form1& f)
{
    auto& d = f.dialog<dlogAir>();
    if (!loading(f))
        tk::showModal(d);
    else
        f.Temperature = static_cast<float>(textValue(d.values().temperature));
    return "Air " + QString::fromStdString(d.values().temperature) + "C";
}

} // namespace

void mnuRI_KayeLaby_Click(Form1& f) { plainSphereItem(f, f.mnuRI_KayeLaby, "Water", "Sphere: Water (Kaye + Laby)"); }
void mnuRI_Au_Click(Form1& f) { plainSphereItem(f, f.mnuRI_Au, "Gold", "Sphere: Gold"); }
void mnuRI_Ag_Click(Form1& f) { plainSphereItem(f, f.mnuRI_Ag, "Silver", "Sphere: Silver"); }
void mnuRI_Cu_Click(Form1& f) { plainSphereItem(f, f.mnuRI_Cu, "Copper", "Sphere: Copper"); }
void mnuRI_Vacuum1_Click(Form1& f) { plainSphereItem(f, f.mnuRI_Vacuum1, "Vacuum", "Sphere: Vacuum"); }

void mnuRI_Air1_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_Air1);
    f.SphereMaterial = "Air";
    const QString air = airOfDialog(f);
    recompute(f);
    f.lblSphere.setCaption("Sphere: " + air);
}

void mnuRI_Fixed1_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_Fixed1);
    if (!kinds::isLayeredSphere(f.CalcMethod)) {
        f.lblSphere.setForeColor(tk::kRed);
        f.lblSphere.setCaption("Sphere: Fixed refractive index");
        f.SphereMaterial = "Sphere of fixed RI";
    }
    // Its boxes are shown where the graph reads the index from them.
    layoutWindow(f);
}

void mnuRI_Perm1_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_Perm1);
    tk::showModal(f.dialog<dlogDielectric>());  // its OK writes the index and the caption
}

void mnuRI_User1_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_User1);
    auto& d = f.dialog<dlogRI_User1>();
    f.SphereMaterial = d.txtMaterial1.text().toStdString();
    tk::showModal(d);  // its OK recomputes
    f.lblSphere.setCaption("Sphere: " + QString::fromStdString(f.SphereMaterial));
}

void mnuRI_Formula_Click(Form1& f)
{
    const SourceMarks before(sphereItems(f), f.lblSphere);
    chooseSphere(f, f.mnuRI_Formula);
    auto& d = f.dialog<dlogRI_Formula>();
    tk::showModal(d);
    if (d.cancelled()) {
        before.restore();  // the sphere stays what it was, with its index
        return;
    }
    f.SphereMaterial = d.cboMaterial.text().toStdString();
    f.lblSphere.setCaption("Sphere: " + QString::fromStdString(f.SphereMaterial));
    recompute(f);
}

void mnuRI_File1_Click(Form1& f)
{
    if (readDataFile(f, true))
        f.lblSphere.setCaption("Sphere: " + QString::fromStdString(f.SphereMaterial));
}

// ---- Surrounding medium ---------------------------------------------------------------------

void mnuRI_Vacuum2_Click(Form1& f)
{
    chooseMedium(f, f.mnuRI_Vacuum2);
    f.MediumName = "a vacuum";
    recompute(f);
    f.lblRI_Medium.setCaption("Medium: Vacuum");
}

void mnuRI_Air2_Click(Form1& f)
{
    chooseMedium(f, f.mnuRI_Air2);
    f.MediumName = "air";
    const QString air = airOfDialog(f);
    recompute(f);
    f.lblRI_Medium.setCaption("Medium: " + air);
}

void mnuRI_IAPWS2_Click(Form1& f)
{
    chooseMedium(f, f.mnuRI_IAPWS2);
    f.MediumName = "water";
    auto& d = f.dialog<dlogTemp2>();
    if (!loading(f))
        tk::showModal(d);  // its OK writes the caption
    f.Temperature = static_cast<float>(textValue(d.values().temperature));
    recompute(f);
}

void mnuRI_Segelstein2_Click(Form1& f)
{
    chooseMedium(f, f.mnuRI_Segelstein2);
    f.MediumName = "Water";
    recompute(f);
    f.lblRI_Medium.setCaption("Medium: Water (Segelstein)");
}

void mnuRI_Fixed2_Click(Form1& f)
{
    chooseMedium(f, f.mnuRI_Fixed2);
    f.lblRI_Medium.setForeColor(tk::kRed);
    f.lblRI_Medium.setCaption("Medium: Fixed refractive index");
    f.MediumName = "medium of fixed RI";
    layoutWindow(f);
}

void mnuRI_Perm2_Click(Form1& f)
{
    chooseMedium(f, f.mnuRI_Perm2);
    tk::showModal(f.dialog<dlogDielectric2>());
}

void mnuRI_User2_Click(Form1& f)
{
    chooseMedium(f, f.mnuRI_User2);
    auto& d = f.dialog<dlogRI_User2>();
    tk::showModal(d);  // also while a file is loaded; its OK recomputes
    f.MediumName = d.txtMaterial2.text().toStdString();
    f.lblRI_Medium.setCaption("Medium: " + QString::fromStdString(f.MediumName));
}

void mnuRI_File2_Click(Form1& f)
{
    if (readDataFile(f, false))
        f.lblRI_Medium.setCaption("Medium: " + QString::fromStdString(f.MediumName));
}

MenuSources menuSources(Form1& f)
{
    MenuSources s;
    for (auto* item : sphereItems(f))
        s.sphere.push_back(item->checked());
    for (auto* item : mediumItems(f))
        s.medium.push_back(item->checked());
    s.sphereCaption = f.lblSphere.caption();
    s.mediumCaption = f.lblRI_Medium.caption();
    s.sphereColour = f.lblSphere.foreColor();
    s.mediumColour = f.lblRI_Medium.foreColor();
    s.sphereMaterial = f.SphereMaterial;
    s.mediumName = f.MediumName;
    return s;
}

void putBackMenuSources(Form1& f, const MenuSources& sources)
{
    const auto tick = [](const std::vector<tk::MenuItem*>& items, const std::vector<bool>& checked) {
        for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i)
            items[i]->setChecked(checked[i]);
    };
    tick(sphereItems(f), sources.sphere);
    tick(mediumItems(f), sources.medium);
    f.lblSphere.setCaption(sources.sphereCaption);
    f.lblRI_Medium.setCaption(sources.mediumCaption);
    f.lblSphere.setForeColor(sources.sphereColour);
    f.lblRI_Medium.setForeColor(sources.mediumColour);
    f.SphereMaterial = sources.sphereMaterial;
    f.MediumName = sources.mediumName;
    recompute(f);
}

// ---- The wavelength and the index boxes -----------------------------------------------------

bool sphereSourceCovers(const Form1& f, double w)
{
    if (f.mnuRI_IAPWS.checked() && (w < 0.2 || w > 1.9))
        return false;
    return !((f.mnuRI_Au.checked() || f.mnuRI_Ag.checked() || f.mnuRI_Cu.checked()) && (w < 0.188 || w > 1.934));
}

bool lookUpIndicesAt(Form1& f, double w)
{
    // A count beyond 16 bits is still a count of more than one.
    const double count = wholeNumber(tk::valueOf(f.cboWave));
    f.WavelengthCount = static_cast<std::int16_t>(std::clamp(count, -32768.0, 32767.0));
    if (w == 0 || f.WavelengthCount > 1)
        return false;
    f.InputsChanged = 1;
    f.Qsca = 0;
    if (!kinds::isLayeredSphere(f.CalcMethod)) {
        const std::optional<double> m = RefRel(f, w);
        f.RelIndexRe = m.value_or(0);
        f.RelIndexIm = f.RelRefractImag;
        // The boxes once more as RefRel writes them; after a refusal they keep what they show.
        if (m) {
            f.txtRefractReal.setText(QString::fromStdString(refractive::index_box_text(f.RefractReal)));
            f.txtRefractImag.setText(QString::fromStdString(refractive::index_box_text(f.RefractImag)));
            if (f.RefractImag == 0)
                f.txtRefractImag.setText("0");
            f.txtRefractMedium.setText(QString::fromStdString(refractive::index_box_text(f.RefractMedium)));
        }
    }
    return true;
}

void txtLambda_change(Form1& f)
{
    f.Wavelength = valueOf(f.txtLambda);
    const bool covered = sphereSourceCovers(f, f.Wavelength);
    f.txtLambda.setBackColor(covered ? tk::kWhite : tk::kRed);
    if (!covered || !lookUpIndicesAt(f, f.Wavelength))
        return;
    f.Label4.setBackColor(tk::kWhite);
    f.Label4.setCaption("     ");
    colRGB2(f.Wavelength, f.ColourRed, f.ColourGreen, f.ColourBlue);
    f.Label4.setBackColor(colour::displayColour(f.ColourRed, f.ColourGreen, f.ColourBlue));
    if (f.Wavelength < 0.38) {
        f.Label4.setBackColor(tk::kWhite);
        f.Label4.setCaption("Ultra-violet");
    }
    if (f.Wavelength > 0.7) {
        f.Label4.setBackColor(tk::kWhite);
        f.Label4.setCaption("Infra-red");
    }
    f.cmdOverPlot.setEnabled(true);
}

void txtRefractReal_KeyPress(Form1& f, int&)
{
    ClearMenuRI(f);
    mnuRI_Fixed1_Click(f);
    f.lblSphere.setCaption(kSetByUserSphere);
    f.lblSphere.setForeColor(tk::kRed);
    f.txtRefractReal.setBackColor(tk::kYellow);
    f.UserSphereRI = 1;
    f.InputsChanged = 1;
}

void txtRefractImag_KeyPress(Form1& f, int&)
{
    ClearMenuRI(f);
    f.lblSphere.setCaption(kSetByUserSphere);
    f.lblSphere.setForeColor(tk::kRed);
    mnuRI_Fixed1_Click(f);
    f.UserSphereRI = 1;
    f.InputsChanged = 1;
    f.txtRefractReal.setBackColor(tk::kYellow);
}

void txtRefractMedium_KeyPress(Form1& f, int&)
{
    f.lblRI_Medium.setCaption(kSetByUserMedium);
    f.lblRI_Medium.setForeColor(tk::kRed);
    ClearMenuRI2(f);
    f.InputsChanged = 1;
    f.txtRefractMedium.setBackColor(tk::kYellow);
    mnuRI_Fixed2_Click(f);
}

void typeIndexBox(Form1& f, tk::TextBox& box, const QString& text)
{
    int key = 0;
    if (&box == &f.txtRefractReal)
        txtRefractReal_KeyPress(f, key);
    else if (&box == &f.txtRefractImag)
        txtRefractImag_KeyPress(f, key);
    else if (&box == &f.txtRefractMedium)
        txtRefractMedium_KeyPress(f, key);
    box.setText(text);
}

void connectRefractiveHandlers(Form1& f)
{
    const std::pair<tk::MenuItem*, void (*)(Form1&)> items[] = {
        {&f.mnuRI_IAPWS, mnuRI_IAPWS_Click},     {&f.mnuRI_Segelstein, mnuRI_Segelstein_Click},
        {&f.mnuRI_Ray, mnuRI_Ray_Click},         {&f.mnuRI_KayeLaby, mnuRI_KayeLaby_Click},
        {&f.mnuRI_Au, mnuRI_Au_Click},           {&f.mnuRI_Ag, mnuRI_Ag_Click},
        {&f.mnuRI_Cu, mnuRI_Cu_Click},           {&f.mnuRI_Air1, mnuRI_Air1_Click},
        {&f.mnuRI_Vacuum1, mnuRI_Vacuum1_Click}, {&f.mnuRI_Fixed1, mnuRI_Fixed1_Click},
        {&f.mnuRI_Perm1, mnuRI_Perm1_Click},     {&f.mnuRI_User1, mnuRI_User1_Click},
        {&f.mnuRI_Formula, mnuRI_Formula_Click}, {&f.mnuRI_File1, mnuRI_File1_Click},
        {&f.mnuRI_Vacuum2, mnuRI_Vacuum2_Click}, {&f.mnuRI_Air2, mnuRI_Air2_Click},
        {&f.mnuRI_IAPWS2, mnuRI_IAPWS2_Click},   {&f.mnuRI_Segelstein2, mnuRI_Segelstein2_Click},
        {&f.mnuRI_Fixed2, mnuRI_Fixed2_Click},   {&f.mnuRI_Perm2, mnuRI_Perm2_Click},
        {&f.mnuRI_User2, mnuRI_User2_Click},     {&f.mnuRI_File2, mnuRI_File2_Click},
    };
    for (const auto& [item, handler] : items)
        item->onClick = [&f, handler = handler] { handler(f); };
    f.txtRefractReal.onKeyPress = [&f](int& key) { txtRefractReal_KeyPress(f, key); };
    f.txtRefractImag.onKeyPress = [&f](int& key) { txtRefractImag_KeyPress(f, key); };
    f.txtRefractMedium.onKeyPress = [&f](int& key) { txtRefractMedium_KeyPress(f, key); };
}

#include "refractive/ui/refractive_menus.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "colour/rgb.h"
#include "mainwindow/form1.h"
#include "colour/colour_of_wavelength.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "refractive/relative_index.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refrel.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"

using kinds::GraphFamily;
using kinds::Method;

namespace {

const QString kSetByUserSphere = "Sphere: Refractive index set by user";
const QString kSetByUserMedium = "Medium: Refractive index set by user";


std::vector<tk::MenuItem*> sphereItems(Form1& f)
{
    return {&mnuRI_IAPWS(f), &mnuRI_Segelstein(f), &mnuRI_Ray(f), &mnuRI_KayeLaby(f), &mnuRI_Vacuum1(f),
            &mnuRI_Air1(f),  &mnuRI_User1(f),      &mnuRI_File1(f), &mnuRI_Au(f),     &mnuRI_Ag(f),
            &mnuRI_Cu(f),    &mnuRI_Fixed1(f),     &mnuRI_Perm1(f), &mnuRI_Formula(f)};
}

std::vector<tk::MenuItem*> mediumItems(Form1& f)
{
    return {&mnuRI_IAPWS2(f), &mnuRI_Segelstein2(f), &mnuRI_Vacuum2(f), &mnuRI_Air2(f),
            &mnuRI_User2(f),  &mnuRI_File2(f),       &mnuRI_Fixed2(f),  &mnuRI_Perm2(f)};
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
    txtLambda(f).setBackColor(tk::kWhite);
}

bool sphereIndexShown(const Form1& f)
{
    return f.GraphType == GraphFamily::Angle || f.GraphType == GraphFamily::Wavelength ||
           f.GraphType == GraphFamily::EfficiencyWavelength || f.GraphType == GraphFamily::MapAngleWavelength ||
           (f.GraphSubtype == 3 && (f.GraphType == GraphFamily::Asymmetry || f.GraphType == GraphFamily::Albedo ||
                                    f.GraphType == GraphFamily::ScatteredPower));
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
    const SourceMarks before(sphere ? sphereItems(f) : mediumItems(f), sphere ? lblSphere(f) : lblRI_Medium(f));
    if (sphere)
        chooseSphere(f, mnuRI_File1(f));
    else
        chooseMedium(f, mnuRI_File2(f));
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
    lblSphere(f).setForeColor(tk::kBlack);
}

void ClearMenuRI2(Form1& f)
{
    for (auto* item : mediumItems(f))
        item->setChecked(false);
    lblRI_Medium(f).setForeColor(tk::kBlack);
}

// ---- Sphere ---------------------------------------------------------------------------------

void mnuRI_IAPWS_Click(Form1& f)
{
    chooseSphere(f, mnuRI_IAPWS(f));
    f.SphereMaterial = "Water";
    auto& d = f.dialog<dlogTemp>();
    if (!loading(f))
        tk::showModal(d);  // its OK recomputes
    else
        recompute(f);
    f.Temperature = static_cast<float>(textValue(d.values().temperature));
    const QString t = QString::fromStdString(plainText(f.Temperature));
    lblSphere(f).setCaption("Sphere: Water (IAPWS " + t + (d.values().complexIndex == 1 ? "C Complex)" : "C)"));
}

void mnuRI_Segelstein_Click(Form1& f)
{
    chooseSphere(f, mnuRI_Segelstein(f));
    f.SphereMaterial = "Water";
    if (!loading(f))
        tk::showModal(f.dialog<dlogSegelstein>());
    recompute(f);
    lblSphere(f).setCaption("Sphere: Water (Segelstein" + complexWord(f, " Complex") + ")");
    mnuRI_Segelstein(f).setCaption("Segelstein" + complexWord(f, " (Complex)"));
}

void mnuRI_Ray_Click(Form1& f)
{
    chooseSphere(f, mnuRI_Ray(f));
    f.SphereMaterial = "Water";
    if (!loading(f))
        tk::showModal(f.dialog<dlogRay>());
    recompute(f);
    lblSphere(f).setCaption("Sphere: Water (Ray" + complexWord(f, " Complex") + ")");
    mnuRI_Ray(f).setCaption("Ray" + complexWord(f, " (Complex)"));
}

namespace {

// An item without a dialog: name, recompute, caption.
void plainSphereItem(Form1& f, tk::MenuItem& item, const char* material, const QString& caption)
{
    chooseSphere(f, item);
    f.SphereMaterial = material;
    recompute(f);
    lblSphere(f).setCaption(caption);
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

void mnuRI_KayeLaby_Click(Form1& f) { plainSphereItem(f, mnuRI_KayeLaby(f), "Water", "Sphere: Water (Kaye + Laby)"); }
void mnuRI_Au_Click(Form1& f) { plainSphereItem(f, mnuRI_Au(f), "Gold", "Sphere: Gold"); }
void mnuRI_Ag_Click(Form1& f) { plainSphereItem(f, mnuRI_Ag(f), "Silver", "Sphere: Silver"); }
void mnuRI_Cu_Click(Form1& f) { plainSphereItem(f, mnuRI_Cu(f), "Copper", "Sphere: Copper"); }
void mnuRI_Vacuum1_Click(Form1& f) { plainSphereItem(f, mnuRI_Vacuum1(f), "Vacuum", "Sphere: Vacuum"); }

void mnuRI_Air1_Click(Form1& f)
{
    chooseSphere(f, mnuRI_Air1(f));
    f.SphereMaterial = "Air";
    const QString air = airOfDialog(f);
    recompute(f);
    lblSphere(f).setCaption("Sphere: " + air);
}

void mnuRI_Fixed1_Click(Form1& f)
{
    chooseSphere(f, mnuRI_Fixed1(f));
    if (!kinds::isLayeredSphere(f.CalcMethod)) {
        lblSphere(f).setForeColor(tk::kRed);
        lblSphere(f).setCaption("Sphere: Fixed refractive index");
        f.SphereMaterial = "Sphere of fixed RI";
    }
    if (!sphereIndexShown(f))
        return;
    for (tk::Control* c : {static_cast<tk::Control*>(&Label8(f)), static_cast<tk::Control*>(&Label9(f)),
                           static_cast<tk::Control*>(&Label10(f)), static_cast<tk::Control*>(&txtRefractReal(f)),
                           static_cast<tk::Control*>(&txtRefractImag(f)), static_cast<tk::Control*>(&Frame4(f))})
        c->setVisible(true);
}

void mnuRI_Perm1_Click(Form1& f)
{
    chooseSphere(f, mnuRI_Perm1(f));
    tk::showModal(f.dialog<dlogDielectric>());  // its OK writes the index and the caption
}

void mnuRI_User1_Click(Form1& f)
{
    chooseSphere(f, mnuRI_User1(f));
    auto& d = f.dialog<dlogRI_User1>();
    f.SphereMaterial = d.txtMaterial1.text().toStdString();
    tk::showModal(d);  // its OK recomputes
    lblSphere(f).setCaption("Sphere: " + QString::fromStdString(f.SphereMaterial));
}

void mnuRI_Formula_Click(Form1& f)
{
    const SourceMarks before(sphereItems(f), lblSphere(f));
    chooseSphere(f, mnuRI_Formula(f));
    auto& d = f.dialog<dlogRI_Formula>();
    tk::showModal(d);
    if (d.cancelled()) {
        before.restore();  // the sphere stays what it was, with its index
        return;
    }
    f.SphereMaterial = d.cboMaterial.text().toStdString();
    lblSphere(f).setCaption("Sphere: " + QString::fromStdString(f.SphereMaterial));
    recompute(f);
}

void mnuRI_File1_Click(Form1& f)
{
    if (readDataFile(f, true))
        lblSphere(f).setCaption("Sphere: " + QString::fromStdString(f.SphereMaterial));
}

// ---- Surrounding medium ---------------------------------------------------------------------

void mnuRI_Vacuum2_Click(Form1& f)
{
    chooseMedium(f, mnuRI_Vacuum2(f));
    f.MediumName = "a vacuum";
    recompute(f);
    lblRI_Medium(f).setCaption("Medium: Vacuum");
}

void mnuRI_Air2_Click(Form1& f)
{
    chooseMedium(f, mnuRI_Air2(f));
    f.MediumName = "air";
    const QString air = airOfDialog(f);
    recompute(f);
    lblRI_Medium(f).setCaption("Medium: " + air);
}

void mnuRI_IAPWS2_Click(Form1& f)
{
    chooseMedium(f, mnuRI_IAPWS2(f));
    f.MediumName = "water";
    auto& d = f.dialog<dlogTemp2>();
    if (!loading(f))
        tk::showModal(d);  // its OK writes the caption
    f.Temperature = static_cast<float>(textValue(d.values().temperature));
    recompute(f);
}

void mnuRI_Segelstein2_Click(Form1& f)
{
    chooseMedium(f, mnuRI_Segelstein2(f));
    f.MediumName = "Water";
    recompute(f);
    lblRI_Medium(f).setCaption("Medium: Water (Segelstein)");
}

void mnuRI_Fixed2_Click(Form1& f)
{
    chooseMedium(f, mnuRI_Fixed2(f));
    lblRI_Medium(f).setForeColor(tk::kRed);
    lblRI_Medium(f).setCaption("Medium: Fixed refractive index");
    f.MediumName = "medium of fixed RI";
    if (!sphereIndexShown(f))
        return;
    for (tk::Control* c : {static_cast<tk::Control*>(&Label14(f)), static_cast<tk::Control*>(&txtRefractMedium(f)),
                           static_cast<tk::Control*>(&Frame4(f))})
        c->setVisible(true);
}

void mnuRI_Perm2_Click(Form1& f)
{
    chooseMedium(f, mnuRI_Perm2(f));
    tk::showModal(f.dialog<dlogDielectric2>());
}

void mnuRI_User2_Click(Form1& f)
{
    chooseMedium(f, mnuRI_User2(f));
    auto& d = f.dialog<dlogRI_User2>();
    tk::showModal(d);  // also while a file is loaded; its OK recomputes
    f.MediumName = d.txtMaterial2.text().toStdString();
    lblRI_Medium(f).setCaption("Medium: " + QString::fromStdString(f.MediumName));
}

void mnuRI_File2_Click(Form1& f)
{
    if (readDataFile(f, false))
        lblRI_Medium(f).setCaption("Medium: " + QString::fromStdString(f.MediumName));
}

MenuSources menuSources(Form1& f)
{
    MenuSources s;
    for (auto* item : sphereItems(f))
        s.sphere.push_back(item->checked());
    for (auto* item : mediumItems(f))
        s.medium.push_back(item->checked());
    s.sphereCaption = lblSphere(f).caption();
    s.mediumCaption = lblRI_Medium(f).caption();
    s.sphereColour = lblSphere(f).foreColor();
    s.mediumColour = lblRI_Medium(f).foreColor();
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
    lblSphere(f).setCaption(sources.sphereCaption);
    lblRI_Medium(f).setCaption(sources.mediumCaption);
    lblSphere(f).setForeColor(sources.sphereColour);
    lblRI_Medium(f).setForeColor(sources.mediumColour);
    f.SphereMaterial = sources.sphereMaterial;
    f.MediumName = sources.mediumName;
    recompute(f);
}

// ---- The wavelength and the index boxes -----------------------------------------------------

bool sphereSourceCovers(const Form1& f, double w)
{
    if (mnuRI_IAPWS(f).checked() && (w < 0.2 || w > 1.9))
        return false;
    return !((mnuRI_Au(f).checked() || mnuRI_Ag(f).checked() || mnuRI_Cu(f).checked()) && (w < 0.188 || w > 1.934));
}

bool lookUpIndicesAt(Form1& f, double w)
{
    // A count beyond 16 bits is still a count of more than one.
    const double count = wholeNumber(tk::valueOf(cboWave(f)));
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
            txtRefractReal(f).setText(QString::fromStdString(refractive::index_box_text(f.RefractReal)));
            txtRefractImag(f).setText(QString::fromStdString(refractive::index_box_text(f.RefractImag)));
            if (f.RefractImag == 0)
                txtRefractImag(f).setText("0");
            txtRefractMedium(f).setText(QString::fromStdString(refractive::index_box_text(f.RefractMedium)));
        }
    }
    return true;
}

void txtLambda_change(Form1& f)
{
    f.Wavelength = valueOf(txtLambda(f));
    const bool covered = sphereSourceCovers(f, f.Wavelength);
    txtLambda(f).setBackColor(covered ? tk::kWhite : tk::kRed);
    if (!covered || !lookUpIndicesAt(f, f.Wavelength))
        return;
    Label4(f).setBackColor(tk::kWhite);
    Label4(f).setCaption("     ");
    colRGB2(f.Wavelength, f.ColourRed, f.ColourGreen, f.ColourBlue);
    Label4(f).setBackColor(colour::displayColour(f.ColourRed, f.ColourGreen, f.ColourBlue));
    if (f.Wavelength < 0.38) {
        Label4(f).setBackColor(tk::kWhite);
        Label4(f).setCaption("Ultra-violet");
    }
    if (f.Wavelength > 0.7) {
        Label4(f).setBackColor(tk::kWhite);
        Label4(f).setCaption("Infra-red");
    }
    cmdOverPlot(f).setEnabled(true);
}

void txtRefractReal_KeyPress(Form1& f, int&)
{
    ClearMenuRI(f);
    mnuRI_Fixed1_Click(f);
    lblSphere(f).setCaption(kSetByUserSphere);
    lblSphere(f).setForeColor(tk::kRed);
    txtRefractReal(f).setBackColor(tk::kYellow);
    f.UserSphereRI = 1;
    f.InputsChanged = 1;
}

void txtRefractImag_KeyPress(Form1& f, int&)
{
    ClearMenuRI(f);
    lblSphere(f).setCaption(kSetByUserSphere);
    lblSphere(f).setForeColor(tk::kRed);
    mnuRI_Fixed1_Click(f);
    f.UserSphereRI = 1;
    f.InputsChanged = 1;
    txtRefractReal(f).setBackColor(tk::kYellow);
}

void txtRefractMedium_KeyPress(Form1& f, int&)
{
    lblRI_Medium(f).setCaption(kSetByUserMedium);
    lblRI_Medium(f).setForeColor(tk::kRed);
    ClearMenuRI2(f);
    f.InputsChanged = 1;
    txtRefractMedium(f).setBackColor(tk::kYellow);
    mnuRI_Fixed2_Click(f);
}

void typeIndexBox(Form1& f, tk::TextBox& box, const QString& text)
{
    int key = 0;
    if (&box == &txtRefractReal(f))
        txtRefractReal_KeyPress(f, key);
    else if (&box == &txtRefractImag(f))
        txtRefractImag_KeyPress(f, key);
    else if (&box == &txtRefractMedium(f))
        txtRefractMedium_KeyPress(f, key);
    box.setText(text);
}

void connectRefractiveHandlers(Form1& f)
{
    const std::pair<tk::MenuItem*, void (*)(Form1&)> items[] = {
        {&mnuRI_IAPWS(f), mnuRI_IAPWS_Click},     {&mnuRI_Segelstein(f), mnuRI_Segelstein_Click},
        {&mnuRI_Ray(f), mnuRI_Ray_Click},         {&mnuRI_KayeLaby(f), mnuRI_KayeLaby_Click},
        {&mnuRI_Au(f), mnuRI_Au_Click},           {&mnuRI_Ag(f), mnuRI_Ag_Click},
        {&mnuRI_Cu(f), mnuRI_Cu_Click},           {&mnuRI_Air1(f), mnuRI_Air1_Click},
        {&mnuRI_Vacuum1(f), mnuRI_Vacuum1_Click}, {&mnuRI_Fixed1(f), mnuRI_Fixed1_Click},
        {&mnuRI_Perm1(f), mnuRI_Perm1_Click},     {&mnuRI_User1(f), mnuRI_User1_Click},
        {&mnuRI_Formula(f), mnuRI_Formula_Click}, {&mnuRI_File1(f), mnuRI_File1_Click},
        {&mnuRI_Vacuum2(f), mnuRI_Vacuum2_Click}, {&mnuRI_Air2(f), mnuRI_Air2_Click},
        {&mnuRI_IAPWS2(f), mnuRI_IAPWS2_Click},   {&mnuRI_Segelstein2(f), mnuRI_Segelstein2_Click},
        {&mnuRI_Fixed2(f), mnuRI_Fixed2_Click},   {&mnuRI_Perm2(f), mnuRI_Perm2_Click},
        {&mnuRI_User2(f), mnuRI_User2_Click},     {&mnuRI_File2(f), mnuRI_File2_Click},
    };
    for (const auto& [item, handler] : items)
        item->onClick = [&f, handler = handler] { handler(f); };
    txtRefractReal(f).onKeyPress = [&f](int& key) { txtRefractReal_KeyPress(f, key); };
    txtRefractImag(f).onKeyPress = [&f](int& key) { txtRefractImag_KeyPress(f, key); };
    txtRefractMedium(f).onKeyPress = [&f](int& key) { txtRefractMedium_KeyPress(f, key); };
}

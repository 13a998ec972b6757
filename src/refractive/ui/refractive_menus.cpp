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
#include "refractive/ui/index_side.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refrel.h"

namespace {

bool loading(const Form1& f) { return f.LoadingFile != 0; }

// An item of the sphere's submenu: its dialog has been dealt with, the side's steps remain.
void chooseSphere(Form1& f, tk::MenuItem& item)
{
    clearIndexSources(f, IndexSide::Sphere);
    item.setChecked(true);
}

QString complexWord(Form1& f, const QString& word)
{
    return f.dialog<dlogTemp>().values().complexIndex == 1 ? word : QString();
}

// An item without a dialog: name, recompute, caption.
void plainSphereItem(Form1& f, tk::MenuItem& item, const char* material, const QString& caption)
{
    chooseSphere(f, item);
    f.SphereMaterial = material;
    recomputeIndices(f);
    f.lblSphere.setCaption(caption);
}

} // namespace

void ClearMenuRI(Form1& f) { clearIndexSources(f, IndexSide::Sphere); }

void ClearMenuRI2(Form1& f) { clearIndexSources(f, IndexSide::Medium); }

// ---- Sphere ---------------------------------------------------------------------------------

void mnuRI_IAPWS_Click(Form1& f) { chooseWaterFormula(f, IndexSide::Sphere); }

void waterByFormula(Form1& f) { chooseWaterFormula(f, IndexSide::Sphere, WaterQuestion::No); }

void mnuRI_Segelstein_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_Segelstein);
    f.SphereMaterial = "Water";
    if (!loading(f))
        tk::showModal(f.dialog<dlogSegelstein>());
    recomputeIndices(f);
    f.lblSphere.setCaption("Sphere: Water (Segelstein" + complexWord(f, " Complex") + ")");
    f.mnuRI_Segelstein.setCaption("Segelstein" + complexWord(f, " (Complex)"));
}

void mnuRI_Ray_Click(Form1& f)
{
    chooseSphere(f, f.mnuRI_Ray);
    f.SphereMaterial = "Water";
    if (!loading(f))
        tk::showModal(f.dialog<dlogRay>());
    recomputeIndices(f);
    f.lblSphere.setCaption("Sphere: Water (Ray" + complexWord(f, " Complex") + ")");
    f.mnuRI_Ray.setCaption("Ray" + complexWord(f, " (Complex)"));
}


void mnuRI_KayeLaby_Click(Form1& f) { plainSphereItem(f, f.mnuRI_KayeLaby, "Water", "Sphere: Water (Kaye + Laby)"); }
void mnuRI_Au_Click(Form1& f) { plainSphereItem(f, f.mnuRI_Au, "Gold", "Sphere: Gold"); }
void mnuRI_Ag_Click(Form1& f) { plainSphereItem(f, f.mnuRI_Ag, "Silver", "Sphere: Silver"); }
void mnuRI_Cu_Click(Form1& f) { plainSphereItem(f, f.mnuRI_Cu, "Copper", "Sphere: Copper"); }
void mnuRI_Vacuum1_Click(Form1& f) { chooseVacuum(f, IndexSide::Sphere); }

void mnuRI_Air1_Click(Form1& f) { chooseAir(f, IndexSide::Sphere); }

void mnuRI_Fixed1_Click(Form1& f) { chooseFixedIndex(f, IndexSide::Sphere); }

void mnuRI_Perm1_Click(Form1& f) { chooseDielectricFunction(f, IndexSide::Sphere); }

void mnuRI_User1_Click(Form1& f) { chooseUserTable(f, IndexSide::Sphere); }

void mnuRI_Formula_Click(Form1& f)
{
    const IndexSourceMarks before(f, IndexSide::Sphere);
    chooseSphere(f, f.mnuRI_Formula);
    auto& d = f.dialog<dlogRI_Formula>();
    tk::showModal(d);
    if (d.cancelled()) {
        before.restore();  // the sphere stays what it was, with its index
        return;
    }
    f.SphereMaterial = d.values().material;
    f.lblSphere.setCaption("Sphere: " + QString::fromStdString(f.SphereMaterial));
    recomputeIndices(f);
}

void mnuRI_File1_Click(Form1& f) { chooseDataFile(f, IndexSide::Sphere); }

// ---- Surrounding medium ---------------------------------------------------------------------

void mnuRI_Vacuum2_Click(Form1& f) { chooseVacuum(f, IndexSide::Medium); }

void mnuRI_Air2_Click(Form1& f) { chooseAir(f, IndexSide::Medium); }

void mnuRI_IAPWS2_Click(Form1& f) { chooseWaterFormula(f, IndexSide::Medium); }

void mnuRI_Segelstein2_Click(Form1& f)
{
    clearIndexSources(f, IndexSide::Medium);
    f.mnuRI_Segelstein2.setChecked(true);
    f.MediumName = "Water";
    recomputeIndices(f);
    f.lblRI_Medium.setCaption("Medium: Water (Segelstein)");
}

void mnuRI_Fixed2_Click(Form1& f) { chooseFixedIndex(f, IndexSide::Medium); }

void mnuRI_Perm2_Click(Form1& f) { chooseDielectricFunction(f, IndexSide::Medium); }

void mnuRI_User2_Click(Form1& f) { chooseUserTable(f, IndexSide::Medium); }

void mnuRI_File2_Click(Form1& f) { chooseDataFile(f, IndexSide::Medium); }

MenuSources menuSources(Form1& f)
{
    MenuSources s;
    for (auto* item : indexSide(f, IndexSide::Sphere).items)
        s.sphere.push_back(item->checked());
    for (auto* item : indexSide(f, IndexSide::Medium).items)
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
    tick(indexSide(f, IndexSide::Sphere).items, sources.sphere);
    tick(indexSide(f, IndexSide::Medium).items, sources.medium);
    f.lblSphere.setCaption(sources.sphereCaption);
    f.lblRI_Medium.setCaption(sources.mediumCaption);
    f.lblSphere.setForeColor(sources.sphereColour);
    f.lblRI_Medium.setForeColor(sources.mediumColour);
    f.SphereMaterial = sources.sphereMaterial;
    f.MediumName = sources.mediumName;
    recomputeIndices(f);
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

void txtRefractReal_KeyPress(Form1& f, int&) { indexKeyTyped(f, IndexSide::Sphere, f.txtRefractReal, true); }

// The imaginary part marks the real box, where the typed index begins.
void txtRefractImag_KeyPress(Form1& f, int&) { indexKeyTyped(f, IndexSide::Sphere, f.txtRefractReal, false); }

void txtRefractMedium_KeyPress(Form1& f, int&) { indexKeyTyped(f, IndexSide::Medium, f.txtRefractMedium, false); }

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

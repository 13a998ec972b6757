/*
 * Turns choices in the refractive-index menus, and typing in the wavelength and index boxes, into
 * the index state that Form1 holds. A menu handler ticks its item, stores the material's name,
 * shows a dialog where there is one, recomputes the indices and names the source in the window.
 * Where both submenus work alike, the handlers only pass an IndexSide to a shared function. A
 * change of wavelength runs from txtLambda_change through lookUpIndicesAt to RefRel, which
 * evaluates both materials and fills the boxes, and then on to the colour swatch. The menu items
 * and the key handlers respond only after connectRefractiveHandlers has run.
 */
#include "refractive/ui/refractive_menus.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "colour/rgb.h"
#include "engine/request_of.h"
#include "mainwindow/apply_layout.h"
#include "settings/kind_traits.h"
#include "settings/window_ids.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/command_offer.h"
#include "colour/colour_of_wavelength.h"
#include "colour/wavelength_grid.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "refractive/relative_index.h"
#include "refractive/ui/index_side.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refrel.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

// While this holds, the handlers that ask it show no dialog and go on with the values the dialog
// already has.
bool loadingFile(const Form1& f) { return f.LoadingFile != 0; }

// An item of the sphere's submenu: its dialog has been dealt with, the side's steps remain.
void chooseSphere(Form1& f, tk::MenuItem& item) { chooseSource(f, IndexSide::Sphere, item); }

// Gives the word back when dlogTemp's complexIndex is 1 and an empty string otherwise, so callers
// can join it in without a test: "Sphere: Water (Segelstein Complex)" or "Sphere: Water
// (Segelstein)". The Segelstein and Ray handlers both read dlogTemp here, not the dialog they show
// themselves.
QString complexWord(Form1& f, const QString& word)
{
    return f.dialog<dlogTemp>().values().complexIndex == 1 ? word : QString();
}

// An item without a dialog: name, recompute, caption.
void plainSphereItem(Form1& f, tk::MenuItem& item, const char* material, const QString& caption)
{
    chooseSphere(f, item);
    // Set before the recomputation because indexDataOf hands this name to the evaluation of the
    // indices.
    f.SphereMaterial = material;
    recomputeIndices(f);
    nameSphere(f, caption);
}

} // namespace

void ClearMenuRI(Form1& f) { clearIndexSources(f, IndexSide::Sphere); }

void ClearMenuRI2(Form1& f) { clearIndexSources(f, IndexSide::Medium); }

// ---- Sphere ---------------------------------------------------------------------------------

void mnuRI_IAPWS_Click(Form1& f) { chooseWaterFormula(f, IndexSide::Sphere); }

void waterByFormula(Form1& f) { chooseWaterFormula(f, IndexSide::Sphere, WaterQuestion::No); }

void mnuRI_Segelstein_Click(Form1& f)
{
    chooseSphere(f, mnuRI_Segelstein(f));
    f.SphereMaterial = "Water";
    if (!loadingFile(f))
        tk::showModal(f.dialog<dlogSegelstein>());
    // Comes after the dialog, so that the look-up works with what the user has just set there.
    recomputeIndices(f);
    nameSphere(f, "Sphere: Water (Segelstein" + complexWord(f, " Complex") + ")");
    nameSourceItem(f, SourceItem::Segelstein, "Segelstein" + complexWord(f, " (Complex)"));
}

void mnuRI_Ray_Click(Form1& f)
{
    chooseSphere(f, mnuRI_Ray(f));
    f.SphereMaterial = "Water";
    if (!loadingFile(f))
        tk::showModal(f.dialog<dlogRay>());
    recomputeIndices(f);
    nameSphere(f, "Sphere: Water (Ray" + complexWord(f, " Complex") + ")");
    nameSourceItem(f, SourceItem::Ray, "Ray" + complexWord(f, " (Complex)"));
}


void mnuRI_KayeLaby_Click(Form1& f) { plainSphereItem(f, mnuRI_KayeLaby(f), "Water", "Sphere: Water (Kaye + Laby)"); }
void mnuRI_Au_Click(Form1& f) { plainSphereItem(f, mnuRI_Au(f), "Gold", "Sphere: Gold"); }
void mnuRI_Ag_Click(Form1& f) { plainSphereItem(f, mnuRI_Ag(f), "Silver", "Sphere: Silver"); }
void mnuRI_Cu_Click(Form1& f) { plainSphereItem(f, mnuRI_Cu(f), "Copper", "Sphere: Copper"); }
void mnuRI_Vacuum1_Click(Form1& f) { chooseVacuum(f, IndexSide::Sphere); }

void mnuRI_Air1_Click(Form1& f) { chooseAir(f, IndexSide::Sphere); }

void mnuRI_Fixed1_Click(Form1& f) { chooseFixedIndex(f, IndexSide::Sphere); }

void mnuRI_Perm1_Click(Form1& f) { chooseDielectricFunction(f, IndexSide::Sphere); }

void mnuRI_User1_Click(Form1& f) { chooseUserTable(f, IndexSide::Sphere); }

void mnuRI_Formula_Click(Form1& f)
{
    // Taken before chooseSphere moves the tick, since a cancelled dialog has to bring back the
    // earlier source.
    const IndexSourceMarks before(f, IndexSide::Sphere);
    chooseSphere(f, mnuRI_Formula(f));
    auto& d = f.dialog<dlogRI_Formula>();
    tk::showModal(d);
    // Leaving here skips the material's name, the caption and the recomputation, so the indices
    // stay in step with the restored marks.
    if (d.cancelled()) {
        before.restore();  // the sphere stays what it was, with its index
        return;
    }
    f.SphereMaterial = d.values().material;
    nameSphere(f, "Sphere: " + QString::fromStdString(f.SphereMaterial));
    recomputeIndices(f);
}

void mnuRI_File1_Click(Form1& f) { chooseDataFile(f, IndexSide::Sphere); }

// ---- Surrounding medium ---------------------------------------------------------------------

void mnuRI_Vacuum2_Click(Form1& f) { chooseVacuum(f, IndexSide::Medium); }

void mnuRI_Air2_Click(Form1& f) { chooseAir(f, IndexSide::Medium); }

void mnuRI_IAPWS2_Click(Form1& f) { chooseWaterFormula(f, IndexSide::Medium); }

// Unlike the sphere's handler this one asks nothing and adds no word for a complex index: the
// medium enters the relative index (n + ik) / n_medium as one real number.
void mnuRI_Segelstein2_Click(Form1& f)
{
    chooseSource(f, IndexSide::Medium, mnuRI_Segelstein2(f));
    f.MediumName = "Water";
    recomputeIndices(f);
    nameMedium(f, "Medium: Water (Segelstein)");
}

void mnuRI_Fixed2_Click(Form1& f) { chooseFixedIndex(f, IndexSide::Medium); }

void mnuRI_Perm2_Click(Form1& f) { chooseDielectricFunction(f, IndexSide::Medium); }

void mnuRI_User2_Click(Form1& f) { chooseUserTable(f, IndexSide::Medium); }

void mnuRI_File2_Click(Form1& f) { chooseDataFile(f, IndexSide::Medium); }

MenuSources menuSources(Form1& f)
{
    // The ticks are kept by position in each side's item list, not by item, so a snapshot fits
    // only as long as the order of those lists stays the same.
    MenuSources s;
    for (auto* item : indexSide(f, IndexSide::Sphere).items)
        s.sphere.push_back(item->checked());
    for (auto* item : indexSide(f, IndexSide::Medium).items)
        s.medium.push_back(item->checked());
    s.sphereCaption = sphereSourceCaption(f).toStdString();
    s.mediumCaption = mediumSourceCaption(f).toStdString();
    s.sphereColour = lblSphere(f).foreColor();
    s.mediumColour = lblRI_Medium(f).foreColor();
    s.sphereMaterial = f.SphereMaterial;
    s.mediumName = f.MediumName;
    return s;
}

// Restores a snapshot from menuSources by setting the controls directly rather than through the
// click handlers, which is why no dialog opens.
void putBackMenuSources(Form1& f, const MenuSources& sources)
{
    const auto tick = [](const std::vector<tk::MenuItem*>& items, const std::vector<bool>& checked) {
        // Stops at the shorter of the two lists; items beyond the end of a shorter snapshot keep
        // the tick they have.
        for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i)
            items[i]->setChecked(checked[i]);
    };
    tick(indexSide(f, IndexSide::Sphere).items, sources.sphere);
    tick(indexSide(f, IndexSide::Medium).items, sources.medium);
    nameSphere(f, QString::fromStdString(sources.sphereCaption));
    nameMedium(f, QString::fromStdString(sources.mediumCaption));
    lblSphere(f).setForeColor(sources.sphereColour);
    lblRI_Medium(f).setForeColor(sources.mediumColour);
    f.SphereMaterial = sources.sphereMaterial;
    f.MediumName = sources.mediumName;
    // Has to come last: indexDataOf recognises a typed index by comparing the captions with
    // typedIndexCaption, and it also reads the sphere's material name, so both must be back in
    // place before the indices are looked up.
    recomputeIndices(f);
}

// ---- The wavelength and the index boxes -----------------------------------------------------

bool sphereSourceCovers(const Form1& f, double w) { return engine::sphereSourceCovers(f.values().sphereIndex, w); }

bool lookUpIndicesAt(Form1& f, double w)
{
    // A count beyond 16 bits is still a count of more than one.
    const double count = wholeNumber(textValue(f.values().wavelengths));
    // Clamped before the cast because converting a double outside the 16-bit range is undefined;
    // 40000 becomes 32767. The count is stored ahead of the early returns and before RefRel, whose
    // sources are built with it.
    f.WavelengthCount = static_cast<std::int16_t>(std::clamp(count, -32768.0, 32767.0));
    // The named sets ("RGB" and the white light's samplings) are several wavelengths too, though
    // their texts count none (the run counts them): with them, as with a count, the wavelength
    // box is hidden and nothing is looked up at it.
    const bool several = f.WavelengthCount > 1 || colour::isNamedWavelengthChoice(f.values().wavelengths);
    if (w == 0)
        return false;
    // RefRel stands last in the inner condition because it writes to the window: it must run only
    // for the Lee diagram of a sphere without layers. Even then the result is false, so the caller
    // leaves the swatch alone.
    if (several) {
        // Apart from the fixed parts the diagram against the sphere's index shows beside it (the
        // imaginary part, the medium), which its run reads from their boxes at every wavelength:
        // they follow the sources at the wavelength box whatever the count.
        if (f.graphKind() == kinds::Graph::LeeRefractiveIndex && !kinds::isLayeredSphere(f.CalcMethod) && RefRel(f, w))
            showIndicesInBoxes(f);
        return false;
    }
    f.InputsChanged = 1;
    // A layered sphere's look-up keeps the sources' indices only: its layers have their own
    // relative indices.
    const std::optional<double> m = RefRel(f, w);
    // For a layered sphere RefRel can return nothing without any refusal, and value_or would then
    // overwrite RelIndexRe with 0.
    if (!kinds::isLayeredSphere(f.CalcMethod)) {
        // With n = 1.5 in a medium of index 1.2 this is 1.25; after a refusal it is 0.
        f.RelIndexRe = m.value_or(0);
        f.RelIndexIm = f.RelRefractImag;
        // The boxes once more as RefRel writes them; after a refusal they keep what they show.
        if (m)
            showIndicesInBoxes(f);
    }
    // True means that a look-up was made, not that it found an index: a refusal ends here too, and
    // the caller still updates the swatch.
    return true;
}

void txtLambda_change(Form1& f)
{
    // Stored before the range check, so Wavelength follows the box even when the source has no
    // value there.
    f.Wavelength = textValue(f.values().lambda);
    const bool covered = sphereSourceCovers(f, f.Wavelength);
    txtLambda(f).setBackColor(covered ? tk::kWhite : tk::kRed);
    // The order matters: with a wavelength the source does not cover, lookUpIndicesAt is not
    // called, and the indices and WavelengthCount stay as they were.
    if (!covered || !lookUpIndicesAt(f, f.Wavelength))
        return;
    // The swatch shows the wavelength's colour; outside the visible band it names the band.
    colRGB2(f.Wavelength, f.ColourRed, f.ColourGreen, f.ColourBlue);
    // Micrometres, both ends included: 0.38 and 0.7 still get their colour, while 0.75 gives a
    // white swatch.
    const bool visible = f.Wavelength >= 0.38 && f.Wavelength <= 0.7;
    Label4(f).setBackColor(visible ? colour::displayColour(f.ColourRed, f.ColourGreen, f.ColourBlue) : tk::kWhite);
    // Set before Label4 is laid out again, so that the layout finds the new wavelength.
    layoutState(f).swatchWavelength = f.Wavelength;
    layoutControls(f, {window_layout::ControlId::Label4});
    enableOverplot(f, true);
}

void txtRefractReal_KeyPress(Form1& f, int&) { indexKeyTyped(f, IndexSide::Sphere, txtRefractReal(f), true); }

// The imaginary part marks the real box, where the typed index begins.
void txtRefractImag_KeyPress(Form1& f, int&) { indexKeyTyped(f, IndexSide::Sphere, txtRefractReal(f), false); }

void txtRefractMedium_KeyPress(Form1& f, int&) { indexKeyTyped(f, IndexSide::Medium, txtRefractMedium(f), false); }

void typeIndexBox(Form1& f, tk::TextBox& box, const QString& text)
{
    // A placeholder to satisfy the handlers' signature; they ignore the key.
    int key = 0;
    // Boxes are told apart by address, so the caller must pass the window's own control. Any other
    // box matches no branch and merely receives the text.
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
    // The handler is copied into each lambda because the table is local and gone once this
    // function returns. The form is held by reference and must outlive the connected controls' use
    // of these callbacks.
    for (const auto& [item, handler] : items)
        item->onClick = [&f, handler = handler] { handler(f); };
    txtRefractReal(f).onKeyPress = [&f](int& key) { txtRefractReal_KeyPress(f, key); };
    txtRefractImag(f).onKeyPress = [&f](int& key) { txtRefractImag_KeyPress(f, key); };
    txtRefractMedium(f).onKeyPress = [&f](int& key) { txtRefractMedium_KeyPress(f, key); };
}

#include "refractive/ui/index_side.h"

#include <array>
#include <cmath>
#include <utility>

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/number_entries.h"
#include "mainwindow/entry_check.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "refractive/formulas.h"
#include "refractive/source_names.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive/ui/refrel.h"
#include "settings/kind_traits.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/txtLambda.h"

namespace {

bool loading(const Form1& f) { return f.LoadingFile != 0; }

bool isSphere(IndexSide side) { return side == IndexSide::Sphere; }

// The side's words: the material names of the sources without a dialog of their own, as the
// graph titles use them ("Water in a vacuum").
const refractive::SourceNames& wordsOf(IndexSide side)
{
    return isSphere(side) ? refractive::kSphereNames : refractive::kMediumNames;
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

// The water dialog of the side, shown for its temperature (and, for the sphere, the complex
// index). Whether it was left by OK, which has recomputed the indices then.
bool askWaterFormula(Form1& f, IndexSide side)
{
    if (isSphere(side)) {
        auto& d = f.dialog<dlogTemp>();
        d.confirmed = false;
        tk::showModal(d);
        return d.confirmed;
    }
    auto& d = f.dialog<dlogTemp2>();
    d.confirmed = false;
    tk::showModal(d);
    return d.confirmed;
}

std::string waterTemperature(Form1& f, IndexSide side)
{
    return isSphere(side) ? f.dialog<dlogTemp>().values().temperature : f.dialog<dlogTemp2>().values().temperature;
}

bool complexWater(Form1& f, IndexSide side)
{
    return isSphere(side) && f.dialog<dlogTemp>().values().complexIndex == 1;
}

// The formula's words at a temperature: "IAPWS 5C", and " Complex" with a complex index.
QString formulaWords(const QString& temperature, bool complex)
{
    return "IAPWS " + temperature + "C" + (complex ? " Complex" : "");
}

// The water formula named in the side's caption and menu item (the medium's item says whose:
// "Water" and the temperature).
void nameWaterFormula(Form1& f, const IndexSideParts& p, const QString& words, const QString& temperature)
{
    nameIndexSource(f, p.side, p.head + "Water (" + words + ")");
    if (isSphere(p.side))
        nameSourceItem(f, SourceItem::SphereWater, words);
    else
        nameSourceItem(f, SourceItem::MediumWater, "Water " + temperature + "C");
}

// The table of a glass that the user tables hold at start and get back on Cancel.
constexpr std::pair<const char*, const char*> kGlassRows[4] = {
    {"0.43584", "1.5301"}, {"0.47998", "1.5258"}, {"0.58756", "1.5192"}, {"0.70652", "1.515"}};

std::array<std::pair<tk::TextBox*, tk::TextBox*>, 4> rowsOf(UserTableRows& t)
{
    return {{{&t.txtRI_lambda1_1, &t.txtRI_1_1},
             {&t.txtRI_lambda1_2, &t.txtRI_1_2},
             {&t.txtRI_lambda1_3, &t.txtRI_1_3},
             {&t.txtRI_lambda1_4, &t.txtRI_1_4}}};
}

// A typed value that would give no finite index is refused where it is typed: the box red,
// our message for a refused entry, and the dialog stays open with the focus in the box.
void refuseEntry(tk::TextBox& box)
{
    box.setBackColor(tk::kRed);
    showIncorrectEntryMessage();
    box.setFocus();
}

// Each box of a user table holds a value its 32-bit table can keep.
bool userTableAccepted(UserTableRows& t)
{
    for (const auto& [lambda, index] : rowsOf(t))
        for (tk::TextBox* box : {lambda, index}) {
            box->setBackColor(tk::kWhite);
            if (!refractive::user_table_entry(valueOf(*box))) {
                refuseEntry(*box);
                return false;
            }
        }
    return true;
}

// A dielectric function whose index is finite; of a refused pair, the larger part is marked.
bool dielectricAccepted(tk::TextBox& real, tk::TextBox* imag)
{
    real.setBackColor(tk::kWhite);
    const double e1 = valueOf(real);
    if (!imag) {
        if (refractive::dielectric_medium_entry(e1))
            return true;
        refuseEntry(real);
        return false;
    }
    imag->setBackColor(tk::kWhite);
    const double e2 = valueOf(*imag);
    if (refractive::dielectric_sphere_entry(e1, e2))
        return true;
    refuseEntry(std::fabs(e2) > std::fabs(e1) ? *imag : real);
    return false;
}

} // namespace

IndexSourceMarks::IndexSourceMarks(Form1& f, IndexSide side)
    : f_(f), items_(indexSide(f, side).items), caption_(indexSide(f, side).caption), colour_(caption_.foreColor())
{
    for (auto* item : items_)
        checked_.push_back(item->checked());
}

void IndexSourceMarks::restore() const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setChecked(checked_[i]);
    caption_.setForeColor(colour_);
    layoutWindow(f_);
}

IndexSideParts indexSide(Form1& f, IndexSide side)
{
    if (isSphere(side))
        return {side,
                {&mnuRI_IAPWS(f), &mnuRI_Segelstein(f), &mnuRI_Ray(f), &mnuRI_KayeLaby(f), &mnuRI_Vacuum1(f), &mnuRI_Air1(f),
                 &mnuRI_User1(f), &mnuRI_File1(f), &mnuRI_Au(f), &mnuRI_Ag(f), &mnuRI_Cu(f), &mnuRI_Fixed1(f),
                 &mnuRI_Perm1(f), &mnuRI_Formula(f)},
                lblSphere(f),
                f.SphereMaterial,
                "Sphere: ",
                mnuRI_Vacuum1(f),
                mnuRI_Air1(f),
                mnuRI_IAPWS(f),
                mnuRI_Fixed1(f),
                mnuRI_Perm1(f),
                mnuRI_User1(f),
                mnuRI_File1(f)};
    return {side,
            {&mnuRI_IAPWS2(f), &mnuRI_Segelstein2(f), &mnuRI_Vacuum2(f), &mnuRI_Air2(f), &mnuRI_User2(f), &mnuRI_File2(f),
             &mnuRI_Fixed2(f), &mnuRI_Perm2(f)},
            lblRI_Medium(f),
            f.MediumName,
            "Medium: ",
            mnuRI_Vacuum2(f),
            mnuRI_Air2(f),
            mnuRI_IAPWS2(f),
            mnuRI_Fixed2(f),
            mnuRI_Perm2(f),
            mnuRI_User2(f),
            mnuRI_File2(f)};
}

void nameIndexSource(Form1& f, IndexSide side, const QString& caption)
{
    if (isSphere(side))
        nameSphere(f, caption);
    else
        nameMedium(f, caption);
}

QString typedIndexCaption(IndexSide side)
{
    return isSphere(side) ? "Sphere: Refractive index set by user" : "Medium: Refractive index set by user";
}

void chooseSource(Form1& f, IndexSide side, tk::MenuItem& item)
{
    clearIndexSources(f, side);
    item.setChecked(true);
    layoutWindow(f);
}

void clearIndexSources(Form1& f, IndexSide side)
{
    const IndexSideParts p = indexSide(f, side);
    for (auto* item : p.items)
        item->setChecked(false);
    p.caption.setForeColor(tk::kBlack);
}

void recomputeIndices(Form1& f)
{
    txtLambda_change(f);
    txtLambda(f).setBackColor(tk::kWhite);
}

void chooseVacuum(Form1& f, IndexSide side)
{
    const IndexSideParts p = indexSide(f, side);
    chooseSource(f, side, p.vacuum);
    p.name = wordsOf(side).vacuum;
    recomputeIndices(f);
    nameIndexSource(f, side, p.head + "Vacuum");
}

void chooseAir(Form1& f, IndexSide side)
{
    const IndexSideParts p = indexSide(f, side);
    chooseSource(f, side, p.air);
    p.name = wordsOf(side).air;
    const QString air = airOfDialog(f);
    recomputeIndices(f);
    nameIndexSource(f, side, p.head + air);
}

void chooseWaterFormula(Form1& f, IndexSide side, WaterQuestion question)
{
    const IndexSideParts p = indexSide(f, side);
    chooseSource(f, side, p.water);
    p.name = wordsOf(side).water;
    // The dialog's OK recomputes; shown no dialog or left otherwise, the new source is computed
    // here, once either way.
    const bool recomputed = question == WaterQuestion::Asked && !loading(f) && askWaterFormula(f, side);
    const float degrees = static_cast<float>(textValue(waterTemperature(f, side)));
    f.Temperature = degrees;
    if (!recomputed)
        recomputeIndices(f);
    // The caption names this side's water: the recompute leaves the window's temperature at the
    // last water or air it looked up, which may be the other side's (a result file's medium).
    nameIndexSource(f, side,
                    p.head + "Water (" + formulaWords(QString::fromStdString(plainText(degrees)), complexWater(f, side)) +
                        ")");
}

void chooseFixedIndex(Form1& f, IndexSide side)
{
    const IndexSideParts p = indexSide(f, side);
    chooseSource(f, side, p.fixed);
    // The inhomogeneous sphere's rows name its profile, both of them (the coated sphere's layers
    // have rows of their own, and its sources' rows name the sources for the methods after it).
    if (!kinds::hasRadialProfile(f.CalcMethod)) {
        if (!isSphere(side) || !kinds::isLayeredSphere(f.CalcMethod))
            p.caption.setForeColor(tk::kRed);
        nameIndexSource(f, side, p.head + "Fixed refractive index");
        p.name = wordsOf(side).fixed;
    }
}

void chooseDielectricFunction(Form1& f, IndexSide side)
{
    const IndexSideParts p = indexSide(f, side);
    chooseSource(f, side, p.dielectric);
    if (isSphere(side))
        tk::showModal(f.dialog<dlogDielectric>());
    else
        tk::showModal(f.dialog<dlogDielectric2>());
}

void chooseUserTable(Form1& f, IndexSide side)
{
    const IndexSideParts p = indexSide(f, side);
    chooseSource(f, side, p.user);
    // Shown also while a file is loaded: the file gives no table. Its OK recomputes.
    const tk::TextBox* name = nullptr;
    if (isSphere(side)) {
        auto& d = f.dialog<dlogRI_User1>();
        tk::showModal(d);
        name = &d.txtMaterial1;
    } else {
        auto& d = f.dialog<dlogRI_User2>();
        tk::showModal(d);
        name = &d.txtMaterial2;
    }
    p.name = name->text().toStdString();
    nameIndexSource(f, side, p.head + QString::fromStdString(p.name));
}

void chooseDataFile(Form1& f, IndexSide side)
{
    // The item is ticked while the file is read (the recompute after a good read needs it); a
    // cancelled or refused file gives back the check marks and the caption colour of before,
    // so the previous source stays in force.
    const IndexSideParts p = indexSide(f, side);
    const IndexSourceMarks before(f, side);
    chooseSource(f, side, p.file);
    if (!(isSphere(side) ? ReadRefIndex1(f) : ReadRefIndex2(f))) {
        before.restore();
        return;
    }
    nameIndexSource(f, side, p.head + QString::fromStdString(p.name));
}

void indexKeyTyped(Form1& f, IndexSide side, tk::TextBox& box, bool userCaptionLast)
{
    const IndexSideParts p = indexSide(f, side);
    const auto nameTheUser = [&] {
        nameIndexSource(f, side, typedIndexCaption(side));
        p.caption.setForeColor(tk::kRed);
    };
    clearIndexSources(f, side);
    if (!userCaptionLast)
        nameTheUser();
    chooseFixedIndex(f, side);
    if (userCaptionLast)
        nameTheUser();
    box.setBackColor(tk::kYellow);
    if (isSphere(side))
        f.UserSphereRI = 1;
    f.InputsChanged = 1;
}

bool acceptWaterFormula(Form1& f, IndexSide side, tk::Dialog& d, tk::TextBox& temperature,
                        const tk::CheckBox* complex)
{
    if (temperature.backColor() == tk::kRed) {
        temperature.setFocus();
        return false;
    }
    d.hide();
    const IndexSideParts p = indexSide(f, side);
    const QString degrees = QString::fromStdString(plainText(valueOf(temperature)));
    const QString words = formulaWords(degrees, complex && complex->value() == 1);
    // The sphere's two water tables follow its choice of a complex index.
    if (complex)
        f.dialog<dlogSegelstein>().chkRI_Complex.setValue(complex->value());
    if (p.water.checked())
        nameWaterFormula(f, p, words, degrees);
    txtLambda(f).setBackColor(tk::kWhite);
    recomputeIndices(f);
    return true;
}

void acceptUserTable(Form1& f, IndexSide side, tk::Dialog& d, UserTableRows& rows, const tk::TextBox& name)
{
    if (!userTableAccepted(rows))
        return;
    d.hide();
    recomputeIndices(f);
    const IndexSideParts p = indexSide(f, side);
    nameIndexSource(f, side, p.head + name.text());
}

void putGlassTable(UserTableRows& rows, tk::TextBox& name)
{
    name.setText("Glass");
    const auto pairs = rowsOf(rows);
    for (std::size_t r = 0; r < pairs.size(); ++r) {
        pairs[r].first->setText(kGlassRows[r].first);
        pairs[r].second->setText(kGlassRows[r].second);
        pairs[r].first->setBackColor(tk::kWhite);
        pairs[r].second->setBackColor(tk::kWhite);
    }
}

void cancelUserTable(tk::Dialog& d, UserTableRows& rows, tk::TextBox& name)
{
    putGlassTable(rows, name);
    d.hide();
}

void acceptDielectricFunction(Form1& f, tk::Dialog& d, tk::TextBox& real, tk::TextBox* imag)
{
    if (!dielectricAccepted(real, imag))
        return;
    d.hide();
    RefRel(f, textValue(f.values().lambda));
}

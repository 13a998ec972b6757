/*
 * Builds the dialogs that take the inputs of the refractive-index sources, and answers their
 * controls. Each constructor sizes its window, lays out the controls, puts in the starting texts
 * and only then attaches the handlers, so filling a box does not run its own handler. The buttons
 * of the twin dialogs pass their controls and their side to the functions declared in
 * index_side.h, while the air and the two water-table dialogs write captions here. The choice of a
 * complex index is copied between dialogs: both water tables write theirs to the sphere's water
 * dialog, and that dialog writes its own to Segelstein's. The bindValues functions tie the
 * controls to the settings values that other code reads.
 */
#include "refractive/ui/refractive_dialogs.h"

#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/number_entries.h"
#include "mainwindow/entry_check.h"
#include "platform/colour.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "refractive/ui/index_side.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive/formulas.h"
#include "refractive/ui/refrel.h"
#include "refractive/water_density.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// The title and size of a dialog; Enter presses its OK button.
void setUpDialog(tk::Dialog& d, tk::CommandButton& ok, const QString& title, double widthTwips, double heightTwips)
{
    d.setWindowTitle(title);
    // Sizes here and in the layouts below are in twips, 1440 to the inch, so a width of 4500 is a
    // little over three inches.
    d.setSize(widthTwips, heightTwips);
    ok.setDefault(true);
}

// Places the controls of a dialog one under the other, a label beside its box.
class Rows {
public:
    // The widget given must be the one that is to hold the controls; the callers pass the dialog's
    // client area. The object is needed only while a constructor runs and does not own the widget.
    explicit Rows(QWidget* dialog) : dialog_(dialog) {}
    void add(tk::Control& c, double width = 1500, double height = 285)
    {
        c.place(dialog_, 120, top_, width, height);
        // Leaves a gap of 90 below the control. With the default height of 285 the first row
        // stands at 120 and the next at 495.
        top_ += height + 90;
    }
    void button(tk::CommandButton& b, const QString& caption)
    {
        b.setCaption(caption);
        // Buttons are taller than boxes, so each one moves the next row down by 465 instead of
        // 375.
        add(b, 1200, 375);
    }
    void pair(tk::Control& label, tk::Control& box, double labelWidth = 2400, double boxWidth = 1500)
    {
        label.place(dialog_, 120, top_, labelWidth, 285);
        // The box starts 120 to the right of the label's end: with the default label width of 2400
        // it stands at 2640 and ends at 4140. A dialog must be wide enough for that sum.
        box.place(dialog_, 240 + labelWidth, top_, boxWidth, 285);
        // The same step as a default row of add (285 + 90), so both kinds of row can be mixed.
        top_ += 375;
    }

private:
    QWidget* dialog_;
    // Top of the next free row; each placement moves it down and nothing moves it back, so
    // controls appear in the order of the calls.
    double top_ = 120;
};

void setTexts(std::initializer_list<std::pair<tk::TextBox*, const char*>> boxes)
{
    for (const auto& [box, text] : boxes)
        box->setText(text);
}

// A user-table dialog: its name box, the heads and the glass table it holds at start, then
// its two buttons.
void userTable(tk::Dialog& d, UserTableRows& t, tk::TextBox& name, tk::CommandButton& cancel, tk::CommandButton& ok)
{
    Rows rows(d.client());
    putGlassTable(t, name);
    name.setToolTipText("Insert name of medium");
    rows.add(name, 2400);
    t.Label2.setCaption("Enter refractive index of medium at 4 different wavelengths");
    rows.add(t.Label2, 4200, 480);  // two lines
    t.lblRI1.setCaption("Wavelength (um)");
    t.Label1.setCaption("Refractive index");
    // The two heads use the same label width as the four rows below, which keeps each head above
    // its column: wavelengths at 120, indices at 1740.
    rows.pair(t.lblRI1, t.Label1, 1500);
    for (auto [l, n] : {std::pair{&t.txtRI_lambda1_1, &t.txtRI_1_1}, std::pair{&t.txtRI_lambda1_2, &t.txtRI_1_2},
                        std::pair{&t.txtRI_lambda1_3, &t.txtRI_1_3}, std::pair{&t.txtRI_lambda1_4, &t.txtRI_1_4}})
        rows.pair(*l, *n, 1500);
    rows.button(cancel, "Cancel");
    // Escape then acts as this button, so it also gives the glass table back.
    cancel.setCancel(true);
    rows.button(ok, "OK");
}

// A water dialog: its temperature and density, the complex choice where the side has one
// (the sphere), OK.
void waterDialog(tk::Dialog& d, tk::Label& l1, tk::TextBox& temp, tk::Label& l2, tk::TextBox& density,
                 tk::CheckBox* complex, tk::CommandButton& ok)
{
    Rows rows(d.client());
    l1.setCaption("Temperature (deg C)");
    l2.setCaption("Density (g/cm3)");
    rows.pair(l1, temp);
    rows.pair(l2, density);
    // The density is written out beside its temperature because the change handler that would
    // compute it is not attached yet. Whoever changes one starting text must change the other.
    setTexts({{&temp, "5"}, {&density, "0.99996382125"}});
    // A null pointer means the side offers no complex index, as for the medium; the row is then
    // left out and OK moves up.
    if (complex) {
        complex->setCaption("Complex values of refractive index?");
        complex->setValue(1);
        rows.add(*complex, 3600);
    }
    rows.button(ok, "OK");
}

// A dielectric-function dialog: its caption and the real part, with the imaginary part beside
// it where the side has one (the sphere), OK.
void dielectricDialog(tk::Dialog& d, tk::Label& label, const QString& caption, tk::TextBox& real,
                      tk::TextBox* imag, tk::CommandButton& ok)
{
    Rows rows(d.client());
    label.setCaption(caption);
    rows.add(label, 3000);
    if (imag) {
        // The real part's box takes the label's place in the pair, so the two boxes stand side by
        // side, at 120 and 1740.
        rows.pair(real, *imag, 1500);
        setTexts({{&real, "1.775744"}, {imag, "4.6906E-08"}});
    } else {
        real.setText("1");
        rows.add(real);
    }
    rows.button(ok, "OK");
}

// A dialog of a built-in water table: the complex choice, what it uses, OK.
void tableModel(tk::Dialog& d, tk::CheckBox& complex, tk::Label& label, tk::CommandButton& ok, const QString& whose)
{
    Rows rows(d.client());
    complex.setCaption("Complex values of refractive index?");
    rows.add(complex, 3600);
    label.setCaption(whose + " data will be used to calculate the refractive index of water");
    rows.add(label, 4700, 480);  // two lines
    rows.button(ok, "OK");
}

}  // namespace

dlogTemp::dlogTemp(Form1& f) : tk::Dialog("dlogTemp", &f), f_(f)
{
    setUpDialog(*this, OKButton, "Water properties", 4500, 2200);
    waterDialog(*this, Label1, txtTemp, Label2, txtDensity, &chkRI_Complex, OKButton);
    // Attached after the layout on purpose: earlier, the starting texts and the tick would already
    // run these handlers, which reach into the window and another dialog while this one is still
    // being built.
    txtTemp.onChange = [this] { txtTemp_Change(); };
    chkRI_Complex.onClick = [this] { chkRI_Complex_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogTemp2::dlogTemp2(Form1& f) : tk::Dialog("dlogTemp2", &f), f_(f)
{
    setUpDialog(*this, OKButton, "Water (medium)", 4500, 1800);
    // Without the complex row OK stands at 870 instead of 1245, hence the lower window.
    waterDialog(*this, Label1, txtTemp, Label2, txtDensity, nullptr, OKButton);
    txtTemp.onChange = [this] { txtTemp_Change(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogAir::dlogAir(Form1& f) : tk::Dialog("dlogAir", &f), f_(f)
{
    setUpDialog(*this, OKButton, "Air", 4000, 1200);
    Rows rows(client());
    Label1.setCaption("Temperature (C)");
    rows.pair(Label1, txtAirTemp, 1800);
    // Must come before onChange is set, or the indices would be recomputed from inside the
    // constructor.
    txtAirTemp.setText("5");
    rows.button(OKButton, "OK");
    txtAirTemp.onChange = [this] { txtAirTemp_Change(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogRI_User1::dlogRI_User1(Form1& f) : tk::Dialog("dlogRI_User1", &f), f_(f)
{
    setUpDialog(*this, OKButton, "User-defined sphere", 4500, 4000);
    // The dialog is passed twice because it is both the window and, through its second base, the
    // table's rows.
    userTable(*this, *this, txtMaterial1, CancelButton, OKButton);
    CancelButton.onClick = [this] { CancelButton_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogRI_User2::dlogRI_User2(Form1& f) : tk::Dialog("dlogRI_User2", &f), f_(f)
{
    setUpDialog(*this, OKButton, "User-defined medium", 4500, 4000);
    userTable(*this, *this, txtMaterial2, cmdCancel, OKButton);
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogSegelstein::dlogSegelstein(Form1& f) : tk::Dialog("dlogSegelstein", &f), f_(f)
{
    setUpDialog(*this, OKButton, "Water: refractive index", 5000, 1600);
    tableModel(*this, chkRI_Complex, Label1, OKButton, "Segelstein's");
    chkRI_Complex.onClick = [this] { chkRI_Complex_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogRay::dlogRay(Form1& f) : tk::Dialog("dlogRay", &f), f_(f)
{
    setUpDialog(*this, OKButton, "Water: Refractive index", 5000, 1600);
    tableModel(*this, chkRI_Complex, Label1, OKButton, "Ray's");
    chkRI_Complex.onClick = [this] { chkRI_Complex_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogDielectric::dlogDielectric(Form1& f) : tk::Dialog("dlogDielectric", &f), f_(f)
{
    setUpDialog(*this, OKButton, "Dielectric function for sphere", 4500, 1600);
    dielectricDialog(*this, Label1, "Complex dielectric function", txtDFreal, &txtDFimag, OKButton);
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogDielectric2::dlogDielectric2(Form1& f) : tk::Dialog("dlogDielectric2", &f), f_(f)
{
    setUpDialog(*this, OKButton, "Dielectric function for surrounding medium", 4500, 1600);
    dielectricDialog(*this, Label1, "Real part of dielectric function", txtDFreal2, nullptr, OKButton);
    OKButton.onClick = [this] { OKButton_Click(); };
}

dlogRI_Formula::dlogRI_Formula(Form1& f) : tk::Dialog("dlogRI_Formula", &f), f_(f)
{
    // Tall enough for its four buttons under the wavelength range; the material list wide
    // enough for the longest name of the materials file.
    setUpDialog(*this, OKButton, "Constants for Sellmeier equation", 5000, 6200);
    Rows rows(client());
    Label1.setCaption("Material");
    rows.pair(Label1, cboMaterial, 1200, 3300);
    // The name and the six coefficients below belong together: they are those of BK7 glass.
    // Setting the name here runs no look-up, since the list's handlers are attached at the end.
    cboMaterial.setText("Schott BK7");
    for (auto [label, box, caption, text] :
         {std::tuple{&Label2, &txtB1, "B1", "1.03961212E+00"}, std::tuple{&Label3, &txtB2, "B2", "2.31792344E-01"},
          std::tuple{&Label4, &txtB3, "B3", "1.01046945E+00"}, std::tuple{&Label5, &txtC1, "C1", "6.00069867E-03"},
          std::tuple{&Label6, &txtC2, "C2", "2.00179144E-02"}, std::tuple{&Label7, &txtC3, "C3", "1.03560653E+02"}}) {
        label->setCaption(caption);
        box->setText(text);
        rows.pair(*label, *box, 1200);
    }
    Frame1.setCaption("Wavelength range");
    Frame1.setToolTipText("Click to enable this feature");
    // The frame takes one tall row of 1390 with its gap; its own controls are placed by hand
    // below, with positions counted from the frame's container and not from the dialog.
    rows.add(Frame1, 4500, 1300);
    Label8.setCaption("Minimum");
    Label8.place(Frame1.container(), 120, 300, 900, 285);
    txtLambdaMin.place(Frame1.container(), 1080, 300, 900, 285);
    Label9.setCaption("Maximum");
    Label9.place(Frame1.container(), 2100, 300, 900, 285);
    txtLambdaMax.place(Frame1.container(), 3060, 300, 900, 285);
    setTexts({{&txtLambdaMin, "0"}, {&txtLambdaMax, "0"}});
    chkIgnore.setCaption("Ignore warnings?");
    chkIgnore.place(Frame1.container(), 120, 750, 2400, 285);
    // The range starts disabled, and the frame's tooltip tells the user to click it. The casts
    // give the list a single element type, which the different control classes would not.
    for (tk::Control* c : {static_cast<tk::Control*>(&Label8), static_cast<tk::Control*>(&txtLambdaMin),
                           static_cast<tk::Control*>(&Label9), static_cast<tk::Control*>(&txtLambdaMax),
                           static_cast<tk::Control*>(&chkIgnore)})
        c->setEnabled(false);
    cmdSave.setCaption("Add item");
    cmdSave.setEnabled(false);
    rows.add(cmdSave, 1200, 375);
    rows.button(cmdRemove, "Remove item");
    rows.button(cmdRestore, "Restore");
    // The rows above bring this button to 5530 and its lower edge to 5905, within the 6200 asked
    // for at the top. Another row of 375 would no longer fit.
    rows.button(OKButton, "OK");
    CancelButton.setCaption("Cancel");
    CancelButton.setCancel(true);
    // Placed by hand beside OK, since a further row would put it below. It reads OK's top, so OK
    // must have been placed first; 1440 is OK's left edge and width plus a gap of 120.
    CancelButton.place(client(), 1440, OKButton.top(), 1200, 375);
    cboMaterial.onChange = [this] { cboMaterial_Change(); };
    cboMaterial.onClick = [this] { cboMaterial_Click(); };
    cmdSave.onClick = [this] { cmdSave_Click(); };
    cmdRemove.onClick = [this] { cmdRemove_Click(); };
    cmdRestore.onClick = [this] { cmdRestore_Click(); };
    Frame1.onClick = [this] { Frame1_Click(); };
    OKButton.onClick = [this] { OKButton_Click(); };
    CancelButton.onClick = [this] { CancelButton_Click(); };
}

// ---- Handlers ------------------------------------------------------------------------------

namespace {


// A water temperature is accepted from 0 to 100 degrees; the density follows it.
void waterTemperatureChanged(tk::TextBox& temp, tk::TextBox& density)
{
    // Cleared first, so that a corrected entry loses the red of the one before. The colour is more
    // than a hint: acceptWaterFormula keeps the dialog open while the box is red.
    temp.setBackColor(tk::kWhite);
    const double t = valueOf(temp);
    // Both limits are themselves accepted. A refused temperature leaves the density of the last
    // accepted one: with 15 and then 150 in the box, the density stays that of 15 degrees.
    if (t < 0) {
        temp.setBackColor(tk::kRed);
        tk::MsgBox("Minimum temperature = 0", tk::OkOnly, "Input error");
    } else if (t > 100) {
        temp.setBackColor(tk::kRed);
        tk::MsgBox("Maximum temperature = 100", tk::OkOnly, "Input error");
    } else {
        density.setText(QString::fromStdString(plainText(refractive::kell_density(t))));
    }
}


}  // namespace

void dlogTemp::txtTemp_Change() { waterTemperatureChanged(txtTemp, txtDensity); }

// Keeps Segelstein's dialog on the same choice. That dialog writes its own choice back here, but
// the value is then the one this box already holds.
void dlogTemp::chkRI_Complex_Click() { f_.dialog<dlogSegelstein>().chkRI_Complex.setValue(chkRI_Complex.value()); }

// Stores the result either way, so an OK refused for a red temperature also clears an earlier
// acceptance.
void dlogTemp::OKButton_Click() { confirmed = acceptWaterFormula(f_, IndexSide::Sphere, *this, txtTemp, &chkRI_Complex); }

void dlogTemp2::txtTemp_Change() { waterTemperatureChanged(txtTemp, txtDensity); }

// The null pointer tells the shared function that this side has no complex choice to name in its
// caption.
void dlogTemp2::OKButton_Click() { confirmed = acceptWaterFormula(f_, IndexSide::Medium, *this, txtTemp, nullptr); }

// Every edit recomputes at once, without waiting for OK; the captions change only with OK.
void dlogAir::txtAirTemp_Change() { txtLambda_change(f_); }

void dlogAir::OKButton_Click()
{
    hide();
    const QString s = "Air " + txtAirTemp.text() + "C";
    // Both sides share this one dialog and its temperature, so each side that has air ticked is
    // renamed. With 20 typed, the sphere's caption becomes "Sphere: Air 20C" and its menu item
    // "Air 20C".
    for (IndexSide side : {IndexSide::Sphere, IndexSide::Medium}) {
        const IndexSideParts p = indexSide(f_, side);
        if (p.air.checked()) {
            nameIndexSource(f_, side, p.head + s);
            nameSourceItem(f_, side == IndexSide::Sphere ? SourceItem::SphereAir : SourceItem::MediumAir, s);
        }
    }
    txtLambda_change(f_);
}

void dlogRI_User1::CancelButton_Click() { cancelUserTable(*this, *this, txtMaterial1); }

void dlogRI_User1::OKButton_Click() { acceptUserTable(f_, IndexSide::Sphere, *this, *this, txtMaterial1); }

void dlogRI_User2::cmdCancel_Click() { cancelUserTable(*this, *this, txtMaterial2); }

void dlogRI_User2::OKButton_Click() { acceptUserTable(f_, IndexSide::Medium, *this, *this, txtMaterial2); }

// Ticking the box applies the choice at once.
void dlogSegelstein::chkRI_Complex_Click() { OKButton_Click(); }

void dlogSegelstein::OKButton_Click()
{
    const QString s = "Segelstein";
    const bool complex = chkRI_Complex.value() == 1;
    // Passes the choice on to the sphere's water dialog, whichever source is chosen at the moment.
    f_.dialog<dlogTemp>().chkRI_Complex.setValue(complex ? 1 : 0);
    if (f_.values().sphereIndex == settings::SphereIndex::Segelstein) {
        if (complex) {
            nameSphere(f_, "Sphere: Water (Segelstein Complex)");
        } else {
            nameSphere(f_, "Sphere: Water (Segelstein)");
            nameSourceItem(f_, SourceItem::Segelstein, s);
        }
    }
    // The medium's item keeps its caption as designed ("Segelstein").
    if (f_.values().mediumIndex == settings::MediumIndex::Segelstein)
        nameMedium(f_, "Medium: Water (Segelstein)");
    hide();
}

// As in Segelstein's dialog, a click on the box does all that OK does, closing the dialog
// included.
void dlogRay::chkRI_Complex_Click() { OKButton_Click(); }

// The sphere's caption names the table only while it is the sphere's source: a tick written
// back from a settings value while another source is chosen leaves that source's caption.
void dlogRay::OKButton_Click()
{
    const bool complex = chkRI_Complex.value() == 1;
    const QString s = complex ? "Ray Complex" : "Ray";
    f_.dialog<dlogTemp>().chkRI_Complex.setValue(complex ? 1 : 0);
    if (f_.values().sphereIndex == settings::SphereIndex::Ray)
        nameSphere(f_, "Sphere: Water (" + s + ")");
    // Unlike the caption, the menu item is renamed even when another source is chosen, so it tells
    // which form of the table the box now selects.
    nameSourceItem(f_, SourceItem::Ray, s);
    hide();
}

void dlogDielectric::OKButton_Click() { acceptDielectricFunction(f_, *this, txtDFreal, &txtDFimag); }

void dlogDielectric2::OKButton_Click() { acceptDielectricFunction(f_, *this, txtDFreal2, nullptr); }

// Called through the member `bound`, which is declared after the controls, so they exist even if
// the call comes during construction. `f_` is declared later still and must not be used here. A
// control added to the dialog needs its own line, or values() will not carry it.
void dlogTemp::bindValues(tk::Bound<settings::WaterValues>& b)
{
    using V = settings::WaterValues;
    b.text("txtTemp", &V::temperature, txtTemp);
    b.text("txtDensity", &V::density, txtDensity);
    b.tick("chkRI_Complex", &V::complexIndex, chkRI_Complex);
}

void dlogTemp2::bindValues(tk::Bound<settings::MediumWaterValues>& b)
{
    using V = settings::MediumWaterValues;
    b.text("txtTemp", &V::temperature, txtTemp);
    b.text("txtDensity", &V::density, txtDensity);
}

void dlogAir::bindValues(tk::Bound<settings::AirValues>& b)
{
    using V = settings::AirValues;
    b.text("txtAirTemp", &V::temperature, txtAirTemp);
}

void dlogSegelstein::bindValues(tk::Bound<settings::TableValues>& b)
{
    using V = settings::TableValues;
    b.tick("chkRI_Complex", &V::complexIndex, chkRI_Complex);
}

void dlogRay::bindValues(tk::Bound<settings::TableValues>& b)
{
    using V = settings::TableValues;
    b.tick("chkRI_Complex", &V::complexIndex, chkRI_Complex);
}

void dlogDielectric::bindValues(tk::Bound<settings::DielectricValues>& b)
{
    using V = settings::DielectricValues;
    b.text("txtDFreal", &V::real, txtDFreal);
    b.text("txtDFimag", &V::imaginary, txtDFimag);
}

void dlogRI_Formula::bindValues(tk::Bound<settings::SellmeierValues>& b)
{
    using V = settings::SellmeierValues;
    b.text("cboMaterial", &V::material, cboMaterial);
    // The three boxes of each kind form one array field, so they are bound as a group. The lambdas
    // capture these local pointer arrays by value because they are kept after this function
    // returns; a capture by reference would dangle.
    tk::TextBox* const bs[] = {&txtB1, &txtB2, &txtB3};
    tk::TextBox* const cs[] = {&txtC1, &txtC2, &txtC3};
    // The first lambda reads the boxes into the array, the second writes an array back to them and
    // hands `quiet` on unchanged.
    b.custom("txtB1..txtB3", &V::b, {bs[0], bs[1], bs[2]}, [bs] { return tk::texts(bs); },
             [bs](const std::array<std::string, 3>& t, bool quiet) { tk::setTexts(bs, t, quiet); });
    b.custom("txtC1..txtC3", &V::c, {cs[0], cs[1], cs[2]}, [cs] { return tk::texts(cs); },
             [cs](const std::array<std::string, 3>& t, bool quiet) { tk::setTexts(cs, t, quiet); });
    b.text("txtLambdaMin", &V::lambdaMin, txtLambdaMin);
    b.text("txtLambdaMax", &V::lambdaMax, txtLambdaMax);
    b.tick("chkIgnore", &V::ignoreWarnings, chkIgnore);
}

void dlogDielectric2::bindValues(tk::Bound<settings::MediumDielectricValues>& b)
{
    using V = settings::MediumDielectricValues;
    b.text("txtDFreal2", &V::real, txtDFreal2);
}

/*
 * Holds a coated sphere's settings in a dialog and moves them as one value between its controls
 * and the program. values() gathers them from the controls and files_; setValues() writes them
 * back with writing_ raised, which makes the handlers return early, and then sets the visibility
 * they would have set. Showing the dialog refreshes the medium and keeps the value in opened_ for
 * Cancel to restore. OK checks the radii, hands an N, A, B path to the time-plot dialog and
 * describes the sphere in the main window. fitToView() finally decides which controls appear,
 * hiding those that reach below their container's edge.
 */
#include "scattering/layered/ui/dlogCoatedSphere.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>
#include <optional>

#include "mainwindow/method_caption.h"
#include "control/run_state.h"
#include "files/ui/file_dialog.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/layout.h"
#include "mainwindow/selection_lists.h"
#include "numeric/elementary.h"
#include "settings/kind_traits.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "refractive/rix_file.h"
#include "scattering/layered/ray_paths.h"
#include "settings/coated_paths.h"
#include "refractive/ui/refrel.h"
#include "timedomain/ui/dlogTimePlot.h"

using namespace layout;
using namespace layered;

namespace {

QString typedNumber(double v) { return QString::fromStdString(plainText(v)); }
using tk::qs;
using tk::str;

} // namespace

dlogCoatedSphere::dlogCoatedSphere(Form1& f) : tk::Dialog("dlogCoatedSphere", &f), f_(f)
{
    setWindowTitle("Coated sphere");
    // Wide enough for the names of the materials file in the layers' lists.
    setSize(8640, 2985);
    QWidget* c = client();
    label(Label2, c, 585, 195, 2535, 375, "         Radius           Material");
    label(lblReal, c, 5400, 195, 855, 375, "RI (real)");
    label(lblImag, c, 6300, 195, 855, 375, "RI (imag.)");
    label(lblCore, c, 105, 480, 615, 255, "Core");
    text(txtCoreRadius, c, 960, 480, 735, "7.5");
    txtCoreRadius.setToolTipText("Radius of core");
    editable(cboRIcore, c, 1920, 480, 3300, "Fixed");
    text(txtRIcore, c, 5400, 480, 735, "1.5");
    text(txtRIcoreImag, c, 6300, 480, 735, "0");
    txtRIcoreImag.setToolTipText("Imaginary part of the core's refractive index (absorption)");
    label(lblShell, c, 105, 1080, 840, 255, "Coating");
    text(txtMantleRadius, c, 960, 1080, 735, "10");
    txtMantleRadius.setToolTipText("Overall radius of sphere");
    editable(cboRIshell, c, 1920, 1080, 3300, "Fixed");
    text(txtRIshell, c, 5400, 1080, 735, "1.3333");
    text(txtRIshellImag, c, 6300, 1080, 735, "0");
    txtRIshellImag.setToolTipText("Imaginary part of the coating's refractive index (absorption)");
    label(lblMedium, c, 120, 1695, 3200, 240, "Medium");
    editable(cboRImedium, c, 1920, 1680, 1095, "Vacuum");
    cboRImedium.setVisible(false);
    text(txtRImedium, c, 5400, 1680, 735, "1");
    txtRImedium.setVisible(false);
    closeButton(OKButton, *this, c, 7200, 480, 1215, false, [this] {
        OKButton_Click();
        fitToView();
    });
    closeButton(CancelButton, *this, c, 7200, 1080, 1215, true, [this] { CancelButton_Click(); });
    check(chkDebye, c, 360, 2400, 1215, 255, "Debye?");
    label(lblAbsorbing, c, 105, 2040, 1995, 330, "Debye paths: real indices only");
    lblAbsorbing.setVisible(false);

    // At a height of 885 the frame has room for its first rows only. chkMult, for example, ends at
    // 1200 + 255 = 1455 and stays unseen until expertView() raises the frame to 3250.
    frame(Frame2, c, 2160, 2040, 3375, 885, "Ray paths");
    Frame2.setVisible(false);
    QWidget* f2 = Frame2.container();
    label(Label1, f2, 960, 240, 735, 255, "N, A, B");
    // Wide enough for the longest path, "12-26-13", in the fonts it is drawn with.
    editable(cboRAB, f2, 915, 480, 1095, "2-4-3");
    cboRAB.setToolTipText("Use this drop-down box to select the ray path");
    label(Label3, f2, 2040, 240, 1215, 255, "Degeneracy");
    text(txtDegen, f2, 2200, 480, 495, "1");
    txtDegen.setVisible(false);
    check(chkDegeneracy, f2, 1920, 960, 1335, 255, "Degeneracy?");
    chkDegeneracy.setValue(1);
    chkDegeneracy.setVisible(false);
    check(chkMult, f2, 120, 1200, 735, 255, "Mult?");
    editable(cboMin, f2, 1200, 1200, 735, "0");
    editable(cboMax, f2, 2205, 1200, 735, "10");
    optRAB.place(f2, 120, 1800, 975, 195);
    optRAB.setCaption("N, A, B");
    optRAB.setVisible(false);
    editable(cboR, f2, 1080, 1800, 615);
    editable(cboA, f2, 1800, 1800, 615);
    editable(cboB, f2, 2520, 1800, 615);
    option(optPQ, f2, 120, 2350, 1095, "P and Q");
    editable(cboP, f2, 1440, 2350, 615, "1");
    editable(cboQ, f2, 2280, 2350, 615, "1");
    option(optPQR, f2, 120, 2850, 855, "p q  r");
    optPQR.setValue(true);
    editable(cboRays, f2, 1440, 2800, 1455, "p1r1");

    // A top of 3000 already lies below the dialog's 2985, so fitToView() keeps this frame hidden
    // until the dialog is made taller.
    frame(Frame1, c, 240, 3000, 1740, 1575, "Recursion type");
    QWidget* f1 = Frame1.container();
    option(optCoatMie, f1, 240, 300, 1100, "Upwards");
    option(optCoatMie2, f1, 240, 700, 1215, "Downwards");
    option(optAuto, f1, 240, 1100, 1100, "Automatic");
    optAuto.setValue(true);

    // Below "Ray paths" at its expert height, so that the two frames do not overlap.
    frame(Frame3, c, 240, 5400, 3255, 1215, "Variation of radius");
    QWidget* f3 = Frame3.container();
    option(optFixedShell, f3, 120, 250, 2415, "Variable core, fixed coating");
    option(optFixedRatio, f3, 120, 550, 2655, "Fixed ratio of core/coating");
    option(optFixedCore, f3, 120, 850, 2415, "Fixed core, variable coating");
    // A scan over radius or a size distribution scales the whole particle unless asked otherwise.
    optFixedRatio.setValue(true);

    // Every handler may show a control; what it shows out of view stays unseen.
    auto handle = [this](std::function<void()>& event, void (dlogCoatedSphere::*handler)()) {
        event = [this, handler] {
            (this->*handler)();
            fitToView();
        };
    };
    handle(cboRIcore.onClick, &dlogCoatedSphere::cboRIcore_Click);
    handle(cboRIshell.onClick, &dlogCoatedSphere::cboRIshell_Click);
    handle(cboRImedium.onClick, &dlogCoatedSphere::cboRImedium_Click);
    handle(chkDebye.onClick, &dlogCoatedSphere::chkDebye_Click);
    handle(cboRAB.onClick, &dlogCoatedSphere::cboRAB_Click);
    handle(cboR.onClick, &dlogCoatedSphere::cboR_Click);
    // N, A and B share one handler, because a change to any of them names a new path made of all
    // three.
    handle(cboA.onClick, &dlogCoatedSphere::cboR_Click);
    handle(cboB.onClick, &dlogCoatedSphere::cboR_Click);
    handle(cboP.onClick, &dlogCoatedSphere::cboP_Click);
    handle(optPQ.onClick, &dlogCoatedSphere::optPQ_Click);
    handle(optPQR.onClick, &dlogCoatedSphere::optPQR_Click);
    handle(cboRays.onClick, &dlogCoatedSphere::cborays_Click);
    handle(chkMult.onClick, &dlogCoatedSphere::chkMult_Click);
    handle(cboMin.onClick, &dlogCoatedSphere::cboMin_Click);
    // A typed imaginary part decides whether a fixed layer absorbs, so the note has to follow each
    // edit and not just a choice of material.
    for (tk::TextBox* box : {&txtRIcoreImag, &txtRIshellImag})
        box->onChange = [this] { showAbsorbing(); };
    fitToView();
}

void dlogCoatedSphere::offerSellmeierMaterials(const std::vector<refractive::SellmeierMaterial>& materials)
{
    // Starting from an empty list makes a second call replace the earlier offer instead of adding
    // to it. The combo boxes are not touched here.
    sellmeier_.clear();
    for (const refractive::SellmeierMaterial& m : materials) {
        // A material of the lists' own names keeps its meaning; a name twice, its first record.
        const bool known = std::any_of(sellmeier_.begin(), sellmeier_.end(), [&](const auto& s) { return s.name == m.name; });
        if (!refractive::layerMaterialOf(m.name, {}) && !known)
            sellmeier_.push_back(m);
    }
}

// Offers what sellmeier_ holds at the moment of the call, so offerSellmeierMaterials() has to come
// first.
void dlogCoatedSphere::listSellmeierMaterials()
{
    for (const refractive::SellmeierMaterial& m : sellmeier_)
        for (tk::ComboBox* list : {&cboRIcore, &cboRIshell})
            list->offer(qs(m.name));
}

CoatedValues dlogCoatedSphere::values() const
{
    CoatedValues v;
    v.coreRadius = str(txtCoreRadius.text());
    v.overallRadius = str(txtMantleRadius.text());
    // The copy brings along the file's path and table, which no control holds. The material and
    // the typed parts are then overwritten from the controls, so older texts in files_ do not
    // reach the result.
    v.core = files_[0];
    v.core.material = str(cboRIcore.text());
    v.core.real = str(txtRIcore.text());
    v.core.imag = str(txtRIcoreImag.text());
    v.coating = files_[1];
    v.coating.material = str(cboRIshell.text());
    v.coating.real = str(txtRIshell.text());
    v.coating.imag = str(txtRIshellImag.text());
    v.mediumMaterial = str(cboRImedium.text());
    v.mediumIndex = str(txtRImedium.text());
    v.debye = chkDebye.value();
    // The buttons are asked in a fixed order, and None stands for no button being selected, a
    // state setValues() can restore.
    v.way = optRAB.value() ? CoatedPathWay::NAB
            : optPQ.value() ? CoatedPathWay::PQ
            : optPQR.value() ? CoatedPathWay::Name
                             : CoatedPathWay::None;
    v.path = str(cboRAB.text());
    v.pathN = str(cboR.text());
    v.pathA = str(cboA.text());
    v.pathB = str(cboB.text());
    v.degeneracy = str(txtDegen.text());
    v.degeneracyTicked = chkDegeneracy.value();
    v.range = chkMult.value();
    v.rangeMin = str(cboMin.text());
    v.rangeMax = str(cboMax.text());
    v.p = str(cboP.text());
    v.q = str(cboQ.text());
    v.rays = str(cboRays.text());
    v.recursion = optCoatMie.value()    ? Recursion::Upward
                  : optCoatMie2.value() ? Recursion::Downward
                                        : Recursion::Automatic;
    // With no button selected this gives None, whereas the recursion above falls back to
    // Automatic.
    v.variation = optFixedShell.value()   ? RadiusVariation::FixedShell
                  : optFixedRatio.value() ? RadiusVariation::FixedRatio
                  : optFixedCore.value()  ? RadiusVariation::FixedCore
                                          : RadiusVariation::None;
    return v;
}

void dlogCoatedSphere::setValues(const CoatedValues& v)
{
    // Raised for the whole write: a handler running halfway would act on a mixture of old and new
    // settings, for instance by resetting the path's count or asking for a data file.
    writing_ = true;
    txtCoreRadius.setText(qs(v.coreRadius));
    txtMantleRadius.setText(qs(v.overallRadius));
    files_[0] = v.core;
    files_[1] = v.coating;
    cboRIcore.setText(qs(v.core.material));
    txtRIcore.setText(qs(v.core.real));
    txtRIcoreImag.setText(qs(v.core.imag));
    cboRIshell.setText(qs(v.coating.material));
    txtRIshell.setText(qs(v.coating.real));
    txtRIshellImag.setText(qs(v.coating.imag));
    // layerMaterialChosen() normally records these but returns early during the write. Without
    // them, a data file cancelled later would bring back a material from before this value.
    chosen_[0] = cboRIcore.text();
    chosen_[1] = cboRIshell.text();
    cboRImedium.setText(qs(v.mediumMaterial));
    txtRImedium.setText(qs(v.mediumIndex));
    chkDebye.setValue(v.debye);
    cboRAB.setText(qs(v.path));
    cboR.setText(qs(v.pathN));
    cboA.setText(qs(v.pathA));
    cboB.setText(qs(v.pathB));
    txtDegen.setText(qs(v.degeneracy));
    chkDegeneracy.setValue(v.degeneracyTicked);
    chkMult.setValue(v.range);
    cboMin.setText(qs(v.rangeMin));
    cboMax.setText(qs(v.rangeMax));
    cboP.setText(qs(v.p));
    cboQ.setText(qs(v.q));
    cboRays.setText(qs(v.rays));
    const std::pair<tk::OptionButton*, CoatedPathWay> ways[] = {
        {&optRAB, CoatedPathWay::NAB}, {&optPQ, CoatedPathWay::PQ}, {&optPQR, CoatedPathWay::Name}};
    for (auto [button, way] : ways)
        if (way == v.way)
            button->setValue(true);
    // None matches no button in the loop above, which would leave the earlier selection standing,
    // so all three are cleared explicitly.
    if (v.way == CoatedPathWay::None)
        for (auto [button, way] : ways)
            button->setValue(false);
    (v.recursion == Recursion::Upward     ? optCoatMie
     : v.recursion == Recursion::Downward ? optCoatMie2
                                          : optAuto)
        .setValue(true);
    const std::pair<tk::OptionButton*, RadiusVariation> variations[] = {{&optFixedShell, RadiusVariation::FixedShell},
                                                                        {&optFixedRatio, RadiusVariation::FixedRatio},
                                                                        {&optFixedCore, RadiusVariation::FixedCore}};
    // Writing false as well as true lets a variation of None clear all three buttons without a
    // separate pass.
    for (auto [button, variation] : variations)
        button->setValue(variation == v.variation);
    // Must be lowered before showAbsorbing() is called below, since that returns at once while the
    // flag is set.
    writing_ = false;
    // What the handlers would have shown.
    Frame2.setVisible(v.debye == 1);
    // Only "Fixed" settles the boxes here. Those of any other material depend on the number of
    // wavelengths and keep the visibility they had.
    for (auto [material, boxes] : {std::pair{&cboRIcore, std::pair{&txtRIcore, &txtRIcoreImag}},
                                   std::pair{&cboRIshell, std::pair{&txtRIshell, &txtRIshellImag}}})
        if (material->text() == "Fixed") {
            boxes.first->setVisible(true);
            boxes.second->setVisible(true);
        }
    // Once showMedium() has locked the box it shows the main window's medium, so it stays visible
    // whatever name the hidden list holds.
    txtRImedium.setVisible(cboRImedium.text() == "Fixed" || txtRImedium.locked());
    // A range takes precedence over a single path: its two limits take the place of the path list
    // and the count, even if the value also names an N, A, B path.
    if (v.range == 1) {
        cboMin.setVisible(true);
        cboMax.setVisible(true);
        cboRAB.setVisible(false);
        txtDegen.setVisible(false);
    } else if (v.way == CoatedPathWay::NAB) {
        cboRAB.setVisible(true);
        txtDegen.setVisible(true);
    }
    showAbsorbing();
    fitToView();
}

// Any number other than 1 is taken as the coating. The Sellmeier materials are passed along so
// that their names can be resolved too.
std::optional<refractive::LayerSource> dlogCoatedSphere::layerSource(const CoatedValues& v, int layer) const
{
    return layered::layerSourceOf(layer == 1 ? v.core : v.coating, sellmeier_);
}

std::pair<double, double> dlogCoatedSphere::sellmeierRange(const std::string& material) const
{
    for (const auto& m : sellmeier_)
        if (m.name == material)
            return {m.lambdaMin, m.lambdaMax};
    return {0, 0};
}

bool dlogCoatedSphere::absorbing(const CoatedValues& v) const
{
    for (int layer : {1, 2}) {
        // A material without a known source says nothing about absorption, so the layer is passed
        // over and the other one can still decide.
        const auto s = layerSource(v, layer);
        if (!s)
            continue;
        // A fixed layer counts by its typed number: 0 does not absorb, 0.01 does. For other
        // materials the question is whether the material can absorb at all, independent of the
        // wavelength.
        if (s->material == refractive::LayerMaterial::Fixed ? s->typed.k != 0 : refractive::layerCanAbsorb(s->material))
            return true;
    }
    return false;
}

void dlogCoatedSphere::showAbsorbing()
{
    if (writing_)
        return;
    lblAbsorbing.setVisible(absorbing(values()));
    fitToView();
}

void dlogCoatedSphere::showMedium(double wavelength)
{
    const refractive::IndexOutcome out = refractive::evaluate_medium(indexSourcesOf(f_), wavelength);
    // Without a usable index the box and its label keep what they showed. Writing the test as !(x
    // > 0) rejects NaN together with zero and negative values.
    if (!out.mediumEvaluated || out.refused || !(out.medium > 0) || !std::isfinite(out.medium))
        return;
    // The flag's former state is put back instead of plain false, so a call made during a larger
    // write does not end that write's protection early.
    const bool was = writing_;
    writing_ = true;
    // Six decimals are kept, so an index of 1.3331234567 appears as 1.333123, and values() then
    // reads that rounded text.
    txtRImedium.setText(qs(plainText(RoundDecimals(out.medium, 6))));
    writing_ = was;
    lblMedium.setCaption("Medium (" + qs(f_.MediumName) + ")");
    txtRImedium.setLocked(true);
    txtRImedium.setVisible(true);
}

void dlogCoatedSphere::showEvent(QShowEvent* event)
{
    tk::Dialog::showEvent(event);
    // The medium of the main window at the wavelength of its box: what a run will take.
    showMedium(textValue(f_.values().lambda));
    // Taken after the medium has been refreshed. Taken earlier, an untouched dialog could differ
    // from opened_, and Cancel would put back an outdated medium.
    opened_ = values();
    cancelled_ = false;
}

void dlogCoatedSphere::OKButton_Click()
{
    dlogTimePlot& timePlot = f_.dialog<dlogTimePlot>();
    timePlot.offerCoatedPath(true);
    // Equal radii are refused too, as they leave no coating: 7.5 in 7.5 fails, while 7.5 in 10
    // passes.
    if (tk::valueOf(txtMantleRadius) <= tk::valueOf(txtCoreRadius)) {
        // The refused radii go nowhere: the dialog stays open on them.
        txtCoreRadius.setBackColor(tk::kRed);
        tk::MsgBox("The radius of the core must be less than the radius of the overall particle", tk::OkOnly,
                   "Input error");
        return;
    }
    // Only a Debye path given as N, A, B fits these three boxes. For the other ways of naming a
    // path the time plot's entries stay untouched.
    if (chkDebye.value() == 1 && optRAB.value()) {
        timePlot.txtRaysGO.setText(cboR.text());
        timePlot.txtQ.setText(cboA.text());
        timePlot.txtB.setText(cboB.text());
    }
    describeInWindow();
    txtCoreRadius.setBackColor(tk::kWhite);
    hide();
}

void dlogCoatedSphere::describeInWindow()
{
    // The layers' rows describe the graph on show: a run names them (its driver), a dialog
    // answered outside a run leaves them to the next run.
    if (CalculationIsRunning(f_))
        showCoatedCaptions(f_, values());
    setTitleCaption(f_, "Coated sphere");
    // Copied before the radius box is changed, because displaced() below needs the window's values
    // from both before and after the change.
    const settings::WindowValues before = f_.values();
    // The main window has one radius box, and for a coated sphere it carries the overall radius,
    // not the core's.
    f_.boundValues().change(&settings::WindowValues::radius, txtMantleRadius.text().toStdString());
    // The outer radius is the coated sphere's own, as its layers are: the homogeneous drop it
    // shows over comes back when the method is left. While the coated sphere is being chosen the
    // method's choice holds the drop aside itself, after the method before has been left.
    if (kinds::hasCoreAndMantle(f_.CalcMethod)) {
        constexpr settings::Held kOuterRadius[] = {settings::Held::Radius};
        f_.valuesAside().displaced(before, f_.values(), settings::Hider::Method, kOuterRadius);
    }
    if (optRAB.value()) {
        txtDegen.setVisible(true);
        txtDegen.setText("1");
        Degeneracy();
    }
}

void dlogCoatedSphere::CancelButton_Click()
{
    // Nothing is written back when the settings are unchanged, which also leaves the visibility of
    // the controls alone.
    if (!(values() == opened_))
        setValues(opened_);
    cancelled_ = true;
    hide();
}

bool dlogCoatedSphere::readLayerFile(std::int16_t layer, tk::ComboBox& material)
{
    OpenRIFile(f_);
    if (f_.CancelFlag == 1)
        return false;
    // Layers count from 1, so the core is files_[0] and the coating files_[1]. The reference lets
    // the reader fill the stored layer directly; a refused file leaves it unchanged.
    CoatedLayerValues& l = files_[layer - 1];
    if (const auto refusal = ReadLayerFile(chosenFile(f_), l)) {
        tk::MsgBox(qs(*refusal), tk::OkOnly);
        return false;
    }
    // Replaces the "Data file..." entry with the name taken from the file. Without the guard, this
    // change of text could start layerMaterialChosen() again from inside itself.
    writing_ = true;
    material.setText(qs(l.material));
    writing_ = false;
    return true;
}

// Brings a layer's index boxes into line with its new material. A data file is read first, because
// the index computed further down comes from the table it leaves in files_.
void dlogCoatedSphere::layerMaterialChosen(std::int16_t layer, tk::ComboBox& material, tk::TextBox& index,
                                           tk::TextBox& imag)
{
    if (writing_)
        return;
    // A reference into chosen_, so the assignment further down records the new material for the
    // next time a file is cancelled or refused.
    QString& before = chosen_[layer - 1];
    if (material.text() == qs(std::string(refractive::kLayerDataFileEntry)) && !readLayerFile(layer, material)) {
        // Nothing read: the layer keeps the material it had.
        writing_ = true;
        material.setText(before);
        writing_ = false;
        showAbsorbing();
        return;
    }
    // Reached only with a material that stands. After a successful read the list already shows the
    // file's own material name, so that name is remembered and not the "Data file..." entry.
    before = material.text();
    if (material.text() == "Fixed") {
        index.setVisible(true);
        imag.setVisible(true);
        showAbsorbing();
        return;
    }
    const double lambda = textValue(f_.values().lambda);
    double n = 0;
    // Supplies the real part for the list's own materials; the source looked up next supplies the
    // imaginary part and, for some materials, replaces the real one.
    RIcoat(f_, layer, lambda, material.text(), n);
    const auto source = layerSource(values(), layer);
    // Without a source, or without a value at this wavelength, n stays as RIcoat left it and the
    // imaginary part is shown as 0.
    const auto value = source ? refractive::layerIndex(*source, coatedLayerTables(f_), lambda) : std::nullopt;
    // The Sellmeier materials (no name of the list's own) and a data file have their real part
    // from the source alone.
    const auto listed = refractive::layerMaterialOf(str(material.text()), {});
    if (value && (!listed || *listed == refractive::LayerMaterial::DataFile))
        n = value->n;
    // One pair of boxes can show the index at one wavelength only. With several wavelengths the
    // index may change along the run, so both boxes are hidden.
    if (f_.values().wavelengths == "1") {
        index.setText(typedNumber(RoundDecimals(n, 6)));
        imag.setText(typedNumber(RoundDecimals(value ? value->k : 0.0, 6)));
    } else {
        index.setVisible(false);
        imag.setVisible(false);
    }
    showAbsorbing();
}

void dlogCoatedSphere::cboRIcore_Click() { layerMaterialChosen(1, cboRIcore, txtRIcore, txtRIcoreImag); }

void dlogCoatedSphere::cboRIshell_Click() { layerMaterialChosen(2, cboRIshell, txtRIshell, txtRIshellImag); }

void dlogCoatedSphere::cboRImedium_Click()
{
    if (!writing_)
        txtRImedium.setVisible(cboRImedium.text() == "Fixed" || txtRImedium.locked());
}

void dlogCoatedSphere::chkDebye_Click()
{
    if (!writing_)
        Frame2.setVisible(chkDebye.value() == 1);
}

void dlogCoatedSphere::cboRAB_Click()
{
    if (writing_)
        return;
    // Splits the entry at its hyphens: "2-4-3" puts 2 into cboR, 4 into cboA and 3 into cboB. A
    // missing part becomes 0, so "2-4" would give 2, 4 and 0.
    const QStringList parts = cboRAB.text().split('-');
    tk::ComboBox* boxes[] = {&cboR, &cboA, &cboB};
    for (int i = 0; i < 3; ++i)
        boxes[i]->setText(typedNumber(i < parts.size() ? tk::valueOf(parts[i]) : 0));
    optRAB.setValue(true);
    txtDegen.setVisible(true);
    txtDegen.setText("1");
    Degeneracy();
}

void dlogCoatedSphere::cboR_Click()
{
    if (writing_)
        return;
    // The button is never shown to the user, so an entry in one of the three boxes has to select
    // this way itself. Otherwise values() would still report the way chosen before.
    optRAB.setValue(true);
    txtDegen.setVisible(true);
    txtDegen.setText("1");
    Degeneracy();
}

void dlogCoatedSphere::cboP_Click()
{
    if (writing_)
        return;
    // A P of 0 forces Q to 0 and hides its box. Any other P shows the box again, with Q still at 0
    // if it was forced there.
    if (cboP.text() != "0") {
        cboQ.setVisible(true);
    } else {
        cboQ.setVisible(false);
        cboQ.setText("0");
    }
    txtDegen.setVisible(false);
    // The count belongs to N, A, B paths and multiplies the terms, so one left over from such a
    // path must not carry into a path given by P and Q.
    txtDegen.setText("1");
}

void dlogCoatedSphere::optPQ_Click()
{
    if (writing_)
        return;
    // The P and Q boxes and the cboRays list exclude each other on screen; optPQR_Click() makes
    // the opposite switch.
    cboP.setVisible(true);
    cboQ.setVisible(true);
    cboRays.setVisible(false);
    txtDegen.setVisible(false);
    txtDegen.setText("1");
}

void dlogCoatedSphere::optPQR_Click()
{
    if (writing_)
        return;
    cboP.setVisible(false);
    cboQ.setVisible(false);
    cboRays.setVisible(true);
    txtDegen.setVisible(false);
    txtDegen.setText("1");
}

void dlogCoatedSphere::cborays_Click()
{
    // Picking an entry of the list also selects its way of naming the path, so that values()
    // reports Name together with the new text.
    if (!writing_)
        optPQR.setValue(true);
}

void dlogCoatedSphere::chkMult_Click()
{
    if (writing_)
        return;
    // The limits and the single path's controls swap places, since a range covers many paths and
    // has no single count to show.
    const bool range = chkMult.value() == 1;
    cboMin.setVisible(range);
    cboMax.setVisible(range);
    txtDegen.setVisible(!range);
    cboRAB.setVisible(!range);
}

void dlogCoatedSphere::cboMin_Click()
{
    if (writing_)
        return;
    // Keeps the range from running backwards: with a highest of 3, choosing 5 as the lowest raises
    // it to 5, while a highest of 10 stays.
    if (tk::valueOf(cboMax) < tk::valueOf(cboMin))
        cboMax.setText(cboMin.text());
}

void dlogCoatedSphere::Degeneracy()
{
    // Every caller has just put 1 in the box, which a single path keeps.
    txtDegen.setText(qs(layered::pathCount(str(cboR.text()), str(cboA.text()), str(cboB.text()))));
}

void dlogCoatedSphere::expertView()
{
    // The new heights leave the frames clear of each other. "Ray paths" ends at 2040 + 3250 =
    // 5290, above Frame3's top at 5400, and Frame3 ends at 5400 + 1215 = 6615, inside 7500.
    tk::setWindowSize(*this, tk::windowWidth(*this), 7500);
    Frame2.setHeight(3250);
    fitToView();
}

void dlogCoatedSphere::fitToView()
{
    // Changes only the widget, while the control's own visible() keeps what the handlers asked
    // for. A control cut off now can therefore reappear when its container grows; one that ends
    // exactly at the edge still fits.
    auto fit = [](std::initializer_list<tk::Control*> controls, double room) {
        for (tk::Control* c : controls)
            c->widget()->setVisible(c->visible() && c->top() + c->height() <= room);
    };
    // Positions are in twips and the dialog's height() in pixels, hence the conversion. A control
    // added to the dialog needs a place in one of these two lists, or its position is not checked.
    fit({&Label2, &lblReal, &lblImag, &lblCore, &txtCoreRadius, &cboRIcore, &txtRIcore, &txtRIcoreImag, &lblShell,
         &txtMantleRadius, &cboRIshell, &txtRIshell, &txtRIshellImag, &lblMedium, &cboRImedium, &txtRImedium, &OKButton,
         &CancelButton, &chkDebye, &lblAbsorbing, &Frame2, &Frame1, &Frame3},
        tk::pixelsToTwips(height()));
    // Tops inside "Ray paths" count from the frame, so they are compared with the frame's height
    // and not the dialog's. The other two frames appear or vanish as a whole.
    fit({&Label1, &cboRAB, &Label3, &txtDegen, &chkDegeneracy, &chkMult, &cboMin, &cboMax, &optRAB, &cboR, &cboA, &cboB,
         &optPQ, &cboP, &cboQ, &optPQR, &cboRays},
        Frame2.height());
}

void dlogCoatedSphere::closeEvent(QCloseEvent* event)
{
    // The close box is Cancel.
    CancelButton_Click();
    // Cancel has already hidden the dialog. Ignoring the event keeps Qt from carrying out its own
    // close on top of that.
    event->ignore();
}

void showCoatedCaptions(Form1& f, const CoatedValues& v)
{
    // The second argument is true for a run at a single wavelength, and the lines are composed
    // accordingly.
    const CoatedCaptionLines lines = CoatedCaptions(v, f.values().wavelengths == "1");
    nameLayers(f, qs(lines.core), qs(lines.coating));
}

// The keys typed into the main window and the clicks on its surface.
#include <gtest/gtest.h>

#include "distributions/panel_layout.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "mainwindow/hidden_keys.h"
#include "platform/environment.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlogP.h"
#include "selection_fixture.h"
#include "simulation/ui/Form2.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/window_help_menus.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/surface_wave_menu.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

class KeysAndClicks : public SelectionTest {
protected:
    void click(double x, double y) { window->surface().onMouseDown(1, 0, x, y); }
    int count(const tk::ComboBox& list, const QString& text) { return list.items().count(text); }

    // The impulse-response graph on screen, computed and drawn from these angle boxes, its plot area
    // 3400 .. 9800 twips.
    void impulseGraph(const char* xmin, const char* xmax, const char* step)
    {
        Form1& f = *window;
        f.GraphType = GraphFamily::ImpulseResponse;
        f.PlotTop = 3400;
        f.PlotBottom = 9800;
        txtXmin(f).setText(xmin);
        txtXmax(f).setText(xmax);
        cboStep(f).setText(step);
        f.takeRunValues();  // the run that drew it read these boxes
        f.InputsChanged = 0;
    }
    // A click that opens the impulse-response window: the entry selected while it is shown.
    int clickOpensImpulseWindow(double y)
    {
        int selected = -2;
        script().expectDialog("ImpulsePlot", [&](QWidget& d) {
            selected = static_cast<ImpulsePlot&>(d).cboTheta.listIndex();
            d.hide();
        });
        click(5000, y);
        return selected;
    }
};

TEST_F(KeysAndClicks, ExpertSequenceOpensHiddenMethodsMenusAndDialogOptions)
{
    Form1& f = *window;
    txtLambda(f).setFocus();  // keys reach the window whichever control has the focus
    EXPECT_FALSE(mnuHidden(f).visible());
    openExpertMode();

    EXPECT_EQ(f.ExpertMode, 2);
    EXPECT_EQ(f.ExpertKeyState, 2);
    EXPECT_TRUE(mnuHidden(f).visible());
    EXPECT_TRUE(mnuHidden(f).enabled());
    EXPECT_TRUE(mnuSWPhase(f).visible());
    EXPECT_TRUE(mnuSW_Exp(f).visible());
    EXPECT_TRUE(mnuCentralBeam(f).visible());
    const QStringList methods = cboType(f).items();
    EXPECT_EQ(methods.mid(methods.size() - 6), (QStringList{"Aperture", "Huygens", "Diffraction new", "Heiligenschein",
                                                           "Inhomogeneous sphere", "Burgeroid"}));
    const QStringList graphs = cboGraph(f).items();
    EXPECT_EQ(graphs.mid(graphs.size() - 5),
              (QStringList{"Contour 2-angle", "Differential cross-section v. angle", "Map: Q1 v. RI and size x",
                           "Convergence", "Qext/Qsca/Qabs impulse response"}));
    EXPECT_TRUE(cmdSimulation(f).visible());
    EXPECT_TRUE(mnuWindowSimulation(f).enabled());
    EXPECT_TRUE(f.dialog<dlogP>().chkMultStep.visible());
    dlogFFT& fft = f.dialog<dlogFFT>();
    EXPECT_TRUE(fft.chkSqrt.visible());
    EXPECT_TRUE(fft.txtFmin.visible());
    EXPECT_TRUE(fft.Label1[0].visible());
    Form2& sky = f.dialog<Form2>();
    EXPECT_TRUE(sky.cmdSimLee.visible());
    EXPECT_TRUE(sky.cmdAnalyse.visible());
    EXPECT_TRUE(sky.txtN1.visible());
    dlogImpulse& impulse = f.dialog<dlogImpulse>();
    EXPECT_TRUE(impulse.chkTimeDelay.visible());
    EXPECT_EQ(impulse.chkTimeDelay.value(), 1);
    EXPECT_TRUE(impulse.chkTimeRef.visible());
    EXPECT_TRUE(impulse.chkSave.visible());
    EXPECT_TRUE(f.dialog<dlogTimePlot>().chkValues.enabled());
    EXPECT_TRUE(f.dialog<dlogTimePlot>().cmdSW.visible());
    dlogCoatedSphere& coated = f.dialog<dlogCoatedSphere>();
    EXPECT_NEAR(tk::windowHeight(coated), 7500, 15);
    EXPECT_EQ(coated.Frame2.height(), 3250);

    // The next key ends the "just completed" state; the mode stays open.
    typeKeys({Qt::Key_A});
    EXPECT_EQ(f.ExpertKeyState, 0);
    EXPECT_EQ(f.ExpertMode, 2);

    // A second sequence lists nothing twice.
    openExpertMode();
    EXPECT_EQ(count(cboType(f), "Huygens"), 1);
    EXPECT_EQ(count(cboGraph(f), "Convergence"), 1);
}

TEST_F(KeysAndClicks, WrongKeyInTheSequenceOpensNothing)
{
    Form1& f = *window;
    const int methods = cboType(f).listCount();
    typeKeys({Qt::Key_E, Qt::Key_X, Qt::Key_5, Qt::Key_P, Qt::Key_T});
    // The sequence's own first key out of place is no new start either.
    typeKeys({Qt::Key_E, Qt::Key_X, Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T});
    EXPECT_EQ(f.ExpertMode, 0);
    EXPECT_FALSE(mnuHidden(f).visible());
    EXPECT_EQ(cboType(f).listCount(), methods);
    openExpertMode();
    EXPECT_EQ(f.ExpertMode, 2);
}

// The sequence typed as capitals, as a keyboard delivers them: Shift goes down before each
// letter (a key press of its own), or once for all four, or Caps Lock is on.
TEST_F(KeysAndClicks, ExpertSequenceOpensInCapitalsToo)
{
    const int letters[] = {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T};
    struct Road {
        const char* name;
        bool shiftBeforeEachLetter;
        bool capsLock;
    };
    for (const Road road : {Road{"Shift before each letter", true, false}, Road{"Shift held", false, false},
                            Road{"Caps Lock", false, true}}) {
        SCOPED_TRACE(road.name);
        window.reset();
        SetUp();
        Form1& f = *window;
        if (road.capsLock)
            typeKeys({Qt::Key_CapsLock});
        else if (!road.shiftBeforeEachLetter)
            typeKeys({Qt::Key_Shift}, Qt::ShiftModifier);
        for (int letter : letters) {
            if (road.shiftBeforeEachLetter)
                typeKeys({Qt::Key_Shift}, Qt::ShiftModifier);
            typeKeys({letter}, road.capsLock ? Qt::NoModifier : Qt::ShiftModifier);
        }
        EXPECT_EQ(f.ExpertMode, 2);
        EXPECT_TRUE(mnuHidden(f).visible());
    }
}

TEST(HiddenKeyCodes, ModifierKeysAloneNeitherContinueNorResetTheSequence)
{
    for (int modifier : {16, 17, 18, 20}) {
        std::int16_t pos = 0, state = 0, armed = 0;
        auto press = [&](int key, int shift) {
            return selection::takeHiddenKey({selection::kExpertKeyCodes, pos, state, armed}, key, shift);
        };
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(press(modifier, 1), selection::HiddenKeyResult::Other) << modifier;
            EXPECT_EQ(press(selection::kExpertKeyCodes[i], 1), selection::HiddenKeyResult::SequenceContinued)
                << modifier << " " << i;
        }
        EXPECT_EQ(press(modifier, 1), selection::HiddenKeyResult::Other);
        EXPECT_EQ(press(selection::kExpertKeyCodes[3], 1), selection::HiddenKeyResult::ExpertCompleted) << modifier;
    }
}

TEST_F(KeysAndClicks, SpecialPairSwitchesTheSpecialMenu)
{
    Form1& f = *window;
    ASSERT_FALSE(mnuSpecial(f).enabled());
    const auto key = [](int code) { return Qt::Key_A + (code - 'A'); };
    // Without Shift, or with Shift and Ctrl, the first key does nothing.
    typeKeys({key(selection::kSpecialFirstKey), key(selection::kSpecialSecondKey)});
    typeKeys({key(selection::kSpecialFirstKey)}, Qt::ShiftModifier | Qt::ControlModifier);
    typeKeys({key(selection::kSpecialSecondKey)}, Qt::ShiftModifier);
    EXPECT_FALSE(mnuSpecial(f).enabled());

    typeKeys({key(selection::kSpecialFirstKey), key(selection::kSpecialSecondKey)}, Qt::ShiftModifier);
    EXPECT_TRUE(mnuSpecial(f).enabled());
    EXPECT_TRUE(mnuSpecial(f).visible());
    EXPECT_TRUE(mnuSizeSpecial(f).visible());
    EXPECT_TRUE(mnuShowData(f).checked());
    EXPECT_TRUE(mnuFFT(f).visible());
    EXPECT_TRUE(mnuMultBeams(f).visible());
    EXPECT_EQ(count(cboType(f), "van de Hulst"), 1);

    typeKeys({key(selection::kSpecialFirstKey), key(selection::kSpecialSecondKey)}, Qt::ShiftModifier);
    EXPECT_FALSE(mnuSpecial(f).enabled());
    EXPECT_FALSE(mnuSpecial(f).visible());
    EXPECT_FALSE(mnuSizeSpecial(f).enabled());
    EXPECT_FALSE(mnuShowData(f).checked());
    EXPECT_EQ(count(cboType(f), "van de Hulst"), 1);  // the entries stay
    EXPECT_TRUE(mnuMultBeams(f).visible());

    // Switched on again, and the expert mode on top (typed twice): both lists hold every
    // entry once.
    typeKeys({key(selection::kSpecialFirstKey), key(selection::kSpecialSecondKey)}, Qt::ShiftModifier);
    openExpertMode();
    openExpertMode();
    for (tk::ComboBox* list : {&cboType(f), &cboGraph(f)})
        for (const QString& entry : list->items())
            EXPECT_EQ(count(*list, entry), 1) << entry.toStdString();
    for (const char* m : {"Aperture", "Huygens", "van de Hulst", "Diffraction new", "Heiligenschein"})
        EXPECT_EQ(count(cboType(f), m), 1) << m;
}

TEST_F(KeysAndClicks, F11ConvolvesAgainOnlyOnTheImpulseResponse)
{
    Form1& f = *window;
    typeKeys({Qt::Key_F11});
    EXPECT_FALSE(called("CCF"));
    f.GraphType = GraphFamily::ImpulseResponse;
    typeKeys({Qt::Key_F11});
    EXPECT_TRUE(called("CCF"));
}

TEST_F(KeysAndClicks, SpecialDistributionOpensItsDisplayInsideItsRegionOnly)
{
    Form1& f = *window;
    f.SizeDistFileLoaded = 1;  // a distribution file was read before
    optDisp(f).setValue(true);
    cboDistrib(f).setText("Special");
    // The picture's region, 12000 .. 15600 twips, moved left as far as the picture is on a
    // window too narrow for it.
    const double dx = distributions::panelShift(f.surface().scaleWidth());
    for (const auto& [x, y] : {std::pair{12000.0, 1000.0}, {15600.0, 1000.0}, {13000.0, 0.0}, {13000.0, 2700.0}})
        click(x + dx, y);
    EXPECT_TRUE(script().shown().empty());
    script().expectDialog("dlogDistDisplay", [](QWidget& d) { d.hide(); });
    click(12001 + dx, 2699);
    cboDistrib(f).setText("Normal");
    click(13000 + dx, 1000);
}

TEST_F(KeysAndClicks, DebyeAnalysisOpensItsDialogWhereverClicked)
{
    Form1& f = *window;
    f.GraphType = GraphFamily::Wavelength;
    f.GraphSubtype = 10;
    script().expectDialog("dlogDebyeSeq", [](QWidget& d) { d.hide(); });
    click(100, 12000);
    f.GraphSubtype = 1;
    click(100, 12000);
}

TEST_F(KeysAndClicks, ClickOnTheImpulseResponseOpensItsWindowAtTheClickedAngle)
{
    Form1& f = *window;
    txtF9_min(f).setText("-50");
    txtF9_max(f).setText("300");
    impulseGraph("170", "180", "2.5");
    // 6600 twips is half-way down: 175 degrees, the third angle.
    EXPECT_EQ(clickOpensImpulseWindow(6600), 2);
    ImpulsePlot& w = f.dialog<ImpulsePlot>();
    EXPECT_EQ(w.cboTheta.items(), (QStringList{"170", "172.5", "175", "177.5", "180"}));
    EXPECT_EQ(w.txtXmin.text(), "-50");
    EXPECT_EQ(w.txtXmax.text(), "300");
    EXPECT_EQ(f.InputsChanged, 0);
}

TEST_F(KeysAndClicks, ClickNearTheBottomTakesTheLastAngleThereIs)
{
    impulseGraph("0", "1", "0.3"); // 0, 0.3, 0.6, 0.9: the range is no whole number of steps
    EXPECT_EQ(clickOpensImpulseWindow(9790), 3);
    EXPECT_EQ(window->dialog<ImpulsePlot>().cboTheta.listCount(), 4);
}

// Limits retyped after the graph was drawn (a new limit outside the results leaves
// InputsChanged alone): the list keeps to the angle grid, and a range or step that holds no
// angle of it opens nothing.
TEST_F(KeysAndClicks, ImpulseClickKeepsToTheAngleGrid)
{
    impulseGraph("-1E9", "2", "1");
    EXPECT_EQ(clickOpensImpulseWindow(9790), 2);
    EXPECT_EQ(window->dialog<ImpulsePlot>().cboTheta.items(), (QStringList{"0", "1", "2"}));

    const char* const refused[][3] = {{"1e20", "2e20", "1"}, {"-310E303", "", "3E333"}, {"0", "3E333", "1"}, {"0", "10", "0"}};
    for (const auto& r : refused) {
        impulseGraph(r[0], r[1], r[2]);
        click(5000, 6000);
    }
    EXPECT_TRUE(script().shown().empty()); // and no second window: it would fail the test
}

TEST_F(KeysAndClicks, ImpulseClickNeedsCurrentResultsAndThePlotArea)
{
    Form1& f = *window;
    f.GraphType = GraphFamily::ImpulseResponse;
    f.PlotTop = 3400;
    f.PlotBottom = 9800;
    f.InputsChanged = 1;
    click(5000, 6000);
    f.InputsChanged = 0;
    click(5000, 3400);
    click(5000, 9800);
    click(5000, 200);
    EXPECT_TRUE(script().shown().empty());
}

} // namespace

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPixmap>

#include <algorithm>
#include <functional>

#include "support/unit_texts.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/selection_lists.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "support/layout_check.h"
#include "support/scratch.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/index_menu.h"
#include "platform/core/numbers.h"
#include "refractive/ui/refractive_dialogs.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"

namespace {


class CoatedSphereDialog : public StartedWindow {
protected:
    dlogCoatedSphere& d() { return f->dialog<dlogCoatedSphere>(); }
    // Chooses the entry of a list that has the text, as the user's choice would.
    void choose(tk::ComboBox& list, const QString& text)
    {
        const int i = list.items().indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        list.setListIndex(i);
    }
    void path(const QString& n, const QString& a, const QString& b)
    {
        d().cboR.setText(n);
        d().cboA.setText(a);
        d().cboB.setText(b);
        d().txtDegen.setText("1");
        d().Degeneracy();
    }
};

// The number of sequences of m whole numbers of 0 or more, exactly j of them positive, that
// add up to B: the count of distinct ray paths of one N, A, B, counted the long way.
long Sequences(int m, int j, int b)
{
    std::function<long(int, int, int)> count = [&](int left, int positives, int sum) -> long {
        if (left == 0)
            return positives == 0 && sum == 0 ? 1 : 0;
        long c = count(left - 1, positives, sum);
        for (int v = 1; v <= sum && positives > 0; ++v)
            c += count(left - 1, positives - 1, sum - v);
        return c;
    };
    return count(m, j, b);
}

} // namespace

TEST_F(CoatedSphereDialog, StartUpChoices)
{
    dlogCoatedSphere& c = d();
    EXPECT_EQ(c.windowTitle(), "Coated sphere");
    EXPECT_EQ(c.cboRAB.text(), "1-2-2");
    EXPECT_EQ(c.cboR.text(), "1");
    EXPECT_EQ(c.cboA.text(), "2");
    EXPECT_EQ(c.cboB.text(), "2");
    EXPECT_TRUE(c.optRAB.value());
    EXPECT_FALSE(c.optPQR.value());
    EXPECT_TRUE(c.txtDegen.visible());
    EXPECT_EQ(c.txtDegen.text(), "1");
    EXPECT_EQ(c.cboMin.text(), "0");
    EXPECT_EQ(c.cboMax.text(), "7");
    EXPECT_EQ(c.chkDebye.value(), 0);
    EXPECT_FALSE(c.Frame2.visible());
    EXPECT_EQ(c.chkDegeneracy.value(), 1);
    EXPECT_FALSE(c.chkDegeneracy.visible());
    EXPECT_FALSE(c.optRAB.visible());
    EXPECT_FALSE(c.cboRImedium.visible());
    EXPECT_TRUE(c.optAuto.value());
    // A scan over radius scales the whole particle at start-up.
    EXPECT_TRUE(c.optFixedRatio.value());
    EXPECT_EQ(c.cboRays.text(), "p1r1");
    EXPECT_EQ(c.optPQR.caption(), "p q  r");
    // The handlers of "Mult?", "P and Q" and "p q  r" have not run.
    for (const tk::Control* x : {static_cast<const tk::Control*>(&c.cboMin), static_cast<const tk::Control*>(&c.cboMax),
                                 static_cast<const tk::Control*>(&c.cboP), static_cast<const tk::Control*>(&c.cboRays)})
        EXPECT_TRUE(x->visible());
}

TEST_F(CoatedSphereDialog, WhatIsInViewAndTheExpertView)
{
    dlogCoatedSphere& c = d();
    c.chkDebye.setValue(1);
    c.showModeless();
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.Frame2.seen());
    EXPECT_TRUE(c.cboRAB.seen());
    EXPECT_TRUE(c.txtDegen.seen());
    // Below the frame's edge and the dialog's, until the expert view.
    for (const tk::Control* x : {static_cast<const tk::Control*>(&c.chkMult), static_cast<const tk::Control*>(&c.cboRays),
                                 static_cast<const tk::Control*>(&c.Frame1), static_cast<const tk::Control*>(&c.Frame3)})
        EXPECT_FALSE(x->seen());
    EXPECT_EQ(layoutProblems(&c), QStringList());
    EXPECT_TRUE(c.grab().save(picturePath("coated_sphere_dialog.png")));

    c.expertView();
    QCoreApplication::processEvents();
    EXPECT_EQ(c.Frame2.height(), 3250);
    for (const tk::Control* x : {static_cast<const tk::Control*>(&c.chkMult), static_cast<const tk::Control*>(&c.cboRays),
                                 static_cast<const tk::Control*>(&c.cboP), static_cast<const tk::Control*>(&c.optAuto),
                                 static_cast<const tk::Control*>(&c.optFixedCore)})
        EXPECT_TRUE(x->seen());
    EXPECT_FALSE(c.optRAB.seen());
    EXPECT_FALSE(c.chkDegeneracy.seen());
    EXPECT_EQ(layoutProblems(&c), QStringList());
    EXPECT_TRUE(c.grab().save(picturePath("coated_sphere_dialog_expert.png")));
    c.chkMult.userClick();
    EXPECT_EQ(layoutProblems(&c), QStringList());
    c.hide();
}

TEST_F(CoatedSphereDialog, ThePathListAndItsCounts)
{
    dlogCoatedSphere& c = d();
    choose(c.cboRAB, "3-4-4");
    EXPECT_EQ(c.cboR.text(), "3");
    EXPECT_EQ(c.cboA.text(), "4");
    EXPECT_EQ(c.cboB.text(), "4");
    EXPECT_EQ(c.txtDegen.text(), "3");
    for (const char* one : {"0-2-1", "9-10-0", "0-0-0"}) {
        choose(c.cboRAB, one);
        EXPECT_EQ(c.txtDegen.text(), "1") << one;
    }
    choose(c.cboRAB, "12-26-13");
    EXPECT_EQ(c.cboR.text(), "12");
    EXPECT_EQ(c.cboA.text(), "26");
    EXPECT_EQ(c.cboB.text(), "13");
    EXPECT_EQ(c.txtDegen.text(), "1");

    // An entry of N, A or B selects the N, A, B way and counts the path the three name.
    c.optPQ.setValue(true);
    EXPECT_FALSE(c.txtDegen.visible());
    c.cboR.setText("3");
    c.cboB.setText("4");
    choose(c.cboA, "4");
    EXPECT_TRUE(c.optRAB.value());
    EXPECT_TRUE(c.txtDegen.visible());
    EXPECT_EQ(c.txtDegen.text(), "3");
}

TEST_F(CoatedSphereDialog, DegeneracyMatchesTheTextsExactly)
{
    struct Case {
        const char *n, *a, *b, *count;
    };
    const Case cases[] = {
        {"2", "4", "7", "2"},  {"2", "4", "", "2"},     {"3", "4", "3", "1"},   {"12", "14", "11", "1764"},
        {"12", "24", "13", "12"}, {"12", "26", "13", "1"}, {"13", "14", "2", "1"}, {"3", "04", "4", "1"},
        {"3", "4.0", "4", "1"}, {" 3", "4", "4", "1"},   {"3", "4", "4", "3"},   {"8", "10", "1", "5"},
        {"10", "10", "9", "280"}, {"11", "14", "2", "21"}, {"12", "4", "11", "2"}, {"12", "14", "13", "924"},
    };
    for (const Case& c : cases) {
        path(c.n, c.a, c.b);
        EXPECT_EQ(d().txtDegen.text(), c.count) << c.n << "-" << c.a << "-" << c.b;
    }
}

// Every path of the table: the count of the dialog is the number of distinct sequences of
// reflections; the paths of the list outside the table count 1.
TEST_F(CoatedSphereDialog, EveryCountOfTheTable)
{
    int rows = 0;
    for (int n = 0; n <= 13; ++n)
        for (int a = 0; a <= 28; ++a)
            for (int b = 0; b <= 14; ++b) {
                const bool inTable = n >= 2 && n <= 12 && a % 2 == 0 && a >= 4 && a <= 2 * n && (n + b) % 2 == 1 &&
                                     std::abs(n + 2 - a) + 1 <= b && b <= n + 1;
                path(QString::number(n), QString::number(a), QString::number(b));
                const QString got = d().txtDegen.text();
                if (n == 2 && a == 4) {
                    EXPECT_EQ(got, "2");
                    continue;
                }
                if (!inTable) {
                    EXPECT_EQ(got, "1") << n << "-" << a << "-" << b;
                    continue;
                }
                ++rows;
                const long want = Sequences(a / 2, (a + b - n - 1) / 2, b);
                EXPECT_GE(want, 2);
                EXPECT_EQ(got, QString::number(want)) << n << "-" << a << "-" << b;
            }
    EXPECT_EQ(rows, 225); // with the two triples of N = 2, the 227 of the table
}

TEST_F(CoatedSphereDialog, PQAndRangeHandlers)
{
    dlogCoatedSphere& c = d();
    choose(c.cboP, "0");
    EXPECT_FALSE(c.cboQ.visible());
    EXPECT_EQ(c.cboQ.text(), "0");
    EXPECT_FALSE(c.txtDegen.visible());
    choose(c.cboP, "2");
    EXPECT_TRUE(c.cboQ.visible());
    EXPECT_EQ(c.cboQ.text(), "0");

    c.optPQ.setValue(true);
    EXPECT_TRUE(c.cboP.visible());
    EXPECT_FALSE(c.cboRays.visible());
    choose(c.cboRays, "q2");
    EXPECT_TRUE(c.optPQR.value());
    EXPECT_FALSE(c.cboP.visible());
    EXPECT_TRUE(c.cboRays.visible());

    choose(c.cboMin, "9");
    EXPECT_EQ(c.cboMax.text(), "9");
    choose(c.cboMax, "3");
    EXPECT_EQ(c.cboMin.text(), "9");
    EXPECT_EQ(c.cboMax.text(), "3");

    c.chkMult.setValue(1);
    EXPECT_TRUE(c.cboMin.visible());
    EXPECT_FALSE(c.cboRAB.visible());
    EXPECT_FALSE(c.txtDegen.visible());
    c.chkMult.setValue(0);
    EXPECT_FALSE(c.cboMin.visible());
    EXPECT_TRUE(c.cboRAB.visible());
    EXPECT_TRUE(c.txtDegen.visible());

    c.chkDebye.setValue(1);
    EXPECT_TRUE(c.Frame2.visible());
    c.chkDebye.setValue(0);
    EXPECT_FALSE(c.Frame2.visible());

    choose(c.cboRImedium, "Water");
    EXPECT_FALSE(c.txtRImedium.visible());
}

TEST_F(CoatedSphereDialog, OkDescribesTheSphere)
{
    // The layers' rows are shown once a run of the coated sphere draws its graph: the dialog's OK
    // leaves the graph on show (the start-up Mie curve) described.
    script().expectDialog("dlogCoatedSphere", [this](QWidget&) { d().OKButton.userClick(); });
    const QString mieSphere = lblSphere(*f).caption();
    chooseMethod("Coated sphere");
    dlogCoatedSphere& c = d();
    c.showModeless();
    c.OKButton.userClick();
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(lblSphere(*f).caption(), mieSphere);
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(lblSphere(*f).caption(), "Core: r1 = 7.5 " + kMicro + "m, n1 = 1.5");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Coating: r2 = 10 " + kMicro + "m, n2 = 1.3333");
    EXPECT_EQ(nextTitleCaption(*f), "Coated sphere");  // the title of the next run's graph
    EXPECT_EQ(txtRadius(*f).text(), "10");
    dlogTimePlot& timePlot = f->dialog<dlogTimePlot>();
    EXPECT_TRUE(timePlot.txtQ.visible());
    EXPECT_TRUE(timePlot.txtB.visible());
    EXPECT_EQ(timePlot.txtRaysGO.text(), "2"); // "Debye?" is clear: nothing copied

    // Debye terms by N, A, B: the path goes to the time-plot dialog, and a count typed by hand
    // is replaced by the path's.
    c.chkDebye.setValue(1);
    choose(c.cboRAB, "3-4-4");
    c.txtDegen.setText("7");
    c.txtCoreRadius.setText("9.99");
    c.showModeless();
    c.OKButton.userClick();
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(timePlot.txtRaysGO.text(), "3");
    EXPECT_EQ(timePlot.txtQ.text(), "4");
    EXPECT_EQ(timePlot.txtB.text(), "4");
    EXPECT_EQ(c.txtDegen.text(), "3");
    EXPECT_EQ(lblSphere(*f).caption(), "Core: r1 = 7.5 " + kMicro + "m, n1 = 1.5") << "the graph on show";

    // By P and Q: nothing copied, the count left as it was.
    c.optPQ.setValue(true);
    c.txtDegen.setText("5");
    choose(c.cboRAB, "3-6-2");
    c.optPQ.setValue(true);
    c.txtDegen.setText("5");
    c.showModeless();
    c.OKButton.userClick();
    EXPECT_EQ(timePlot.txtQ.text(), "4");
    EXPECT_EQ(c.txtDegen.text(), "5");
}

TEST_F(CoatedSphereDialog, OkRefusesACoreAsLargeAsTheParticleAndGoesNoFurther)
{
    dlogCoatedSphere& c = d();
    txtRadius(*f).setText("10");
    c.txtCoreRadius.setText("12");
    c.showModeless();
    script().expectMessage("Input error", "The radius of the core must be less than the radius of the overall particle",
                           tk::Ok);
    c.OKButton.userClick();
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(c.txtCoreRadius.backColor(), tk::kRed);
    EXPECT_EQ(txtRadius(*f).text(), "10");
    EXPECT_NE(lblSphere(*f).caption(), "Core: r1 = 12 " + kMicro + "m, n1 = 1.5");

    c.txtCoreRadius.setText("9.99");
    c.OKButton.userClick();
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.txtCoreRadius.backColor(), tk::kWhite);
}

TEST_F(CoatedSphereDialog, CancelPutsBackWhatWasTyped)
{
    dlogCoatedSphere& c = d();
    c.showModeless();
    c.OKButton.userClick();
    const QString described = lblSphere(*f).caption();
    c.showModeless();
    c.txtCoreRadius.userType("5");
    c.CancelButton.userClick();
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.txtCoreRadius.text(), "7.5");
    EXPECT_EQ(lblSphere(*f).caption(), described);
}

// The Information panel describes the graph on show: the dialog's OK leaves the graph drawn
// before (the start-up Mie curve) described, and New plot with the layers describes the coated
// sphere in two lines (the core's on the sphere's line, the coating's on the medium's), for
// typed, absorbing and material layers and for several wavelengths.
TEST_F(CoatedSphereDialog, TheRunDescribesTheSphereItsOkLeavesTheGraphOnShowDescribed)
{
    const struct Case {
        const char* wavelengths;
        const char *core, *coreMaterial, *coreRe, *coreIm, *overall, *coatMaterial, *coatRe, *coatIm;
        // The lines expected where the layers' indices are typed (empty: computed).
        const char *coreLine, *coatLine;
    } cases[] = {
        {"1", "7.5", "Fixed", "1.5", "0", "10", "Fixed", "1.3333", "0", "Core: r1 = 7.5 \xC2\xB5m, n1 = 1.5",
         "Coating: r2 = 10 \xC2\xB5m, n2 = 1.3333"},
        {"1", "0.1", "Fixed", "1.5", "0.01", "0.15", "Fixed", "1.33", "0",
         "Core: r1 = 0.1 \xC2\xB5m, n1 = 1.5 + 0.01i", "Coating: r2 = 0.15 \xC2\xB5m, n2 = 1.33"},
        {"1", "2", "Water", "", "", "3", "Glass", "", "", "", ""},
        {"1", "0.2", "Gold", "", "", "0.3", "Water", "", "", "", ""},
        {"3", "2", "Water", "", "", "3", "Fixed", "1.45", "0", "Core: r1 = 2 \xC2\xB5m, Water",
         "Coating: r2 = 3 \xC2\xB5m, n2 = 1.45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coreMaterial + std::string(" in ") + c.coatMaterial + ", " + c.wavelengths);
        f.reset();
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
        txtLambda(*f).setText("0.65");
        cboWave(*f).setText(c.wavelengths);
        script().expectDialog("dlogCoatedSphere", [&, this](QWidget&) {
            d().txtCoreRadius.userType(c.core);
            d().txtMantleRadius.userType(c.overall);
            choose(d().cboRIcore, c.coreMaterial);
            choose(d().cboRIshell, c.coatMaterial);
            if (*c.coreRe) {
                d().txtRIcore.userType(c.coreRe);
                d().txtRIcoreImag.userType(c.coreIm);
            }
            if (*c.coatRe) {
                d().txtRIshell.userType(c.coatRe);
                d().txtRIshellImag.userType(c.coatIm);
            }
            d().OKButton.userClick();
        });
        const QString sphereBefore = lblSphere(*f).caption(), mediumBefore = lblRI_Medium(*f).caption();
        chooseMethod("Coated sphere");
        ASSERT_TRUE(script().shown().empty());
        EXPECT_EQ(lblSphere(*f).caption(), sphereBefore) << "the Mie curve on show";
        EXPECT_EQ(lblRI_Medium(*f).caption(), mediumBefore);

        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot);
        EXPECT_TRUE(script().shown().empty());
        const QString core = lblSphere(*f).caption(), coating = lblRI_Medium(*f).caption();
        if (*c.coreLine) {
            EXPECT_EQ(core, QString::fromUtf8(c.coreLine));
            EXPECT_EQ(coating, QString::fromUtf8(c.coatLine));
        } else {
            EXPECT_TRUE(core.startsWith("Core: r1 = " + QString(c.core) + " " + kMicro + "m, n1 = ")) << core.toStdString();
            EXPECT_TRUE(coating.startsWith("Coating: r2 = " + QString(c.overall) + " " + kMicro + "m, n2 = "))
                << coating.toStdString();
        }
    }
}

// A run looks up a layer of a material at its own wavelength, also beside a core of fixed
// index: after the wavelength changes from 0.65 to 0.55 um the water coating shows the IAPWS
// water's index at 5 C there, 1.3356013 (tests/fixtures/refractive/index_models.txt), to six
// decimals.
TEST_F(CoatedSphereDialog, ARunLooksUpAMaterialLayerBesideAFixedCore)
{
    txtLambda(*f).setText("0.65");
    script().expectDialog("dlogCoatedSphere", [this](QWidget&) {
        choose(d().cboRIshell, "Water");
        d().OKButton.userClick();
    });
    chooseMethod("Coated sphere");
    ASSERT_EQ(d().cboRIcore.text(), "Fixed");
    EXPECT_NE(d().txtRIshell.text(), "1.335601");
    txtLambda(*f).userType("0.55");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_EQ(d().txtRIshell.text(), "1.335601");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Coating: r2 = 10 " + kMicro + "m, n2 = 1.335601");
    EXPECT_EQ(lblSphere(*f).caption(), "Core: r1 = 7.5 " + kMicro + "m, n1 = 1.5");
}

// The dialog shows the medium the run takes, the main window's at the wavelength of its box
// (water, not the "1" the dialog started with), and a run keeps it in the dialog's value, which
// the text export and the batch records name.
TEST_F(CoatedSphereDialog, TheMediumShownIsTheOneTheRunTakes)
{
    script().expectDialog("dlogTemp2", [this](QWidget&) { f->dialog<dlogTemp2>().OKButton.userClick(); });
    mnuRI_IAPWS2(*f).userClick();
    const double water = f->RefractMedium;
    ASSERT_GT(water, 1.3);
    script().expectDialog("dlogCoatedSphere", [this, water](QWidget&) {
        EXPECT_TRUE(d().txtRImedium.seen());
        EXPECT_NEAR(textValue(d().txtRImedium.text().toStdString()), water, 1e-6);
        d().OKButton.userClick();
    });
    const int i = cboType(*f).items().indexOf("Coated sphere");
    ASSERT_GE(i, 0);
    cboType(*f).userSelect(i);
    cmdNewPlot(*f).userClick();
    EXPECT_NEAR(textValue(d().values().mediumIndex), f->RefractMedium, 1e-6);
    EXPECT_NEAR(f->RefractMedium, water, 1e-3);
}

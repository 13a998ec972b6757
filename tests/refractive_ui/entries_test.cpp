// The wavelength box and the index boxes: what a typed wavelength or index changes.
#include <gtest/gtest.h>

#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive_window.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/form1_controls.h"

using kinds::Method;

class IndexEntries : public RefractiveWindow {};

TEST_F(IndexEntries, WavelengthOutsideTheChosenTableTurnsRedAndChangesNothing)
{
    // The menu item is a pointer to member, applied to the window's controls in the loop, so that
    // a row can name its source.
    const struct {
        const char* source;
        tk::MenuItem Form1Controls::*item;
        const char* wavelength;
        bool accepted;
    } cases[] = {
        {"IAPWS", &Form1Controls::mnuRI_IAPWS, "2.5", false},   {"IAPWS", &Form1Controls::mnuRI_IAPWS, "1.9", true},
        {"IAPWS", &Form1Controls::mnuRI_IAPWS, "0.2", true},    {"IAPWS", &Form1Controls::mnuRI_IAPWS, "0.19", false},
        // The formula's band as its check names it, 0.2 - 2 um: its edge is inside.
        {"IAPWS", &Form1Controls::mnuRI_IAPWS, "2", true},      {"IAPWS", &Form1Controls::mnuRI_IAPWS, "2.01", false},
        {"gold", &Form1Controls::mnuRI_Au, "0.15", false},      {"gold", &Form1Controls::mnuRI_Au, "0.188", true},
        {"gold", &Form1Controls::mnuRI_Au, "1.934", true},      {"silver", &Form1Controls::mnuRI_Ag, "1.95", false},
        {"copper", &Form1Controls::mnuRI_Cu, "0.187", false},   {"vacuum", &Form1Controls::mnuRI_Vacuum1, "2.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " at " + c.wavelength);
        // The earlier choice is cleared and the new item ticked directly; a click on the IAPWS
        // item would open its dialog.
        ClearMenuRI(*f);
        (f->controls().*(c.item)).setChecked(true);
        // A wavelength inside the band of every source listed, so the index and swatch saved below
        // come from an accepted entry.
        setWavelength("0.65");
        // Reset after the preparation, so the count belongs to the tested entry alone.
        f->InputsChanged = 0;
        const QString real = txtRefractReal(*f).text();
        const tk::Colour swatch = Label4(*f).backColor();
        txtLambda(*f).setText(c.wavelength);
        EXPECT_EQ(txtLambda(*f).backColor(), c.accepted ? tk::kWhite : tk::kRed);
        // The field takes the typed number even when it is refused; what stays unchanged is the
        // index, the swatch and the count.
        EXPECT_DOUBLE_EQ(f->Wavelength, textValue(c.wavelength));
        if (!c.accepted) {
            EXPECT_EQ(txtRefractReal(*f).text(), real);
            EXPECT_EQ(Label4(*f).backColor(), swatch);
            EXPECT_EQ(f->InputsChanged, 0);
        } else {
            EXPECT_EQ(f->InputsChanged, 1);
        }
    }
}

TEST_F(IndexEntries, SwatchAndCaptionOfTheWavelength)
{
    // The swatch shows the colour of the wavelength, each component rounded and limited to
    // 255 (red is 318.7 at 380 nm); white outside the visible band.
    const struct {
        const char* wavelength;
        const char* caption;
        tk::Colour colour;
    } cases[] = {{"0.3", "Ultra-violet", tk::kWhite},
                 {"0.8", "Infra-red", tk::kWhite},
                 {"0.55", "     ", tk::RGB(146, 255, 0)},
                 {"0.38", "     ", tk::RGB(255, 0, 255)},
                 {"0.7", "     ", tk::RGB(255, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wavelength);
        // Black is not the expected colour of any row, so a swatch that was not repainted shows
        // up.
        Label4(*f).setBackColor(tk::kBlack);
        txtLambda(*f).setText(c.wavelength);
        // Inside the visible band the caption is five spaces, not an empty string.
        EXPECT_EQ(Label4(*f).caption(), c.caption);
        EXPECT_EQ(Label4(*f).backColor(), c.colour);
        EXPECT_TRUE(cmdOverPlot(*f).enabled());
    }
}

TEST_F(IndexEntries, SeveralWavelengthsOrAZeroWavelengthComputeNothing)
{
    mnuRI_Vacuum1(*f).userClick();
    // "RGB" and "High" are no numbers, so the count they leave before a run is 0, but they are
    // several wavelengths (the run counts them): nothing is looked up at the hidden box.
    const struct {
        const char* count;
        // A 16-bit count: 100000 must stop at the largest value, 32767, where plain wrapping would
        // give -31072.
        std::int16_t wavelengthCount;
        bool computed;
    } cases[] = {{"3", 3, false}, {"RGB", 0, false}, {"High", 0, false}, {"1", 1, true}, {"100000", 32767, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        cboWave(*f).setText(c.count);
        // "9" here and "x" below are markers. A computation replaces them with vacuum's index of 1
        // and the blank caption; otherwise they must survive.
        txtRefractReal(*f).setText("9");
        Label4(*f).setCaption("x");
        // Two different wavelengths, so at least one is a change whatever the box held before.
        txtLambda(*f).setText("0.6");
        txtLambda(*f).setText("0.5");
        EXPECT_EQ(f->WavelengthCount, c.wavelengthCount);
        EXPECT_EQ(txtRefractReal(*f).text(), c.computed ? "1" : "9");
        EXPECT_EQ(Label4(*f).caption(), c.computed ? "     " : "x");
    }
    // Back to a single wavelength, so that nothing but the zero can hold the computation back.
    cboWave(*f).setText("1");
    txtRefractReal(*f).setText("9");
    txtLambda(*f).setText("0");
    EXPECT_EQ(txtRefractReal(*f).text(), "9");
}

TEST_F(IndexEntries, CoatedSphereKeepsItsRelativeIndex)
{
    // The method and the relative index are set directly, without a menu or an entry.
    f->CalcMethod = Method::CoatedSphere;
    f->RelIndexRe = 1.25;
    f->InputsChanged = 0;
    txtLambda(*f).setText("0.3");
    // 1.25 is exact in binary, so plain equality is enough. The wavelength still counts as a
    // changed input and updates the caption, but it must not overwrite this index.
    EXPECT_EQ(f->RelIndexRe, 1.25);
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_EQ(Label4(*f).caption(), "Ultra-violet");
}

TEST_F(IndexEntries, TypedSphereIndexIsUsed)
{
    // Entered as by a user, which switches the source from the water item to the fixed index;
    // setText is used further down for changes made by the program.
    txtRefractReal(*f).userType("1.5");
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Refractive index set by user");
    EXPECT_EQ(lblSphere(*f).foreColor(), tk::kRed);
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_FALSE(mnuRI_IAPWS(*f).checked());
    EXPECT_EQ(txtRefractReal(*f).backColor(), tk::kYellow);
    // Marks a typed index that has not been recomputed yet; the wavelength change below takes it
    // back to 0.
    EXPECT_EQ(f->UserSphereRI, 1);
    EXPECT_EQ(f->InputsChanged, 1);
    txtRefractImag(*f).setText("0.001");
    // The new wavelength triggers the recompute, which takes the real and imaginary parts from
    // their boxes.
    txtLambda(*f).setText("0.5");
    EXPECT_DOUBLE_EQ(f->RelIndexRe, 1.5);
    EXPECT_DOUBLE_EQ(f->RelIndexIm, 0.001);
    // The recompute keeps the words and turns them black.
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Refractive index set by user");
    EXPECT_EQ(lblSphere(*f).foreColor(), tk::kBlack);
    EXPECT_EQ(f->UserSphereRI, 0);
}

TEST_F(IndexEntries, TypedImaginaryPartEndsWithTheFixedCaption)
{
    // Set to white first, so the yellow checked below must come from typing in the other box.
    txtRefractReal(*f).setBackColor(tk::kWhite);
    txtRefractImag(*f).userType("1");
    // Typing the imaginary part ends with different words from typing the real part, though the
    // same menu item is ticked.
    EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Fixed refractive index");
    EXPECT_EQ(lblSphere(*f).foreColor(), tk::kRed);
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_EQ(txtRefractReal(*f).backColor(), tk::kYellow);
    EXPECT_EQ(f->UserSphereRI, 1);
}

TEST_F(IndexEntries, TypedMediumIndexIsUsed)
{
    // Gives the sphere an index of 1, so the relative index at the end depends on the medium
    // alone.
    mnuRI_Vacuum1(*f).userClick();
    txtRefractMedium(*f).userType("1.25");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Fixed refractive index");
    EXPECT_EQ(lblRI_Medium(*f).foreColor(), tk::kRed);
    EXPECT_TRUE(mnuRI_Fixed2(*f).checked());
    EXPECT_FALSE(mnuRI_Vacuum2(*f).checked());
    EXPECT_EQ(txtRefractMedium(*f).backColor(), tk::kYellow);
    EXPECT_EQ(f->MediumName, "medium of fixed RI");
    txtLambda(*f).setText("0.5");
    // Sphere over medium, 1 / 1.25 = 0.8, computed when the wavelength changes.
    EXPECT_DOUBLE_EQ(f->RelIndexRe, 1 / 1.25);
}

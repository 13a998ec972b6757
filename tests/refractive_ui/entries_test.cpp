// The wavelength box and the index boxes: what a typed wavelength or index changes.
#include <gtest/gtest.h>

#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "refractive_window.h"

using kinds::Method;

class IndexEntries : public RefractiveWindow {};

TEST_F(IndexEntries, WavelengthOutsideTheChosenTableTurnsRedAndChangesNothing)
{
    const struct {
        const char* source;
        tk::MenuItem Form1::*item;
        const char* wavelength;
        bool accepted;
    } cases[] = {
        {"IAPWS", &Form1::mnuRI_IAPWS, "2.5", false},   {"IAPWS", &Form1::mnuRI_IAPWS, "1.9", true},
        {"IAPWS", &Form1::mnuRI_IAPWS, "0.2", true},    {"IAPWS", &Form1::mnuRI_IAPWS, "0.19", false},
        {"gold", &Form1::mnuRI_Au, "0.15", false},      {"gold", &Form1::mnuRI_Au, "0.188", true},
        {"gold", &Form1::mnuRI_Au, "1.934", true},      {"silver", &Form1::mnuRI_Ag, "1.95", false},
        {"copper", &Form1::mnuRI_Cu, "0.187", false},   {"vacuum", &Form1::mnuRI_Vacuum1, "2.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " at " + c.wavelength);
        ClearMenuRI(*f);
        ((*f).*(c.item)).setChecked(true);
        setWavelength("0.65");
        f->InputsChanged = 0;
        const QString real = f->txtRefractReal.text();
        const tk::Colour swatch = f->Label4.backColor();
        f->txtLambda.setText(c.wavelength);
        EXPECT_EQ(f->txtLambda.backColor(), c.accepted ? tk::kWhite : tk::kRed);
        EXPECT_DOUBLE_EQ(f->Wavelength, textValue(c.wavelength));
        if (!c.accepted) {
            EXPECT_EQ(f->txtRefractReal.text(), real);
            EXPECT_EQ(f->Label4.backColor(), swatch);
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
        f->Label4.setBackColor(tk::kBlack);
        f->txtLambda.setText(c.wavelength);
        EXPECT_EQ(f->Label4.caption(), c.caption);
        EXPECT_EQ(f->Label4.backColor(), c.colour);
        EXPECT_TRUE(f->cmdOverPlot.enabled());
    }
}

TEST_F(IndexEntries, SeveralWavelengthsOrAZeroWavelengthComputeNothing)
{
    f->mnuRI_Vacuum1.userClick();
    const struct {
        const char* count;
        std::int16_t wavelengthCount;
        bool computed;
    } cases[] = {{"3", 3, false}, {"RGB", 0, true}, {"High", 0, true}, {"1", 1, true}, {"100000", 32767, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        f->cboWave.setText(c.count);
        f->txtRefractReal.setText("9");
        f->Label4.setCaption("x");
        f->txtLambda.setText("0.6");
        f->txtLambda.setText("0.5");
        EXPECT_EQ(f->WavelengthCount, c.wavelengthCount);
        EXPECT_EQ(f->txtRefractReal.text(), c.computed ? "1" : "9");
        EXPECT_EQ(f->Label4.caption(), c.computed ? "     " : "x");
    }
    f->cboWave.setText("1");
    f->txtRefractReal.setText("9");
    f->txtLambda.setText("0");
    EXPECT_EQ(f->txtRefractReal.text(), "9");
}

TEST_F(IndexEntries, CoatedSphereKeepsItsRelativeIndex)
{
    f->CalcMethod = Method::CoatedSphere;
    f->RelIndexRe = 1.25;
    f->InputsChanged = 0;
    f->txtLambda.setText("0.3");
    EXPECT_EQ(f->RelIndexRe, 1.25);
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_EQ(f->Label4.caption(), "Ultra-violet");
}

TEST_F(IndexEntries, TypedSphereIndexIsUsed)
{
    f->txtRefractReal.userType("1.5");
    EXPECT_EQ(f->lblSphere.caption(), "Sphere: Refractive index set by user");
    EXPECT_EQ(f->lblSphere.foreColor(), tk::kRed);
    EXPECT_TRUE(f->mnuRI_Fixed1.checked());
    EXPECT_FALSE(f->mnuRI_IAPWS.checked());
    EXPECT_EQ(f->txtRefractReal.backColor(), tk::kYellow);
    EXPECT_EQ(f->UserSphereRI, 1);
    EXPECT_EQ(f->InputsChanged, 1);
    f->txtRefractImag.setText("0.001");
    f->txtLambda.setText("0.5");
    EXPECT_DOUBLE_EQ(f->RelIndexRe, 1.5);
    EXPECT_DOUBLE_EQ(f->RelIndexIm, 0.001);
    // The recompute keeps the words and turns them black.
    EXPECT_EQ(f->lblSphere.caption(), "Sphere: Refractive index set by user");
    EXPECT_EQ(f->lblSphere.foreColor(), tk::kBlack);
    EXPECT_EQ(f->UserSphereRI, 0);
}

TEST_F(IndexEntries, TypedImaginaryPartEndsWithTheFixedCaption)
{
    f->txtRefractReal.setBackColor(tk::kWhite);
    f->txtRefractImag.userType("1");
    EXPECT_EQ(f->lblSphere.caption(), "Sphere: Fixed refractive index");
    EXPECT_EQ(f->lblSphere.foreColor(), tk::kRed);
    EXPECT_TRUE(f->mnuRI_Fixed1.checked());
    EXPECT_EQ(f->txtRefractReal.backColor(), tk::kYellow);
    EXPECT_EQ(f->UserSphereRI, 1);
}

TEST_F(IndexEntries, TypedMediumIndexIsUsed)
{
    f->mnuRI_Vacuum1.userClick();
    f->txtRefractMedium.userType("1.25");
    EXPECT_EQ(f->lblRI_Medium.caption(), "Medium: Fixed refractive index");
    EXPECT_EQ(f->lblRI_Medium.foreColor(), tk::kRed);
    EXPECT_TRUE(f->mnuRI_Fixed2.checked());
    EXPECT_FALSE(f->mnuRI_Vacuum2.checked());
    EXPECT_EQ(f->txtRefractMedium.backColor(), tk::kYellow);
    EXPECT_EQ(f->MediumName, "medium of fixed RI");
    f->txtLambda.setText("0.5");
    EXPECT_DOUBLE_EQ(f->RelIndexRe, 1 / 1.25);
}

// Start-up on screens of every size, with a decimal comma, and with a materials file that
// is missing or broken; and dialogs closed by their close box.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "mainwindow/startup.h"
#include "refractive/ui/refractive_dialogs.h"
#include "timedomain/ui/dlogFFT.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/txtLambda.h"

namespace {

class StartUpCases : public UiTest {
protected:
    void SetUp() override { tk::setProgramFolder(ARCOLUX_DATA_DIR); }
};

TEST_F(StartUpCases, ScreenCheck)
{
    struct Case {
        int width, height;
        const char* title; // empty: no message
        bool dataVisible;
    };
    const Case cases[] = {
        {1024, 768, "", true},
        {1024, 599, "", true},
        {1280, 1024, "", true},
        {1023, 768, "Screen resolution warning", false},
        {800, 600, "Screen resolution warning", false},
        {799, 600, "Screen resolution problem", true},
        {800, 599, "Screen resolution problem", true},
    };
    const QString CR = "\r";
    for (const auto& c : cases) {
        script().clear();
        tk::setScreenSize(c.width, c.height);
        const QString size = QString::number(c.width) + " x " + QString::number(c.height);
        const QString first = "Arcolux has been designed for displays with 1024 x 768 pixels (or higher resolution).";
        if (QString(c.title) == "Screen resolution warning")
            script().expectMessage(c.title,
                                   first + CR + CR + "The basic features of Arcolux will work on your " + size +
                                       " display, but much better results will be achieved with 1024 x 768 displays.",
                                   tk::Ok);
        else if (QString(c.title) == "Screen resolution problem")
            script().expectMessage(c.title,
                                   first + CR + CR + "Your " + size + " display is not usable.  Sorry!" + CR + CR +
                                       "The basic features of Arcolux will work on 800 x 600 displays, but much "
                                       "better results will be achieved with 1024 x 768 displays.",
                                   tk::Ok);
        Form1 f;
        ASSERT_TRUE(Form_Load(f));
        EXPECT_EQ(script().shown().size(), QString(c.title).isEmpty() ? 0u : 1u) << c.width << "x" << c.height;
        EXPECT_TRUE(script().pending().isEmpty()) << c.width << "x" << c.height;
        EXPECT_EQ(mnuDataVisible(f).visible(), c.dataVisible) << c.width << "x" << c.height;
        // Wider screens get the very large graph, with its size items shown.
        EXPECT_EQ(mnuVLarge(f).visible(), c.width > 1024);
        EXPECT_EQ(mnuSizeVariable(f).visible(), c.width > 1024);
        EXPECT_FALSE(mnuSizeVariable(f).checked());
    }
}

TEST_F(StartUpCases, ADecimalCommaEndsTheProgramBeforeAnyList)
{
    tk::setScreenSize(1024, 768);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    script().expectMessage("Microsoft Windows: problem with International Settings", tk::Ok);
    Form1 f;
    const bool started = Form_Load(f);
    QLocale::setDefault(QLocale::c());
    EXPECT_FALSE(started);
    EXPECT_EQ(cboGraph(f).listCount(), 0);
    EXPECT_EQ(cboYmax(f).listCount(), 0);
    ASSERT_EQ(script().shown().size(), 1u);
    const QString prompt = script().shown().front().prompt;
    EXPECT_TRUE(prompt.startsWith("Arcolux assumes that numbers will be entered in the form \"1.25\", not \"1,25\"\r\r"));
    EXPECT_TRUE(prompt.endsWith("\"Customize this format\" and and then select \".\" as the \"Decimal symbol\""));
    EXPECT_EQ(prompt.count("\r\r"), 3);
}

class MaterialsFile : public UiTest {
protected:
    QTemporaryDir folder;
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        tk::setProgramFolder(folder.path());
    }
    void write(const QByteArray& bytes)
    {
        QFile out(QDir(folder.path()).filePath("Dispersion.rxi"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QString path() const { return tk::programFolder() + "/Dispersion.rxi"; }
};

TEST_F(MaterialsFile, CasesOfTheFile)
{
    const QByteArray head = "Arcolux: Coefficients for Sellmeier equation\r\n**** Machine-generated file: do NOT edit\r\n";
    const QByteArray record = "\r\nGlass A\r\n1\r\n0.2\r\n1\r\n0.006\r\n0.02\r\n100\r\n0.3\r\n2.5\r\n";
    struct Case {
        const char* name;
        bool present;
        QByteArray bytes;
        bool message;
        QStringList names;
    };
    const Case cases[] = {
        {"version 4000", true, head + "4000\r\n1\r\n" + record, false, {"Glass A"}},
        {"no records", true, head + "4000\r\n0\r\n", false, {}},
        {"version 3999", true, head + "3999\r\n1\r\n" + record, true, {}},
        {"short", true, head + "4000\r\n2\r\n" + record, true, {}},
        {"missing", false, {}, true, {}},
    };
    for (const auto& c : cases) {
        script().clear();
        QFile::remove(path());
        if (c.present)
            write(c.bytes);
        if (c.message)
            script().expectMessage("Arcolux", "Error in data file: " + path(), tk::Ok);
        Form1 f;
        ASSERT_TRUE(Form_Load(f)) << c.name;
        EXPECT_EQ(f.dialog<dlogRI_Formula>().cboMaterial.items(), c.names) << c.name;
        EXPECT_EQ(script().shown().size(), c.message ? 1u : 0u) << c.name;
        // Start-up goes on to the end.
        EXPECT_EQ(cmdInfo(f).caption(), "Information OFF") << c.name;
    }
}

TEST_F(StartUpCases, DialogsClosedByTheirCloseBoxKeepTheirLists)
{
    tk::setScreenSize(1024, 768);
    Form1 f;
    ASSERT_TRUE(Form_Load(f));
    mnuFFT(f).setChecked(true);
    auto& fft = f.dialog<dlogFFT>();
    fft.show();
    fft.close();
    EXPECT_FALSE(fft.isVisible());
    EXPECT_FALSE(mnuFFT(f).checked());
    EXPECT_EQ(&fft, &f.dialog<dlogFFT>());
    EXPECT_EQ(f.dialog<dlogFFT>().cboFFT.listCount(), 12);

    auto& coated = f.dialog<dlogCoatedSphere>();
    coated.show();
    coated.close();
    EXPECT_EQ(f.dialog<dlogCoatedSphere>().cboRAB.listCount(), 259);
}

} // namespace

namespace {

class CoatedSphereLayers : public StartedWindow {};

// Schott's catalogue Sellmeier fit of BK7 gives n = 1.5145203 at 0.65 um.
TEST_F(CoatedSphereLayers, AMaterialPutsItsIndexIntoTheBoxForOneWavelength)
{
    auto& d = f->dialog<dlogCoatedSphere>();
    d.show();
    txtLambda(*f).setText("0.65");
    d.cboRIcore.userSelect(1); // "Glass"
    EXPECT_EQ(d.txtRIcore.text(), "1.51452");
    d.cboRIcore.userSelect(0); // "Fixed"
    EXPECT_TRUE(d.txtRIcore.visible());

    cboWave(*f).setText("RGB");
    d.cboRIshell.userSelect(1);
    EXPECT_FALSE(d.txtRIshell.visible());
    d.hide();
}

} // namespace

// Commands that ask for a file, cancelled in the file dialog or given a file they refuse, leave
// the window as they found it: the same controls, captions, ticks and texts, no mode for the
// next command, and no dialog a second time.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <functional>

#include "distributions/ui/dlogDistOption.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_picture.h"
#include "support/scratch.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using window_picture::Picture;
using window_picture::pictureOf;

class CancelledCommands : public StartedWindow {
protected:
    void TearDown() override
    {
        QDir::setCurrent(QDir::tempPath());
        StartedWindow::TearDown();
    }
    // A window just started, in place of the one the test has.
    void restartWindow()
    {
        f.reset();
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
    }
    // What differs from `before` in the window now.
    std::vector<std::string> changes(const Picture& before)
    {
        return window_picture::differences(pictureOf(*f, {}), before, {});
    }
    // Starting points of a walk: one size (the start-up), or a distribution of sizes.
    struct Start {
        const char* name;
        std::function<void()> choose;
    };
    std::vector<Start> starts()
    {
        return {{"one size", [] {}},
                {"normal distribution", [this] {
                     optDisp(*f).userClick();
                     cboDistrib(*f).userSelect(cboDistrib(*f).items().indexOf("Normal"));
                 }}};
    }
};

// Advanced > Size distribution from file, OK, then Escape in the file dialog or a file that is
// refused: the question and the file dialog come once, and the window is as it was.
TEST_F(CancelledCommands, SizeDistributionFromFileChangesNothingUnlessAFileIsRead)
{
    auto okToTheQuestion = [this] {
        script().expectDialog("dlogDistOption",
                              [this](QWidget&) { f->dialog<dlogDistOption>().OKButton.userClick(); });
    };
    struct End {
        const char* name;
        std::function<void()> queue;
    };
    const End ends[] = {
        {"escape", [&] {
             okToTheQuestion();
             script().expectOpenFile("");
             script().expectMessage("Open a file", "No file was selected", tk::Ok);
         }},
        {"refused", [&] {
             okToTheQuestion();
             script().expectOpenFile(QString(ARCOLUX_FIXTURES) + "/distributions/version-302.dis");
             script().expectMessage("Arcolux", tk::Ok);
         }},
    };
    for (const Start& start : starts()) {
        restartWindow();
        start.choose();
        const Picture before = pictureOf(*f, {});
        for (const End& end : ends) {
            SCOPED_TRACE(std::string(start.name) + ", " + end.name);
            end.queue();
            mnuSizeDist(*f).userClick();
            EXPECT_EQ(changes(before), std::vector<std::string>{});
            EXPECT_EQ(f->SizeDistFileLoaded, 0);
            EXPECT_TRUE(script().pending().empty());
        }
    }
}

// File > Overplot from file, cancelled or refused as "Incompatible x-values": the window is as
// it was and is not left drawing over its graph.
TEST_F(CancelledCommands, OverplotFromFileCancelledOrRefusedLeavesNoMode)
{
    namespace fs = std::filesystem;
    const fs::path dir = scratchPath("overplot");
    fs::create_directories(dir);
    const QString file = QString::fromStdString((dir / "bow.mie").string());
    txtXmin(*f).userType("100");
    txtXmax(*f).userType("160");
    cmdNewPlot(*f).userClick();
    script().expectSaveFile(file);
    mnuSave(*f).userClick();

    restartWindow();
    cmdNewPlot(*f).userClick();
    const Picture before = pictureOf(*f, {});
    const std::int16_t runState = f->RunState;
    script().expectOpenFile("");
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    mnuOverplot(*f).userClick();
    EXPECT_EQ(changes(before), std::vector<std::string>{});
    EXPECT_EQ(f->RunState, runState);

    script().expectOpenFile(file);
    script().expectMessage("Overplot from file", "Incompatible x-values", tk::Ok);
    mnuOverplot(*f).userClick();
    EXPECT_EQ(changes(before), std::vector<std::string>{});
    EXPECT_EQ(f->RunState, runState);
    EXPECT_EQ(f->OverplotFromFile, 0);
    fs::remove_all(dir);
}

} // namespace

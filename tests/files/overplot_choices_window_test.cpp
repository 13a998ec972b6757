// Overplot from file in the started window: the file's curves are drawn over the graph on show,
// and the user's choices stay as the user made them. The window after the overplot is compared
// with another window brought straight to the same choices (the settings value, every box, list,
// tick and menu item, and the result file a save writes of the last calculation), and the
// Overplot and New plot after it with the engine's run of the same choices typed into a settings
// value with no window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "graph/shown_curves_window.h"
#include "control/engine_front.h"
#include "engine/engine.h"
#include "engine/request_of.h"
#include "files/result_file.h"
#include "files/result_fixtures.h"
#include "files/ui/file_dialog.h"
#include "files/ui/result_file_window.h"
#include "platform/core/text_file.h"
#include "mainwindow/commands.h"
#include "mainwindow/window_values.h"
#include "support/scratch.h"
#include "support/window_folder.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// The choices a user makes before a graph: method, the sphere's size in its unit, the wavelength
// and the polarisation shown, over the range of a bow.
struct Choice {
    std::string method, size, lambda, polarisation;
    bool diameter = false;
};

const char* const kXmin = "130";
const char* const kXmax = "150";
const char* const kStep = "0.1";

class OverplotChoices : public WindowWithFolder {
protected:
    void restart()
    {
        f.reset();
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
    }
    void make(const Choice& c)
    {
        chooseMethod(QString::fromStdString(c.method));
        if (c.diameter)
            mnuDiameter(*f).userClick();
        txtRadius(*f).userType(QString::fromStdString(c.size));
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        txtXmin(*f).userType(kXmin);
        txtXmax(*f).userType(kXmax);
        cboStep(*f).userType(kStep);
        pick(cboPol(*f), QString::fromStdString(c.polarisation));
    }
    // The controls a user chooses with, by the window that holds them (the main window or a
    // dialog): every box, list, button, tick and menu item with its text, state and whether it is
    // enabled. The labels describe the results on show; the recent files are the files read, which
    // no choice makes.
    std::map<std::string, std::vector<std::string>> controlsShown() const
    {
        std::map<std::string, std::vector<std::string>> shown;
        auto add = [&](const QObject* o, const QString& v) {
            const QObject* w = o;
            while (w && !w->isWidgetType())
                w = w->parent();
            const QWidget* top = w ? static_cast<const QWidget*>(w)->window() : nullptr;
            const std::string window = top ? (top->metaObject()->className() + ("|" + top->objectName())).toStdString() : "";
            shown[window].push_back((o->objectName() + "|" + o->metaObject()->className() + "|" + v).toStdString());
        };
        for (const QLineEdit* e : f->findChildren<QLineEdit*>())
            add(e, e->text() + "|" + QString::number(e->isEnabled()));
        for (const QComboBox* c : f->findChildren<QComboBox*>())
            add(c, c->currentText() + "|" + QString::number(c->count()));
        for (const QAbstractButton* b : f->findChildren<QAbstractButton*>())
            add(b, b->text() + "|" + QString::number(b->isChecked()) + QString::number(b->isEnabled()));
        for (const QAction* a : f->findChildren<QAction*>())
            if (!a->objectName().startsWith("mnuRecent"))
                add(a, a->text() + "|" + QString::number(a->isChecked()) + QString::number(a->isEnabled()));
        return shown;
    }
    // The same controls in the main window and in each dialog both windows have made (a dialog
    // is made when first used; the settings value holds every dialog's value).
    static void expectSameControls(const std::map<std::string, std::vector<std::string>>& shown,
                                   const std::map<std::string, std::vector<std::string>>& expected)
    {
        for (const auto& [window, lines] : expected) {
            SCOPED_TRACE(window);
            const auto it = shown.find(window);
            if (it == shown.end())
                ADD_FAILURE() << "not made";
            else
                expectSameLines(it->second, lines);
        }
    }
    // The lines of `shown` that `expected` lacks, and those it has that `shown` lacks.
    static void expectSameLines(std::vector<std::string> shown, std::vector<std::string> expected)
    {
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> extra, missing;
        std::set_difference(shown.begin(), shown.end(), expected.begin(), expected.end(), std::back_inserter(extra));
        std::set_difference(expected.begin(), expected.end(), shown.begin(), shown.end(), std::back_inserter(missing));
        EXPECT_TRUE(extra.empty() && missing.empty()) << "shown, not expected:\n"
                                                      << ::testing::PrintToString(extra) << "\nexpected, not shown:\n"
                                                      << ::testing::PrintToString(missing);
    }
    // New plot or Overplot pressed: the request the window hands the engine.
    std::optional<engine::RunRequest> pressedRequest(tk::CommandButton& command)
    {
        std::optional<engine::RunRequest> handed;
        control::setEngineRequestHook([&handed](const engine::RunRequest& r) { handed = r; });
        command.userClick();
        control::setEngineRequestHook({});
        return handed;
    }
    // The result file a save would write of the results in memory (empty when none is savable).
    std::string record()
    {
        const auto r = resultFileOf(*f);
        if (!r)
            return {};
        const QString p = path("record.mie");
        {
            TextFileWriter out(p.toStdString());
            files::writeResultFile(out, *r);
        }
        return fixtures::bytesOf(p.toStdString());
    }
    // A result file saved from a graph of choices other than the user's: another method, size,
    // wavelength and polarisation over the same range.
    QString savedFile()
    {
        make({"Debye", "20", "0.5", "Parallel"});
        cmdNewPlot(*f).userClick();
        script().expectSaveFile(path("other"));
        mnuSave(*f).userClick();
        return path("other.mie");
    }
    void TearDown() override
    {
        control::setEngineRequestHook({});
        WindowWithFolder::TearDown();
    }
};

// The user's choice as a settings value, typed member by member with no window.
settings::Settings valueOf(const Choice& c)
{
    settings::Settings s;
    s.window.method = c.method;
    s.window.sizeUnit = c.diameter ? settings::SizeUnit::Diameter : settings::SizeUnit::Radius;
    s.window.radius = c.size;
    s.window.lambda = c.lambda;
    s.window.polarisation = c.polarisation;
    s.window.xmin = kXmin;
    s.window.xmax = kXmax;
    s.window.step = kStep;
    return s;
}

TEST_F(OverplotChoices, AFileDrawnOverTheGraphLeavesTheUsersChoices)
{
    const Choice mine[] = {{"Mie", "25", "0.6", "Perpendicular"}, {"Mie", "50", "0.6", "Both", true}};
    const QString saved = savedFile();

    for (const Choice& c : mine) {
        SCOPED_TRACE(c.size + (c.diameter ? " diameter" : " radius"));
        // A window brought straight to the user's choices, and its graph.
        restart();
        make(c);
        cmdNewPlot(*f).userClick();
        const settings::Settings straight = settingsOf(*f);
        const auto shown = controlsShown();
        const std::string computed = record();
        ASSERT_FALSE(computed.empty());

        // The same choices, then the file drawn over their graph.
        restart();
        make(c);
        cmdNewPlot(*f).userClick();
        script().expectOpenFile(saved);
        mnuOverplot(*f).userClick();
        ASSERT_EQ(f->ShownSources.size(), 2u);
        EXPECT_EQ(f->ShownSources.back().file, "other.mie");
        EXPECT_EQ(f->RunState, kRunOverplot);
        f->surface().save(picturePath(QString::fromStdString("overplot_keeps_choices_" + c.size + ".png")));
        EXPECT_TRUE(settingsOf(*f) == straight);
        expectSameControls(controlsShown(), shown);
        // The results in memory are still the user's last calculation, which a save writes.
        EXPECT_EQ(record(), computed);
        // Replot draws both drawings again, from the graph on show.
        cmdReplot(*f).userClick();
        EXPECT_EQ(f->ShownSources.size(), 2u);
        EXPECT_EQ(shownCurvesRead(*f).back().drawing, 1);

        // Overplot and New plot compute the user's choice: the engine's run of the value typed
        // with no window.
        const engine::RequestOf built = engine::requestOf(valueOf(c), {});
        ASSERT_TRUE(built.request.has_value()) << built.reason;
        const std::optional<engine::RunRequest> over = pressedRequest(cmdOverPlot(*f));
        ASSERT_TRUE(over.has_value());
        EXPECT_EQ(*over, *built.request);
        EXPECT_EQ(f->ShownSources.size(), 3u);
        const std::optional<engine::RunRequest> handed = pressedRequest(cmdNewPlot(*f));
        ASSERT_TRUE(handed.has_value());
        EXPECT_EQ(*handed, *built.request) << "window:\n"
                                           << engine::describe(*handed) << "built:\n"
                                           << engine::describe(*built.request);
        const engine::RunResult r = engine::run(*built.request);
        ASSERT_TRUE(r.complete()) << r.reason;
        for (std::int32_t j = r.angles.firstComputed; j <= r.angles.lastComputed; j += 13) {
            ASSERT_EQ(f->IntensityPerp[j], r.angles.perp[j]) << " j=" << j;
            ASSERT_EQ(f->IntensityPara[j], r.angles.para[j]) << " j=" << j;
        }
        EXPECT_EQ(f->ShownSources.size(), 1u);
    }
}

// A file not drawn, cancelled or refused for its x range, leaves the choices as they were too,
// the size's unit with them (the reading starts in radii).
TEST_F(OverplotChoices, AFileNotDrawnLeavesTheUsersChoices)
{
    const QString saved = savedFile();
    const Choice mine{"Mie", "50", "0.6", "Both", true};
    struct Road {
        const char* name;
        const char* xmin;
        std::function<void()> command;
    };
    const Road roads[] = {
        {"cancelled", kXmin, [&] {
             script().expectOpenFile("");
             script().expectMessage("Open a file", "No file was selected", tk::Ok);
             mnuOverplot(*f).userClick();
         }},
        {"refused", "120", [&] {
             script().expectOpenFile(saved);
             script().expectMessage("Overplot from file", "Incompatible x-values", tk::Ok);
             mnuOverplot(*f).userClick();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        auto graphOfMine = [&] {
            restart();
            make(mine);
            txtXmin(*f).userType(road.xmin);
            cmdNewPlot(*f).userClick();
        };
        graphOfMine();
        const settings::Settings straight = settingsOf(*f);
        const auto shown = controlsShown();
        graphOfMine();
        road.command();
        EXPECT_TRUE(settingsOf(*f) == straight);
        expectSameControls(controlsShown(), shown);
        EXPECT_EQ(f->ShownSources.size(), 1u);
    }
}

} // namespace

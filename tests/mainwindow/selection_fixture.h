#pragma once
// A started main window for the tests of the graph-type and method selection and of the
// mouse and key commands, with the routines of other parts that the selection runs recorded
// by name (they do nothing else while recorded).
#include "arcolux_paths.h"
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "mainwindow/form1.h"
#include "mainwindow/selection.h"
#include "mainwindow/selection_services.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboType.h"

class SelectionTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
        window = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*window));
        window->show();
        record();
    }
    void TearDown() override
    {
        selection::resetServices();
        window.reset();
        UiTest::TearDown();
    }

    // Every routine of the table is replaced by a recorder of its name.
    void record()
    {
        selection::Services& s = selection::services();
        const std::pair<selection::Services::Routine*, const char*> entries[] = {
            {&s.cmdReplot_Click, "cmdReplot_Click"},
            {&s.TypeCalc, "TypeCalc"},
            {&s.DebyeLabel, "DebyeLabel"},
            {&s.RaysCheck, "RaysCheck"},
            {&s.mnuLarge_Click, "mnuLarge_Click"},
            {&s.mnuVLarge_Click, "mnuVLarge_Click"},
            {&s.PlotLineColour, "PlotLineColour"},
            {&s.mnuLogoPositionTL_Click, "mnuLogoPositionTL_Click"},
            {&s.txtLambda_change, "txtLambda_change"},
            {&s.waterByFormula, "waterByFormula"},
            {&s.mnuRI_Vacuum2_Click, "mnuRI_Vacuum2_Click"},
            {&s.mnuRI_Fixed1_Click, "mnuRI_Fixed1_Click"},
            {&s.mnuRI_Fixed2_Click, "mnuRI_Fixed2_Click"},
            {&s.mnuRadius_Click, "mnuRadius_Click"},
            {&s.mnuDiameter_Click, "mnuDiameter_Click"},
            {&s.mnuRadiusX_Click, "mnuRadiusX_Click"},
            {&s.cborays_Click, "cborays_Click"},
            {&s.mnuPlaneWave_Click, "mnuPlaneWave_Click"},
            {&s.mnuGaussian_Click, "mnuGaussian_Click"},
            {&s.mnuTopHat_Click, "mnuTopHat_Click"},
            {&s.NonSpherical, "NonSpherical"},
            {&s.CCF, "CCF"},
        };
        for (const auto& [routine, name] : entries) {
            const std::string n = name;
            *routine = [this, n](Form1&) { calls.push_back(n); };
        }
    }
    // Keeps our routine of one entry (for example TypeCalc) instead of a recorder.
    void keep(selection::Services::Routine selection::Services::*entry)
    {
        selection::Services fresh = selection::services();
        selection::resetServices();
        auto program = selection::services().*entry;
        selection::services() = fresh;
        selection::services().*entry = program;
    }

    bool called(const std::string& name) const
    {
        for (const auto& c : calls)
            if (c == name)
                return true;
        return false;
    }

    // Picks an entry of the graph-type list as the user would. An entry that is already
    // chosen runs nothing when picked again, so another one is picked first.
    void chooseGraph(const QString& text)
    {
        pick(cboGraph(*window), text, "Phase function", "Intensity v. radius");
    }
    void chooseMethod(const QString& text) { pick(cboType(*window), text, "Rayleigh", "Descartes"); }
    void pick(tk::ComboBox& list, const QString& text, const QString& other, const QString& another)
    {
        const int i = list.items().indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        if (list.listIndex() == i)
            list.userSelect(list.items().indexOf(text == other ? another : other));
        list.userSelect(i);
    }
    // The state after a calculation of the graph now chosen: nothing changed since.
    void calculated()
    {
        Form1& f = *window;
        f.PrevGraphType = f.GraphType;
        f.PrevGraphSubtype = f.GraphSubtype;
        f.InputsChanged = 0;
    }
    void typeKeys(std::initializer_list<int> qtKeys, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        for (int k : qtKeys)
            tk::KeyPreview::userKey(window.get(), k, m);
    }
    void openExpertMode() { typeKeys({Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T}); }

    std::unique_ptr<Form1> window;
    std::vector<std::string> calls;
};

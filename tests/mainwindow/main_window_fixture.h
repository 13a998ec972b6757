#pragma once
// A started main window on a 1024 x 768 screen, with the program's shipped files.
#include "arcolux_paths.h"
#include <memory>
#include <ostream>
#include <QString>

#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboType.h"

// The main window started on a screen of width x height pixels and shown; null when start-up
// fails.
inline std::unique_ptr<Form1> startedWindow(int width, int height)
{
    tk::setScreenSize(width, height);
    tk::setProgramFolder(ARCOLUX_DATA_DIR);
    auto f = std::make_unique<Form1>();
    if (!Form_Load(*f))
        return nullptr;
    f->show();
    return f;
}

class StartedWindow : public UiTest {
protected:
    void SetUp() override
    {
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        f.reset();
        UiTest::TearDown();
    }
    // Picks a graph type or a method from its list as the user does.
    void choose(const QString& graph) { pick(cboGraph(*f), graph); }
    void chooseMethod(const QString& method) { pick(cboType(*f), method); }
    void pick(tk::ComboBox& list, const QString& text)
    {
        const int i = list.items().indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        list.userSelect(i);
    }
    std::unique_ptr<Form1> f;
};

// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

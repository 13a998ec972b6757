#pragma once
// A started main window with a scratch folder of the test's own for the files the test writes
// and reads (result files, batch scripts and their records). The folder is made anew before the
// test and removed after it, and the current folder, which a file dialog may have moved into
// it, is set back to the temp folder first.
//
//   class MyFileTest : public WindowWithFolder {};            // the folder "results"
//   class MyBatchTest : public WindowWithFolder {
//   protected:
//       MyBatchTest() : WindowWithFolder("batch") {}
//   };
#include <QDir>
#include <QString>

#include <filesystem>
#include <string>
#include <utility>

#include "mainwindow/main_window_fixture.h"
#include "support/scratch.h"

class WindowWithFolder : public StartedWindow {
protected:
    explicit WindowWithFolder(std::string name = "results") : name_(std::move(name)) {}
    void SetUp() override
    {
        StartedWindow::SetUp();
        dir_ = scratchPath(name_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        QDir::setCurrent(QDir::tempPath());
        std::filesystem::remove_all(dir_);
        StartedWindow::TearDown();
    }
    // The file of that name in the folder.
    QString path(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }

    std::filesystem::path dir_;

private:
    std::string name_;
};

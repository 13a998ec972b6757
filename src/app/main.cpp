#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "app/batch_command.h"
#include "app/command_line.h"
#include "app/join_command.h"
#include "batch/run_batch.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "parallel/job_control.h"
#include "platform/core/interrupt_cleanup.h"
#include "platform/core/program_version.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's own line on a machine without a desktop session (no XDG_RUNTIME_DIR: the usual case on a
// cluster's node) tells a batch's user nothing; every other line of Qt's goes on as it was.
void withoutRuntimeFolderLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtHandler)
        qtHandler(type, context, text);
}

// The batch without a window runs as a program of its own beside this one, which loads no Qt
// library (and says which way the batch runs); where it is missing, here, still without a window.
int runWithoutWindow(char** argv, BatchCommand c)
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::string runner = (self.parent_path() / "arcolux-batch").string();
        argv[0] = const_cast<char*>(runner.c_str());
        execv(runner.c_str(), argv);
    }
    c.way = wayWithoutWindow();
    return batch::runBatchWithoutWindow(c, std::cout, std::cerr);
}

// A batch needs no screen: the scripts whose every run the engine computes run without a window
// at all; the others in a window never shown, on Qt's offscreen platform unless the user chose
// one, so that the program runs where there is no display at all.
int runBatch(int argc, char** argv, const CommandLine& c)
{
    if (c.threads > 0)
        setenv("ARCOLUX_THREADS", std::to_string(c.threads).c_str(), 1);
    BatchCommand command{c.batchFile, c.outputFolder, c.part, c.parts, c.force, c.quiet, c.dryRun, {}};
    const auto why = batch::windowReasonOfFile(c.batchFile);
    if (!why)
        return runWithoutWindow(argv, command);
    if (!why->empty())
        command.way = wayInTheWindow(*why);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutRuntimeFolderLine);
    QApplication app(argc, argv);
    return runBatchCommand(command, std::cout, std::cerr);
}

int run(int argc, char** argv)
{
    const CommandLine c = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), parallel::kMaxThreads);
    switch (c.action) {
    case CommandLine::Action::Help: std::cout << usageText(); return 0;
    case CommandLine::Action::Version: std::cout << kProgramVersionLine << '\n'; return 0;
    case CommandLine::Action::Wrong: std::cerr << wrongCommandLineText(c.error); return 2;
    case CommandLine::Action::Join: return joinPartFiles({c.joinOutput, c.files, c.joinScript, c.force}, std::cerr);
    case CommandLine::Action::Batch: return runBatch(argc, argv, c);
    case CommandLine::Action::Window: break;
    }
    QApplication app(argc, argv);
    Form1 form;
    if (!Form_Load(form))
        return 0;
    form.show();
    if (!c.files.empty())
        QTimer::singleShot(0, &form, [&form, &c] { openGivenFiles(form, c.files); });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // A scheduler's time limit or Ctrl+C leaves no temporary file of ours behind.
    removeFilesOnInterrupt();
    // Whatever fails unforeseen ends the program with a line that says so, not an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "arcolux: stopped by an unexpected failure: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "arcolux: stopped by an unexpected failure\n";
    }
    return 1;
}

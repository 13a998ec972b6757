#include <QApplication>
#include <QTimer>

#include <iostream>

#include "app/command_line.h"
#include "app/join_command.h"
#include "mainwindow/command_line_run.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "parallel/job_control.h"
#include "platform/core/program_version.h"

namespace {

// A batch needs no screen: without a platform chosen by the user, Qt's offscreen one, so that
// the program runs where there is no display at all.
int runBatch(int argc, char** argv, const CommandLine& c)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (c.threads > 0)
        qputenv("ARCOLUX_THREADS", QByteArray::number(c.threads));
    QApplication app(argc, argv);
    return runBatchCommand({c.batchFile, c.outputFolder, c.part, c.parts}, std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine c = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), parallel::kMaxThreads);
    switch (c.action) {
    case CommandLine::Action::Help: std::cout << usageText(); return 0;
    case CommandLine::Action::Version: std::cout << kProgramVersionLine << '\n'; return 0;
    case CommandLine::Action::Wrong: std::cerr << "arcolux: " << c.error << "\n\n" << usageText(); return 2;
    case CommandLine::Action::Join: return joinPartFiles(c.joinOutput, c.files, std::cerr);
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

#include "support/ui_test.h"
#include <QApplication>
#include <QDialog>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/remembered.h"

namespace {

// Between tests: no script left over, no hook, the real screen and folder, nothing remembered.
class ResetToolkit : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        tk::uiScript().clear();
        tk::useUnattendedUi({});  // a test that answered its boxes unattended leaves the next one scripted
        tk::setDoEventsHook({});
        tk::setScreenSize(0, 0);
        tk::setProgramFolder(QString());
        tk::setProgramFolderWritable(std::nullopt);
        tk::setUserConfigFolder(QString());
        tk::setRememberedFile(QString());
        tk::setHelpHandler({});
        tk::setMousePointer(tk::MousePointer::Default);
        tk::clearEndRequest();
    }
};

// Window code that runs a modal window itself (QDialog::exec, QMessageBox::warning, ...)
// instead of going through the scripted services would wait for a person: inside such a
// loop this watchdog fails the test and closes the window.
void watchForModalLoops()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ADD_FAILURE() << "A modal window ran its own event loop (\"" << modal->windowTitle().toStdString()
                      << "\", " << modal->metaObject()->className()
                      << "); show it through tk::MsgBox or tk::showModal";
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
    });
    timer->start();
}

} // namespace

void installScriptedUi()
{
    watchForModalLoops();
    // Nothing a test writes reaches the real user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
    // A test that ends the program only records it (tk::endRequested()).
    tk::setEndProgramAction([] {});
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetToolkit);
}

void UiTest::TearDown()
{
    const QStringList left = tk::uiScript().pending();
    EXPECT_TRUE(left.isEmpty()) << "Expected but never shown:\n  "
                                << left.join(QStringLiteral("\n  ")).toStdString();
    tk::uiScript().clear();
}

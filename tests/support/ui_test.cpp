#include "support/ui_test.h"
#include "platform/environment.h"
#include "platform/events.h"

namespace {

// Between tests: no script left over, no hook, the real screen and folder.
class ResetToolkit : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        tk::uiScript().clear();
        tk::setDoEventsHook({});
        tk::setScreenSize(0, 0);
        tk::setProgramFolder(QString());
        tk::setHelpHandler({});
        tk::setMousePointer(tk::MousePointer::Default);
        tk::clearEndRequest();
    }
};

} // namespace

void installScriptedUi()
{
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

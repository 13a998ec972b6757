/*
 * Message boxes, file dialogs and modal dialogs are answered here from a script instead of by a
 * person. A test first queues what it expects, then makes the call, which returns the queued
 * answer or runs the queued action while the dialog is up. A call that nothing was queued for
 * reports a nonfatal failure and still returns, so the tests can catch that failure and go on to
 * check the outcome.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <QDialog>
#include <QMessageBox>
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "support/ui_test.h"

class Messages : public UiTest {};

TEST_F(Messages, ScriptedBoxesAnswerInOrderAndKeepCarriageReturns)
{
    // The prompt holds two carriage returns (character 13); the comparison with the recorded
    // prompt below fails if they are changed or dropped on the way.
    const QString prompt = QString("First paragraph.") + QChar(13) + QChar(13) + "Second.";
    script().expectMessage("Calculation in progress!", tk::Yes);
    script().expectMessage("Input error", prompt, tk::Ok);

    EXPECT_EQ(tk::MsgBox("Do you want to stop the calculation?", tk::YesNo, "Calculation in progress!"),
              tk::Yes);
    EXPECT_EQ(tk::MsgBox(prompt, tk::OkOnly, "Input error"), tk::Ok);

    ASSERT_EQ(script().shown().size(), 2u);
    EXPECT_EQ(script().shown()[1].prompt, prompt);
    EXPECT_EQ(script().shown()[0].style, tk::YesNo);
}

TEST_F(Messages, BoxWithoutTitleCarriesTheProgramName)
{
    script().expectMessage("Arcolux", tk::Ok);
    tk::MsgBox("Hello");
}

TEST_F(Messages, UnexpectedBoxFailsTheTestAndGetsTheCautiousAnswer)
{
    // Starting from Ok shows that the fallback really is assigned: a YesNo box gives No, an
    // OkCancel box gives Cancel.
    tk::MsgBoxResult answer = tk::Ok;
    EXPECT_NONFATAL_FAILURE(answer = tk::MsgBox("Stop?", tk::YesNo, "Question"), "Unexpected message box");
    EXPECT_EQ(answer, tk::No);
    EXPECT_NONFATAL_FAILURE(answer = tk::MsgBox("Go on?", tk::OkCancel, "Question"), "Unexpected");
    EXPECT_EQ(answer, tk::Cancel);
}

TEST_F(Messages, BoxWithAnotherTitleThanExpectedFails)
{
    script().expectMessage("Input error", tk::Ok);
    EXPECT_NONFATAL_FAILURE(tk::MsgBox("x", tk::OkOnly, "Error"), "expected message box \"Input error\"");
    // Empties the script so that nothing of the mismatched expectation outlasts this check.
    script().clear();
}

TEST_F(Messages, ModalDialogRunsItsScriptedActionWhileShown)
{
    QDialog dlg;
    dlg.setObjectName("dlogTemp");
    tk::TextBox txtTemp(&dlg);
    tk::CommandButton OKButton(&dlg, "OK");
    OKButton.onClick = [&] { dlg.hide(); };

    bool shownDuringAction = false;
    // The action is only stored here and runs inside showModal, so what it captures by reference
    // must live until then. Its click on OK hides the dialog, which ends the modal run.
    script().expectDialog("dlogTemp", [&](QWidget& d) {
        shownDuringAction = d.isVisible();
        txtTemp.userType("25");
        OKButton.userClick();
    });
    tk::showModal(dlg);
    EXPECT_TRUE(shownDuringAction);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(txtTemp.text(), "25");
}

TEST_F(Messages, UnexpectedDialogFailsAndIsClosed)
{
    QDialog dlg;
    dlg.setObjectName("dlogOther");
    EXPECT_NONFATAL_FAILURE(tk::showModal(dlg), "Unexpected dialog dlogOther");
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Messages, FileDialogsReturnTheScriptedPathOrCancel)
{
    script().expectOpenFile("/tmp/a.mie");
    script().expectSaveFile("");
    EXPECT_EQ(tk::OpenFileDialog(nullptr, "Open", "Results (*.mie)"), "/tmp/a.mie");
    EXPECT_EQ(tk::SaveFileDialog(nullptr, "Save", "Results (*.mie)"), "");
    // The single open-file entry was used up by the first call, so this one finds nothing queued.
    EXPECT_NONFATAL_FAILURE(tk::OpenFileDialog(nullptr, "Open", "*.mie"), "Unexpected open-file dialog");
}

namespace {

// A dialog as our code writes one: its controls and handlers are members.
class dlogSample : public tk::Dialog {
public:
    // The base class is constructed before the members, so client() can already be called in their
    // initializers.
    tk::TextBox txtValue{client()};
    tk::CommandButton OKButton{client(), "OK"};
    dlogSample() : tk::Dialog("dlogSample")
    {
        OKButton.onClick = [this] { OKButton_Click(); };
    }
    void OKButton_Click() { hide(); }
};

} // namespace

TEST_F(Messages, DialogKeepsItsValuesWhenHidden)
{
    dlogSample dlog;
    script().expectDialog("dlogSample", [&](QWidget&) {
        dlog.txtValue.userType("3");
        dlog.OKButton.userClick();
    });
    dlog.showModal();
    EXPECT_FALSE(dlog.isVisible());
    EXPECT_EQ(dlog.txtValue.text(), "3");
}

TEST_F(Messages, EnterAndEscapePressTheDialogsDefaultAndCancelButtons)
{
    dlogSample dlg;
    tk::CommandButton CancelButton(dlg.client(), "Cancel");
    int oks = 0, cancels = 0;
    // This replaces the handler set in the constructor, so it has to hide the dialog itself as
    // well as count.
    dlg.OKButton.onClick = [&] { ++oks; dlg.hide(); };
    CancelButton.onClick = [&] { ++cancels; dlg.hide(); };
    dlg.OKButton.setDefault(true);
    CancelButton.setCancel(true);
    // Both entries carry the same name and are taken in order: the first showing gets Escape, the
    // second Return.
    script().expectDialog("dlogSample", [&](QWidget& d) { tk::KeyPreview::userKey(&d, Qt::Key_Escape); });
    script().expectDialog("dlogSample", [&](QWidget& d) { tk::KeyPreview::userKey(&d, Qt::Key_Return); });
    dlg.showModal();
    dlg.showModal();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 1);
}

TEST_F(Messages, AModalLoopRunDirectlyFailsTheTestInsteadOfWaiting)
{
    EXPECT_NONFATAL_FAILURE(QMessageBox::information(nullptr, "Direct", "Not through the service"),
                            "A modal window ran its own event loop");
}

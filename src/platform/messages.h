#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>

class QWidget;

namespace tk {

// ---- Message boxes. A prompt keeps its carriage returns (character 13) as the window code
// wrote them; they are shown as line breaks.
enum MsgBoxStyle : int {
    OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    IconCritical = 16, IconQuestion = 32, IconExclamation = 48, IconInformation = 64,
    DefaultButton2 = 256, DefaultButton3 = 512,
};
enum MsgBoxResult : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The title shown when a box names none.
inline const QString kProgramTitle = QStringLiteral("Arcolux");

MsgBoxResult MsgBox(const QString& prompt, int style = OkOnly, const QString& title = QString());

// ---- Modal dialogs: the caller waits until the dialog is hidden.
void showModal(QWidget& dialog);

// ---- Common file dialogs. An empty text means the user cancelled. The save dialog does not
// ask about replacing an existing file: its caller asks, once it has settled the final name.
QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filter,
                       const QString& folder = QString());
QString SaveFileDialog(QWidget* owner, const QString& title, const QString& filter,
                       const QString& folder = QString(), const QString& fileName = QString());

// ---- Scripted user: in tests every box, modal dialog and file dialog is answered from a
// queue of expectations, in order. Anything not expected is reported through the failure
// function and answered without waiting (Cancel, No or OK for a box, cancel for a file
// dialog, closed for a dialog).
struct ShownMessage {
    QString prompt;
    QString title;
    int style = OkOnly;
};

class UiScript {
public:
    // A box with this title (and, when given, this prompt) is answered with `answer`.
    void expectMessage(const QString& title, MsgBoxResult answer = Ok);
    void expectMessage(const QString& title, const QString& prompt, MsgBoxResult answer);
    // The same, running `whileShown` while the box is up, before the user answers.
    void expectMessage(const QString& title, MsgBoxResult answer, std::function<void()> whileShown);
    // The modal dialog with this object name runs `action` while it is shown; the action
    // plays the user (sets controls, clicks OK), which must hide the dialog.
    void expectDialog(const QString& name, std::function<void(QWidget& dialog)> action);
    // The next file dialog of this kind returns `path` (empty: the user cancels).
    void expectOpenFile(const QString& path);
    void expectSaveFile(const QString& path);
    // The next print preview prints to a PDF file at `path` (empty: the user closes it without
    // printing).
    void expectPrint(const QString& path);

    // Expectations not yet met, one line each.
    QStringList pending() const;
    // Every message box shown since the last clear, in order.
    const std::vector<ShownMessage>& shown() const { return shown_; }
    // The folder each file dialog since the last clear was asked to start in, in order (empty:
    // the current folder).
    const QStringList& fileDialogFolders() const { return folders_; }
    void clear();

    // Used by the services above.
    struct Expectation {
        enum Kind { Message, Dialog, OpenFile, SaveFile, Print } kind;
        QString title;                   // box title or dialog name
        std::optional<QString> prompt;
        MsgBoxResult answer = Ok;
        std::function<void(QWidget&)> action;
        QString path;
        std::function<void()> whileShown;  // a message box's, before its answer
        QString describe() const;
    };
    std::optional<Expectation> take(Expectation::Kind kind, const QString& title,
                                    const QString& prompt, const QString& what);
    void recordShown(ShownMessage m) { shown_.push_back(std::move(m)); }
    void recordFileDialogFolder(const QString& folder) { folders_.push_back(folder); }

private:
    std::deque<Expectation> queue_;
    std::vector<ShownMessage> shown_;
    QStringList folders_;
};

// ---- No one at the screen (a batch run from the command line): every box is handed to `tell`
// as its title and the lines of its prompt (empty ones left out), and answered as a user who
// wants nothing to happen would answer it; a modal dialog is closed and a file dialog
// cancelled at once. Nothing is remembered between sessions meanwhile (remembered.h).
void useUnattendedUi(std::function<void(const QString& title, const QStringList& lines)> tell);
bool unattendedUi();

// Switches every box and dialog to the script; `failure` reports what was not expected.
void useScriptedUi(std::function<void(const std::string&)> failure);
bool scriptedUi();
UiScript& uiScript();

} // namespace tk

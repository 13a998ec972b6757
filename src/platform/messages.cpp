/*
 * Decides who answers each message box, modal dialog and file dialog: an unattended run, a script
 * of expectations or the person at the screen. Unattended mode is tested first and wins over the
 * script; with neither set, real Qt windows appear. The mode and the script are shared by the
 * whole program. Scripted answers come from the front of a single queue, so boxes and dialogs must
 * turn up in the order in which they were expected.
 */
#include "platform/messages.h"
#include "platform/events.h"
#include <QApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace tk {

namespace {

// Goes from false to true once and is not reset here.
bool scripted = false;
std::function<void(const std::string&)> reportFailure;
// Doubles as the mode flag: an empty function means that unattended mode is off.
std::function<void(const QString&, const QStringList&)> unattended;

UiScript& script()
{
    // Built on first use, so it does not depend on the order in which other static objects are set
    // up.
    static UiScript s;
    return s;
}

void fail(const QString& text)
{
    if (reportFailure)
        reportFailure(text.toStdString());
}

QString shownText(const QString& logical)
{
    QString t = logical;
    // Pairs go first: "a\r\nb" becomes one line break, where replacing single returns first would
    // leave two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

// The answer a user who does not want anything to happen would give.
MsgBoxResult cautiousAnswer(int style)
{
    // The low four bits hold the button set. YesNo + IconQuestion + DefaultButton2 is 4 + 32 + 256
    // = 292, and 292 & 0x0F is 4, so the answer is No.
    switch (style & 0x0F) {
    case OkCancel: case YesNoCancel: case RetryCancel: return Cancel;
    case YesNo: return No;
    case AbortRetryIgnore: return Abort;
    default: return Ok;
    }
}

MsgBoxResult realMessageBox(const QString& prompt, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(shownText(prompt));
    // The icon is a number, not a set of flags: IconExclamation, 48, has the bits of both 16 and
    // 32, so the masked value is compared as a whole.
    switch (style & 0x70) {
    case IconCritical: box.setIcon(QMessageBox::Critical); break;
    case IconQuestion: box.setIcon(QMessageBox::Question); break;
    case IconExclamation: box.setIcon(QMessageBox::Warning); break;
    case IconInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // The order of the entries matters: DefaultButton2 and DefaultButton3 count along this list,
    // wherever the platform places the buttons on the screen.
    struct Button { QMessageBox::StandardButton qt; MsgBoxResult answer; };
    std::vector<Button> buttons;
    switch (style & 0x0F) {
    case OkCancel: buttons = {{QMessageBox::Ok, Ok}, {QMessageBox::Cancel, Cancel}}; break;
    case AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
        break;
    case YesNoCancel:
        buttons = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
        break;
    case YesNo: buttons = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
    case RetryCancel: buttons = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, Ok}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // 256 gives index 1 and 512 gives index 2. A third default on a Yes/No box is past its two
    // buttons and falls back to the first.
    std::size_t def = (style & DefaultButton3) ? 2 : (style & DefaultButton2) ? 1 : 0;
    if (def >= buttons.size())
        def = 0;
    box.setDefaultButton(buttons[def].qt);
    // The user answers with the ordinary pointer, also while a calculation shows the hourglass.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    // Qt stacks override cursors, so the arrow lies on top of the busy one and the restore below
    // brings that one back.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int clicked = box.exec();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    for (const auto& b : buttons)
        if (b.qt == clicked)
            return b.answer;
    return cautiousAnswer(style);   // closed by the window's close button
}

// Waits in a nested event loop until a window that is not a QDialog is hidden.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            loop_.quit();
        // The event is only observed; false lets the dialog handle it as well.
        return false;
    }
private:
    QEventLoop& loop_;
};

} // namespace

// ---- UiScript

void UiScript::expectMessage(const QString& title, MsgBoxResult answer)
{
    // The braces follow the field order of Expectation: kind, title, prompt, answer, action, path,
    // whileShown. A prompt of nullopt matches whatever the box says, while an empty text would
    // match only an empty prompt.
    queue_.push_back({Expectation::Message, title, std::nullopt, answer, {}, {}, {}});
}

void UiScript::expectMessage(const QString& title, const QString& prompt, MsgBoxResult answer)
{
    queue_.push_back({Expectation::Message, title, prompt, answer, {}, {}, {}});
}

void UiScript::expectMessage(const QString& title, MsgBoxResult answer, std::function<void()> whileShown)
{
    queue_.push_back({Expectation::Message, title, std::nullopt, answer, {}, {}, std::move(whileShown)});
}

void UiScript::expectDialog(const QString& name, std::function<void(QWidget&)> action)
{
    queue_.push_back({Expectation::Dialog, name, std::nullopt, Ok, std::move(action), {}, {}});
}

void UiScript::expectOpenFile(const QString& path)
{
    queue_.push_back({Expectation::OpenFile, {}, std::nullopt, Ok, {}, path, {}});
}

void UiScript::expectSaveFile(const QString& path)
{
    queue_.push_back({Expectation::SaveFile, {}, std::nullopt, Ok, {}, path, {}});
}

void UiScript::expectPrint(const QString& path)
{
    queue_.push_back({Expectation::Print, {}, std::nullopt, Ok, {}, path, {}});
}

QString UiScript::Expectation::describe() const
{
    switch (kind) {
    case Message:
        return QStringLiteral("message box \"%1\"%2").arg(title,
            prompt ? QStringLiteral(" with prompt \"%1\"").arg(*prompt) : QString());
    case Dialog: return QStringLiteral("dialog %1").arg(title);
    case OpenFile: return QStringLiteral("open-file dialog -> \"%1\"").arg(path);
    case SaveFile: return QStringLiteral("save-file dialog -> \"%1\"").arg(path);
    case Print: return QStringLiteral("print preview -> \"%1\"").arg(path);
    }
    return {};
}

QStringList UiScript::pending() const
{
    QStringList out;
    for (const auto& e : queue_)
        out << e.describe();
    return out;
}

void UiScript::clear()
{
    // Expectations not yet met are dropped without a report, so pending() has to be read before
    // this.
    queue_.clear();
    shown_.clear();
    folders_.clear();
}

std::optional<UiScript::Expectation> UiScript::take(Expectation::Kind kind, const QString& title,
                                                     const QString& prompt, const QString& what)
{
    // Both failures leave the queue as it was. An expectation that did not match stays at the
    // front and is compared with the next box or dialog too.
    if (queue_.empty()) {
        fail(QStringLiteral("Unexpected %1 (nothing was expected)").arg(what));
        return std::nullopt;
    }
    const Expectation& next = queue_.front();
    // Titles are compared for boxes and dialogs only; file dialogs and print previews are matched
    // by kind alone.
    const bool match = next.kind == kind
        && (kind == Expectation::OpenFile || kind == Expectation::SaveFile || kind == Expectation::Print
            || next.title == title)
        && (!next.prompt || *next.prompt == prompt);
    if (!match) {
        fail(QStringLiteral("Unexpected %1; expected %2").arg(what, next.describe()));
        return std::nullopt;
    }
    // Copied because the pop destroys what `next` refers to. The entry is gone before the caller
    // runs its action, so a box opened from inside that action meets the expectation after it.
    Expectation e = next;
    queue_.pop_front();
    return e;
}

void useScriptedUi(std::function<void(const std::string&)> failure)
{
    scripted = true;
    reportFailure = std::move(failure);
}

bool scriptedUi() { return scripted; }

void useUnattendedUi(std::function<void(const QString& title, const QStringList& lines)> tell)
{
    unattended = std::move(tell);
}

bool unattendedUi() { return static_cast<bool>(unattended); }

UiScript& uiScript() { return script(); }

// ---- Services

MsgBoxResult MsgBox(const QString& prompt, int style, const QString& title)
{
    // The window behind the box shows what its loop left to draw.
    beforeEvents();
    // The default is filled in before matching, so a script expecting an untitled box has to name
    // kProgramTitle.
    const QString t = title.isEmpty() ? kProgramTitle : title;
    if (unattended) {
        // A prompt of "A\r\n\r\nB" is handed over as the two lines A and B.
        unattended(t, shownText(prompt).split(QChar('\n'), Qt::SkipEmptyParts));
        return cautiousAnswer(style);
    }
    if (!scripted)
        return realMessageBox(prompt, style, t);
    // Recorded before matching, so shown() also lists boxes nobody expected, with their carriage
    // returns intact.
    script().recordShown({prompt, t, style});
    QString shownPrompt = prompt;
    // Makes the returns visible in the failure text; matching uses the untouched prompt.
    shownPrompt.replace(QChar('\r'), QStringLiteral("<CR>"));
    auto e = script().take(UiScript::Expectation::Message, t, prompt,
                           QStringLiteral("message box \"%1\": \"%2\"").arg(t, shownPrompt));
    if (e && e->whileShown)
        e->whileShown();
    return e ? e->answer : cautiousAnswer(style);
}

void showModal(QWidget& dialog)
{
    // The dialog is not shown here, so its action code gets no user input and the caller goes on
    // at once.
    if (unattended) {
        dialog.hide();
        return;
    }
    if (!scripted) {
        // A QDialog brings its own waiting loop; other windows are waited for with the loop and
        // filter below.
        if (auto* d = qobject_cast<QDialog*>(&dialog)) {
            d->exec();
            return;
        }
        QEventLoop loop;
        HideWatcher watcher(loop);
        dialog.installEventFilter(&watcher);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        // A window that hid itself while being shown has already sent its Hide event. A quit()
        // before exec() has no effect, so entering the loop then would wait without end.
        if (dialog.isVisible())
            loop.exec();
        dialog.removeEventFilter(&watcher);
        return;
    }
    const QString name = dialog.objectName();
    // The action may delete the dialog; the guard then turns null and the check below skips it.
    QPointer<QWidget> guard(&dialog);
    // Shown before its expectation is taken, so a box opened while the dialog appears must stand
    // ahead of the dialog in the queue.
    dialog.show();
    auto e = script().take(UiScript::Expectation::Dialog, name, {},
                           QStringLiteral("dialog %1").arg(name));
    if (e && e->action)
        e->action(dialog);
    // An unexpected dialog was already reported by take(), so it is closed without a second
    // failure.
    if (guard && guard->isVisible()) {
        if (e)
            fail(QStringLiteral("Dialog %1 was still shown after its scripted action").arg(name));
        guard->hide();
    }
}

QString OpenFileDialog(QWidget* owner, const QString& title, const QString& filter,
                       const QString& folder)
{
    if (unattended)
        return {};
    if (!scripted)
        return QFileDialog::getOpenFileName(owner, title, folder, filter);
    // The folder is noted even when the dialog turns out to be unexpected, which then counts as
    // cancelled.
    script().recordFileDialogFolder(folder);
    auto e = script().take(UiScript::Expectation::OpenFile, {}, {},
                           QStringLiteral("open-file dialog \"%1\"").arg(title));
    return e ? e->path : QString();
}

QString SaveFileDialog(QWidget* owner, const QString& title, const QString& filter,
                       const QString& folder, const QString& fileName)
{
    if (unattended)
        return {};
    if (!scripted) {
        // The folder "/data" and the name "a.txt" give "/data/a.txt", from which Qt takes both the
        // starting folder and the proposed name.
        QString start = folder;
        if (!fileName.isEmpty())
            start = folder.isEmpty() ? fileName : folder + QLatin1Char('/') + fileName;
        return QFileDialog::getSaveFileName(owner, title, start, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    // Only the folder is recorded; the proposed file name leaves no trace in the script.
    script().recordFileDialogFolder(folder);
    auto e = script().take(UiScript::Expectation::SaveFile, {}, {},
                           QStringLiteral("save-file dialog \"%1\"").arg(title));
    return e ? e->path : QString();
}

} // namespace tk

#include "platform/keys.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tk {

int keyCodeOf(int k)
{
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Space: return 32;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

namespace {

// The enabled, visible menu item of `window` whose shortcut is this key, or null. (Controls
// have actions of their own, a text box's Cut for one: only menu items count.)
QAction* shortcutAction(QWidget* window, const QKeyEvent& key)
{
    if (!window || key.key() == 0 || key.key() == Qt::Key_unknown)
        return nullptr;
    const QKeySequence pressed(key.keyCombination());
    for (QAction* a : window->findChildren<QAction*>()) {
        if (!a->property(kMenuItemProperty).toBool() || !a->isEnabled() || !a->isVisible())
            continue;
        for (const QKeySequence& s : a->shortcuts())
            if (s == pressed)
                return a;
    }
    return nullptr;
}

} // namespace

KeyPreview::KeyPreview(QWidget* window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    // A control that claims a key for itself (a text box its Ctrl+X, C, V and A) keeps it: the
    // menu's shortcuts are for the keys no control claims.
    if (event->type() != QEvent::KeyPress || !window_)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_)
        return false;
    // Key events are offered to every widget on their way up: take each once, at the
    // widget that receives it first.
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* focus = QApplication::focusWidget();
    QWidget* first = focus && focus->window() == window_ ? focus : window_.data();
    if (w != first)
        return false;
    int shift = 0;
    if (key->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (key->modifiers() & Qt::ControlModifier) shift |= 2;
    if (key->modifiers() & Qt::AltModifier) shift |= 4;
    if (onKeyDown) {
        QPointer<QWidget> guard(window_);
        onKeyDown(keyCodeOf(key->key()), shift);
        if (!guard)
            return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && shift == 0) {
        // Enter completes a number typed into a box that waits for it, and does no more.
        if (ComboBox::finishTyping(focus))
            return true;
        if (CommandButton* b = defaultButtonOf(window_)) {
            b->userClick();
            return true;
        }
    }
    return false;
}

void KeyPreview::userKey(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers)
{
    press(window, qtKey, modifiers, QString());
}

void KeyPreview::userType(QWidget* window, const QString& text)
{
    // Printable ASCII characters have the key code of their upper-case form.
    for (const QChar c : text)
        press(window, c.toUpper().unicode(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

void KeyPreview::press(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    // As the window system does: the focused control may claim the key first; otherwise a
    // menu shortcut takes it.
    QKeyEvent override(QEvent::ShortcutOverride, qtKey, modifiers, text);
    override.ignore();
    QApplication::sendEvent(target, &override);
    if (!override.isAccepted()) {
        if (QAction* a = shortcutAction(window, override)) {
            a->trigger();
            return;
        }
    }
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &release);
}

} // namespace tk

#pragma once
#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tk {

// Key codes as the window code knows them: letters and digits are their upper-case
// characters, F1 to F12 are 112 to 123, Enter 13, Escape 27, Shift 16, Ctrl 17, Alt 18, Caps Lock 20,
// the arrows 37 to 40. 0 for a key without a code.
int keyCodeOf(int qtKey);

// Gives a window every key press first, whichever of its controls has the focus, and lets
// the Enter key press the window's default button. A menu item's shortcut key works in every
// control that does not claim the key itself: in a text box Ctrl+X cuts, as in every text box.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(QWidget* window);

    // keyCode as above; shift: 1 Shift, 2 Ctrl, 4 Alt.
    std::function<void(int keyCode, int shift)> onKeyDown;

    // The window receives a key press as the user would type it (tests use it): a menu
    // shortcut clicks its item, any other key goes to the control that has the focus.
    static void userKey(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types `text` character by character as userKey does each key, the character reaching
    // whichever control has the focus when its key is pressed.
    static void userType(QWidget* window, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void press(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    QPointer<QWidget> window_;
};

} // namespace tk

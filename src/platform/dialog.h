#pragma once
#include <functional>
#include <vector>
#include <QDialog>
#include <QPointer>
#include <QString>
#include "platform/canvas.h"

namespace tk {

// A dialog or secondary window of ours. Its object name is its class name in our code
// (the scripted user finds it by that name); its client area is a drawing surface on which
// its controls stand. Closing it hides it: it keeps its controls' values for the next
// showing and for the code that reads them after it closed.
class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(const QString& name, QWidget* owner = nullptr);

    Canvas& surface() { return *surface_; }
    QWidget* client() { return surface_; }

    // Shows the dialog and returns when it is hidden again.
    void showModal();
    // Shows it and returns at once.
    void showModeless();

    // Size of the whole dialog in twips.
    void setSize(double width, double height);

    std::function<void(int keyCode, int shift)> onKeyDown;

    // Runs each time the dialog opens (not when it is shown again after being minimised): a
    // dialog whose Cancel gives back what it showed notes its settings value here
    // (tk::Bound::keep) and gives it back in its Cancel (tk::Bound::giveBack).
    std::function<void()> onOpen;
    // The close box presses the dialog's Cancel button (a dialog whose Cancel gives back).
    void closeBoxCancels() { closeBoxCancels_ = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Canvas* surface_;
    bool closeBoxCancels_ = false;
};

} // namespace tk

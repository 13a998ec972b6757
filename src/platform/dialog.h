#pragma once
#include <functional>
#include <QDialog>
#include "platform/canvas.h"

namespace tk {

// A dialog or secondary window of the program. Its object name is its name in the program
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Canvas* surface_;
};

} // namespace tk

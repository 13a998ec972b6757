#pragma once
#include <functional>
#include <vector>
#include <QDialog>
#include <QPointer>
#include <QString>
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

    // A dialog whose Cancel gives back what it showed: each time it opens it notes the values
    // of its controls (texts, list choices, ticks, selected options), and giveBackValues()
    // writes them back, each control's handler running where its value had changed, as the
    // user's own edit would. Its close box then presses its Cancel button.
    void keepValuesWhenOpened() { keepsValues_ = true; }
    void giveBackValues();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct NotedValue {
        QPointer<QWidget> widget;  // the control's widget, to know it is still there
        QString text;
        int index = -1;
        int value = 0;
    };
    Canvas* surface_;
    bool keepsValues_ = false;
    std::vector<NotedValue> noted_;
};

} // namespace tk

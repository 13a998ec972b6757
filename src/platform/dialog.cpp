#include "platform/dialog.h"
#include "platform/controls.h"
#include "platform/environment.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tk {

Dialog::Dialog(const QString& name, QWidget* owner) : QDialog(owner), surface_(new Canvas(this))
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_);
}

void Dialog::showModal() { tk::showModal(*this); }

void Dialog::showModeless()
{
    setModal(false);
    show();
    raise();
}

void Dialog::setSize(double width, double height) { setWindowSize(*this, width, height); }

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown) {
        int shift = 0;
        if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (event->modifiers() & Qt::ControlModifier) shift |= 2;
        if (event->modifiers() & Qt::AltModifier) shift |= 4;
        onKeyDown(keyCodeOf(event->key()), shift);
    }
    // Enter and Escape press the dialog's default and cancel buttons, so that their own
    // handlers run (the dialog is never just rejected). A dialog without a cancel button is
    // left by its default button, with the checks of its handler; one without buttons closes.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || event->key() == Qt::Key_Escape) {
        CommandButton* b = enter ? defaultButtonOf(this) : cancelButtonOf(this);
        if (!enter && !b)
            b = defaultButtonOf(this);
        if (b)
            b->userClick();
        else if (!enter)
            hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Dialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown again after being minimised is no new opening.
    if (onOpen && !event->spontaneous())
        onOpen();
}

void Dialog::closeEvent(QCloseEvent* event)
{
    CommandButton* cancel = closeBoxCancels_ && isVisible() ? cancelButtonOf(this) : nullptr;
    if (!cancel)
        return QDialog::closeEvent(event);
    cancel->userClick();
    event->setAccepted(!isVisible());
}

} // namespace tk

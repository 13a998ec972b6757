/*
 * Sends a press and a release straight to one widget; sendEvent is synchronous, so both have been
 * handled when userClickAt returns.
 */
#include "platform/user_click.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tk {

void userClickAt(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return;
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The button causes the release but is no longer held, hence NoButton as the held state.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace tk

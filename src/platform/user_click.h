#pragma once
// A mouse click as the window system delivers one: the widget under the pointer takes the focus
// when its focus policy lets a click give it (the control that had it loses it, and a typed
// number waiting there is finished), then the press and the release reach the widget. Tests
// click drawings and pictures with it.

#include <QPoint>
#include <Qt>

class QWidget;

namespace tk {

// `at` in the widget's pixels.
void userClickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

} // namespace tk

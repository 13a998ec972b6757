#pragma once
// Judges how a window shows its controls, in the fonts they are drawn with:
// - every visible control lies inside its container (the client area, a frame, a picture box);
// - every caption, label and list entry fits its control: a button's caption its face, a
//   check or option box's caption the room beside its mark, a frame's caption its top edge,
//   a label's caption (wrapped where the label wraps) the label, every entry of a list, and
//   the text an editable list holds, the box's text field;
// - (overlappingControls) no visible control lies over another one of the same container: a
//   label counts by the room its caption takes, every other control by its whole face;
// - (coveredDrawing) nothing drawn on a window's surface lies hidden under one of its opaque
//   controls: the surface under a button, box or list is of one colour.
// Each problem is one readable line naming the control by its caption or text.
#include <QString>
#include <QStringList>

class QWidget;
namespace tk {
class Canvas;
class Control;
}

// The caption a label, frame or button shows; empty for other controls.
QString captionOf(tk::Control* c);

QStringList layoutProblems(QWidget* window);
QStringList overlappingControls(QWidget* window);
QStringList coveredDrawing(QWidget* window, const tk::Canvas& surface);
// The same for one control of any kind (a frame too): the surface under it is of one colour.
QStringList drawingUnder(QWidget* control, const tk::Canvas& surface);

// Escape and Enter in a dialog: Escape, from any control, presses the cancel button (the
// default button of a dialog that has no cancel button; a dialog without buttons closes);
// Enter, from any control that is not a button, presses the default button. The buttons'
// handlers are replaced by recorders while the keys are tried; the dialog is hidden after.
QStringList dialogKeyProblems(QWidget* dialog);

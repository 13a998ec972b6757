/*
 * Examines a window's controls as the current style and fonts lay them out, and returns each
 * problem as a line of text, so an empty list means nothing was found. Most checks start from
 * visibleControls and name the offender through nameOf. Geometry, captions and covered drawing are
 * only measured, while dialogKeyProblems shows the dialog, sends it real key events and puts its
 * button handlers back at the end.
 */
#include "support/layout_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include <functional>
#include <map>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "support/picture_checks.h"

namespace {

// Gives class, text, position and size, so that a control without a caption can still be found
// from the message.
QString nameOf(QWidget* w)
{
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
        text = l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        text = g->title();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        text = c->currentText();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        text = e->text();
    // A caption of several lines is joined into one, which keeps each problem on a single line.
    text.replace('\n', ' ');
    return QString("%1 \"%2\" at (%3, %4) sized %5 x %6 px")
        .arg(w->metaObject()->className(), text)
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// The controls of a window that are on screen when the window is.
QList<QWidget*> visibleControls(QWidget* window)
{
    QList<QWidget*> out;
    // isVisibleTo asks whether the control would show if the window did, so the window itself may
    // still be hidden. Children that are windows of their own are left out, and so are Qt's inner
    // widgets that no tk control stands for.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (tk::controlOf(w) && w->isVisibleTo(window) && w->window() == window)
            out.push_back(w);
    return out;
}

// The room for a text is asked of the style, not taken from the widget's size, because borders,
// check marks and arrows use part of it. Kinds of control without a branch here are not judged.
void judgeText(QWidget* w, QStringList& problems)
{
    const QFontMetrics fm(w->font());
    auto tooWide = [&](const QString& text, int room, const char* what) {
        // A text exactly as wide as its room passes: 80 px in 80 is fine, 81 is reported.
        const int need = fm.horizontalAdvance(text);
        if (need > room)
            problems << QString("%1: %2 \"%3\" needs %4 px, has %5").arg(nameOf(w), what, text).arg(need).arg(room);
    };
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return;
        // initFrom copies the general state of the widget but not its caption, which is therefore
        // set by hand.
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QRect face = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        tooWide(b->text(), face.width(), "caption");
        if (fm.height() > face.height())
            problems << QString("%1: caption %2 px high, face %3 px").arg(nameOf(w)).arg(fm.height()).arg(face.height());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty())
            return;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        // The two kinds keep their text in different style elements, and each leaves out the space
        // of its own mark.
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        const QRect room =
            b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        tooWide(b->text(), room.width(), "caption");
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString text = l->text();
        if (text.isEmpty() || !l->pixmap().isNull())
            return;
        const QRect room = l->contentsRect();
        const int flags = l->wordWrap() ? Qt::TextWordWrap : 0;
        // The very tall rectangle lets a wrapped caption take as many lines as it needs, so its
        // true height comes back. In a label 80 x 15 px, a caption that wraps into two lines of 15
        // px needs 30 and is reported. The width can still exceed the room when a single word is
        // too long to break.
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags | Qt::AlignLeft | Qt::AlignTop, text);
        if (need.width() > room.width() || need.height() > room.height())
            problems << QString("%1: caption \"%2\" needs %3 x %4 px")
                            .arg(nameOf(w), text)
                            .arg(need.width())
                            .arg(need.height());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The style places the title, including its indent, so its right end is compared with the
        // frame rather than its length alone.
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        if (label.right() > g->rect().right())
            problems << QString("%1: caption runs past the frame's edge").arg(nameOf(w));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.frame = c->hasFrame();
        // The edit field leaves out the arrow button, so a text that would run under the arrow
        // counts as too wide.
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        // An editable list shows its text in a line with a margin of its own.
        const int room = field.width() - (c->isEditable() ? 4 : 0);
        // Every entry is measured, not just the chosen one, since any of them may be selected
        // later.
        for (int i = 0; i < c->count(); ++i)
            tooWide(c->itemText(i), room, "entry");
        // A number list shows the number it holds whole (a cut "-0.3" reads "0.3").
        if (c->isEditable())
            tooWide(c->currentText(), room, "text");
    }
}

// The part of its container a control shows something in: a label its caption as aligned (an
// empty label nothing), every other control its whole face.
QRect occupied(QWidget* w)
{
    auto* l = qobject_cast<QLabel*>(w);
    if (!l)
        return w->geometry();
    if (!l->pixmap().isNull())
        return w->geometry();
    // A null rectangle intersects nothing, so an empty label never counts as overlapping.
    if (l->text().isEmpty())
        return {};
    const QRect room = l->contentsRect();
    const int flags = (l->wordWrap() ? Qt::TextWordWrap : 0) | int(l->alignment());
    // The text is clipped to the label, because what runs past its edge is not painted; judgeText
    // reports that case.
    const QRect text = QFontMetrics(l->font()).boundingRect(room, flags, l->text()).intersected(room);
    // The move by pos() turns label coordinates into those of the container, which geometry() also
    // uses, so both kinds of result can be compared.
    return text.translated(w->pos());
}

} // namespace

QStringList overlappingControls(QWidget* window)
{
    QStringList problems;
    const QList<QWidget*> controls = visibleControls(window);
    // Starting j after i takes each pair once and never compares a control with itself.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            // Positions are relative to the parent, so only controls in the same container can be
            // compared.
            if (a->parentWidget() != b->parentWidget())
                continue;
            // Neighbours may share a border line.
            const QRect common = occupied(a).intersected(occupied(b));
            // An overlap must exceed 1 px in both directions: a shared strip of 1 x 20 px passes,
            // one of 2 x 2 px is reported.
            if (common.width() > 1 && common.height() > 1)
                problems << QString("%1 and %2 overlap").arg(nameOf(a), nameOf(b));
        }
    return problems;
}

QStringList layoutProblems(QWidget* window)
{
    QStringList problems;
    for (QWidget* w : visibleControls(window)) {
        const QWidget* parent = w->parentWidget();
        // A control must lie wholly inside its direct parent; one that sticks out by a single
        // pixel is reported.
        if (parent && !parent->rect().contains(w->geometry()))
            problems << QString("%1: outside its container (%2 x %3 px)")
                            .arg(nameOf(w))
                            .arg(parent->width())
                            .arg(parent->height());
        judgeText(w, problems);
    }
    return problems;
}

QStringList coveredDrawing(QWidget* window, const tk::Canvas& surface)
{
    QStringList problems;
    for (QWidget* w : visibleControls(window)) {
        // Labels, frames and picture boxes are drawn over the surface on purpose (the logo,
        // the information frame, the map images).
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w))
            continue;
        problems << drawingUnder(w, surface);
    }
    return problems;
}

// Returns at most one problem, and none when the control is not on the surface or is not visible.
QStringList drawingUnder(QWidget* w, const tk::Canvas& surface)
{
    // A frame does not hide the surface: what is drawn under its controls is covered too.
    if (!surface.isAncestorOf(w) || !w->isVisibleTo(w->window()))
        return {};
    const QImage image = surface.image();
    // mapTo needs the surface to be an ancestor of the control, which the test above ensures.
    // Clipping to the image keeps the pixel reads below within bounds.
    const QRect r = QRect(w->mapTo(&surface, QPoint(0, 0)), w->size()).intersected(image.rect());
    if (r.isEmpty())
        return {};
    // The pixel at the top left corner stands for the background, so one pixel of another colour
    // under the control is enough to report it.
    if (picturecheck::pixelsOtherThan(image, r, image.pixel(r.topLeft())) > 0)
        return {QString("%1: covers part of the drawing").arg(nameOf(w))};
    return {};
}

// Tries Enter and Escape from each control that can take the focus, and notes which button
// answers.
QStringList dialogKeyProblems(QWidget* dialog)
{
    QStringList problems;
    const QString name = dialog->objectName();
    // Recorders in place of the buttons' handlers.
    std::map<tk::CommandButton*, std::function<void()>> kept;
    tk::CommandButton* pressed = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        auto* c = dynamic_cast<tk::CommandButton*>(tk::controlOf(b));
        if (!c)
            continue;
        // Each handler is kept before it is replaced, so that a key press records its button
        // without running the dialog's real action.
        kept[c] = c->onClick;
        c->onClick = [c, &pressed] { pressed = c; };
    }
    dialog->show();
    tk::CommandButton* const defaultButton = tk::defaultButtonOf(dialog);
    tk::CommandButton* const cancelButton = tk::cancelButtonOf(dialog);
    // Escape presses the cancel button; a dialog without one leaves by its default button.
    tk::CommandButton* const escapeButton = cancelButton ? cancelButton : defaultButton;
    // A dialog with an OK button has a default button for Enter.
    bool hasOk = false;
    for (const auto& [c, handler] : kept)
        hasOk = hasOk || c->widget()->property("text").toString() == "OK";
    if (hasOk && !defaultButton)
        problems << name + ": no default button for Enter";
    auto key = [](QWidget* target, int k) {
        // sendEvent delivers at once and does not take ownership, so events on the stack are
        // enough and the result can be read right after the call.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    };
    for (QWidget* w : visibleControls(dialog)) {
        if (!w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget* target = w;
        // In an editable list the typing goes to the inner line edit, so the keys are sent there.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            target = c->lineEdit();
        const bool button = qobject_cast<QPushButton*>(w) != nullptr;
        // Enter is not tried on push buttons, which may answer the key themselves.
        if (defaultButton && !button) {
            // The record is cleared and the dialog shown again before each key, since an earlier
            // key may have closed it or left its button recorded.
            pressed = nullptr;
            dialog->show();
            key(target, Qt::Key_Return);
            if (pressed != defaultButton)
                problems << QString("%1: Enter in %2 does not press the default button").arg(name, nameOf(w));
        }
        pressed = nullptr;
        dialog->show();
        key(target, Qt::Key_Escape);
        // With a button for Escape, that very button must have been pressed; without one, the
        // dialog must have gone from the screen.
        if (escapeButton ? pressed != escapeButton : dialog->isVisible())
            problems << QString("%1: Escape in %2 does not %3")
                            .arg(name, nameOf(w),
                                 cancelButton    ? "press the cancel button"
                                 : escapeButton ? "press the default button"
                                                : "close the dialog");
    }
    dialog->hide();
    // The recorders refer to a local variable of this function, so they must be gone before it
    // returns.
    for (auto& [c, handler] : kept)
        c->onClick = handler;
    return problems;
}

// A null pointer or a control of another kind fails every cast and gives an empty string.
QString captionOf(tk::Control* c)
{
    if (auto* l = dynamic_cast<tk::Label*>(c))
        return l->caption();
    if (auto* fr = dynamic_cast<tk::Frame*>(c))
        return fr->caption();
    if (auto* b = dynamic_cast<tk::ButtonControl*>(c))
        return b->caption();
    return {};
}

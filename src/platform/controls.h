#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <QPointer>
#include <QString>
#include <QStringList>
#include "platform/colour.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tk {

// The controls of a window, with the habits the window code relies on:
// - writing a text, a list index or a value from code runs the control's Change or Click
//   handler at once, as the user's edit would; writing the value it already has runs nothing;
// - captions, colours, tool tips, positions, sizes, Enabled and Visible run nothing;
// - visible() and enabled() are the control's own flags: a control in a hidden frame keeps
//   visible() == true; seen() says whether it is actually on screen;
// - positions and sizes are in twips, relative to the control's container (the window's
//   client area, a frame or a picture box).
// Each control is a small object owning its Qt widget; handlers are plain functions set by
// the window code. The user* functions act as the user would (tests use them): they do
// nothing when the control is disabled or not seen.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    QWidget* widget() const { return widget_; }

    // Puts the control into `container` at a position and size in twips.
    void place(QWidget* container, double left, double top, double width, double height);
    void move(double left, double top, double width, double height);

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v) { move(v, top_, width_, height_); }
    void setTop(double v) { move(left_, v, width_, height_); }
    void setWidth(double v) { move(left_, top_, v, height_); }
    void setHeight(double v) { move(left_, top_, width_, v); }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool seen() const;

    bool enabled() const;
    void setEnabled(bool v);

    Colour backColor() const { return backColor_; }
    virtual void setBackColor(Colour c);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c);

    QString toolTipText() const;
    void setToolTipText(const QString& text);

    void setFocus();

    // Font of the control's text: a font name as the window code knows it, size in points.
    virtual void setFont(const QString& name, double points, bool bold = false);

    // Runs `watcher` whenever the control's value changes (text, list choice, tick, option),
    // by the user or by code, before the control's own handler runs. A settings value bound
    // to the control (bound_value.h) follows it so; a write that changes nothing runs nothing.
    void watch(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }
    // Whether the watchers running now run for the user's own edit of their control (a key typed,
    // an entry picked, a box ticked or an option clicked), not for a write from code: a write
    // that a handler of the user's edit makes afterwards is code's.
    static bool editedByUser();

protected:
    void valueChanged() const;
    // The control's value changed by the user's own edit: its watchers run as for any change,
    // and editedByUser() tells them so.
    void userChanged() const;

    // `back` is the control's background colour as it starts (text and list boxes white,
    // the others the button face).
    Control(QWidget* w, Colour back);
    // Whether a user could act on the control now.
    bool userCanAct() const;
    // The owner of the control's signal connections and event hooks. They call into the derived
    // control, so they go before the widget does: deleting a widget that has the focus sends
    // FocusOut while the derived part is already destroyed.
    QObject* hooks() const { return hooks_.get(); }

private:
    QPointer<QWidget> widget_;
    std::vector<std::function<void()>> watchers_;
    std::unique_ptr<QObject> hooks_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    Colour backColor_ = kWhite;
    Colour foreColor_ = kBlack;
};

// A one-line text box. Change runs on every change of its text.
class TextBox : public Control {
public:
    explicit TextBox(QWidget* container = nullptr);

    QString text() const;
    void setText(const QString& text);

    bool locked() const;
    void setLocked(bool v);

    std::function<void()> onChange;
    // Runs for every character the user types, before it enters the text; setting the
    // character code to 0 drops the key.
    std::function<void(int& keyAscii)> onKeyPress;

    // Replaces the whole text by typing `text` key by key (KeyPress and Change run per key).
    void userType(const QString& text);

private:
    QLineEdit* edit() const;
};

// A combo box: list-only (the text is always one of the entries, or empty) or editable
// (the user may type any text). Click runs when the selected entry changes (the user picks
// one, or the code sets listIndex or, for a list-only box, the text); Change runs when the
// text of an editable box changes by typing or by a write of its text.
class ComboBox : public Control {
public:
    enum class Style { Editable, ListOnly };
    explicit ComboBox(QWidget* container = nullptr, Style style = Style::Editable);

    Style style() const { return style_; }

    void addItem(const QString& text);
    void addItem(const QString& text, int index);
    // The entry at the end unless the list holds it: lists offered the same entry by several
    // commands show it once.
    void offer(const QString& text);
    void removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const;
    QStringList items() const;

    int listIndex() const;
    void setListIndex(int index);

    QString text() const;
    // Editable: the text becomes `text` (Change). List-only: selects the entry with exactly
    // this text (Click); a text that is no entry changes nothing and returns false.
    bool setText(const QString& text);

    std::function<void()> onClick;
    std::function<void()> onChange;
    // Editable boxes: runs when the user has finished typing a text, that is when Enter is
    // pressed in the box (which then presses no default button) or the focus leaves it, after
    // at least one typed change. A box with this handler can act on a typed number when it is
    // complete rather than key by key.
    std::function<void()> onTypingDone;

    void userSelect(int index);
    void userType(const QString& text);   // editable boxes only

    // Enter pressed while `focus` has the focus: when it is the line of an editable box with an
    // onTypingDone handler and a typed text that waits for it, runs the handler and returns
    // true; otherwise false, and Enter does what it always does (presses the default button).
    static bool finishTyping(QWidget* focus);

private:
    QComboBox* combo() const;
    void selectQuietly(int index);
    void typingDone();
    Style style_;
    int index_ = -1;
    bool typed_ = false;  // typed into since the last onTypingDone, pick or write from code
};

// What check boxes, option buttons and command buttons share: a caption and a Click.
class ButtonControl : public Control {
public:
    QString caption() const;
    void setCaption(const QString& caption);

    std::function<void()> onClick;
    // Clicks the button as a user would.
    void userClick();

protected:
    explicit ButtonControl(QAbstractButton* b);
};

// A check box with value 0 (clear) or 1 (ticked). Click runs when the value changes.
class CheckBox : public ButtonControl {
public:
    explicit CheckBox(QWidget* container = nullptr, const QString& caption = QString());

    int value() const { return value_; }
    void setValue(int v);

private:
    QCheckBox* box() const;
    int value_ = 0;
};

// An option button. Selecting it clears the other option buttons of its container; Click runs
// when it becomes selected (from code or by the user). Clearing it from code runs nothing.
class OptionButton : public ButtonControl {
public:
    explicit OptionButton(QWidget* container = nullptr, const QString& caption = QString());

    bool value() const { return value_; }
    void setValue(bool v);

private:
    QRadioButton* button() const;
    // Clears the other option buttons of the container, as part of the user's click or not.
    void clearSiblings(bool byUser);
    bool value_ = false;
};

// A command button.
class CommandButton : public ButtonControl {
public:
    explicit CommandButton(QWidget* container = nullptr, const QString& caption = QString());

    // The default button of its window is the one the Enter key presses.
    bool isDefault() const { return default_; }
    void setDefault(bool v);
    // The cancel button of its window is the one the Escape key presses.
    bool isCancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }

    // Runs the Click handler as code would.
    void click();

private:
    QPushButton* button() const;
    bool default_ = false;
    bool cancel_ = false;
};

// A label. Its caption may hold several lines separated by character 13.
class Label : public Control {
public:
    explicit Label(QWidget* container = nullptr, const QString& caption = QString());

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Alignment of the text: 0 left, 1 right, 2 centre.
    void setAlignment(int alignment);

    // With AutoSize the label takes the size of its caption in its font, its top-left corner
    // staying where it is, whenever the caption or the font changes.
    void setAutoSize(bool v);
    void setFont(const QString& name, double points, bool bold = false) override;

    // The label is the caption of a box (a list, a text box): it goes with that box, and where
    // the box is left out (a picture of the drawing the two stand on) so is the label.
    void setNames(Control& box);
    bool namesABox() const;

private:
    QLabel* label() const;
    void fit();
    QString caption_;
    bool autoSize_ = false;
};

// A frame: a captioned container of other controls.
class Frame : public Control {
public:
    explicit Frame(QWidget* container = nullptr, const QString& caption = QString());

    QString caption() const;
    void setCaption(const QString& caption);

    // The widget to place the frame's controls in.
    QWidget* container() const { return widget(); }

    // A click on the frame itself (not on one of its controls).
    std::function<void()> onClick;
    void userClick();

private:
    QGroupBox* group() const;
};

// The number a text, or the text of a box, begins with; 0 when it begins with none
// (textValue: "." is the decimal sign whatever the locale, "Automatic" and "" are 0).
double valueOf(const QString& text);
double valueOf(const TextBox& box);
double valueOf(const ComboBox& box);

// The control whose widget `w` is, or null for a widget of no control (the line of an
// editable list, a window's own widgets).
Control* controlOf(const QWidget* w);

// The default (Enter) or cancel (Escape) button of a window if it can be pressed now, or null.
CommandButton* defaultButtonOf(QWidget* window);
CommandButton* cancelButtonOf(QWidget* window);

} // namespace tk

/*
 * Wraps Qt widgets as controls that store their own state, tell their watchers of a change and
 * then run the window code's handler. The user's actions arrive as Qt signals or filtered events
 * and go through userChanged; changes made by code are set with the widget's signals blocked and
 * go through valueChanged, so neither is reported twice. Each control leaves its address in a
 * property of its widget, by which option groups, default buttons and the focus code get from a
 * widget back to its control. Two pointers and a flag, shared by the whole file, tell a running
 * handler or watcher whether the user caused it.
 */
#include "platform/controls.h"
#include "platform/environment.h"
#include "platform/fonts.h"
#include "platform/core/numbers.h"
#include "platform/user_pick.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QFontMetrics>
#include <QSignalBlocker>

#include <utility>

namespace tk {

namespace {

const char* const kControlProperty = "tkControl";

// The list whose Click handler runs for the user's pick, if any.
const ComboBox* userPick = nullptr;
// The list whose Change handler runs for a key the user typed, if any.
const ComboBox* userKey = nullptr;
// Whether the watchers running now run for the user's own edit of their control.
bool watchersRunForTheUser = false;

// A label's caption as shown: CR as a line break, and a list written without blanks ("p = 0,1,2,
// ...") may wrap after any of its commas instead of running past the label's edge.
QString displayText(const QString& logical)
{
    QString t = logical;
    // The pair goes first: "a\r\nb" becomes one line break, where replacing the single CR first
    // would leave two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    // The lookahead leaves the character after the comma out of the match, so it is not lost in
    // the replacement. A comma with a blank after it can wrap already and is left alone; the
    // zero-width space put in lets a line break there without showing a gap.
    static const QRegularExpression commaWithoutBlank(QStringLiteral(",(?=\\S)"));
    t.replace(commaWithoutBlank, QStringLiteral(",") + QChar(0x200B));
    return t;
}

void run(const std::function<void()>& handler)
{
    if (handler)
        handler();
}

// Lets a control look at its widget's events first; returning true swallows the event. The hook
// belongs to `owner` (the control's hooks()); deleting it takes it off the widget.
class EventHook : public QObject {
public:
    EventHook(QObject* owner, QWidget* w, std::function<bool(QEvent*)> hook) : QObject(owner), hook_(std::move(hook))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override { return hook_(e); }

private:
    std::function<bool(QEvent*)> hook_;
};

} // namespace

// ---- Control

Control::Control(QWidget* w, Colour back) : widget_(w), hooks_(std::make_unique<QObject>()), backColor_(back)
{
    // Stored from the base constructor, so that the number is the address of the Control part,
    // which is what controlOf casts it back to.
    w->setProperty(kControlProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
    w->setFont(mappedFont(QStringLiteral("MS Sans Serif"), 8, false));
    // A widget made without a container stays hidden here; place() shows it once it has one.
    if (w->parentWidget())
        w->setVisible(true);
}

Control::~Control()
{
    // The connections and event filters call back into this object, so they go before the widget
    // does: signals and events sent while the widget is torn down then find no handler.
    hooks_.reset();
    if (widget_) {
        // Taken off before the delete, so that a lookup during the widget's destruction does not
        // get the address of a control that is going away.
        widget_->setProperty(kControlProperty, QVariant());
        delete widget_.data();
    }
}

void Control::place(QWidget* container, double left, double top, double width, double height)
{
    // A null container keeps the present parent. Qt hides a widget when its parent changes, so its
    // visibility has to be set again from visible_.
    if (container && widget_->parentWidget() != container) {
        widget_->setParent(container);
        widget_->setVisible(visible_);
    }
    move(left, top, width, height);
}

void Control::move(double left, double top, double width, double height)
{
    // The twips are kept beside the geometry because that is in whole pixels and could not give
    // them back. A negative width or height is stored as it came, while the widget gets 0.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(twipsToPixels(left), twipsToPixels(top),
                         std::max(0, twipsToPixels(width)), std::max(0, twipsToPixels(height)));
}

void Control::setVisible(bool v)
{
    visible_ = v;
    // A control not yet put into a window would become a window of its own if shown.
    if (widget_->parentWidget())
        widget_->setVisible(v);
}
// What is on the screen, not what was asked for: false while a container or the window is hidden,
// even if visible_ is true.
bool Control::seen() const { return widget_->isVisible(); }

// Qt sets this attribute only for a widget disabled itself. A control in a disabled frame
// therefore still reports true here, while userCanAct, which asks isEnabled, reports false.
bool Control::enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }
void Control::setEnabled(bool v) { widget_->setEnabled(v); }

bool Control::userCanAct() const { return widget_->isVisible() && widget_->isEnabled(); }

void Control::setBackColor(Colour c)
{
    backColor_ = c;
    QPalette pal = widget_->palette();
    const QColor q = toQColor(c);
    // The same colour set again (a run sets its boxes' colours at every step) changes nothing:
    // a new palette would go through the widget's style and its children again.
    auto holds = [&](QPalette::ColorRole role) {
        // The three colour groups are compared because setColor with a role alone, as used below,
        // writes all three.
        return pal.isBrushSet(QPalette::Active, role) && pal.color(QPalette::Active, role) == q &&
               pal.color(QPalette::Inactive, role) == q && pal.color(QPalette::Disabled, role) == q;
    };
    // WA_SetPalette must be set as well: without a palette of its own, the widget may show an
    // equal colour that it merely inherits and that would change with its parent.
    if (widget_->autoFillBackground() && widget_->testAttribute(Qt::WA_SetPalette) && holds(QPalette::Base) &&
        holds(QPalette::Window) && holds(QPalette::Button))
        return;
    // Text fields paint their background with Base, labels and frames with Window, buttons with
    // Button; setting all three lets one method serve every kind of control.
    pal.setColor(QPalette::Base, q);
    pal.setColor(QPalette::Window, q);
    pal.setColor(QPalette::Button, q);
    widget_->setPalette(pal);
    // A label paints no background by itself, so without this the new colour would not show.
    widget_->setAutoFillBackground(true);
}

void Control::setForeColor(Colour c)
{
    foreColor_ = c;
    QPalette pal = widget_->palette();
    const QColor q = toQColor(c);
    pal.setColor(QPalette::Text, q);
    pal.setColor(QPalette::WindowText, q);
    pal.setColor(QPalette::ButtonText, q);
    widget_->setPalette(pal);
}

QString Control::toolTipText() const { return widget_->toolTip(); }
void Control::setToolTipText(const QString& text) { widget_->setToolTip(text); }
void Control::setFocus() { widget_->setFocus(); }

void Control::setFont(const QString& name, double points, bool bold)
{
    widget_->setFont(mappedFont(name, points, bold));
}

// Reports a change made by code. The flag goes down even inside a user's edit: when a watcher of a
// typed box sets a second box, the second box's watchers see editedByUser() false, and the first
// box's remaining watchers see true again because the outer value is put back.
void Control::valueChanged() const
{
    const bool outer = std::exchange(watchersRunForTheUser, false);
    for (const auto& watcher : watchers_)
        watcher();
    watchersRunForTheUser = outer;
}

// Reports a change made by the user's own action, and also the option button that such an action
// turns off.
void Control::userChanged() const
{
    const bool outer = std::exchange(watchersRunForTheUser, true);
    for (const auto& watcher : watchers_)
        watcher();
    watchersRunForTheUser = outer;
}

bool Control::editedByUser() { return watchersRunForTheUser; }

// ---- TextBox

TextBox::TextBox(QWidget* container) : Control(new QLineEdit(container), kWhite)
{
    // Qt sends textEdited for typing but not for setText, which is why setText below calls the
    // watchers and the handler itself.
    QObject::connect(edit(), &QLineEdit::textEdited, hooks(), [this](const QString&) {
        userChanged();
        run(onChange);
    });
    // Each typed character goes to KeyPress before the box sees it.
    new EventHook(hooks(), edit(), [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress || !onKeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        int code = 0;
        // Enter gives 13, Backspace 8, and other keys their first character if it is 32 or above.
        // A key with no such code, such as an arrow, goes to the box without the handler being
        // asked.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) code = 13;
        else if (key->key() == Qt::Key_Backspace) code = 8;
        else if (!key->text().isEmpty() && key->text().at(0).unicode() >= 32) code = key->text().at(0).unicode();
        if (code == 0)
            return false;
        onKeyPress(code);
        // Swallowed only when the code is 0 after the call. Any other value lets the event through
        // as it came, so the box inserts the character that was typed.
        return code == 0;   // the handler dropped the key
    });
}

QLineEdit* TextBox::edit() const { return static_cast<QLineEdit*>(widget()); }

QString TextBox::text() const { return edit()->text(); }

void TextBox::setText(const QString& text)
{
    // Setting the text already there runs nothing, which also ends the round when two boxes set
    // each other from their handlers.
    if (edit()->text() == text)
        return;
    {
        const QSignalBlocker block(edit());
        edit()->setText(text);
    }
    valueChanged();
    run(onChange);
}

bool TextBox::locked() const { return edit()->isReadOnly(); }
void TextBox::setLocked(bool v) { edit()->setReadOnly(v); }

// Replaces the text by key events, so that onKeyPress can drop characters and onChange runs for
// each one that arrives: typing "12" over "5" runs it with "1" and then with "12".
void TextBox::userType(const QString& text)
{
    if (!userCanAct() || locked())
        return;
    edit()->setFocus();
    edit()->selectAll();
    // There is no character to send, so the selected text is deleted. This key event carries no
    // text, gets code 0 in the filter and so passes onKeyPress by.
    if (text.isEmpty()) {
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit(), &del);
        return;
    }
    for (const QChar ch : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit(), &key);
    }
}

// ---- ComboBox

ComboBox::ComboBox(QWidget* container, Style style)
    : Control(new QComboBox(container), kWhite), style_(style)
{
    QComboBox* c = combo();
    c->setEditable(style == Style::Editable);
    // The typed text stays as typed: no completion from the entries, no new entries.
    if (style == Style::Editable)
        c->setCompleter(nullptr);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    c->setCurrentIndex(-1);
    // Qt sends activated for the user's picks and not for setCurrentIndex, and sends it even when
    // the entry picked is the one already chosen.
    QObject::connect(c, &QComboBox::activated, hooks(), [this](int index) {
        // The entry whose text was typed (Enter in the box gives it too) is no new choice: the
        // typed text is completed as typing is.
        if (index == index_)
            return;
        // A pick ends the typing, so no onTypingDone follows when the focus leaves.
        typed_ = false;
        index_ = index;
        userChanged();
        // Set round onClick alone: the watchers called just before ask editedByUser() instead. The
        // outer value is put back because one list's handler may lead to another's.
        const ComboBox* outer = std::exchange(userPick, this);
        run(onClick);
        userPick = outer;
    });
    if (c->lineEdit()) {
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, hooks(), [this](const QString& t) {
            // The index follows the text as it grows: with the entries "10" and "12", typing "1"
            // gives -1 and then "12" gives 1. The widget's own current index is not touched here.
            index_ = combo()->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
            typed_ = true;
            userChanged();
            const ComboBox* outer = std::exchange(userKey, this);
            run(onChange);
            userKey = outer;
        });
        // The box or its line has the focus, as the user clicked: either may lose it.
        for (QWidget* w : {static_cast<QWidget*>(c), static_cast<QWidget*>(c->lineEdit())})
            new EventHook(hooks(), w, [this](QEvent* e) {
                // Box and line may both report the same loss of focus; typingDone lets only the
                // first through. The event itself goes on to the widget.
                if (e->type() == QEvent::FocusOut)
                    typingDone();
                return false;
            });
    }
}

void ComboBox::typingDone()
{
    if (!typed_)
        return;
    // Cleared before the handler runs: a handler that takes the focus away, say by opening a
    // message, would otherwise be started a second time.
    typed_ = false;
    run(onTypingDone);
}

// Ends the typing in the focused box while it keeps the focus, and returns true only if a handler
// was run.
bool ComboBox::finishTyping(QWidget* focus)
{
    // The focus is on the box, or on its line.
    Control* c = controlOf(focus);
    if (!c && focus)
        c = controlOf(focus->parentWidget());
    // The cast gives null for no control as well as for one of another kind, so a single test
    // below covers both.
    auto* box = dynamic_cast<ComboBox*>(c);
    if (!box || !box->onTypingDone || !box->typed_)
        return false;
    // The parent lookup above would also accept some other child of the box; only the box and its
    // line count.
    if (focus != box->combo() && focus != box->combo()->lineEdit())
        return false;
    box->typingDone();
    return true;
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

// Shows entry `index` (or none) without any handler; an editable box keeps its text.
void ComboBox::selectQuietly(int index)
{
    QComboBox* c = combo();
    const QSignalBlocker block(c);
    // Read first, because index -1 makes Qt empty the line of an editable box. An index of 0 or
    // more leaves that entry's text in the line.
    const QString keep = c->currentText();
    c->setCurrentIndex(index);
    if (style_ == Style::Editable && index < 0)
        c->setEditText(keep);
}

void ComboBox::addItem(const QString& text) { addItem(text, listCount()); }

void ComboBox::offer(const QString& text)
{
    if (!items().contains(text))
        addItem(text);
}

void ComboBox::addItem(const QString& text, int index)
{
    QComboBox* c = combo();
    const QString keep = c->currentText();
    {
        const QSignalBlocker block(c);
        c->insertItem(index, text);
    }
    // The choice stays on the same entry: with entry 1 chosen, inserting at 0 or 1 makes it 2, and
    // inserting at 2 leaves it. No choice stays -1.
    if (index_ >= index && index_ >= 0)
        ++index_;
    // Qt chooses the first entry put into an empty list by itself. This takes the widget back to
    // index_, and the text read before the insertion is then put back into an editable line.
    selectQuietly(index_);
    if (style_ == Style::Editable) {
        const QSignalBlocker block(c);
        c->setEditText(keep);
    }
}

void ComboBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        return;
    QComboBox* c = combo();
    const QString keep = c->currentText();
    {
        const QSignalBlocker block(c);
        c->removeItem(index);
    }
    // Removing the chosen entry leaves no choice and tells the watchers, without running onClick.
    // A choice further down moves up with its entry: 3 becomes 2 when entry 1 goes.
    const bool lostChoice = index_ == index;
    if (lostChoice)
        index_ = -1;
    else if (index_ > index)
        --index_;
    selectQuietly(index_);
    // Removing the current entry changes the line too, so the text from before the removal is
    // restored although its entry is gone.
    if (style_ == Style::Editable && index_ < 0) {
        const QSignalBlocker block(c);
        c->setEditText(keep);
    }
    if (lostChoice)
        valueChanged();
}

void ComboBox::clear()
{
    const QSignalBlocker block(combo());
    combo()->clear();
    index_ = -1;
    if (style_ == Style::Editable)
        combo()->setEditText(QString());
    // The watchers are told even if the list was empty before; neither onClick nor onChange runs.
    valueChanged();
}

int ComboBox::listCount() const { return combo()->count(); }
QString ComboBox::list(int index) const { return combo()->itemText(index); }

QStringList ComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < listCount(); ++i)
        out << list(i);
    return out;
}

int ComboBox::listIndex() const { return index_; }

void ComboBox::setListIndex(int index)
{
    // -1 is valid and means no choice; other numbers outside the list are ignored.
    if (index < -1 || index >= listCount())
        return;
    if (index == index_)
        return;
    typed_ = false;
    index_ = index;
    selectQuietly(index);
    // selectQuietly keeps the text of an editable box, but choosing nothing by code is meant to
    // empty it.
    if (index < 0 && style_ == Style::Editable) {
        const QSignalBlocker block(combo());
        combo()->setEditText(QString());
    }
    valueChanged();
    // Null while the handler runs, so that a choice made by code inside the user's own pick is not
    // taken for a pick; the outer pick counts again afterwards.
    const ComboBox* outer = std::exchange(userPick, nullptr);
    run(onClick);
    userPick = outer;
}

QString ComboBox::text() const
{
    if (style_ == Style::ListOnly)
        return index_ >= 0 ? list(index_) : QString();
    return combo()->currentText();
}

// False only when a list-only box has no such entry, which leaves it unchanged. A list-only box
// ends in onClick by way of setListIndex, an editable one in onChange.
bool ComboBox::setText(const QString& text)
{
    const int match = combo()->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (style_ == Style::ListOnly) {
        if (match < 0)
            return false;
        setListIndex(match);
        return true;
    }
    if (combo()->currentText() == text)
        return true;
    typed_ = false;
    index_ = match;
    {
        const QSignalBlocker block(combo());
        // The index goes first because it overwrites the line; the text set after it is what
        // stays, also when no entry matches.
        combo()->setCurrentIndex(match);
        combo()->setEditText(text);
    }
    valueChanged();
    run(onChange);
    return true;
}

void ComboBox::userSelect(int index)
{
    if (!userCanAct() || index < 0 || index >= listCount())
        return;
    {
        // The blocker must end with this inner block: activated is sent by hand below, since
        // setCurrentIndex does not send it, and would be lost while signals are blocked. Picking
        // the entry already chosen runs no handler.
        const QSignalBlocker block(combo());
        combo()->setCurrentIndex(index);
    }
    emit combo()->activated(index);
}

void ComboBox::userType(const QString& text)
{
    if (!userCanAct() || style_ != Style::Editable)
        return;
    QLineEdit* e = combo()->lineEdit();
    e->setFocus();
    e->selectAll();
    // Each character runs the watchers and onChange. The typing counts as unfinished until the
    // focus leaves, an entry is chosen or finishTyping is called.
    for (const QChar ch : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &key);
    }
}

// ---- Buttons

ButtonControl::ButtonControl(QAbstractButton* b) : Control(b, kButtonFace) {}

QString ButtonControl::caption() const { return static_cast<QAbstractButton*>(widget())->text(); }

void ButtonControl::setCaption(const QString& caption)
{
    static_cast<QAbstractButton*>(widget())->setText(caption);
}

void ButtonControl::userClick()
{
    // Qt's click() sends the same clicked signal as the mouse, so the usual handlers run.
    if (userCanAct())
        static_cast<QAbstractButton*>(widget())->click();
}

// ---- CheckBox

CheckBox::CheckBox(QWidget* container, const QString& caption) : ButtonControl(new QCheckBox(caption, container))
{
    QObject::connect(box(), &QCheckBox::clicked, hooks(), [this](bool checked) {
        value_ = checked ? 1 : 0;
        userChanged();
        run(onClick);
    });
}

QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }

void CheckBox::setValue(int v)
{
    if (v == value_)
        return;
    value_ = v;
    {
        const QSignalBlocker block(box());
        // 0 is unticked, 1 ticked, and any other number the half-ticked state; value_ keeps the
        // number as given.
        box()->setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
    }
    valueChanged();
    run(onClick);
}


// ---- OptionButton

OptionButton::OptionButton(QWidget* container, const QString& caption)
    : ButtonControl(new QRadioButton(caption, container))
{
    // Qt's own grouping would switch the other buttons without their controls noticing;
    // clearSiblings does it instead and keeps value_ and the watchers in step.
    button()->setAutoExclusive(false);
    QObject::connect(button(), &QRadioButton::clicked, hooks(), [this](bool) {
        {
            const QSignalBlocker block(button());
            // Without Qt's grouping, a click on the chosen button would turn it off, so it is
            // turned on again. The test of value_ then ends a click that changed nothing.
            button()->setChecked(true);
        }
        if (value_)
            return;
        value_ = true;
        // The others are turned off before any handler of this button runs, so that onClick finds
        // a single choice in the group.
        clearSiblings(true);
        userChanged();
        run(onClick);
    });
}

QRadioButton* OptionButton::button() const { return static_cast<QRadioButton*>(widget()); }

void OptionButton::clearSiblings(bool byUser)
{
    QWidget* parent = widget()->parentWidget();
    if (!parent)
        return;
    // A group is the option buttons directly inside one container, so those in a frame do not
    // affect those beside it. Radio buttons without the property belong to no control and are
    // passed over.
    for (QRadioButton* other : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (other == button())
            continue;
        const QVariant p = other->property(kControlProperty);
        if (!p.isValid())
            continue;
        auto* sibling = reinterpret_cast<OptionButton*>(p.value<quintptr>());
        // Only a button that was on tells its watchers, and its onClick does not run.
        const bool was = std::exchange(sibling->value_, false);
        {
            const QSignalBlocker block(other);
            other->setChecked(false);
        }
        if (was && byUser)
            sibling->userChanged();
        else if (was)
            sibling->valueChanged();
    }
}

void OptionButton::setValue(bool v)
{
    if (v == value_)
        return;
    value_ = v;
    {
        const QSignalBlocker block(button());
        button()->setChecked(v);
    }
    // Turning a button on clears the others and runs onClick. Turning one off may leave the group
    // without a choice, and only the watchers hear of it.
    if (v)
        clearSiblings(false);
    valueChanged();
    if (v)
        run(onClick);
}


// ---- CommandButton

CommandButton::CommandButton(QWidget* container, const QString& caption)
    : ButtonControl(new QPushButton(caption, container))
{
    // In a dialog, Qt would otherwise make a push button the default when it gets the focus,
    // behind the back of default_.
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, hooks(), [this](bool) { run(onClick); });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }


namespace {

// Calls visit(button, control) for each command button of the window `within` belongs to, in the
// order of the widget tree (as findChildren gives them), until visit returns true; true then. The
// windows it owns (the main window's dialogs) belong to none of them: they and their widgets are
// passed over rather than searched (a run sets its default button twice, and the dialogs hold
// most of the program's widgets).
template <class Visit>
bool visitWindowButtons(const QWidget& within, Visit& visit)
{
    for (QObject* o : within.children()) {
        if (!o->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow())
            continue;
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QVariant p = b->property(kControlProperty);
            if (p.isValid() && visit(*b, *reinterpret_cast<CommandButton*>(p.value<quintptr>())))
                return true;
        }
        if (visitWindowButtons(*w, visit))
            return true;
    }
    return false;
}

} // namespace

void CommandButton::setDefault(bool v)
{
    // Already the one default button of its window: nothing to look through (a run sets its
    // default button at every step of a Lee diagram).
    if (v && default_ && button()->isDefault())
        return;
    if (v) {
        // One default button per window; the dialogs a window owns keep their own.
        auto others = [this](QPushButton& b, CommandButton& other) {
            if (&b != button()) {
                other.default_ = false;
                b.setDefault(false);
            }
            // False keeps the walk going through the whole window, whereas findButton stops at its
            // first match.
            return false;
        };
        visitWindowButtons(*widget()->window(), others);
    }
    default_ = v;
    button()->setDefault(v);
}

// Runs the handler even if the button is hidden or disabled, unlike userClick.
void CommandButton::click() { run(onClick); }

namespace {

// The flag is a member function, so one search serves both default and cancel buttons. Anything
// but a window gives null, and a flagged button that is hidden or disabled is passed over for the
// next.
CommandButton* findButton(QWidget* window, bool (CommandButton::*flag)() const)
{
    if (!window || !window->isWindow())
        return nullptr;
    CommandButton* found = nullptr;
    auto flagged = [&found, flag](QPushButton& b, CommandButton& c) {
        if ((c.*flag)() && b.isVisible() && b.isEnabled())
            found = &c;
        return found != nullptr;
    };
    visitWindowButtons(*window, flagged);
    return found;
}

} // namespace

Control* controlOf(const QWidget* w)
{
    if (!w)
        return nullptr;
    const QVariant p = w->property(kControlProperty);
    return p.isValid() ? reinterpret_cast<Control*>(p.value<quintptr>()) : nullptr;
}

CommandButton* defaultButtonOf(QWidget* window) { return findButton(window, &CommandButton::isDefault); }
CommandButton* cancelButtonOf(QWidget* window) { return findButton(window, &CommandButton::isCancel); }

// ---- Label

Label::Label(QWidget* container, const QString& caption) : Control(new QLabel(container), kButtonFace)
{
    // Otherwise Qt would guess the format and could read a caption with angle brackets as markup.
    label()->setTextFormat(Qt::PlainText);
    label()->setWordWrap(true);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    // Only the widget gets the changed line breaks and the zero-width spaces; caption_ stays as
    // given.
    label()->setText(displayText(caption));
    fit();
}

void Label::setAutoSize(bool v)
{
    autoSize_ = v;
    fit();
}

void Label::setFont(const QString& name, double points, bool bold)
{
    Control::setFont(name, points, bold);
    // After the font is set, since fit measures with the label's font.
    fit();
}

void Label::fit()
{
    if (!autoSize_)
        return;
    // Measured without the word-wrap flag in a very large rectangle, so that lines end only at the
    // caption's own breaks: the width is that of the longest line. The top-left corner stays where
    // it is.
    const QSize need = QFontMetrics(label()->font())
                           .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop,
                                         displayText(caption_))
                           .size();
    move(left(), top(), pixelsToTwips(need.width()), pixelsToTwips(need.height()));
}

void Label::setNames(Control& box) { label()->setBuddy(box.widget()); }

bool Label::namesABox() const { return label()->buddy() != nullptr; }

void Label::setAlignment(int alignment)
{
    // 1 is right, 2 centred, and any other number left.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    label()->setAlignment(h | Qt::AlignTop);
}

// ---- Frame

Frame::Frame(QWidget* container, const QString& caption)
    : Control(new QGroupBox(caption, container), kButtonFace)
{
    // A group box without a tick box sends no clicked signal, so the release of the left button is
    // taken as the click. Returning false lets the box handle the event too.
    new EventHook(hooks(), group(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            run(onClick);
        return false;
    });
}

void Frame::userClick()
{
    if (!userCanAct())
        return;
    // A point just inside the lower left corner. The press only completes the pair as a mouse
    // would send it; the release is what runs onClick.
    const QPointF at(2, group()->height() - 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, group()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, group()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(group(), &press);
    QApplication::sendEvent(group(), &release);
}

QGroupBox* Frame::group() const { return static_cast<QGroupBox*>(widget()); }
QString Frame::caption() const { return group()->title(); }
void Frame::setCaption(const QString& caption) { group()->setTitle(caption); }

double valueOf(const QString& text) { return textValue(text.toStdString()); }
double valueOf(const TextBox& box) { return valueOf(box.text()); }
double valueOf(const ComboBox& box) { return valueOf(box.text()); }

// Compared by address, so it is true for the one list whose onClick is running and false once that
// handler has returned.
bool userPicking(const ComboBox& list) { return userPick == &list; }
bool userTyping(const ComboBox& list) { return userKey == &list; }

} // namespace tk

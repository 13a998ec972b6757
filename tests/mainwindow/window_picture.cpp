/*
 * Turns the state of a Form1 into a map of strings and reports how two such maps differ. A Walk
 * starts a window under a scripted UI whose callback notes each prompt in `asked`; pictureOf then
 * reads controls, menu items and run codes and adds the joined prompts. The keys come from the
 * control names stringized by the macros, so the FORM1 lists decide what a picture holds.
 * differences() merges two pictures by key and drops what an Allowed entry covers, and Report
 * collects what is left for one pair of choices.
 */
#include "mainwindow/window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "arcolux_paths.h"
#include "mainwindow/form1_names.h"
#include "mainwindow/startup.h"
#include "platform/controls.h"
#include "platform/environment.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "support/layout_check.h"
#include "mainwindow/form1_controls.h"

namespace window_picture {

namespace {

bool isBox(tk::Control* c) { return dynamic_cast<tk::TextBox*>(c) || dynamic_cast<tk::ComboBox*>(c); }

QString textOf(tk::Control* c)
{
    if (auto* t = dynamic_cast<tk::TextBox*>(c))
        return t->text();
    if (auto* b = dynamic_cast<tk::ComboBox*>(c))
        return b->text();
    if (auto* o = dynamic_cast<tk::OptionButton*>(c))
        return o->value() ? "selected" : "";
    if (auto* k = dynamic_cast<tk::CheckBox*>(c))
        return QString::number(k->value());
    return {};
}

// The container (the window, or the frame or picture box it stands in, by name) and the place
// in twips.
QString placeOf(tk::Control* c, const std::map<const QWidget*, QString>& names)
{
    // Only the direct Qt parent is looked up. A parent that is not itself a listed control reads
    // as "the window".
    const auto it = names.find(c->widget()->parentWidget());
    const QString name = it != names.end() ? it->second : QString("the window");
    return QString("in %1 at %2, %3, %4 x %5")
        .arg(name)
        .arg(c->left())
        .arg(c->top())
        .arg(c->width())
        .arg(c->height());
}

} // namespace

Picture pictureOf(Form1& f, const QStringList& asked)
{
    Picture p;
    // Filled for the whole list before any entry is written, because a control may come earlier in
    // the list than the frame it stands in.
    std::map<const QWidget*, QString> names;
#define CONTROL_NAME(name, ...) names[f.controls().name.widget()] = #name;
    FORM1_CONTROLS(CONTROL_NAME)
#undef CONTROL_NAME
#define CONTROL_ENTRY(name, ...)                                                                       \
    {                                                                                                \
        tk::Control* c = &f.controls().name;                                                                    \
        if (c->seen()) {                                                                             \
            p["control:" #name] = QString(c->enabled() ? "shown" : "shown, disabled") + " \"" +     \
                                  captionOf(c) + "\"";                                               \
            p["place:" #name] = placeOf(c, names);                                                  \
            if (isBox(c) || dynamic_cast<tk::OptionButton*>(c) || dynamic_cast<tk::CheckBox*>(c))   \
                p["text:" #name] = textOf(c);                                                       \
        } else {                                                                                     \
            p["control:" #name] = "hidden";                                                          \
        }                                                                                            \
    }
    FORM1_CONTROLS(CONTROL_ENTRY)
#undef CONTROL_ENTRY
    // A hidden item shows nothing but its tick (which other captions may follow).
#define MENU_ENTRY(name, ...)                                                                           \
    p["menu:" #name] = QString(f.controls().name.visible() ? "shown" : "hidden") +                             \
                       (f.controls().name.visible() && !f.controls().name.enabled() ? ", disabled" : "") +                \
                       (f.controls().name.checked() ? ", ticked" : "") + " \"" + f.controls().name.caption() + "\"";
    FORM1_MENU_ITEMS(MENU_ENTRY)
#undef MENU_ENTRY
    // What a run takes besides the boxes on show: the codes of the graph and the method.
    p["run:graph"] = QString("%1/%2").arg(kinds::codeOf(f.GraphType)).arg(f.GraphSubtype);
    p["run:method"] = QString::number(kinds::codeOf(f.CalcMethod));
    // Prompts are joined in the order they came, so a different order or a repeated prompt makes
    // two pictures differ.
    p["asked"] = asked.join(" | ");
    return p;
}

Picture textsOf(Form1& f)
{
    Picture p;
// Unlike pictureOf, this does not ask seen(), so the text of a hidden box is recorded too.
#define TEXT_ENTRY(name, ...)                                                                           \
    {                                                                                                \
        tk::Control* c = &f.controls().name;                                                                    \
        if (isBox(c) || dynamic_cast<tk::OptionButton*>(c) || dynamic_cast<tk::CheckBox*>(c))       \
            p["text:" #name] = textOf(c);                                                            \
    }
    FORM1_CONTROLS(TEXT_ENTRY)
#undef TEXT_ENTRY
    return p;
}

Walk::Walk(Mode mode)
{
    // Installed before the window is built, so prompts raised during construction and start-up are
    // caught as well. `f` is still null while Form1 is constructed, hence the test of `f` before a
    // dialog is looked up. The name starts after the 7 characters of "dialog ": "dialog dlogTemp"
    // gives "dlogTemp".
    tk::useScriptedUi([this](const std::string& what) {
        const QString shown = shortened(QString::fromStdString(what));
        asked << shown;
        // A dialog is left as the user leaves it most: by its default button (Enter).
        if (shown.startsWith("dialog ") && f)
            if (QWidget* d = f->findChild<QWidget*>(shown.mid(7)); d && d->isVisible()) {
                // sendEvent delivers the key at once, so the dialog has handled Enter before the
                // callback returns.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(d, &enter);
            }
    });
    tk::setScreenSize(1024, 768);
    tk::setProgramFolder(ARCOLUX_DATA_DIR);
    f = std::make_unique<Form1>();
    started = Form_Load(*f);
    f->show();
    if (mode == Mode::Expert) {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k, Qt::NoModifier);
        for (int k : {Qt::Key_K, Qt::Key_W})
            tk::KeyPreview::userKey(f.get(), k, Qt::ShiftModifier);
    }
    // Forgets the prompts of start-up and of the expert keys, so a picture lists only those of the
    // choices made afterwards.
    asked.clear();
}

// The constructor's callback captures `this` and must not outlive the walk. It is replaced before
// the members go: `asked` is destroyed before `f`, so a prompt raised while the window closes
// would otherwise be added to a dead list. From here on a prompt fails the test.
Walk::~Walk() { tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; }); }

bool Walk::choose(tk::ComboBox& list, const QString& text, bool again)
{
    const int i = list.items().indexOf(text);
    if (i < 0)
        return false;
    // An entry already selected counts as chosen even when no handler runs.
    if (list.listIndex() == i) {
        if (again && list.onClick)
            list.onClick();
        return true;
    }
    list.userSelect(i);
    return true;
}

QString Walk::shortened(QString what)
{
    // "Unexpected dialog dlogTemp (nothing was expected)" -> "dialog dlogTemp"
    what.remove("Unexpected ");
    what.remove(" (nothing was expected)");
    return what;
}

bool startsWith(const std::string& key, const char* prefix) { return key.rfind(prefix, 0) == 0; }

bool isOneOf(const std::string& key, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (key == k)
            return true;
    return false;
}

// Each key must be in both pictures, since at() throws otherwise. The "place:" and "text:" entries
// of a control hidden in one of them are missing there.
bool differIn(const Picture& a, const Picture& b, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (a.at(k) != b.at(k))
            return true;
    return false;
}

std::vector<std::string> differences(const Picture& after, const Picture& fresh, const std::vector<Allowed>& allowed)
{
    std::map<std::string, std::pair<QString, QString>> keys;  // (after, fresh); "(none)" where absent
    // With fresh {A:1, B:2} and after {B:3, C:4} the pairs become A (none, 1), B (3, 2) and C (4,
    // none). Being a map, it also gives the lines in key order.
    for (const auto& [key, value] : fresh)
        keys[key] = {"(none)", value};
    for (const auto& [key, value] : after) {
        auto it = keys.find(key);
        if (it == keys.end())
            keys[key] = {value, "(none)"};
        else
            it->second.first = value;
    }
    std::vector<std::string> out;
    for (const auto& [key, values] : keys) {
        if (values.first == values.second)
            continue;
        // The place and text of a control on screen on one side only: its visibility says it.
        if ((startsWith(key, "place:") || startsWith(key, "text:")) &&
            (values.first == "(none)" || values.second == "(none)"))
            continue;
        bool excused = false;
        // The first exception that applies is enough. Each one gets both whole pictures, so it can
        // excuse one entry because of the value of another.
        for (const Allowed& x : allowed)
            if (x.applies(key, after, fresh)) {
                excused = true;
                break;
            }
        if (!excused)
            out.push_back(key + ": \"" + values.first.toStdString() + "\" instead of \"" + values.second.toStdString() +
                          "\"");
    }
    return out;
}

void Report::add(const QString& list, const QString& a, const QString& b, const std::vector<std::string>& d)
{
    // Counted before the early return, so `pairs` includes walks without a difference.
    ++pairs;
    if (d.empty())
        return;
    std::string s = list.toStdString() + ": \"" + a.toStdString() + "\" -> \"" + b.toStdString() + "\"";
    for (const auto& x : d)
        s += "\n    " + x;
    lines.push_back(s);
}

} // namespace window_picture

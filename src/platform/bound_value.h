#pragma once
// A settings value bound to the controls that show it. The value is a plain struct (defaults in
// its member initialisers, operator==, copyable, no Qt); Bound<V> keeps one instance of it and a
// table that ties each member to its control or menu item:
//
//   Bound<BeamValues> values_;
//   values_.text("txtBeamXF", &BeamValues::x0, txtBeamXF);
//
// - The value follows the controls: every change of a bound control, by the user or by code,
//   is written into the value before the control's own handler runs (Control::watch), so that
//   readers of value() see what the control shows. That holds inside a write too: a control that
//   a handler writes while the binding writes another is followed at once, so the value never
//   lags behind the window.
// - set(v) writes a whole value to the controls: each control's handler runs as it does for any
//   write from code (a tick that locks a box still locks it) and reads the value with the members
//   written so far (a member is taken into the value before its control is written, and the
//   binding's own write of it does not read it back half written); afterwards the value is read
//   back from the controls, so that it is what the window shows.
// - change(member, v) writes one member so, when it differs from the value held; changeTo(v) the
//   members that differ. Only those members and the members whose controls their handlers
//   changed are read back: a change writes nothing when nothing differs, and never copies into
//   the value what an untouched control shows.
// - onUserEdit(noted): `noted` runs with the value before and after each change the user's own
//   edit of a control made (Control::editedByUser): the owner tells the user's choices from the
//   program's writes, which never run it.
// - differences(a, b) names the bound members in which two values differ, by their controls'
//   names (for messages and tests).
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

#include "platform/controls.h"
#include "platform/menu.h"

namespace tk {

// Sets a control's handler aside while code writes it, so that no reaction runs.
class QuietHandler {
public:
    explicit QuietHandler(std::function<void()>& handler) : handler_(handler), saved_(std::exchange(handler, nullptr)) {}
    ~QuietHandler() { handler_ = std::move(saved_); }
    QuietHandler(const QuietHandler&) = delete;
    QuietHandler& operator=(const QuietHandler&) = delete;

private:
    std::function<void()>& handler_;
    std::function<void()> saved_;
};

// Writes a control with its handlers set aside when `quiet`, as code writes it otherwise.
template <class Write>
void writeQuietly(bool quiet, TextBox& box, Write write)
{
    if (!quiet)
        return write();
    const QuietHandler change(box.onChange);
    write();
}
template <class Write>
void writeQuietly(bool quiet, ComboBox& box, Write write)
{
    if (!quiet)
        return write();
    const QuietHandler click(box.onClick);
    const QuietHandler change(box.onChange);
    write();
}
template <class Write>
void writeQuietly(bool quiet, ButtonControl& button, Write write)
{
    if (!quiet)
        return write();
    const QuietHandler click(button.onClick);
    write();
}

// A member's value as a text, for messages.
inline std::string shownValue(const std::string& v) { return '"' + v + '"'; }
inline std::string shownValue(bool v) { return v ? "true" : "false"; }
template <class T>
std::string shownValue(const T& v)
{
    if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
        return std::to_string(static_cast<long long>(v));
    } else {
        std::string out = "(";
        for (const auto& e : v)
            out += (out.size() > 1 ? ", " : "") + shownValue(e);
        return out + ")";
    }
}

template <class V>
class Bound {
    struct Field;

public:
    explicit Bound(V initial = V{}) : value_(std::move(initial)) {}
    // Binds the value's members by `bind` (a function of the Bound) and reads the controls.
    template <class Bind, std::enable_if_t<std::is_invocable_v<Bind, Bound&>, int> = 0>
    explicit Bound(Bind bind)
    {
        bind(*this);
        reread();
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    const V& value() const { return value_; }

    // A text box's text.
    void text(const char* name, std::string V::*member, TextBox& box)
    {
        add(name, member, box, [&box] { return box.text().toStdString(); },
            [&box](const std::string& t, bool quiet) {
                writeQuietly(quiet, box, [&] { box.setText(QString::fromStdString(t)); });
            });
    }
    // A combo box's text (an editable box's typed text, a list-only box's chosen entry; a
    // text that is no entry of a list-only box selects nothing and changes nothing).
    void text(const char* name, std::string V::*member, ComboBox& box)
    {
        add(name, member, box, [&box] { return box.text().toStdString(); },
            [&box](const std::string& t, bool quiet) {
                writeQuietly(quiet, box, [&] { box.setText(QString::fromStdString(t)); });
            });
    }
    // A check box's value (0, 1, or 2 for grey).
    void tick(const char* name, int V::*member, CheckBox& box)
    {
        add(name, member, box, [&box] { return box.value(); },
            [&box](int v, bool quiet) { writeQuietly(quiet, box, [&] { box.setValue(v); }); });
    }
    // A group of option buttons: the member is the choice of the selected one, `none` when
    // none is selected. Writing `none` clears them all.
    template <class E>
    void option(const char* name, E V::*member, std::vector<std::pair<OptionButton*, E>> options, E none)
    {
        auto read = [options, none] {
            for (const auto& [button, choice] : options)
                if (button->value())
                    return choice;
            return none;
        };
        auto write = [options](const E& choice, bool quiet) {
            OptionButton* chosen = nullptr;
            for (const auto& [button, c] : options)
                if (c == choice)
                    chosen = button;
            if (chosen) {
                writeQuietly(quiet, *chosen, [&] { chosen->setValue(true); });
                return;
            }
            for (const auto& [button, c] : options)
                button->setValue(false);
        };
        fields_.push_back(field(name, member, read, write));
        for (const auto& [button, choice] : options) {
            button->watch(follow(member, read));
            objects_.push_back(button);
        }
    }
    // A menu item's tick.
    void tick(const char* name, bool V::*member, MenuItem& item)
    {
        auto read = [&item] { return item.checked(); };
        fields_.push_back(field(name, member, read, [&item](bool v, bool) { item.setChecked(v); }));
        item.watch(follow(member, read));
        objects_.push_back(&item);
    }
    // A menu item's own visibility (the menus the expert sequence shows).
    void shown(const char* name, bool V::*member, MenuItem& item)
    {
        auto read = [&item] { return item.visible(); };
        fields_.push_back(field(name, member, read, [&item](bool v, bool) { item.setVisible(v); }));
        item.watch(follow(member, read));
        objects_.push_back(&item);
    }
    // Menu items of which one is ticked: the member is the choice of the ticked one, `none` when
    // none is. The items become a one-of menu (MenuItem::oneOf), so that no write, the binding's
    // or another's, leaves two ticks for the member to choose between. Writing a choice ticks its
    // item; writing `none` clears them all.
    template <class E>
    void ticked(const char* name, E V::*member, std::vector<std::pair<MenuItem*, E>> items, E none)
    {
        std::vector<MenuItem*> group;
        for (const auto& item : items)
            group.push_back(item.first);
        MenuItem::oneOf(group);
        auto read = [items, none] {
            for (const auto& [item, choice] : items)
                if (item->checked())
                    return choice;
            return none;
        };
        auto write = [items](const E& choice, bool) {
            for (const auto& [item, c] : items)
                item->setChecked(c == choice);
        };
        fields_.push_back(field(name, member, read, write));
        for (const auto& [item, choice] : items) {
            item->watch(follow(member, read));
            objects_.push_back(item);
        }
    }

    // Any other member: read from and written to the controls by the functions given (`write`
    // takes the member and whether the controls' handlers are set aside), followed on every
    // change of the controls watched.
    template <class T, class Read, class Write>
    void custom(const char* name, T V::*member, std::vector<Control*> watched, Read read, Write write)
    {
        fields_.push_back(field(name, member, read, write));
        for (Control* c : watched) {
            c->watch(follow(member, read));
            objects_.push_back(c);
        }
    }

    // Writes a whole value to the controls (see above); the value is then what they show.
    void set(const V& v) { write(v, false); }
    // Changes one member, as the user's edit of its control would (its handler runs when the
    // member changes; nothing is written when it does not): how a routine hands the window a
    // setting it chose, instead of writing the control.
    template <class T>
    void change(T V::*member, std::type_identity_t<T> v)
    {
        V next = value_;
        next.*member = std::move(v);
        changeTo(next);
    }
    // Changes the members in which `next` differs from the value, each as `change` does; the
    // value then also follows the controls the handlers of those changes wrote, and no other.
    void changeTo(const V& next)
    {
        std::vector<const Field*> changed;
        for (const Field& f : fields_)
            if (!f.same(value_, next))
                changed.push_back(&f);
        if (changed.empty())
            return;
        std::vector<bool> touched(fields_.size(), false);
        std::vector<bool>* const outer = std::exchange(touched_, &touched);
        write(next, false, changed, false);
        touched_ = outer;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (!touched[i])
                continue;
            fields_[i].read(value_);
            if (outer)
                (*outer)[i] = true;
        }
        for (const Field* f : changed)
            f->read(value_);
    }
    // Puts a whole value back with every bound control's handler set aside: nothing reacts, so
    // the value is exactly `v` afterwards (a list-only box keeps its choice for a text that is
    // no entry of its list).
    void restore(const V& v) { write(v, true); }
    // Reads every bound control into the value.
    void reread()
    {
        for (const Field& f : fields_)
            f.read(value_);
    }
    // What the controls show, read into a copy of the value (the value itself stays): equal to
    // value() but while the binding writes a member, for that member.
    V shown() const
    {
        V v = value_;
        for (const Field& f : fields_)
            f.read(v);
        return v;
    }

    // Cancel: keep() notes the value (a dialog calls it each time it opens), giveBack() writes
    // the noted value back (set: each control's handler runs where its value changes, as the
    // user's own edit would), so that Cancel leaves what the dialog was opened with.
    void keep() { kept_ = value_; }
    void giveBack() { set(kept_); }

    // Runs `noted(before, after)` after the value followed a change of a member by the user's own
    // edit of its control.
    void onUserEdit(std::function<void(const V& before, const V& after)> noted) { userEdit_ = std::move(noted); }

    // The controls and menu items bound (their values are this value's).
    const std::vector<const void*>& boundObjects() const { return objects_; }

    // The bound members in which a and b differ: the control's name and both values.
    std::vector<std::string> differences(const V& a, const V& b) const
    {
        std::vector<std::string> out;
        for (const Field& f : fields_)
            if (!f.same(a, b))
                out.push_back(f.name + ": " + f.shown(a) + " / " + f.shown(b));
        return out;
    }

private:
    void write(const V& v, bool quiet)
    {
        std::vector<const Field*> all;
        for (const Field& f : fields_)
            all.push_back(&f);
        write(v, quiet, all);
    }
    // Each member is taken into the value as its control is written, so that the handlers the
    // writes run read what is being written rather than what was.
    void write(const V& v, bool quiet, const std::vector<const Field*>& written, bool readAll = true)
    {
        {
            const Writing writing(writing_);
            for (const Field* f : written) {
                const std::size_t outer = std::exchange(writingField_, static_cast<std::size_t>(f - fields_.data()));
                f->take(value_, v);
                f->write(v, quiet);
                writingField_ = outer;
            }
        }
        if (readAll)
            reread();
    }

    struct Field {
        std::string name;
        std::function<void(V&)> read;
        std::function<void(const V&, bool)> write;
        std::function<void(V&, const V&)> take;
        std::function<bool(const V&, const V&)> same;
        std::function<std::string(const V&)> shown;
    };
    class Writing {
    public:
        explicit Writing(bool& flag) : flag_(flag), outer_(std::exchange(flag, true)) {}
        ~Writing() { flag_ = outer_; }

    private:
        bool& flag_;
        bool outer_;
    };

    template <class T, class Read, class Write>
    Field field(const char* name, T V::*member, Read read, Write write)
    {
        return {name, [member, read](V& v) { v.*member = read(); },
                [member, write](const V& v, bool quiet) { write(v.*member, quiet); },
                [member](V& to, const V& from) { to.*member = from.*member; },
                [member](const V& a, const V& b) { return a.*member == b.*member; },
                [member](const V& v) { return shownValue(v.*member); }};
    }
    // The watcher of the member last bound: follows its control, but not while the binding
    // itself writes that member (it holds the member already, and a control of several parts is
    // half written meanwhile); while a change is written it notes that the control changed, to
    // read it back once the change is done.
    template <class T, class Read>
    std::function<void()> follow(T V::*member, Read read)
    {
        const std::size_t index = fields_.size() - 1;
        return [this, member, read, index] {
            if (writing_ && touched_)
                (*touched_)[index] = true;
            if (writing_ && index == writingField_)
                return;
            auto now = read();
            if (!userEdit_ || !Control::editedByUser() || value_.*member == now) {
                value_.*member = std::move(now);
                return;
            }
            const V before = value_;
            value_.*member = std::move(now);
            userEdit_(before, value_);
        };
    }
    template <class T, class Read, class Write>
    void add(const char* name, T V::*member, Control& control, Read read, Write write)
    {
        fields_.push_back(field(name, member, read, write));
        control.watch(follow(member, read));
        objects_.push_back(&control);
    }

    V value_;
    V kept_;
    bool writing_ = false;
    // The member whose control the binding is writing (by index in fields_), while it does.
    std::size_t writingField_ = static_cast<std::size_t>(-1);
    // While changeTo writes: the members whose controls changed (by index in fields_).
    std::vector<bool>* touched_ = nullptr;
    std::vector<Field> fields_;
    std::vector<const void*> objects_;
    std::function<void(const V&, const V&)> userEdit_;
};

// The texts of a row of boxes, and back: for a member that is an array of texts.
template <std::size_t N>
std::array<std::string, N> texts(TextBox* const (&boxes)[N])
{
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = boxes[i]->text().toStdString();
    return out;
}
template <std::size_t N>
void setTexts(TextBox* const (&boxes)[N], const std::array<std::string, N>& t, bool quiet)
{
    for (std::size_t i = 0; i < N; ++i)
        writeQuietly(quiet, *boxes[i], [&] { boxes[i]->setText(QString::fromStdString(t[i])); });
}

} // namespace tk

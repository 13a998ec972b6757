#include "files/ui/batch_settings.h"

#include <QAction>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/window_values.h"
#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/menu.h"

namespace {

// A control's handler is set aside while a setting goes back, so that no reaction runs.
using Quiet = tk::QuietHandler;

// What the window shows of a control beside its value: the layout's part (place, visibility,
// enabled state, colours, caption, tool tip, list entries). The value itself (text, choice,
// tick) is taken only for controls whose value is no member of the settings value.
struct ControlEntry {
    QPointer<QWidget> widget;
    tk::Control* control;
    bool bound;          // its value is a member of settings::Settings
    QWidget* container;
    double left, top, width, height;
    bool visible, enabled;
    tk::Colour back, fore;
    QString toolTip;
    QString text;        // a text box's or list's text, a caption
    QStringList items;   // a list's entries
    int index = -1;      // a list's choice, a check box's value, an option's (0, 1), a default button
    bool locked = false; // a text box
};

struct MenuEntry {
    tk::MenuItem* item;
    QPointer<QAction> action;
    bool checked, enabled, visible;
    QString caption;
};

// The ray orders of the Debye series and the beam of the last illumination handler: the
// scalars of their groups (the groups' arrays belong to the calculations).
auto rayOrdersOf(MieState& s) { return std::tie(s.RayOrder, s.RayOrderFlags, s.RayOrderCount, s.RayOrderMax); }
auto beamOf(BeamState& s)
{
    return std::tie(s.BeamX0, s.BeamY0, s.BeamZ0, s.BeamW0, s.BeamPhi, s.WaveNumber, s.BeamS, s.Lmax, s.Mmax, s.Mmax1,
                    s.Jmax1, s.Jmax, s.MinValue, s.BeamOrdersFromDialog);
}
template <class... T>
std::tuple<T...> valuesOf(const std::tuple<T&...>& refs)
{
    return refs;
}

// The flags of the command and of the run under way, which the batch itself keeps.
auto runFlagsOf(ControlState& s)
{
    return std::tie(s.RunState, s.InputError, s.LoadingFile, s.CalculationRunning, s.ReplotRunning, s.RunStopped,
                    s.ResultsComplete, s.StopAsked);
}

ControlEntry entryOf(QWidget* w, tk::Control* c, bool bound)
{
    ControlEntry e{w, c, bound, w->parentWidget(), c->left(), c->top(), c->width(), c->height(), c->visible(),
                   c->enabled(), c->backColor(), c->foreColor(), c->toolTipText(), {}, {}, -1, false};
    if (auto* t = dynamic_cast<tk::TextBox*>(c)) {
        e.text = t->text();
        e.locked = t->locked();
    } else if (auto* b = dynamic_cast<tk::ComboBox*>(c)) {
        e.text = b->text();
        e.items = b->items();
        e.index = b->listIndex();
    } else if (auto* k = dynamic_cast<tk::CheckBox*>(c)) {
        e.text = k->caption();
        e.index = k->value();
    } else if (auto* o = dynamic_cast<tk::OptionButton*>(c)) {
        e.text = o->caption();
        e.index = o->value() ? 1 : 0;
    } else if (auto* m = dynamic_cast<tk::CommandButton*>(c)) {
        e.text = m->caption();
        e.index = m->isDefault() ? 1 : 0;
    } else if (auto* l = dynamic_cast<tk::Label*>(c)) {
        e.text = l->caption();
    } else if (auto* fr = dynamic_cast<tk::Frame*>(c)) {
        e.text = fr->caption();
    }
    return e;
}

void putBackValue(const ControlEntry& e)
{
    tk::Control* c = e.control;
    if (auto* t = dynamic_cast<tk::TextBox*>(c)) {
        const Quiet quiet(t->onChange);
        if (!e.bound)
            t->setText(e.text);
        t->setLocked(e.locked);
    } else if (auto* b = dynamic_cast<tk::ComboBox*>(c)) {
        const Quiet quietClick(b->onClick);
        const Quiet quietChange(b->onChange);
        if (b->items() != e.items) {
            b->clear();
            for (const QString& item : e.items)
                b->addItem(item);
        }
        if (!e.bound) {
            b->setListIndex(e.index);
            if (b->style() == tk::ComboBox::Style::Editable)
                b->setText(e.text);
        }
    } else if (auto* k = dynamic_cast<tk::CheckBox*>(c)) {
        const Quiet quiet(k->onClick);
        k->setCaption(e.text);
        if (!e.bound)
            k->setValue(e.index);
    } else if (auto* o = dynamic_cast<tk::OptionButton*>(c)) {
        o->setCaption(e.text);
        // The selected options go back in a second pass (selecting one clears its siblings).
        if (!e.bound && e.index == 0 && o->value()) {
            const Quiet quiet(o->onClick);
            o->setValue(false);
        }
    } else if (auto* m = dynamic_cast<tk::CommandButton*>(c)) {
        m->setCaption(e.text);
        m->setDefault(e.index == 1);
    } else if (auto* l = dynamic_cast<tk::Label*>(c)) {
        l->setCaption(e.text);
    } else if (auto* fr = dynamic_cast<tk::Frame*>(c)) {
        fr->setCaption(e.text);
    }
}

} // namespace

struct WindowSettings::Taken {
    settings::Settings values;  // every input of the window and its dialogs
    std::vector<ControlEntry> controls;
    std::vector<MenuEntry> menus;
    ControlState control;
    MainWindowState mainWindow;
    RefractiveState refractive;
    DistributionState distribution;
    ColourState colour;
    LayeredState layered;
    decltype(valuesOf(rayOrdersOf(std::declval<MieState&>()))) rayOrders;
    decltype(valuesOf(beamOf(std::declval<BeamState&>()))) beam;
    // The window's state its layout follows (the commands offered, the sources' captions, ...).
    window_layout::LayoutState layout;
};

WindowSettings::WindowSettings(Form1& f)
    : taken_(new Taken{settingsOf(f), {}, {}, f, f, f, f, f, f, rayOrdersOf(f), beamOf(f), layoutState(f)})
{
    const auto bound = boundObjects(f);
    for (QWidget* w : f.findChildren<QWidget*>())
        if (tk::Control* c = tk::controlOf(w))
            taken_->controls.push_back(entryOf(w, c, bound.contains(c)));
    for (QAction* a : f.findChildren<QAction*>())
        if (tk::MenuItem* m = tk::menuItemOf(a))
            taken_->menus.push_back({m, a, m->checked(), m->enabled(), m->visible(), m->caption()});
}

WindowSettings::~WindowSettings() = default;
WindowSettings::WindowSettings(WindowSettings&&) noexcept = default;
WindowSettings& WindowSettings::operator=(WindowSettings&&) noexcept = default;

void WindowSettings::putBack(Form1& f) const
{
    const Taken& t = *taken_;
    for (const MenuEntry& m : t.menus) {
        if (!m.action)
            continue;
        // The ticks of the items the settings value holds come back with it, below.
        m.item->setCaption(m.caption);
        m.item->setChecked(m.checked);
        m.item->setEnabled(m.enabled);
        m.item->setVisible(m.visible);
    }
    for (const ControlEntry& e : t.controls) {
        if (!e.widget)
            continue;
        tk::Control* c = e.control;
        if (e.widget->parentWidget() != e.container || c->left() != e.left || c->top() != e.top ||
            c->width() != e.width || c->height() != e.height)
            c->place(e.container, e.left, e.top, e.width, e.height);
        if (c->backColor() != e.back)
            c->setBackColor(e.back);
        if (c->foreColor() != e.fore)
            c->setForeColor(e.fore);
        c->setToolTipText(e.toolTip);
        putBackValue(e);
        c->setEnabled(e.enabled);
        c->setVisible(e.visible);
    }
    for (const ControlEntry& e : t.controls)
        if (auto* o = dynamic_cast<tk::OptionButton*>(e.control);
            e.widget && !e.bound && o && e.index == 1 && !o->value()) {
            const Quiet quiet(o->onClick);
            o->setValue(true);
        }
    // The inputs, whole, from the one value.
    putSettings(f, t.values);

    ControlState& control = f;
    const auto flags = valuesOf(runFlagsOf(control));
    control = t.control;
    runFlagsOf(control) = flags;
    static_cast<MainWindowState&>(f) = t.mainWindow;
    layoutState(f) = t.layout;
    static_cast<RefractiveState&>(f) = t.refractive;
    static_cast<DistributionState&>(f) = t.distribution;
    static_cast<ColourState&>(f) = t.colour;
    static_cast<LayeredState&>(f) = t.layered;
    rayOrdersOf(f) = t.rayOrders;
    beamOf(f) = t.beam;
}

/*
 * Carries a computed layout into the window's widgets and gathers the choices and state it is
 * computed from. The whole-window path and the path for a few named items both compute a complete
 * layout first, then pass entries with a mask of decided properties to applyControl or applyMenu,
 * which compare before they set. Ids serve as array indices here, so the id enumerations, the
 * layout's arrays and the colour list must keep one order.
 */
#include "mainwindow/apply_layout.h"

#include <QSignalBlocker>
#include <QString>
#include <QWidget>

#include "mainwindow/form1.h"
#include "settings/choices_of.h"
#include "settings/layout_of.h"
#include "mainwindow/form1_controls.h"
#include "settings/kind_traits.h"

using namespace window_layout;

// The cases are generated from the control list, so each name in it must be both an enumerator of
// ControlId and a member of Form1Controls.
tk::Control& Form1Controls::control(ControlId id)
{
    switch (id) {
#define FORM1_CONTROL_CASE(name, kind) \
    case ControlId::name: return name;
        ARCOLUX_FORM1_CONTROLS(FORM1_CONTROL_CASE)
#undef FORM1_CONTROL_CASE
    }
    // Reached only by a value outside the list; a reference has to refer to some control.
    return cboGraph;
}

tk::MenuItem& Form1Controls::menuItem(MenuId id)
{
    switch (id) {
#define FORM1_MENU_CASE(name, parent, caption) \
    case MenuId::name: return name;
        ARCOLUX_FORM1_MENU_ITEMS(FORM1_MENU_CASE)
#undef FORM1_MENU_CASE
    }
    return mnuFile;
}

namespace {

// The cast is unchecked: whatever frameOf names must really be a frame. A container without a
// frame means the client area itself.
QWidget* containerOf(Form1Controls& f, QWidget& client, Container c)
{
    if (const auto frame = frameOf(c))
        return static_cast<tk::Frame&>(f.control(*frame)).container();
    return &client;
}

// The casts trust kind, so it must be the kind of c itself; applyControl takes both from the same
// id. Kinds without a caption read as empty.
QString captionOf(tk::Control& c, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return static_cast<tk::Label&>(c).caption();
    case ControlKind::Frame: return static_cast<tk::Frame&>(c).caption();
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Check: return static_cast<tk::ButtonControl&>(c).caption();
    default: return {};
    }
}

// Covers the same kinds as captionOf. A kind handled here but not there would compare as empty and
// have its caption written again on each layout.
void setCaptionOf(tk::Control& c, ControlKind kind, const QString& caption)
{
    switch (kind) {
    case ControlKind::Label: static_cast<tk::Label&>(c).setCaption(caption); break;
    case ControlKind::Frame: static_cast<tk::Frame&>(c).setCaption(caption); break;
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Check: static_cast<tk::ButtonControl&>(c).setCaption(caption); break;
    default: break;
    }
}

void applyControl(Form1Controls& f, QWidget& client, ControlId id, const ControlLayout& l, std::uint8_t decided)
{
    tk::Control& c = f.control(id);
    // The layout writes what the window shows, never a choice: a list greyed while it holds the
    // focus hands the focus on, and an editable list then reports its line as picked, which would
    // run its handler and mark the inputs changed. Its signals wait while it is written.
    const QSignalBlocker quiet(c.widget());
    // A position decided without a size keeps the control's present width and height. The parent
    // is compared too, because a control can have the right coordinates in the wrong container.
    if (decided & kPosition) {
        QWidget* in = containerOf(f, client, l.container);
        const double width = (decided & kSize) ? l.place.width : c.width();
        const double height = (decided & kSize) ? l.place.height : c.height();
        if (c.widget()->parentWidget() != in || c.left() != l.place.left || c.top() != l.place.top ||
            c.width() != width || c.height() != height)
            c.place(in, l.place.left, l.place.top, width, height);
    } else if ((decided & kSize) && (c.width() != l.place.width || c.height() != l.place.height)) {
        // Only the size is decided here, so the control stays in its container at its present
        // corner.
        c.move(c.left(), c.top(), l.place.width, l.place.height);
    }
    if ((decided & kVisible) && c.visible() != l.visible)
        c.setVisible(l.visible);
    if ((decided & kEnabled) && c.enabled() != l.enabled)
        c.setEnabled(l.enabled);
    if ((decided & kCaption) && hasCaption(id)) {
        const QString caption = QString::fromStdString(l.caption);
        if (captionOf(c, kindOf(id)) != caption)
            setCaptionOf(c, kindOf(id), caption);
    }
    if (decided & kToolTip) {
        const QString tip = QString::fromStdString(l.toolTip);
        if (c.toolTipText() != tip)
            c.setToolTipText(tip);
    }
}

void applyMenu(Form1Controls& f, MenuId id, const MenuLayout& l, std::uint8_t decided)
{
    tk::MenuItem& m = f.menuItem(id);
    if ((decided & kVisible) && m.visible() != l.visible)
        m.setVisible(l.visible);
    if ((decided & kEnabled) && m.enabled() != l.enabled)
        m.setEnabled(l.enabled);
    // The tick needs both the bit and a value: an empty checked leaves the menu item's tick as it
    // is.
    if ((decided & kChecked) && l.checked && m.checked() != *l.checked)
        m.setChecked(*l.checked);
    if (decided & kCaption) {
        const QString caption = QString::fromStdString(l.caption);
        if (m.caption() != caption)
            m.setCaption(caption);
    }
}

} // namespace

void writeLayout(Form1Controls& f, QWidget& client, const WindowLayout& l, bool everything)
{
    for (int i = 0; i < kControlCount; ++i) {
        const ControlLayout& c = l.controls[static_cast<std::size_t>(i)];
        // With everything set, the layout's own mask is ignored, so properties it left undecided
        // are written too, with the values the entry holds.
        applyControl(f, client, static_cast<ControlId>(i), c, everything ? std::uint8_t(kAllOfAControl) : c.decided);
    }
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuLayout& m = l.menus[static_cast<std::size_t>(i)];
        // The mask omits kChecked, so even a full write leaves the ticks alone.
        applyMenu(f, static_cast<MenuId>(i), m, everything ? std::uint8_t(kVisible | kEnabled | kCaption) : m.decided);
    }
}

void applyLayout(Form1& f, const WindowLayout& l) { writeLayout(f.controls(), *f.client(), l, false); }

void layoutWindow(Form1& f) { applyLayout(f, layoutOf(choicesOf(f), stateOf(f))); }

void layoutControls(Form1& f, std::initializer_list<ControlId> controls, std::initializer_list<MenuId> menus)
{
    // The layout is computed whole even for one control; the lists only limit what is written, and
    // each entry's mask still applies.
    const WindowLayout l = layoutOf(choicesOf(f), stateOf(f));
    Form1Controls& c = f.controls();
    for (ControlId id : controls)
        applyControl(c, *f.client(), id, l[id], l[id].decided);
    for (MenuId id : menus)
        applyMenu(c, id, l[id], l[id].decided);
}

std::vector<tk::Colour> controlColours(Form1& f)
{
    // Two entries per control, back colour then fore colour: control 3 owns entries 6 and 7.
    std::vector<tk::Colour> colours;
    for (int i = 0; i < kControlCount; ++i) {
        const tk::Control& c = f.controls().control(static_cast<ControlId>(i));
        colours.push_back(c.backColor());
        colours.push_back(c.foreColor());
    }
    return colours;
}

void paintControls(Form1& f, const std::vector<tk::Colour>& colours)
{
    // Stops at the last complete pair: five colours paint controls 0 and 1, and an empty list
    // paints nothing.
    for (int i = 0; i < kControlCount && 2 * i + 1 < static_cast<int>(colours.size()); ++i) {
        tk::Control& c = f.controls().control(static_cast<ControlId>(i));
        const auto at = static_cast<std::size_t>(2 * i);
        if (c.backColor() != colours[at])
            c.setBackColor(colours[at]);
        if (c.foreColor() != colours[at + 1])
            c.setForeColor(colours[at + 1]);
    }
}

namespace {

// The graph the window's codes name. A result file gives some graphs the variant 0 where the list
// gives 1 (the impulse response, the maps against one parameter): the graph of the family that the
// list's entry in the settings value names then, else the family's first.
kinds::Graph graphOf(const Form1& f)
{
    const std::int16_t family = kinds::codeOf(f.GraphType);
    if (const auto g = kinds::graphOfCodes(family, f.GraphSubtype))
        return *g;
    // The text may name a graph of another family than the window's code, so it counts only when
    // the families agree.
    if (const auto g = kinds::graphOfText(f.values().graph); g && kinds::rowOf(*g).family == f.GraphType)
        return *g;
    for (const kinds::GraphRow& r : kinds::graphRows())
        if (r.family == f.GraphType)
            return r.graph;
    // Reached only when no row of the graph table has the window's family.
    return kinds::Graph::IntensityAngle;
}

} // namespace

Choices choicesOf(const Form1& f)
{
    WindowFacts facts;
    // Only the value 2 counts as expert, unlike the flags below, where anything but 0 is on.
    facts.expert = f.ExpertMode == 2;
    facts.special = f.SpecialMenuOn != 0;
    facts.specialItemsShown = f.SpecialItemsShown != 0;
    facts.sizesFromDistribution = f.SizesFromDistribution != 0;
    facts.screenWidthPx = f.ScreenWidthPx;
    return window_layout::choicesOf(f.values(), graphOf(f), f.CalcMethod, facts);
}

window_layout::LayoutState& layoutState(Form1& f) { return f.WindowLayoutState; }

window_layout::LayoutState stateOf(const Form1& f)
{
    // A copy, so the screen height set below does not reach the state that layoutState hands out
    // for changing.
    window_layout::LayoutState s = f.WindowLayoutState;
    s.screenHeightPx = f.ScreenHeightPx;
    return s;
}

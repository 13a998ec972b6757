#pragma once
// The layout of the main window as a value: for every control whether it is shown and enabled,
// the frame it stands in, its place and size in twips, its caption and tool tip; for every menu
// item whether it is shown and enabled, its caption, and its tick where the layout decides it.
// What a user typed or chose (the texts of the boxes, the options, most ticks) is no part of it.
//
// Each entry says which of its properties the layout decides (`decided`); the others are left to
// the code that sets them (the drawing places the pictures and the logo, for instance).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "settings/window_ids.h"

namespace window_layout {

// Where a control stands: in the window's client area or in one of its frames.
enum class Container : std::uint8_t { Window, Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame8, Frame9 };

// The frame of a container (none for the window).
std::optional<ControlId> frameOf(Container c);

// Properties a layout entry decides.
enum Decided : std::uint8_t {
    kVisible = 1,
    kEnabled = 2,
    kPosition = 4,  // the container and the place of the top left corner
    kSize = 8,      // width and height
    kCaption = 16,
    kToolTip = 32,
    kChecked = 64,  // menu items: the tick, where `checked` holds one
    kPlace = kPosition | kSize,
    kAllOfAControl = kVisible | kEnabled | kPlace | kCaption | kToolTip,
    kAllOfAMenu = kVisible | kEnabled | kCaption | kChecked,
};

struct Place {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

struct ControlLayout {
    bool visible = true;
    bool enabled = true;
    Container container = Container::Window;
    Place place;
    std::string caption;  // UTF-8; for the kinds that show one (hasCaption)
    std::string toolTip;
    std::uint8_t decided = 0;
    friend bool operator==(const ControlLayout&, const ControlLayout&) = default;

    void move(double left, double top) { place.left = left, place.top = top; }
    void move(double left, double top, double width, double height) { place = {left, top, width, height}; }
    void at(Container c, double left, double top, double width, double height)
    {
        container = c;
        place = {left, top, width, height};
    }
};

struct MenuLayout {
    bool visible = true;
    bool enabled = true;
    // The tick where the layout decides it (an item taken away is unticked with it); otherwise
    // empty, and the tick stays as the user or a handler left it.
    std::optional<bool> checked;
    std::string caption;
    std::uint8_t decided = 0;
    friend bool operator==(const MenuLayout&, const MenuLayout&) = default;

    // Hidden, and its tick cleared.
    void takeAway()
    {
        visible = false;
        checked = false;
    }
    void offer(bool on)
    {
        visible = on;
        enabled = on;
    }
};

struct WindowLayout {
    std::array<ControlLayout, kControlCount> controls;
    std::array<MenuLayout, kMenuCount> menus;
    friend bool operator==(const WindowLayout&, const WindowLayout&) = default;

    ControlLayout& operator[](ControlId c) { return controls[indexOf(c)]; }
    const ControlLayout& operator[](ControlId c) const { return controls[indexOf(c)]; }
    MenuLayout& operator[](MenuId m) { return menus[indexOf(m)]; }
    const MenuLayout& operator[](MenuId m) const { return menus[indexOf(m)]; }

    void show(std::initializer_list<ControlId> ids, bool visible = true)
    {
        for (ControlId c : ids)
            (*this)[c].visible = visible;
    }
    void hide(std::initializer_list<ControlId> ids) { show(ids, false); }
    void showMenus(std::initializer_list<MenuId> ids, bool visible = true)
    {
        for (MenuId m : ids)
            (*this)[m].visible = visible;
    }
};

} // namespace window_layout

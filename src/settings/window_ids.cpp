/*
 * Expands the two lists into constant tables, one row per id in list order, so a lookup is a
 * single array read at indexOf(id). Because the enums and the tables grow from the same lists, a
 * row cannot slip against its id. No lookup checks its range, so an id has to be an enumerator of
 * the list.
 */
#include "settings/window_ids.h"

namespace window_layout {

namespace {

struct ControlRow {
    std::string_view name;
    ControlKind kind;
};

constexpr std::array<ControlRow, kControlCount> kControls{{
#define ARCOLUX_CONTROL_ROW(name, kind) {#name, ControlKind::kind},
    ARCOLUX_FORM1_CONTROLS(ARCOLUX_CONTROL_ROW)
#undef ARCOLUX_CONTROL_ROW
}};

struct MenuRow {
    std::string_view name;
    MenuId parent;
    std::string_view caption;
};

using enum MenuId;
// The parent of the menus of the menu bar.
constexpr MenuId Bar = static_cast<MenuId>(-1);

constexpr std::array<MenuRow, kMenuCount> kMenus{{
#define ARCOLUX_MENU_ROW(name, parent, caption) {#name, parent, caption},
    ARCOLUX_FORM1_MENU_ITEMS(ARCOLUX_MENU_ROW)
#undef ARCOLUX_MENU_ROW
}};

// An item stands after the item it stands under, as the menu bar creates them.
constexpr bool parentsComeFirst()
{
    // mnuSavePng1 is row 5 and its parent mnuSavePicture row 4, so the row passes; an item that
    // named itself or a later row as parent would give false and stop the build.
    for (int i = 0; i < kMenuCount; ++i)
        if (kMenus[i].parent != Bar && indexOf(kMenus[i].parent) >= i)
            return false;
    return true;
}
static_assert(parentsComeFirst(), "a menu item stands after the item it stands under");

} // namespace

std::string_view nameOf(ControlId c) { return kControls[indexOf(c)].name; }
std::string_view nameOf(MenuId m) { return kMenus[indexOf(m)].name; }
ControlKind kindOf(ControlId c) { return kControls[indexOf(c)].kind; }

bool hasCaption(ControlId c)
{
    switch (kindOf(c)) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Check:
    case ControlKind::Frame: return true;
    default: return false;
    }
}

bool onTheBar(MenuId m) { return kMenus[indexOf(m)].parent == Bar; }
MenuId parentOf(MenuId m) { return kMenus[indexOf(m)].parent; }
std::string_view designCaptionOf(MenuId m) { return kMenus[indexOf(m)].caption; }

} // namespace window_layout

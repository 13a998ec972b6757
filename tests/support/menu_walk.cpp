/*
 * Walks a menu bar depth first, gathering items in menu order; a hidden or disabled menu cuts off
 * everything below it.
 */
#include "support/menu_walk.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/menu.h"

namespace {

void reachableItems(QMenu* menu, std::vector<QAction*>& items)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        // An action that opens a submenu is not itself an item; others need the toolkit's item
        // property.
        if (a->menu())
            reachableItems(a->menu(), items);
        else if (a->property(tk::kMenuItemProperty).toBool())
            items.push_back(a);
    }
}

} // namespace

std::vector<QAction*> reachableMenuItems(QMenuBar* bar)
{
    std::vector<QAction*> items;
    for (QAction* a : bar->actions())
        if (a->menu() && a->isVisible() && a->isEnabled())
            reachableItems(a->menu(), items);
    return items;
}

#pragma once
// The menu items a user can reach now: enabled and visible, below menus that are too, in menu
// order.
#include <vector>

class QAction;
class QMenuBar;

std::vector<QAction*> reachableMenuItems(QMenuBar* bar);

#pragma once
// The main window's controls and menu items by the names the window code gives them, for tests
// that compare or report the whole window: the window's one list of names. X(name, ...) takes the
// name first. A control missing there is reported by the tests that walk the window's children.
#include "mainwindow/form1.h"
#include "settings/window_ids.h"

#define FORM1_CONTROLS(X) ARCOLUX_FORM1_CONTROLS(X)
#define FORM1_MENU_ITEMS(X) ARCOLUX_FORM1_MENU_ITEMS(X)

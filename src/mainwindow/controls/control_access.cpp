// The accessors of the main window's controls, the one place outside the window's own
// construction that sees every control.
#include "mainwindow/form1.h"
#include "mainwindow/form1_controls.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/xscale_controls.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/edit_menu.h"
#include "mainwindow/controls/view_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/hidden_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/window_help_menus.h"

// Makes the two accessors of one control, for a changeable and a const window. X(tk::Label,
// Label19) becomes tk::Label& Label19(Form1& f), returning f.controls().Label19, and its const
// twin. The entry's name must therefore be the member's name too, and its type must fit the
// member, or the expansion does not compile. The references point at the window's own controls, so
// they must not outlive it.
#define FORM1_CONTROL_DEFINITION(Type, name)                                    \
    Type& name(Form1& f) { return f.controls().name; }                          \
    const Type& name(const Form1& f) { return f.controls().name; }

// The headers expand these same lists to declare the accessors, so a control added to a list gets
// its definition here with no further edit. A new list needs its own line: without a definition,
// calls to its accessors compile but fail to link. Listing a control twice defines its accessors
// twice, which does not compile.
FORM1_CHOICE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_COMMAND_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_RANGE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_SCALE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_SIZE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_LIGHT_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_SOURCE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_XSCALE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_SECOND_RANGE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_INFORMATION_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_PICTURE_CONTROLS(FORM1_CONTROL_DEFINITION)
FORM1_FILE_MENU(FORM1_CONTROL_DEFINITION)
FORM1_EDIT_MENU(FORM1_CONTROL_DEFINITION)
FORM1_VIEW_MENU(FORM1_CONTROL_DEFINITION)
FORM1_INDEX_MENU(FORM1_CONTROL_DEFINITION)
FORM1_ILLUMINATION_MENU(FORM1_CONTROL_DEFINITION)
FORM1_SPECTRUM_MENU(FORM1_CONTROL_DEFINITION)
FORM1_ADVANCED_MENU(FORM1_CONTROL_DEFINITION)
FORM1_HIDDEN_MENU(FORM1_CONTROL_DEFINITION)
FORM1_SPECIAL_MENU(FORM1_CONTROL_DEFINITION)
FORM1_WINDOW_HELP_MENUS(FORM1_CONTROL_DEFINITION)

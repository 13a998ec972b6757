#pragma once
// Every control and menu item of the main window, under the names the window code uses, as the
// one list of names gives them (settings/window_ids.h): the controls in the order they are
// created, the menu items in the order of the menu bar. layOutForm1 gives every control its place
// in twips and both their design state (captions, ticks, visibility) from the design layout;
// start-up then brings them into their working state.
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "settings/window_ids.h"

class QMenuBar;
class QWidget;

// The toolkit class of each kind of control in the one list of names (settings/window_ids.h).
#define FORM1_TK_Label tk::Label
#define FORM1_TK_Text tk::TextBox
#define FORM1_TK_Combo tk::ComboBox
#define FORM1_TK_List tk::ComboBox
#define FORM1_TK_Button tk::CommandButton
#define FORM1_TK_Option tk::OptionButton
#define FORM1_TK_Check tk::CheckBox
#define FORM1_TK_Frame tk::Frame
#define FORM1_TK_Picture tk::PictureBox
#define FORM1_INIT_Label {}
#define FORM1_INIT_Text {}
#define FORM1_INIT_Combo {}
#define FORM1_INIT_List {nullptr, tk::ComboBox::Style::ListOnly}
#define FORM1_INIT_Button {}
#define FORM1_INIT_Option {}
#define FORM1_INIT_Check {}
#define FORM1_INIT_Frame {}
#define FORM1_INIT_Picture {}

struct Form1Controls {
    explicit Form1Controls(QMenuBar* bar) : Bar(bar) {}

private:
    // The menu bar, which the menus of the list stand under.
    QMenuBar* Bar;

public:
    // Every control, in the order of the list (a frame before the controls it holds).
#define FORM1_DECLARE_CONTROL(name, kind) FORM1_TK_##kind name FORM1_INIT_##kind;
    ARCOLUX_FORM1_CONTROLS(FORM1_DECLARE_CONTROL)
#undef FORM1_DECLARE_CONTROL

    // The menu bar, in the order of the menus, with the captions as designed.
#define FORM1_DECLARE_MENU_ITEM(name, parent, caption) tk::MenuItem name{parent, caption};
    ARCOLUX_FORM1_MENU_ITEMS(FORM1_DECLARE_MENU_ITEM)
#undef FORM1_DECLARE_MENU_ITEM

    // The control or menu item of a name of the list.
    tk::Control& control(window_layout::ControlId id);
    tk::MenuItem& menuItem(window_layout::MenuId id);
};

// Places every control in `client` (the window's drawing surface) or in its frame and gives
// controls and menu items their design state.
void layOutForm1(QWidget& client, Form1Controls& c);

#pragma once
// The main window's controls are reached through accessors, one per control, named as the
// control: txtXmax(f).Text(). A file includes the headers of the groups of controls it uses
// (one header per frame or menu in this folder), so adding a control recompiles the window's
// construction and the files that use the control's group, not every file that names the window.
//
// To add a control: its member in Form1Controls (form1_controls.h), where the window creates
// it; its place in form1_design.cpp; and one X(Type, name) line in the list of its group here.
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/picturebox.h"

class Form1;

#define FORM1_CONTROL(Type, name) \
    Type& name(Form1& f);         \
    const Type& name(const Form1& f);

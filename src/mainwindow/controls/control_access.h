#pragma once
// The main window's controls are reached through accessors, one per control, named as the
// control: txtXmax(f).Text(). A file includes the headers of the controls it calls (this folder:
// one header per frame or menu, a header of its own for each control that many files use), so
// adding a control recompiles the window's construction and the files that use its group, not
// every file that names the window. tools/control_includes.py --fix keeps each file's includes
// exactly those it calls; --check fails where they are not, or where a group header is compiled
// into 40 files or more.
//
// To add a control: its line in the window's list of names (settings/window_ids.h), which makes
// its member and its accessor; its place in the design layout (settings/design_layout.cpp); and
// one X(Type, name) line in the list of its group here.
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/picturebox.h"

class Form1;

#define FORM1_CONTROL(Type, name) \
    Type& name(Form1& f);         \
    const Type& name(const Form1& f);

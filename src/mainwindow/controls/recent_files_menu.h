#pragma once
// File > Recent files: its eight entries, most recent first (files/ui/recent_files.h).
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_RECENT_FILES_MENU(X) \
    X(tk::MenuItem, mnuRecent) \
    X(tk::MenuItem, mnuRecent1) \
    X(tk::MenuItem, mnuRecent2) \
    X(tk::MenuItem, mnuRecent3) \
    X(tk::MenuItem, mnuRecent4) \
    X(tk::MenuItem, mnuRecent5) \
    X(tk::MenuItem, mnuRecent6) \
    X(tk::MenuItem, mnuRecent7) \
    X(tk::MenuItem, mnuRecent8)

FORM1_RECENT_FILES_MENU(FORM1_CONTROL)

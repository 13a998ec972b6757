#pragma once
// The File menu.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_FILE_MENU(X) \
    X(tk::MenuItem, mnuFile) \
    X(tk::MenuItem, mnuRead) \
    X(tk::MenuItem, mnuSave) \
    X(tk::MenuItem, mnuSaveText) \
    X(tk::MenuItem, mnuSavePicture) \
    X(tk::MenuItem, mnuSavePng1) \
    X(tk::MenuItem, mnuSavePng2) \
    X(tk::MenuItem, mnuSavePng3) \
    X(tk::MenuItem, mnuSaveSvg) \
    X(tk::MenuItem, mnuPrint) \
    X(tk::MenuItem, mnuOverplot) \
    X(tk::MenuItem, mnuBatchFile) \
    X(tk::MenuItem, mnuExit)

FORM1_FILE_MENU(FORM1_CONTROL)

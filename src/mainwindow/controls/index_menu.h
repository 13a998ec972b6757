#pragma once
// Advanced > Refractive index (sphere and surrounding medium); the Advanced menu itself.
// The much used controls of the group have headers of their own: mnuRI_IAPWS.h,
// mnuRI_Segelstein.h, mnuRI_Fixed1.h, mnuRI_Fixed2.h.
// Each entry declares the accessor of one control: Type& name(Form1&) and its const twin.
#include "mainwindow/controls/control_access.h"

#define FORM1_INDEX_MENU(X) \
    X(tk::MenuItem, mnuAdvanced) \
    X(tk::MenuItem, mnuRI) \
    X(tk::MenuItem, mnuSphere) \
    X(tk::MenuItem, mnuRI_Water1) \
    X(tk::MenuItem, mnuRI_Ray) \
    X(tk::MenuItem, mnuRI_KayeLaby) \
    X(tk::MenuItem, mnuRI_Au) \
    X(tk::MenuItem, mnuRI_Ag) \
    X(tk::MenuItem, mnuRI_Cu) \
    X(tk::MenuItem, mnuRI_Air1) \
    X(tk::MenuItem, mnuRI_Vacuum1) \
    X(tk::MenuItem, mnuRI_Perm1) \
    X(tk::MenuItem, mnuRI_User1) \
    X(tk::MenuItem, mnuRI_Formula) \
    X(tk::MenuItem, mnuRI_File1) \
    X(tk::MenuItem, mnuSurround) \
    X(tk::MenuItem, mnuRI_Vacuum2) \
    X(tk::MenuItem, mnuRI_Air2) \
    X(tk::MenuItem, mnuWater2) \
    X(tk::MenuItem, mnuRI_IAPWS2) \
    X(tk::MenuItem, mnuRI_Segelstein2) \
    X(tk::MenuItem, mnuRI_Perm2) \
    X(tk::MenuItem, mnuRI_User2) \
    X(tk::MenuItem, mnuRI_File2)

FORM1_INDEX_MENU(FORM1_CONTROL)

#pragma once
// The window's settings as one value: the main window's own inputs (Form1::values()) and each
// dialog's value, gathered into settings::Settings and put back whole.
#include <string>
#include <vector>

#include "settings/settings.h"

class Form1;

// Ties the main window's inputs to its controls and menu items (called once, by Form1).
void bindWindowValues(Form1& f);

// Every input of the window: the main window's and each dialog's (created on first use).
settings::Settings settingsOf(Form1& f);

// Puts a whole value back into the main window and its dialogs with every bound control's handler
// set aside: the value is whole already, so nothing reacts, and settingsOf(f) is `s` afterwards.
// (The layout that follows from the choices is not part of the value.)
void putSettings(Form1& f, const settings::Settings& s);

// The names of the controls in which two values differ (main window and dialogs).
std::vector<std::string> settingsDifferences(Form1& f, const settings::Settings& a, const settings::Settings& b);

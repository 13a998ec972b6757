#pragma once
// Small helpers of the calculation-control window code: the window's state and drawing
// surface, and the number in a box.

#include <QString>

#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/core/numbers.h"

namespace control {

inline WindowState& st(Form1& f) { return f; }
inline const WindowState& st(const Form1& f) { return f; }
inline tk::Canvas& surface(Form1& f) { return f.surface(); }

using tk::valueOf;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

} // namespace control

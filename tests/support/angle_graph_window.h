#pragma once
// A main window that has not run start-up, shown, with the inputs of an angle graph as
// start-up leaves them, so that New plot passes the real input checks: Mie, radius 10 um at
// 0.65 um, index 1.33 in a vacuum, 0 .. 180 degrees by 1, "Automatic" amplitude limits.
// Call tk::setScreenSize first (the offscreen screen is too narrow for the window).
#include <memory>

class Form1;

std::unique_ptr<Form1> angleGraphWindow();

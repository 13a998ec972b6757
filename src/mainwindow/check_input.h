#pragma once
// The checks of every input before a calculation or a redraw uses it.
#include <cstdint>

class Form1;

// Runs the checks in their fixed order. A check refuses (marks the offending box red, shows
// its message, sets InputError to 1 and ends the run), warns and goes on, or corrects a
// setting and goes on. xMin and xMax are the caller's x range: the window's XMin and XMax
// when the run should update them, copies of the values of txtXmin and txtXmax when it should
// not; outside an overplot they receive the values of txtXmin and txtXmax, and yMin and yMax
// the values of cboYmin and cboYmax unless those read "Automatic". InputError is 0 when the
// caller may go on.
void CheckInput(Form1& f, double& xMin, double& xMax, double& yMin, double& yMax, std::int16_t& InputError);

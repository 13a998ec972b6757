#pragma once
// Menu items and options whose routines are not in the program yet answer with a message
// instead of doing nothing. The list is one function, one line per item: the part that brings
// an item's routine deletes that item's line (a line left behind would answer in place of the
// routine, which the routine's own tests notice).

class Form1;

// Connects the answers; runs after every other handler of the main window is connected, so a
// line here replaces the do-nothing stand-in the item may be connected to.
void connectItemsNotYetAvailable(Form1& f);

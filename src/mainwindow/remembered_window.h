#pragma once
// The window's place and size and the graph-size choice, remembered between sessions
// (platform/remembered.h) when the window closes and taken again at start-up. The inputs are
// not remembered: every session starts from the same inputs and first graph.

class Form1;

// Puts the window where it was when it last closed; false (nothing changed) when no usable
// place is remembered.
bool restoreWindowPlace(Form1& f);
// Chooses the graph size the window last closed with, when it differs from start-up's and its
// menu entry is offered on this screen.
void restoreGraphSize(Form1& f);
// Remembers the window's place and the graph size (the special size is not remembered: it
// changes the background and the logo too).
void rememberWindow(Form1& f);

#pragma once
// Fills the window's two tables of routines (control::services(), selection::services()) with
// our routines. The window's construction runs it; the first window fills the tables and later
// ones leave them as they are, so a test that replaced an entry keeps its replacement. Only
// the construction includes this: it names the routines of every subsystem, and a file below
// the tables that called it would close a loop through all of them.

void wireServices();

// Do-nothing stand-ins for the routines of pending_routines.h that no part provides yet.
#include "mainwindow/pending_routines.h"

#include "mainwindow/form1.h"


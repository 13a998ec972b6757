#pragma once
// The method line of the Information panel (lblDebyeRays). The panel describes the graph on
// show, what it was calculated for: a method, ray order or beam chosen before the next run
// changes the settings, not that graph. Such a caption waits for the next run, which puts it up
// as it starts; written within a run, or while a result file brings its graph, it shows at once.

#include <QString>

class Form1;

// The method line as a choice writes it: it waits for the next run outside a run.
void setMethodCaption(Form1& f, const QString& caption);

// The method line as the series of a run write it, naming what they compute now: shown at once,
// in place of any that waited.
void showMethodCaption(Form1& f, const QString& caption);

// The caption the next run will put up (the one on show when none waits).
QString nextMethodCaption(Form1& f);

// At the start of a run: the waiting caption goes up.
void showNextMethodCaption(Form1& f);

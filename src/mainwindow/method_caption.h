#pragma once
// The captions of the graph on show: the method line of the Information panel (lblDebyeRays),
// the window's title and the rows a graph's set-up names. The panel and the title describe the
// graph on show, what it was calculated for: a method, ray order, beam or graph set-up chosen
// before the next run changes the settings, not that graph. Such a caption waits for the next
// run, which puts it up as it starts; written within a run, or while a result file brings its
// graph, it shows at once.

#include <QString>

class Form1;

// The method line as a choice writes it: it waits for the next run outside a run.
void setMethodCaption(Form1& f, const QString& caption);

// The method line as the series of a run write it, naming what they compute now: shown at once,
// in place of any that waited.
void showMethodCaption(Form1& f, const QString& caption);

// The caption the next run will put up (the one on show when none waits).
QString nextMethodCaption(Form1& f);

// The window's title as a choice or a run writes it: it waits for the next run outside a run.
void setTitleCaption(Form1& f, const QString& title);

// The title the next run will put up (the one on show when none waits).
QString nextTitleCaption(Form1& f);

// At the start of a run: the captions that waited go up.
void showWaitingCaptions(Form1& f);

// A result file brings its graph with its captions: those that waited are dropped.
void dropWaitingCaptions(Form1& f);

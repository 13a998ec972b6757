#pragma once
// The averaging dialog: the width of the running average of the series plot.
#include <QDialog>

#include "platform/controls.h"

class Form1;

class dlogAverage : public QDialog {
    Q_OBJECT
public:
    explicit dlogAverage(Form1& f);

    tk::Label Label1;
    tk::TextBox txtAverage;
    tk::CommandButton OKButton;
};

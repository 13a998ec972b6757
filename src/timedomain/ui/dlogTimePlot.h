#pragma once
// The time-plot dialog: the marking interval of the time axis.
#include <QDialog>

#include "platform/controls.h"

class Form1;

class dlogTimePlot : public QDialog {
    Q_OBJECT
public:
    explicit dlogTimePlot(Form1& f);

    tk::Label Label1;
    tk::ComboBox cboStep;
    tk::CommandButton OKButton;
};

#include "mainwindow/form1.h"

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Arcolux");
}

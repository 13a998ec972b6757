#pragma once
#include <QMainWindow>

// The main window. Its controls, menus and handlers are added by the subsystems that own them.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};

#pragma once
// Every control, menu item and label of the main window and its dialogs, and the values a
// file being read or run sets: what a refused file must leave as it was.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

#include "mainwindow/form1.h"

namespace fixtures {

inline std::vector<std::string> controlsAndValues(const Form1& f)
{
    std::vector<std::string> s;
    auto add = [&](const QObject* o, const QString& v) {
        s.push_back((o->objectName() + "|" + o->metaObject()->className() + "|" + v).toStdString());
    };
    for (const QLineEdit* e : f.findChildren<QLineEdit*>())
        add(e, e->text() + "|" + QString::number(e->isEnabled()));
    for (const QComboBox* c : f.findChildren<QComboBox*>())
        add(c, c->currentText() + "|" + QString::number(c->count()));
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>())
        add(b, b->text() + "|" + QString::number(b->isChecked()) + QString::number(b->isEnabled()));
    for (const QAction* a : f.findChildren<QAction*>())
        add(a, a->text() + "|" + QString::number(a->isChecked()) + QString::number(a->isEnabled()));
    for (const QLabel* l : f.findChildren<QLabel*>())
        add(l, l->text());
    s.push_back(f.SphereMaterial + "|" + f.MediumName + "|" + std::to_string(kinds::codeOf(f.GraphType)) + "/" +
                std::to_string(f.GraphSubtype) + "|" + std::to_string(kinds::codeOf(f.CalcMethod)) + "|" +
                std::to_string(f.WavelengthCount) + "|" + std::to_string(f.FirstCalcIndex) + ".." +
                std::to_string(f.LastCalcIndex) + "|" + std::to_string(f.XMin) + "|" + std::to_string(f.CalcXMax) +
                "|" + f.windowTitle().toStdString());
    return s;
}

} // namespace fixtures

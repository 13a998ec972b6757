#pragma once
// Signs that the window's captions and messages hold, as the tests spell them.

#include <QChar>
#include <QString>

inline const QString kMicro = QString(QChar(0xB5));

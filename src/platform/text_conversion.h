#pragma once
// The window code's conversions between the kernels' texts (std::string) and Qt's, and the line
// break of the message boxes' texts: one definition that every window file names with a
// using-declaration, rather than a copy of its own in each file.

#include <QString>
#include <string>

namespace tk {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string str(const QString& s) { return s.toStdString(); }
inline const QString CR = QStringLiteral("\r");

} // namespace tk

#pragma once
// Texts of units as the window writes them, for tests that compare captions.
#include <QString>

// The micro sign of "µm" in captions.
inline const QString kMicro = QString::fromUtf8("\xC2\xB5");

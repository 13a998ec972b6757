#pragma once
#include <QFont>
#include <QString>

namespace tk {

// The installed family that stands for a font name the window code uses: "MS Sans Serif"
// and "Arial" are drawn with Liberation Sans (the widths of Arial), "Small Fonts" with
// DejaVu Sans (legible at 6 to 7 points). Other names are passed on as they are.
QString installedFamily(const QString& name);

// A font of `name` at `points` points (at 96 pixels per inch), bold or not.
QFont mappedFont(const QString& name, double points, bool bold);

} // namespace tk

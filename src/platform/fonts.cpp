#include "platform/fonts.h"

namespace tk {

QString installedFamily(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("ms sans serif") || n == QLatin1String("arial")
        || n == QLatin1String("ms shell dlg"))
        return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("small fonts"))
        return QStringLiteral("DejaVu Sans");
    return name;
}

QFont mappedFont(const QString& name, double points, bool bold)
{
    QFont f(installedFamily(name));
    f.setStyleHint(QFont::SansSerif);
    // Pixel size at 96 pixels per inch, so that text measures the same on every screen
    // and on the drawing images.
    f.setPixelSize(std::max(1, int(points * 96.0 / 72.0 + 0.5)));
    f.setBold(bold);
    return f;
}

} // namespace tk

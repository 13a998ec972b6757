#include "support/picture_checks.h"

#include <QFile>
#include <QWidget>
#include <QXmlStreamReader>

#include "mainwindow/form1.h"
#include "platform/picturebox.h"

namespace picturecheck {

int differentPixels(const QImage& a, const QImage& b, const QRegion& outside)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            n += x.pixel(c, r) != y.pixel(c, r) && !outside.contains(QPoint(c, r));
    return n;
}

QRegion controlsIn(Form1& f, const QRect& region)
{
    QRegion out;
    for (QObject* o : f.surface().children()) {
        auto* w = qobject_cast<QWidget*>(o);
        tk::Control* c = w ? tk::controlOf(w) : nullptr;
        if (!c || !w->isVisible() || dynamic_cast<tk::Label*>(c) || dynamic_cast<tk::PictureBox*>(c))
            continue;
        out += w->geometry().intersected(region).translated(-region.topLeft());
    }
    return out;
}

SvgContents svgContents(const QString& file)
{
    SvgContents c;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        c.error = true;
        return c;
    }
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("svg"))
            c.viewBox = xml.attributes().value("viewBox").toString();
        else if (name == QLatin1String("text"))
            c.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        else if (name == QLatin1String("path") || name == QLatin1String("polyline"))
            ++c.lines;
    }
    c.error = xml.hasError();
    return c;
}

}  // namespace picturecheck

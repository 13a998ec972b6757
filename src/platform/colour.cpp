/*
 * Turns the colour values the window code holds into Qt colours and back. A value with its top bit
 * set is looked up in the application's palette at the time of the call; any other is split into
 * its red, green and blue bytes.
 */
#include "platform/colour.h"
#include <QGuiApplication>
#include <QPalette>

namespace tk {

namespace {

QColor systemColour(unsigned index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0x05: return pal.color(QPalette::Base);            // window background
    case 0x08: return pal.color(QPalette::Text);            // window text
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x0F:                                               // button face
    default: return pal.color(QPalette::Button);
    }
}

} // namespace

QColor toQColor(Colour c)
{
    if (c & 0x80000000u)
        return systemColour(c & 0xFFu);
    // Red is the low byte: 0x00FFFF gives 255, 255, 0.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Colour fromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace tk

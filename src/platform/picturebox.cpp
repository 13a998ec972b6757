/*
 * Fits a Canvas to its picture or to a title printed upwards, converting pixels to twips for
 * move(), and draws the title again when the background colour changes.
 */
#include "platform/picturebox.h"
#include "platform/environment.h"

#include <algorithm>
#include <cmath>

namespace tk {

PictureBox::PictureBox(QWidget* container) : Control(new Canvas(container), kButtonFace) {}

bool PictureBox::loadPicture(const QString& path)
{
    if (!canvas().loadPicture(path))
        return false;
    if (autoSize_)
        move(left(), top(), pixelsToTwips(canvas().picture().width()),
             pixelsToTwips(canvas().picture().height()));
    return true;
}

void PictureBox::setBackColor(Colour c)
{
    Control::setBackColor(c);
    canvas().setBackColor(c);
    drawTitle();
}

void PictureBox::setUpwardsTitle(const QString& text, int minWidth, int minHeight)
{
    title_ = text;
    Canvas& c = canvas();
    // Dividing by 15 turns text measures into pixels, rounded up. The title runs upwards, so its
    // width sets the height: 1000 gives 67, plus 2 is 69.
    const int wide = std::max(minWidth, static_cast<int>(std::ceil(c.textHeight() / 15)));
    const int high = std::max(minHeight, static_cast<int>(std::ceil(c.textWidth(text) / 15)) + 2);
    move(left(), top(), pixelsToTwips(wide), pixelsToTwips(high));
    c.setMinimumImageSize(wide, high);
    drawTitle();
}

void PictureBox::drawTitle()
{
    // Returns before cls(), so a box without a title keeps its drawing.
    if (title_.isEmpty())
        return;
    Canvas& c = canvas();
    c.cls();
    // Centred along the box, from its left edge.
    c.setCurrentX(0);
    // A title longer than the box starts at 0 instead of a negative position.
    c.setCurrentY(std::max(0.0, (height() - c.textWidth(title_)) / 2));
    c.printUpwards(title_);
    c.setCurrentX(0);
    c.setCurrentY(0);
}

} // namespace tk

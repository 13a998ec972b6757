#include "platform/picturebox.h"
#include "platform/environment.h"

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
}

} // namespace tk

#pragma once
#include "platform/canvas.h"
#include "platform/controls.h"

namespace tk {

// A picture box: a control holding a drawing surface (and, when assigned, a picture).
class PictureBox : public Control {
public:
    explicit PictureBox(QWidget* container = nullptr);

    Canvas& canvas() const { return *static_cast<Canvas*>(widget()); }

    // Loads a picture file (JPEG, PNG, BMP); with autoSize the box takes the picture's size.
    bool loadPicture(const QString& path);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v) { autoSize_ = v; }

    // The background colour of the box is its surface's.
    void setBackColor(Colour c) override;

    // Shows a text written upwards, as a vertical axis title: the box takes the text's size
    // in its font, at least minWidth x minHeight pixels, and keeps the text through a change
    // of its background colour.
    void setUpwardsTitle(const QString& text, int minWidth, int minHeight);
    const QString& upwardsTitle() const { return title_; }

private:
    void drawTitle();

    bool autoSize_ = false;
    QString title_;
};

} // namespace tk

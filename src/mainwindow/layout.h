#pragma once
// Placing a control of a window or dialog in one call: its container, place in twips
// (the height of a one-line box is fixed) and its design caption or text.
#include <functional>
#include <utility>

#include <QString>
#include <QWidget>

#include "platform/controls.h"

namespace layout {

inline void label(tk::Label& x, QWidget* in, double l, double t, double w, double h, const QString& caption)
{
    x.place(in, l, t, w, h);
    x.setCaption(caption);
}

inline void text(tk::TextBox& x, QWidget* in, double l, double t, double w, const QString& value = QString())
{
    x.place(in, l, t, w, 285);
    x.setText(value);
}

inline void editable(tk::ComboBox& x, QWidget* in, double l, double t, double w, const QString& value = QString())
{
    x.place(in, l, t, w, 315);
    x.setText(value);
}

inline void listOnly(tk::ComboBox& x, QWidget* in, double l, double t, double w)
{
    x.place(in, l, t, w, 315);
}

inline void option(tk::OptionButton& x, QWidget* in, double l, double t, double w, const QString& caption)
{
    x.place(in, l, t, w, 255);
    x.setCaption(caption);
}

inline void check(tk::CheckBox& x, QWidget* in, double l, double t, double w, double h, const QString& caption)
{
    x.place(in, l, t, w, h);
    x.setCaption(caption);
}

inline void button(tk::CommandButton& x, QWidget* in, double l, double t, double w, const QString& caption)
{
    x.place(in, l, t, w, 375);
    x.setCaption(caption);
}

inline void frame(tk::Frame& x, QWidget* in, double l, double t, double w, double h, const QString& caption)
{
    x.place(in, l, t, w, h);
    x.setCaption(caption);
}

// A dialog's OK button, the default one (Enter), or its Cancel button, the cancel one (Escape).
// Its Click closes the dialog, or runs `onClick` for a dialog that does more on the button.
inline void closeButton(tk::CommandButton& x, QWidget& dialog, QWidget* in, double l, double t, double w,
                        bool cancel = false, std::function<void()> onClick = {})
{
    button(x, in, l, t, w, cancel ? "Cancel" : "OK");
    if (cancel)
        x.setCancel(true);
    else
        x.setDefault(true);
    if (onClick)
        x.onClick = std::move(onClick);
    else
        x.onClick = [&dialog] { dialog.hide(); };
}

// The caption of the label beside a box, without its colon: how a message names the box it marks.
inline QString boxCaption(const tk::Label& label)
{
    QString caption = label.caption().trimmed();
    while (caption.endsWith(':'))
        caption.chop(1);
    return caption;
}

} // namespace layout

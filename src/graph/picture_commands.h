#pragma once
// Getting the graph out of the main window: saved as a picture (PNG at the window's size or
// two or three times it, SVG with its texts as texts), copied to the clipboard (the picture,
// and the curves on show as tab-separated columns), printed with a preview (the graph fitted
// to the page under its title, the Information panel's lines beneath), and read while the
// mouse moves over it (the status line). The same commands serve the simulation window's
// painting (simulation/ui/Form2).

#include <functional>
#include <QString>
#include <QStringList>

#include "platform/surface_picture.h"

class Form1;
class QWidget;

namespace tk {
class Canvas;
}

// What a window hands to the picture commands.
struct GraphPicture {
    QWidget* owner = nullptr;
    std::function<tk::SurfacePicture()> picture;
    QString title;       // above the printed picture, and in the vector file
    QStringList lines;   // printed under the picture
};

enum class PictureFormat { Png1, Png2, Png3, Svg };

// The part of the main window's surface that is the graph: the plot with its axes, titles,
// legends and scales, within the window.
QRect graphRegion(Form1& f);
// The main window's graph as a picture source.
GraphPicture mainGraphPicture(Form1& f);

// Asks for a file name and saves the picture; a beep when written, "File error" when not.
void savePicture(Form1& f, const GraphPicture& g, PictureFormat format);
void copyPicture(const GraphPicture& g, const QString& text = QString());
void printPicture(const GraphPicture& g);

// The menu items of the main window.
void mnuSavePicture_Click(Form1& f, PictureFormat format);
void mnuPrint_Click(Form1& f);
void mnuCopyGraph_Click(Form1& f);
void mnuCopyCurves_Click(Form1& f);

// The status line's reading of the graph under the mouse at (x, y), twips of the surface.
void Form_MouseMove(Form1& f, int button, int shift, double x, double y);
// The text the status line shows for (x, y): empty where there is nothing to read.
QString graphReading(Form1& f, double x, double y);

// Connects the commands above to the window's menu items and mouse.
void connectPictureHandlers(Form1& f);

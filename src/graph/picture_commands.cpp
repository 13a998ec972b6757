/*
 * Turns what the main window shows into pictures, clipboard text, printed pages and a status line
 * reading. The save, print and copy commands go through a GraphPicture, built by mainGraphPicture
 * from the form's current state, so the routines that take one need not know which window it came
 * from. Whether an image or curves are on show decides both the region cut out of the surface and
 * how a mouse position is read. connectPictureHandlers has to run once the form's controls exist,
 * as it ties the commands to them.
 */
#include "graph/picture_commands.h"

#include <algorithm>
#include <cmath>
#include <QFontMetrics>
#include <QMainWindow>
#include <QStatusBar>

#include "files/ui/file_dialog.h"
#include "files/ui/save_commands.h"
#include "graph/dlogMaxima.h"
#include "graph/shown_curves.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/form1.h"
#include "platform/canvas.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "mainwindow/controls/edit_menu.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"

namespace {

using tk::CR;

// Rounds to the nearest pixel: at 15 twips to the pixel, 2760 gives 184.
int pixels(double twips) { return static_cast<int>(std::lround(twips / tk::kTwipsPerPixel)); }

bool imageOnShow(Form1& f)
{
    // The stored map counts only while the surface's display list still has the generation noted
    // for it; after that changes, its cells no longer describe what is on the window.
    return f.ShownMap.shown && f.ShownMapOnDrawing == f.surface().displayList().generation();
}

// The file dialog's filter and default extension for a format; scale matters to the PNG formats
// only, as saveSvg takes none.
struct FormatInfo {
    const char* description;
    const char* pattern;
    const char* extension;
    double scale;
};

FormatInfo infoOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png1: return {"PNG pictures (*.png)", "*.png", ".png", 1};
    case PictureFormat::Png2: return {"PNG pictures (*.png)", "*.png", ".png", 2};
    case PictureFormat::Png3: return {"PNG pictures (*.png)", "*.png", ".png", 3};
    case PictureFormat::Svg: return {"SVG drawings (*.svg)", "*.svg", ".svg", 1};
    }
    // Reached only by a value outside the enumeration; it keeps the function from ending without a
    // result.
    return {"PNG pictures (*.png)", "*.png", ".png", 1};
}

// The Information panel's lines, as it shows them (the calculation's caption line by line).
QStringList informationLines(Form1& f)
{
    QStringList lines;
    // The size and the wavelength the curves were computed for (those of the first drawing; the
    // legend on the graph names what the others differ in).
    if (curvesOnShow(f) && !f.ShownSources.empty()) {
        const ShownSource& s = f.ShownSources.front();
        lines << QString::fromStdString(s.size + "   Wavelength: " + s.wavelength);
    }
    // The order of this list is the order of the lines in the result; hidden labels are skipped,
    // so only what the panel shows gets out.
    for (const tk::Label* l : {&lblSphere(f), &lblRI_Medium(f), &lblSpectrum(f), &lblSpectrumBand(f), &lblAverage(f),
                               &lblCubic(f), &lblWatts(f), &lblDistance(f), &lblDebyeRays(f)}) {
        if (!l->visible())
            continue;
        // Captions break their lines with a carriage return; trimming also removes a line feed
        // left beside it, and blank parts are dropped.
        for (const QString& part : l->caption().split(QChar('\r'), Qt::SkipEmptyParts)) {
            const QString line = part.trimmed();
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}

}  // namespace

QRect graphRegion(Form1& f)
{
    // From the legend strip above the plot (the command buttons end just above it) to the x
    // axis's title below it.
    double left = 0, right = f.PlotRight + 400, top = 2760, bottom = f.PlotBottom + 1000;
    // An image replaces the right and top edges: a panel width of 3000 twips gives right = 9400.
    if (imageOnShow(f)) {
        // Three panels with their scale and captions above and their axes' titles below.
        right = 3 * static_cast<double>(f.MapPanelWidth) + 400;
        top = f.PlotTop - 2000;
        bottom = f.PlotBottom + 1000;
    }
    // A QRect made from two points includes both corner pixels, so rows 184 to 284 make a height
    // of 101. The intersection then cuts off what lies outside the surface.
    const QRect band(QPoint(pixels(left), pixels(top)), QPoint(pixels(right), pixels(bottom)));
    return band & f.surface().rect();
}

GraphPicture mainGraphPicture(Form1& f)
{
    GraphPicture g;
    g.owner = &f;
    // The picture is drawn only when this is called, while title and lines are copied now. The
    // form is held by reference and must outlive the GraphPicture.
    g.picture = [&f] { return tk::SurfacePicture(f.surface(), graphRegion(f)); };
    g.title = QString::fromStdString(f.values().graph);
    g.lines = informationLines(f);
    return g;
}

void savePicture(Form1& f, const GraphPicture& g, PictureFormat format)
{
    const FormatInfo info = infoOf(format);
    FileDialog(f, "save", "Save the graph as a picture", info.description, info.pattern, info.extension);
    // The dialog reports through the form: CancelFlag has to be checked before the chosen path is
    // used.
    if (f.CancelFlag == 1)
        return;
    const QString path = chosenFilePath(f);
    // Taken after the dialog has closed, so the file holds the graph as it stands at that moment.
    const tk::SurfacePicture picture = g.picture();
    const bool written = format == PictureFormat::Svg ? picture.saveSvg(path, g.title)
                                                      : picture.savePng(path, info.scale);
    if (!written) {
        reportWriteFailure(f, "The picture could not be written.");
        return;
    }
    tk::Beep();
}

void copyPicture(const GraphPicture& g, const QString& text) { tk::copyToClipboard(g.picture().image(1), text); }

void printPicture(const GraphPicture& g)
{
    // One picture is taken up front and used for each painting of the page. The callback refers to
    // it and to g, so it must not be kept beyond this call.
    const tk::SurfacePicture picture = g.picture();
    tk::printPreview(g.owner, g.title.isEmpty() ? QStringLiteral("Arcolux") : g.title,
                     [&](QPainter& p, const QRectF& page) { tk::paintPage(p, page, picture, g.title, g.lines); });
}

void mnuSavePicture_Click(Form1& f, PictureFormat format) { savePicture(f, mainGraphPicture(f), format); }

void mnuPrint_Click(Form1& f) { printPicture(mainGraphPicture(f)); }

void mnuCopyGraph_Click(Form1& f)
{
    // With an image on show, or nothing, the text stays empty and only the picture is handed over.
    const QString curves =
        curvesOnShow(f) ? QString::fromStdString(graph::curvesTable(f.ShownAxes, shownCurvesToCopy(f), shownLegends(f)))
                        : QString();
    copyPicture(mainGraphPicture(f), curves);
}

void mnuCopyCurves_Click(Form1& f)
{
    // Both tests are needed: curves may count as on show while the list of them is empty, which
    // would leave no columns to copy.
    if (!curvesOnShow(f) || f.ShownCurves.empty()) {
        tk::MsgBox("No curves are on show: the curves of an axes graph are copied as text.", tk::OkOnly,
                   "Copy curves");
        return;
    }
    tk::copyTextToClipboard(QString::fromStdString(graph::curvesTable(f.ShownAxes, shownCurvesToCopy(f), shownLegends(f))));
}

QString graphReading(Form1& f, double x, double y)
{
    // An image takes precedence: a point outside its cells reads as nothing and is not tried
    // against the curves' axes.
    if (imageOnShow(f)) {
        if (const auto cell = graph::imageCellAt(f.ShownMap, x, y))
            return QString::fromStdString(graph::imageCellText(f.ShownMap, *cell));
        return {};
    }
    if (!curvesOnShow(f))
        return {};
    const auto at = graph::frameX(f.ShownAxes, x, y);
    if (!at)
        return {};
    // Every curve's value must show: fewer digits when the line would run past the status line.
    const std::vector<std::string> legends = shownLegends(f);
    const QFontMetrics metrics(f.statusBar()->font());
    const int room = f.statusBar()->width() - 20;
    QString text;
    // Tries 6, 5, 4 and 3 digits and stops at the first text that fits the status line less 20
    // pixels. If even 3 digits are too wide, that last text is returned as it is.
    for (int digits = 6; digits >= 3; --digits) {
        text = QString::fromStdString(graph::readoutText(f.ShownAxes, shownCurvesToCopy(f), legends, *at, digits));
        if (metrics.horizontalAdvance(text) <= room)
            break;
    }
    return text;
}

void Form_MouseMove(Form1& f, int, int, double x, double y)
{
    const QString text = graphReading(f, x, y);
    // An empty reading clears the line, so the last value does not linger once the mouse has left
    // the graph.
    if (text.isEmpty())
        f.statusBar()->clearMessage();
    else
        f.statusBar()->showMessage(text);
}

void connectPictureHandlers(Form1& f)
{
    // Each handler keeps a reference to the form, which must therefore live as long as its menu
    // items and surface can call back.
    mnuSavePng1(f).onClick = [&f] { mnuSavePicture_Click(f, PictureFormat::Png1); };
    mnuSavePng2(f).onClick = [&f] { mnuSavePicture_Click(f, PictureFormat::Png2); };
    mnuSavePng3(f).onClick = [&f] { mnuSavePicture_Click(f, PictureFormat::Png3); };
    mnuSaveSvg(f).onClick = [&f] { mnuSavePicture_Click(f, PictureFormat::Svg); };
    mnuPrint(f).onClick = [&f] { mnuPrint_Click(f); };
    mnuCopyGraph(f).onClick = [&f] { mnuCopyGraph_Click(f); };
    mnuCopyCurves(f).onClick = [&f] { mnuCopyCurves_Click(f); };
    mnuMaxima(f).onClick = [&f] { mnuMaxima_Click(f); };
    // Without tracking, Qt sends move events only while a mouse button is held, and the readout
    // would not follow a free mouse.
    f.surface().setMouseTracking(true);
    f.surface().onMouseMove = [&f](int button, int shift, double x, double y) { Form_MouseMove(f, button, shift, x, y); };
    // The readout's line, under the window's client area: it covers nothing.
    f.statusBar()->setSizeGripEnabled(false);
}

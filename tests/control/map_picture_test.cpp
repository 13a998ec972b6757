// The angle maps as the user sees them after New plot: the drawing's pixels, its figures drawn
// again at twice the size, and the colours the map keeps for its redraws, the readout and the
// export, each as a SHA-256 held in tests/fixtures/control/map_pictures.txt. The hashes were taken
// from the program before the window's take-in of a map's columns was made cheaper; a change to
// how the columns come in, where they are kept or how they are drawn must leave every one of them
// as it was, on one thread and on four.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "control/commands.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/canvas.h"
#include "platform/environment.h"
#include "support/fixture_lines.h"
#include "support/scoped_threads.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// A map as the user sets it up: the graph, the light source, the drop's radius (for the maps over
// a parameter other than it), the angles and the second parameter's range and steps.
struct MapCase {
    const char* name;
    const char* graph;
    bool sun;
    const char* radius;  // nullptr: the map is over the radius
    const char *angleFrom, *angleTo, *angleStep, *from, *to, *steps;
};

// Maps of a few hundred rows and some dozens of columns: enough columns for some to be taken in
// while the engine runs and others after it, small enough for a test.
const MapCase kMapCases[] = {
    {"wavelength", "Map: angle v. wavelength", false, "100", "120", "180", "0.1", "400", "700", "60"},
    {"wavelength-sun", "Map: angle v. wavelength", true, "50", "130", "160", "0.05", "420", "680", "45"},
    {"radius", "Map: angle v. radius", false, nullptr, "137", "145", "0.05", "10", "1000", "40"},
};

QString hex(const QCryptographicHash& h) { return QString::fromLatin1(h.result().toHex()); }

QString imageHash(const QImage& image)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    return hex(h);
}

// The kept colours (as computed, as painted) and each column's maxima, with their shapes.
QString keptHash(const Form1& f)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const Array2<float>* a : {&f.LeeComp1Perp, &f.LeeComp2Perp, &f.LeeComp3Perp, &f.LeeComp1Para, &f.LeeComp2Para,
                                   &f.LeeComp3Para, &f.LeeOut1Perp, &f.LeeOut2Perp, &f.LeeOut3Perp, &f.LeeOut1Para,
                                   &f.LeeOut2Para, &f.LeeOut3Para, &f.LeeStepValues}) {
        const std::int32_t shape[] = {a->upper1(), a->upper2()};
        h.addData(QByteArrayView(reinterpret_cast<const char*>(shape), sizeof shape));
        h.addData(QByteArrayView(reinterpret_cast<const char*>(a->data()),
                                 static_cast<qsizetype>(a->size() * sizeof(float))));
    }
    return hex(h);
}

struct Hashes {
    QString pixels, twice, kept;
};

class MapPicture : public StartedWindow {
protected:
    // A fresh window set up for the map `c`.
    void startMap(const MapCase& c)
    {
        f = startedWindow(1024, 768);
        ASSERT_NE(f, nullptr);
        choose(c.graph);
        if (c.radius) {
            mnuRadius(*f).userClick();
            txtAngle(*f).userType(c.radius);
        }
        if (c.sun)
            optSun(*f).userClick();
        txtXmin(*f).userType(c.angleFrom);
        txtXmax(*f).userType(c.angleTo);
        cboStep(*f).userType(c.angleStep);
        txtF9_min(*f).userType(c.from);
        txtF9_max(*f).userType(c.to);
        txtF9_step(*f).userType(c.steps);
    }
};

// Every map's pixels, figures and kept colours are those the program drew before, on one thread
// and on four. A case that differs leaves its pictures beside the test program
// (map_<case>_<threads>.png) and the hashes it found in map_pictures_now.txt.
TEST_F(MapPicture, EveryMapIsDrawnAsBefore)
{
    std::map<std::string, Hashes> expected;
    ForEachFixtureLine("control/map_pictures.txt", [&](std::istringstream& words, const std::string&) {
        std::string name, pixels, twice, kept;
        words >> name >> pixels >> twice >> kept;
        expected[name] = {QString::fromStdString(pixels), QString::fromStdString(twice), QString::fromStdString(kept)};
    });
    std::ostringstream now;
    for (const MapCase& c : kMapCases) {
        for (const char* threads : {"1", "4"}) {
            SCOPED_TRACE(std::string(c.name) + " on " + threads + " threads");
            ASSERT_NO_FATAL_FAILURE(startMap(c));
            const ScopedThreads t(threads);
            ASSERT_EQ(cmdNewPlot_Click(*f), RunOutcome::Completed);
            const tk::Canvas& canvas = f->surface();
            const Hashes h{imageHash(canvas.image()), imageHash(canvas.drawingImage(canvas.image().rect(), 2)),
                           keptHash(*f)};
            now << c.name << ' ' << h.pixels.toStdString() << ' ' << h.twice.toStdString() << ' '
                << h.kept.toStdString() << '\n';
            const Hashes& e = expected[c.name];
            const bool same = h.pixels == e.pixels && h.twice == e.twice && h.kept == e.kept;
            EXPECT_EQ(h.pixels, e.pixels) << "the pixels";
            EXPECT_EQ(h.twice, e.twice) << "the figures at twice the size";
            EXPECT_EQ(h.kept, e.kept) << "the kept colours";
            if (!same)
                canvas.save(picturePath(QString("map_%1_%2.png").arg(c.name, threads)));
        }
    }
    if (::testing::Test::HasFailure())
        std::ofstream(picturePath("map_pictures_now.txt").toStdString()) << now.str();
}

// After a map's drawing the memory it freed stays with the heaps while the next New plot of the
// map takes it again (some 200 bytes a kept cell): a large map keeps 40 MB free, a small one gives
// it back as any other drawing does.
TEST_F(MapPicture, ALargeMapKeepsTheMemoryItsNextRunTakesAgain)
{
    struct Case {
        const char* steps;
        bool givenBack;
    };
    // 901 to 941 rows over 90 to 180 degrees: 301 columns some 280,000 cells, 11 columns some 10,000.
    const Case cases[] = {{"300", false}, {"10", true}};
    struct FreeBytes {
        FreeBytes() { tk::setFreeBytesInHeaps(40.0 * 1024 * 1024); }
        ~FreeBytes() { tk::setFreeBytesInHeaps(std::nullopt); }
    } fixed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const MapCase map{"", "Map: angle v. wavelength", false, "100", "90", "180", "0.1", "400", "700", c.steps};
        ASSERT_NO_FATAL_FAILURE(startMap(map));
        const int before = tk::freedMemoryReleases();
        script().expectMessage("Long calculation !", tk::Yes);
        ASSERT_EQ(cmdNewPlot_Click(*f), RunOutcome::Completed);
        script().clear();
        EXPECT_EQ(tk::freedMemoryReleases() - before, c.givenBack ? 1 : 0);
    }
}

} // namespace

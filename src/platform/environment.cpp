/*
 * Answers what the program asks of its surroundings: screen and window geometry, folders, help,
 * pointer, program end, memory and beeps. Many answers come from Qt or the system unless a setter
 * has stored a fixed value in a variable here; the getters look at that value first, so a setter
 * acts on later calls. Window placement in pixels goes from screen() through availableArea() and
 * availablePixels(), so a fixed screen size reaches filling and restoring a window alike. The
 * state belongs to the whole process and lasts until a setter changes it.
 */
#include "platform/environment.h"
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#if defined(__linux__)
#include <sys/resource.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tk {

int twipsToPixels(double twips)
{
    // The division is in double and lround takes halves away from zero: 22 twips give 1 pixel,
    // 22.5 give 2 and -22.5 give -2. The scale is the constant 15, whatever the screen's own twips
    // per pixel.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

namespace {

int fixedScreenWidth = 0;
int fixedScreenHeight = 0;
QString fixedProgramFolder;
// Three states: empty means try the folder, while true and false are both fixed answers.
std::optional<bool> fixedProgramFolderWritable;
QString fixedUserConfigFolder;
std::function<void(QWidget*, HelpCommand)> helpHandler;
MousePointer currentPointer = MousePointer::Default;
bool endAsked = false;
std::function<void()> endAction;
int beeps = 0;

} // namespace

ScreenInfo screen()
{
    ScreenInfo s;
    int w = fixedScreenWidth, h = fixedScreenHeight;
    // The width alone decides whether the screen is fixed. A fixed screen keeps the default 15
    // twips per pixel, so 1024 pixels are 15360 twips wide.
    if (w <= 0) {
        const QScreen* qs = QGuiApplication::primaryScreen();
        if (qs) {
            const QSize size = qs->size();
            w = size.width();
            h = size.height();
            const double dpiX = qs->logicalDotsPerInchX();
            const double dpiY = qs->logicalDotsPerInchY();
            // 96 dots per inch give 15 twips per pixel, 144 give 10. A resolution of zero keeps
            // the default instead of dividing by it.
            if (dpiX > 0) s.twipsPerPixelX = kTwipsPerInch / dpiX;
            if (dpiY > 0) s.twipsPerPixelY = kTwipsPerInch / dpiY;
        }
    }
    s.widthTwips = w * s.twipsPerPixelX;
    s.heightTwips = h * s.twipsPerPixelY;
    return s;
}

void setScreenSize(int widthPixels, int heightPixels)
{
    fixedScreenWidth = widthPixels;
    fixedScreenHeight = heightPixels;
}

namespace {

// Width and height the window frame adds around the client area (0 before it is shown).
QSize frameExtra(const QWidget& w)
{
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return {outer.width() - inner.width(), outer.height() - inner.height()};
}

} // namespace

double windowWidth(const QWidget& window)
{
    return pixelsToTwips(window.frameGeometry().width());
}

double windowHeight(const QWidget& window)
{
    return pixelsToTwips(window.frameGeometry().height());
}

void setWindowSize(QWidget& window, double width, double height)
{
    const QSize extra = frameExtra(window);
    // resize() takes the size without the frame, so the frame is taken off first: 3000 twips are
    // 200 pixels, and with 8 pixels of frame the inside gets 192. The result never falls below 1
    // pixel.
    window.resize(std::max(1, twipsToPixels(width) - extra.width()),
                  std::max(1, twipsToPixels(height) - extra.height()));
}

void setWindowPosition(QWidget& window, double left, double top)
{
    window.move(twipsToPixels(left), twipsToPixels(top));
}

ScreenArea availableArea()
{
    const ScreenInfo s = screen();
    if (fixedScreenWidth > 0)
        return {0, 0, s.widthTwips, s.heightTwips};
    const QScreen* qs = QGuiApplication::primaryScreen();
    if (!qs)
        return {0, 0, s.widthTwips, s.heightTwips};
    // Task bars or docks at the left or top make this rectangle start away from 0, so its corner
    // is carried along with its size.
    const QRect r = qs->availableGeometry();
    return {r.left() * s.twipsPerPixelX, r.top() * s.twipsPerPixelY, r.width() * s.twipsPerPixelX,
            r.height() * s.twipsPerPixelY};
}

namespace {

// The available area in pixels.
QRect availablePixels()
{
    // Both calls use the same twips per pixel, so the division undoes the multiplication in
    // availableArea(); rounding removes what floating point leaves over.
    const ScreenArea a = availableArea();
    const ScreenInfo s = screen();
    return {int(std::lround(a.left / s.twipsPerPixelX)), int(std::lround(a.top / s.twipsPerPixelY)),
            int(std::lround(a.width / s.twipsPerPixelX)), int(std::lround(a.height / s.twipsPerPixelY))};
}

} // namespace

void fillAvailableArea(QWidget& window)
{
    const QRect area = availablePixels();
    // The frame, known once the window is shown, stays inside the area.
    const QSize extra = frameExtra(window);
    window.move(area.topLeft());
    window.resize(std::max(1, area.width() - extra.width()), std::max(1, area.height() - extra.height()));
    // A screen fixed by setScreenSize is not the platform's: maximised, the window would take
    // the platform's screen instead of the fixed one.
    Qt::WindowStates state = window.windowState() & ~Qt::WindowMinimized;
    if (fixedScreenWidth <= 0)
        state |= Qt::WindowMaximized;
    window.setWindowState(state);
}

WindowPlace windowPlace(const QWidget& window)
{
    const bool maximised = window.windowState() & Qt::WindowMaximized;
    // While maximised, geometry() is the maximised rectangle; normalGeometry() is the one the
    // window returns to. Both leave out the frame, as setGeometry() in setWindowPlace expects.
    const QRect r = maximised ? window.normalGeometry() : window.geometry();
    return {r.left(), r.top(), r.width(), r.height(), maximised};
}

void setWindowPlace(QWidget& window, const WindowPlace& place)
{
    if (place.maximised) {
        // The rectangle kept in a maximised place is not applied here.
        fillAvailableArea(window);
        return;
    }
    const QRect area = availablePixels();
    // The size is settled first because the limits of the position depend on it. In an area 1024
    // wide from 0, a width of 1200 becomes 1024 and its left edge 0; a width of 400 at 900 moves
    // to 624. The inner max keeps the upper limit from falling below 1, which std::clamp requires.
    const int width = std::clamp(place.width, 1, std::max(1, area.width()));
    const int height = std::clamp(place.height, 1, std::max(1, area.height()));
    const int left = std::clamp(place.left, area.left(), area.left() + area.width() - width);
    const int top = std::clamp(place.top, area.top(), area.top() + area.height() - height);
    // The states are taken off first, so that the rectangle is given to a normal window.
    window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    window.setGeometry(left, top, width, height);
}

void showMaximised(QWidget& window)
{
    fillAvailableArea(window);
    window.show();
}

QString shippedFilesFolder(const QString& binaryFolder)
{
    // The materials file or the help pages mark the folder; a build has them beside its binary.
    const auto holdsThem = [](const QString& folder) {
        return QFileInfo::exists(folder + "/Dispersion.rxi") || QFileInfo::exists(folder + "/help");
    };
    if (holdsThem(binaryFolder))
        return binaryFolder;
    // The install rules (src/app/CMakeLists.txt) put the binary in <prefix>/bin and these files
    // in <prefix>/share/arcolux.
    const QString installed = QDir::cleanPath(binaryFolder + "/../share/arcolux");
    // A binary in /opt/x/bin looks in /opt/x/share/arcolux. When neither folder holds the files,
    // the binary's own is returned, so a result does not prove that they exist.
    return holdsThem(installed) ? installed : binaryFolder;
}

QString programFolder()
{
    if (!fixedProgramFolder.isEmpty())
        return fixedProgramFolder;
    return shippedFilesFolder(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder) { fixedProgramFolder = folder; }

bool programFolderWritable()
{
    if (fixedProgramFolderWritable)
        return *fixedProgramFolderWritable;
    // Making a file is the test itself. Qt replaces the X's to form an unused name, and the file
    // is removed when `probe` goes out of scope. The attempt is repeated at each call.
    QTemporaryFile probe(programFolder() + "/write-test-XXXXXX");
    return probe.open();
}

void setProgramFolderWritable(std::optional<bool> writable) { fixedProgramFolderWritable = writable; }

QString userConfigFolder()
{
    if (!fixedUserConfigFolder.isEmpty())
        return fixedUserConfigFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

void setUserConfigFolder(const QString& folder) { fixedUserConfigFolder = folder; }

void showHelp(QWidget* owner, HelpCommand command)
{
    if (helpHandler)
        helpHandler(owner, command);
}

void setHelpHandler(std::function<void(QWidget*, HelpCommand)> handler)
{
    helpHandler = std::move(handler);
}

void setMousePointer(MousePointer pointer)
{
    // Qt keeps override cursors on a stack, where each one set needs one restore. Ignoring a
    // repeated request keeps at most one of ours there, so a single return to Default removes it.
    if (pointer == currentPointer)
        return;
    if (currentPointer != MousePointer::Default)
        QGuiApplication::restoreOverrideCursor();
    if (pointer == MousePointer::Hourglass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    currentPointer = pointer;
}

MousePointer mousePointer() { return currentPointer; }

void endProgram()
{
    // Set before the action runs, so the action already sees endRequested() true.
    endAsked = true;
    if (endAction) {
        endAction();
        return;
    }
    // Queued, so that an end asked for during start-up, before the event loop runs, is
    // carried out as soon as it does.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                  Qt::QueuedConnection);
}

bool endRequested() { return endAsked; }
void setEndProgramAction(std::function<void()> action) { endAction = std::move(action); }
// Clears the flag only; an exit that endProgram has already queued still runs.
void clearEndRequest() { endAsked = false; }

void Beep()
{
    ++beeps;
    QApplication::beep();
}

int beepCount() { return beeps; }

namespace {
std::optional<double> fixedAvailableMemory;

#if defined(__linux__)
// A value of /proc/meminfo or /proc/self/status in bytes (their lines read "Key:   123 kB").
std::optional<double> procKilobytes(const char* file, const std::string& key)
{
    std::ifstream in(file);
    std::string k, unit;
    double kb = 0;
    while (in >> k) {
        // The first word of a line must equal the key with its colon, so a longer key that merely
        // begins the same does not match. Other lines are read to their end, so that the next word
        // starts a new line.
        if (k == key + ":") {
            if (in >> kb)
                return kb * 1024;
            return std::nullopt;
        }
        std::getline(in, unit);
    }
    return std::nullopt;
}
#endif
} // namespace

std::optional<double> availableMemoryBytes()
{
    if (fixedAvailableMemory)
        return fixedAvailableMemory;
#if defined(__linux__)
    std::optional<double> available = procKilobytes("/proc/meminfo", "MemAvailable");
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        // The limit counts address space, so the process's virtual size is taken from it. With a
        // limit of 4 GiB, 3 GiB in use and 8 GiB available, the answer is 1 GiB. An unreadable
        // size counts as 0, and use beyond the limit leaves 0, not a negative figure.
        const double used = procKilobytes("/proc/self/status", "VmSize").value_or(0);
        const double left = std::max(static_cast<double>(limit.rlim_cur) - used, 0.0);
        available = available ? std::min(*available, left) : left;
    }
    return available;
#else
    return std::nullopt;
#endif
}

void setAvailableMemoryBytes(std::optional<double> bytes) { fixedAvailableMemory = bytes; }

namespace {

std::optional<double> fixedFreeBytes;
int releases = 0;

} // namespace

double freeBytesInHeaps()
{
    if (fixedFreeBytes)
        return *fixedFreeBytes;
#if defined(__GLIBC__)
    // mallinfo2 has size_t fields; the int fields of the older mallinfo wrap on large heaps.
    return static_cast<double>(mallinfo2().fordblks);
#else
    return 0;
#endif
}

void releaseFreedMemory(double kept)
{
#if defined(__GLIBC__)
    // `kept` can raise the threshold but not lower it: 0 still means 16 MiB, 64 MiB means 64. It
    // decides only whether to trim; once reached, the trim is not asked to leave that amount
    // behind.
    if (freeBytesInHeaps() < std::max(kept, kFreedMemoryKept))
        return;
    ++releases;
    // The pages of every free block of every heap, not only the top of the main one.
    malloc_trim(0);
#else
    (void)kept;
#endif
}

// A fixed figure steers the decision in releaseFreedMemory, but a trim it brings about works on
// the real heaps.
void setFreeBytesInHeaps(std::optional<double> bytes) { fixedFreeBytes = bytes; }

int freedMemoryReleases() { return releases; }

} // namespace tk

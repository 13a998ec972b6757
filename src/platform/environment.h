#pragma once
#include <functional>
#include <optional>
#include <QString>

class QWidget;

namespace tk {

// ---- Twips: 1440 per inch; the window code measures positions and sizes in them.
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPixel = 15;   // at 96 pixels per inch

// Nearest whole pixel of a twips value, and back.
int twipsToPixels(double twips);
double pixelsToTwips(double pixels);

// ---- Screen size, in twips, with the twips per pixel in both directions.
struct ScreenInfo {
    double widthTwips = 0;
    double heightTwips = 0;
    double twipsPerPixelX = kTwipsPerPixel;
    double twipsPerPixelY = kTwipsPerPixel;
};

// The primary screen as the program sees it, or the one fixed by setScreenSize.
ScreenInfo screen();

// Fixes the screen to width x height pixels (tests: Qt's offscreen screen is 800 pixels wide,
// our window is laid out for 1024 x 768 or more). Zero width goes back to the real screen.
void setScreenSize(int widthPixels, int heightPixels);

// ---- Outer size and position of a window, in twips (frame included once it is shown).
double windowWidth(const QWidget& window);
double windowHeight(const QWidget& window);
void setWindowSize(QWidget& window, double width, double height);
void setWindowPosition(QWidget& window, double left, double top);

// ---- The part of the screen a window may cover (the screen less task bars and docks), in
// twips: the whole screen fixed by setScreenSize.
struct ScreenArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
ScreenArea availableArea();

// Gives a window the available area and marks it maximised. A window manager maximises it when
// it is shown; a display without one keeps the size given here, so the window never opens at
// the few pixels its contents ask for. Before or after the window is shown.
void fillAvailableArea(QWidget& window);
// Shows a window maximised, as fillAvailableArea leaves it.
void showMaximised(QWidget& window);

// ---- A window's place between sessions, in pixels: its rectangle when it is not maximised
// (without the frame) and whether it is maximised.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
};
WindowPlace windowPlace(const QWidget& window);
// Puts a window at a place. A maximised one fills the available area as fillAvailableArea does;
// another is held inside the available area, made smaller if it must, so that a place on a
// screen that has gone or shrunk since leaves the window within reach.
void setWindowPlace(QWidget& window, const WindowPlace& place);

// ---- The folder of the program's shipped files (help pages, materials file, examples): the
// folder of its binary when they lie there (a build), otherwise ../share/arcolux beside it
// (an installed program, wherever it was installed or moved to).
QString programFolder();
// The folder of the shipped files for a binary in `binaryFolder`, by the rule above.
QString shippedFilesFolder(const QString& binaryFolder);
// Tests point the program at another folder; an empty text goes back to the real one.
void setProgramFolder(const QString& folder);
// Whether new files can be made in the program's folder (an installed program's folder is
// often read-only). Tests can fix the answer; an empty value goes back to trying.
bool programFolderWritable();
void setProgramFolderWritable(std::optional<bool> writable);

// ---- The user's own configuration folder (it may not exist yet): files that the program
// rewrites are kept there when its own folder cannot be written. Tests point it elsewhere;
// an empty text goes back to the real one.
QString userConfigFolder();
void setUserConfigFolder(const QString& folder);

// ---- Help: our own pages, shown in a help window. The window is installed by the
// main window; until then a request does nothing.
enum class HelpCommand { Contents = 3, Finder = 11 };
void showHelp(QWidget* owner, HelpCommand command);
void setHelpHandler(std::function<void(QWidget* owner, HelpCommand command)> handler);

// ---- Mouse pointer of the whole program: the hourglass while a calculation runs.
enum class MousePointer { Default = 0, Hourglass = 11 };
void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

// ---- End of the program: leaves the event loop once it runs (also when asked before it
// started, during start-up). Tests replace the action; endRequested() says it was asked.
void endProgram();
bool endRequested();
void setEndProgramAction(std::function<void()> action);   // empty: the real end
void clearEndRequest();

// ---- Memory the system can give the program now, in bytes: the memory its kernel reports as
// available (on Linux "MemAvailable" of /proc/meminfo), and no more than the address space a
// limit set on the process leaves; nothing where it is not known. Tests fix the figure; an
// empty value goes back to asking the system.
std::optional<double> availableMemoryBytes();
void setAvailableMemoryBytes(std::optional<double> bytes);

// ---- Memory the program has freed but the allocator still keeps in its heaps (the scratch of
// a large calculation and of its drawing, freed by other threads than the one that took it too),
// given back to the system: otherwise the process holds it for the rest of the session. While the
// heaps hold less than kFreedMemoryKept free in all, it is left with them: a few megabytes that the
// next drawing takes again, which giving back would cost a system call a free block (and a flush of
// every core's address cache) and then that drawing's page faults, some milliseconds each time.
// A caller that knows the next run takes more again (a map's drawing: its cells and figures) keeps
// up to `kept` bytes instead.
constexpr double kFreedMemoryKept = 16.0 * 1024 * 1024;
void releaseFreedMemory(double kept = kFreedMemoryKept);
// The bytes free in the allocator's heaps (given back or not): what releaseFreedMemory judges by.
// Tests fix the figure (nothing: the heaps' own again) and count the times memory was given back.
double freeBytesInHeaps();
void setFreeBytesInHeaps(std::optional<double> bytes);
int freedMemoryReleases();

// ---- The system beep; counted, so that tests can see that it sounded.
void Beep();
int beepCount();

} // namespace tk

#pragma once
// Walks through the main window as a user takes them: choosing a graph type, a method (its
// dialog answered OK), a number of wavelengths, a plane wave or a Gaussian beam, the expert mode
// and the Special menu; New plot, Stop during a run, a refused run, a batch that runs and one
// that is refused, a result file read and a file dialog cancelled. A walk ends on a set of
// choices; the window after it is compared with a fresh window brought straight to the same
// choices: every control's visibility, enabled state, place and caption, every menu item, and
// the texts a run would read, except those the user (or a script or file on the walk) wrote.
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/window_picture.h"

namespace walks {

enum class Kind {
    Graph,         // a graph type, by its text
    Method,        // a method, by its text
    Waves,         // a number of wavelengths: "1", "3", "30", "RGB"
    Beam,          // "Plane wave" or "Gaussian beam"
    Expert,        // the hidden key sequence
    Special,       // the Special key pair
    NewPlot,       // New plot, run to its end
    Stop,          // New plot, stopped by the user at the first chance
    Refused,       // New plot with a step of 0 typed, refused; the step typed back
    Batch,         // a batch that runs an angle graph
    RefusedBatch,  // a batch whose run is refused
    ReadFile,      // File > Read previous results, a file of tests/fixtures/files
    CancelDialog,  // File > Read previous results, cancelled
    Source,        // an index source of the sphere or the medium: "sphere: Fixed", "medium: Water" ...
    Value,         // the user's value of a control, "NAME=TEXT": a box typed, a list's entry
                   // picked, an option button clicked ("optDisp=")
};

// The graph type most walks choose on their way or end on.
inline const QString kAngle = "Intensity v. scattering angle";

struct Step {
    Kind kind;
    QString what;  // the entry, count, beam or file name
};

std::string describe(const Step& s);
std::string describe(const std::vector<Step>& steps);

// The choices a walk ends on: what a fresh window is brought to.
struct Choices {
    bool expert = false;
    bool special = false;
    bool expertKeysLast = false;  // the expert sequence was the last hidden keys typed
    bool expertAtGraph = false;   // ... and nothing else typed since, when the graph type was chosen
    bool keep = false;            // "Keep parameters" ticked
    bool keepAtGraph = false;     // ... already when the graph type was chosen
    bool specialSwitchedOff = false;  // the Special menu switched on and off again
    QString file;                 // the last result file the walk read, if any
    // Every result file the walk read, in turn: the water options the dialog holds are those
    // the last file naming water set.
    std::vector<QString> files;
    // After the file, a graph of another axis than the file's was chosen: the graph on show got
    // its defaults by a choice, not the file's values.
    bool axisChangedAfterFile = false;
    // The count of wavelengths was chosen after the graph type on show: a graph chosen after a
    // count writes the defaults of changed inputs (the angle graphs' logarithmic scale over a
    // file's linear one), a count chosen after the graph writes none.
    bool wavesAfterGraph = false;
    QString graph, method, waves;
    bool gaussian = false;
    // The index sources of the walk's steps ticked at its end ("sphere: Fixed" ...), or empty.
    QString sphereSource, mediumSource;
    // The values the user gave on the walk (Kind::Value), in turn: a fresh window takes them on
    // the graph it starts with, before its graph type is chosen, so a walk holds its own values
    // against them where it gives them on its first graph.
    std::vector<QString> values;
    std::string describe() const;
    bool operator==(const Choices&) const = default;
};

// A difference from the table that a walk is meant to leave: the control or menu item, the
// property ("shown", "enabled", "place", "size", "caption", "tool tip", "ticked"), and why.
struct Carry {
    std::string name;
    std::string what;
    const char* why;
};

// A started window and the steps a user takes on it.
class UserWalk {
public:
    explicit UserWalk(const std::filesystem::path& scratch);
    ~UserWalk();

    Form1& f() { return *walk_.f; }
    bool started() const { return walk_.started; }

    // Takes the step as a user does; false (nothing done) when the window does not offer it.
    bool take(const Step& s);
    // A step the window offers now, drawn at random (an index source apart: drawSource).
    Step draw(std::mt19937& random);
    Step drawSource(std::mt19937& random);

    Choices choices();
    window_picture::Picture picture();
    // The differences from the table the walk is meant to leave (walks.cpp names them).
    std::vector<Carry> carries();

    std::vector<Step> taken;
    // "text:NAME" of the boxes whose texts the user, a batch script, a result file or a run
    // wrote, and "tick:NAME" of the index sources a result file set, until a later choice wrote
    // them again.
    std::set<std::string> typed;
    // The text each of those boxes held when the user or a batch script wrote it: a graph or a
    // method that wrote over it gives it back when it is left, which is that value still.
    std::map<std::string, QString> typedAs;
    // A run (New plot, Stop, a refused run, a batch, a file read) since the last choice of graph
    // type, and one anywhere on the walk.
    bool ranSinceGraph = true;  // start-up's first New plot
    bool ran = false;
    QString drawnGraph;  // the graph type of the last run that drew (New plot, Stop, batch, file)
    bool specialSwitched = false;  // the Special key pair typed on the walk
    bool sourceChosen = false;     // an index source chosen on the walk
    std::vector<QString> values;   // the values the user gave (Kind::Value), in turn
    // What a step left that a fresh window brought to the same choices need not show (the index
    // sources a graph's defaults or a method set), with the reason, until
    // a later step writes it again.
    std::map<std::string, const char*> leftovers;
    bool expertAtGraph = false;    // the expert sequence just typed when the last graph type was chosen
    bool keepAtGraph = false;      // "Keep parameters" ticked when the last graph type was chosen
    QString file;
    std::vector<QString> filesRead;  // every result file the walk read, in turn
    bool axisChangedAfterFile = false;  // a graph of another axis chosen since the last file read
    bool wavesAfterGraph = false;       // a count of wavelengths chosen since the last graph type
    // Unexpected message boxes and dialogs on the way, as the walk noted them.
    QStringList asked() const { return walk_.asked; }

private:
    void runBatch(const std::string& script, bool refused);
    void noteRun(const Step& s);
    void markWritten(const window_picture::Picture& before, bool typedByUser);
    void noteRunWrites(const window_picture::Picture& before);
    void noteLeftovers(const window_picture::Picture& before, const Step& s);

    window_picture::Walk walk_;
    std::filesystem::path scratch_;
};

// A fresh window brought straight to the choices, in this order: the hidden keys, "Keep
// parameters", the result files the walk read (in turn), the graph type, the method, the number of
// wavelengths, the beam. `typed`: the boxes the files wrote and no later choice wrote again.
struct Fresh {
    std::unique_ptr<window_picture::Walk> walk;
    std::set<std::string> typed;
    Form1& f() { return *walk->f; }
};
Fresh freshWindow(const Choices& c);

// What the comparison of values reads of a fresh window: its picture, with the graph it draws,
// its index sources and the rows naming them, and the boxes its files wrote. Kept, they stand for
// the window once it is gone.
struct FreshValues {
    window_picture::Picture picture;
    std::set<std::string> typed;
};
FreshValues valuesOf(Fresh& fresh);

// The fresh windows of one test, by their choices: a fresh window is a function of the choices
// alone, so a walk that ends on the choices of an earlier walk of the same test is held against
// the values of the window built for that one, and each set of choices costs the test one
// start-up. A test keeps its own; nothing is shared between tests.
class FreshByChoices {
public:
    // The values of a fresh window brought to the choices, built at the first asking.
    const FreshValues& of(const Choices& c);
    // The values of a fresh window the test built itself for the choices, kept for the next asking.
    void keep(const Choices& c, Fresh& fresh);
    int built() const { return static_cast<int>(kept_.size()); }

private:
    std::vector<std::pair<Choices, FreshValues>> kept_;
};

// The lines in which the values of the walk's window (the texts of its boxes and lists, the
// graph and method codes) differ from the fresh one's, beyond the texts typed on either and the
// rules of the defaults walks.cpp names.
std::vector<std::string> differencesFromFresh(UserWalk& walked, const FreshValues& fresh);
std::vector<std::string> differencesFromFresh(UserWalk& walked, Fresh& fresh);

// The lines in which the window's controls and menu items differ from the layout the table gives
// for the window's choices (settings/layout_of.h), in every property the layout decides, beyond
// the carries named: what a walk left that no fresh window is needed to see.
std::vector<std::string> differencesFromTable(Form1& f, const std::vector<Carry>& carries = {});

// The whole check of a walk's window: its layout against the table, its values against a fresh
// window brought to the same choices (one of the test's `fresh` windows).
std::vector<std::string> differencesOfTheWalk(UserWalk& walked, FreshByChoices& fresh);

// The walk's window against a window reached another way than the walk's road: a fresh window,
// given the hidden keys the walk typed, reads the result file the walk's window saves (its
// results on show, or those of a New plot taken first), by the program's writer and reader; every
// control, menu item, box, index source and row of the two is compared, beyond the differences
// walks.cpp names with their reasons. `taken` is false where the walk's window has no results to
// save (its run refused).
struct FileRoad {
    bool taken = false;
    std::vector<std::string> lines;
};
FileRoad differencesFromItsResultFile(UserWalk& walked, const std::filesystem::path& scratch);

// The whole check of one walk: the lines of the failure (seed, steps, choices, differences), or
// nothing.
// Sources::Drawn: an index source chosen after a step now and then, from a random stream of its
// own; Sources::None takes the seed's steps as the walk took them before it chose sources.
enum class Sources { Drawn, None };
// Values::Given: none to two of the user's values given before the first step, from a random
// stream of their own; Values::None takes the seed's steps as the walk took them before it gave
// values (the seeds the named tests keep).
enum class Values { Given, None };
// The seed's walk taken (its window left open), with the lines of the steps after which its
// layout left the table's.
struct WalkTaken {
    std::unique_ptr<UserWalk> walked;
    std::vector<std::string> lines;
};
WalkTaken takeSeed(unsigned seed, const std::filesystem::path& scratch, Sources sources = Sources::Drawn,
                   Values values = Values::None);
// The failure of the seed's walk taken, its window held against the table and against the values
// of a fresh window of its choices.
std::string seedFailure(unsigned seed, WalkTaken& walk, const FreshValues& fresh);
// The seed's walk taken and checked; `fresh`: the fresh windows the test built so far (none
// given: one built for this walk alone).
std::string walkSeed(unsigned seed, const std::filesystem::path& scratch, Sources sources = Sources::Drawn,
                     Values values = Values::None, FreshByChoices* fresh = nullptr);

} // namespace walks

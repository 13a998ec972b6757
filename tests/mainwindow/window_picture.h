#pragma once
// What a user sees of the main window after a walk of choices, and how two such pictures are
// compared: the visible controls with their captions and enabled states, the menu items with
// their ticks, the texts of the boxes and the dialogs and messages on the way. Shared by the
// tests of the walks between graph types, methods and batch runs.
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"

namespace window_picture {

// One entry per control, menu item and the boxes on the way. Texts of boxes are kept apart
// ("text:") since a window may keep what the user typed.
using Picture = std::map<std::string, QString>;

Picture pictureOf(Form1& f, const QStringList& asked);
// The texts of every box, option and check box ("text:" entries), on screen or not.
Picture textsOf(Form1& f);

enum class Mode { Plain, Expert };

// A started window whose boxes and dialogs are answered as a hurried user does (OK, Enter in a
// dialog), each one noted in `asked`. Expectations queued in tk::uiScript() are met first.
class Walk {
public:
    explicit Walk(Mode mode);
    ~Walk();

    // Picks the entry as the user does; false when it is not in the list. The entry start-up
    // chose is chosen again through its handler (`again`), as a fresh choice of it.
    bool choose(tk::ComboBox& list, const QString& text, bool again = false);
    Picture picture() { return pictureOf(*f, asked); }

    static QString shortened(QString what);

    std::unique_ptr<Form1> f;
    bool started = false;
    QStringList asked;
};

// One difference the window is meant to have after a walk: the entry, both pictures, and why.
struct Allowed {
    std::function<bool(const std::string& key, const Picture& after, const Picture& fresh)> applies;
    const char* why;
};

bool startsWith(const std::string& key, const char* prefix);
bool isOneOf(const std::string& key, std::initializer_list<const char*> keys);
bool differIn(const Picture& a, const Picture& b, std::initializer_list<const char*> keys);

// The entries in which `after` differs from `fresh` that no `allowed` difference covers, one
// readable line each.
std::vector<std::string> differences(const Picture& after, const Picture& fresh, const std::vector<Allowed>& allowed);

// The differences a choice of graph type, or of method, is meant to leave (with the walk of
// every pair, which lists their reasons).
extern const std::vector<Allowed> kGraphTypeExceptions;
extern const std::vector<Allowed> kMethodExceptions;

// The walks taken and the lines of those that differ.
struct Report {
    int pairs = 0;
    std::vector<std::string> lines;
    void add(const QString& list, const QString& a, const QString& b, const std::vector<std::string>& d);
};

} // namespace window_picture

#pragma once
// What the program remembers between sessions (the recent files, the folder of each kind of
// file dialog, the window's place, the graph size): values by key in one settings file in the
// user's configuration folder of the desktop ($XDG_CONFIG_HOME or ~/.config, arcolux/arcolux.conf).
// Each value is read from the file when asked for and written to it at once.
//
// A file whose text is not a settings file counts as empty: every value takes its default, and
// the file is moved aside (arcolux.conf.damaged) so that the next value remembered starts anew.
// A file that cannot be read is left alone and nothing is remembered in it. A value of the wrong
// kind (a text where a number belongs) is absent; its reader takes the default.
//
// A program whose boxes and dialogs are scripted (tests, benchmarks: platform/messages.h) has no
// person whose settings it could read: it remembers nothing unless it names a file of its own
// (setRememberedFile), as a test of a restart does. Nor does a batch without a window (an
// unattended program): it neither reads the settings nor writes them, recent files included.
#include <optional>
#include <QString>
#include <QStringList>

namespace tk {

QString rememberedText(const QString& key);       // empty when none
QStringList rememberedTexts(const QString& key);  // empty when none
std::optional<int> rememberedNumber(const QString& key);

void remember(const QString& key, const QString& text);
void remember(const QString& key, const QStringList& texts);
void remember(const QString& key, int number);

// The file in use: empty when nothing is remembered.
QString rememberedFile();
// Points the store at another file; an empty text goes back to the standard one (none in a
// scripted program).
void setRememberedFile(const QString& path);

} // namespace tk

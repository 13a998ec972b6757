#include "platform/remembered.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <memory>

#include "platform/messages.h"

namespace tk {

namespace {

QString fixedFile;
// Damaged files that could not be moved aside: nothing is read from or written to them.
QSet<QString> unusable;

// Whether the file (absent counts) reads as a settings file of ours: UTF-8 text without control
// characters but tabs and line ends, each line blank, a comment, a "[section]" or a "key=value".
// Qt's reader takes much that is none (it skips a line without "="), so that random bytes in the
// file's place would neither give way nor be written again.
bool settingsText(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true;  // unreadable: the store says so itself
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return false;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != '\t' && c != '\n' && c != '\r')
            return false;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (!(line.startsWith('[') && line.endsWith(']')))
            return false;
    }
    return true;
}

// The store, or nothing where nothing is remembered. Qt reads the file as the store is opened
// (and keeps what it read for the other stores of the file while it is unchanged) and writes
// what was changed when it is closed. A damaged file is moved aside (NAME.damaged, for a person
// to look at) at once, so that no later store takes the lines Qt could read of it.
std::unique_ptr<QSettings> openStore()
{
    const QString path = rememberedFile();
    if (path.isEmpty() || unusable.contains(path))
        return nullptr;
    auto store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (store->status() == QSettings::FormatError || !settingsText(path)) {
        store.reset();
        QFile::remove(path + ".damaged");
        if (!QFile::rename(path, path + ".damaged")) {
            unusable.insert(path);
            return nullptr;
        }
        store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    return store;
}

// A value of a store that was read whole, or nothing.
QVariant storedValueOf(const QString& key)
{
    const auto store = openStore();
    if (!store || store->status() != QSettings::NoError)
        return {};
    return store->value(key);
}

// A file that cannot be read cannot be written either: the value is not kept.
void write(const QString& key, const QVariant& value)
{
    const auto store = openStore();
    if (!store || store->status() != QSettings::NoError)
        return;
    QDir().mkpath(QFileInfo(store->fileName()).absolutePath());
    store->setValue(key, value);
}

} // namespace

QString rememberedText(const QString& key)
{
    const QVariant v = storedValueOf(key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

QStringList rememberedTexts(const QString& key)
{
    const QVariant v = storedValueOf(key);
    // A list of one text is read back as that text.
    if (v.typeId() == QMetaType::QString)
        return {v.toString()};
    return v.typeId() == QMetaType::QStringList ? v.toStringList() : QStringList();
}

std::optional<int> rememberedNumber(const QString& key)
{
    bool ok = false;
    const int n = rememberedText(key).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

void remember(const QString& key, const QString& text) { write(key, text); }
void remember(const QString& key, const QStringList& texts) { write(key, texts); }
void remember(const QString& key, int number) { write(key, QString::number(number)); }

QString rememberedFile()
{
    if (!fixedFile.isEmpty())
        return fixedFile;
    // No one's settings are read or written by a scripted program or by a batch without a
    // window: cluster jobs side by side would all rewrite one file.
    if (scriptedUi() || unattendedUi())
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + "/arcolux/arcolux.conf";
}

void setRememberedFile(const QString& path) { fixedFile = path; }

} // namespace tk

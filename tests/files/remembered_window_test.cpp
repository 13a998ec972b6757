// What the window remembers between sessions, through a restart (the window closed as the user
// closes it, destroyed, and a new one started with the same settings file): the recent files of
// the File menu and what they open, the folder of each kind of file dialog, the window's place
// and the graph size. A damaged settings file, or values in it of the wrong kind, give the
// start-up of a first session.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRect>

#include <array>
#include <filesystem>
#include <memory>

#include "files/ui/file_dialog.h"
#include "files/ui/recent_files.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/remembered.h"
#include "platform/text_conversion.h"
#include "support/scratch.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/recent_files_menu.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

namespace fs = std::filesystem;

const QString kResultSaveTitle = "Select a file name for saving data";
const QString kPictureTitle = "Save the graph as a picture";

class RememberedWindow : public UiTest {
protected:
    void SetUp() override
    {
        dir_ = QString::fromStdString(scratchPath("files"));
        for (const char* sub : {"results", "pictures"})
            ASSERT_TRUE(QDir().mkpath(dir_ + "/" + sub));
        tk::setRememberedFile(store_);
    }
    void TearDown() override
    {
        f.reset();
        QDir::setCurrent(QDir::tempPath());
        fs::remove_all(dir_.toStdString());
        UiTest::TearDown();
    }
    void start(int width = 1024, int height = 768)
    {
        f = startedWindow(width, height);
        ASSERT_NE(f, nullptr);
    }
    // The user closes the window; a new session starts with the same settings file.
    void restart(int width = 1024, int height = 768)
    {
        f->unload();
        f.reset();
        start(width, height);
    }
    QString path(const QString& name) const { return dir_ + "/" + name; }
    void saveResults(const QString& name)
    {
        script().expectSaveFile(path(name));
        mnuSave(*f).userClick();
    }
    // The folder the next dialog of a command starts in: the user cancels it.
    QString startFolderOf(tk::MenuItem& command, const QString& title)
    {
        script().expectSaveFile(QString());
        script().expectMessage(title, "No file was selected", tk::Ok);
        command.userClick();
        return script().fileDialogFolders().isEmpty() ? "(no dialog)" : script().fileDialogFolders().back();
    }
    // A batch of one run written as results/radius.min and run from the menu into first.mut; its
    // path.
    QString runBatchOfOneRadius()
    {
        const QString batch = path("results/radius.min");
        QFile file(batch);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Arcolux 4200 batch file\r\nRadius, 10\r\nrun\r\nStop\r\n");
        file.close();
        script().expectOpenFile(batch);
        script().expectSaveFile(path("results/first.mut"));
        mnuBatchFile(*f).userClick();
        return batch;
    }
    std::array<tk::MenuItem*, 8> entries()
    {
        return {&mnuRecent1(*f), &mnuRecent2(*f), &mnuRecent3(*f), &mnuRecent4(*f),
                &mnuRecent5(*f), &mnuRecent6(*f), &mnuRecent7(*f), &mnuRecent8(*f)};
    }
    // The menu's entries as shown: the file of each visible entry, in order.
    QStringList shownFiles()
    {
        QStringList shown;
        int n = 0;
        for (tk::MenuItem* item : entries()) {
            ++n;
            if (!item->visible())
                continue;
            const QString prefix = "&" + QString::number(n) + " ";
            EXPECT_TRUE(item->caption().startsWith(prefix)) << item->caption().toStdString();
            shown.push_back(QDir::fromNativeSeparators(item->caption().mid(prefix.size())));
        }
        EXPECT_EQ(mnuRecent(*f).enabled(), !shown.isEmpty());
        return shown;
    }
    void writeStore(const QByteArray& bytes) const
    {
        QFile file(store_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    const QString store_ = QString::fromStdString(scratchPath("arcolux.conf"));
    QString dir_;
    std::unique_ptr<Form1> f;
};

// Saved and read files come back in the menu after a restart, most recent first; an entry reads
// its file as Read previous results does and goes back on top; a file that has gone away is
// named and leaves the list. Each kind of file dialog starts where its kind was last chosen.
TEST_F(RememberedWindow, RecentFilesAndFoldersComeBackAfterARestart)
{
    start();
    EXPECT_TRUE(shownFiles().isEmpty());
    saveResults("results/first.mie");
    saveResults("results/second.mie");
    script().expectSaveFile(path("pictures/graph.svg"));
    mnuSaveSvg(*f).userClick();
    EXPECT_EQ(shownFiles(), (QStringList{path("results/second.mie"), path("results/first.mie")}));

    QDir::setCurrent(QDir::tempPath());
    restart();
    EXPECT_EQ(shownFiles(), (QStringList{path("results/second.mie"), path("results/first.mie")}));
    EXPECT_EQ(startFolderOf(mnuSave(*f), kResultSaveTitle), path("results"));
    EXPECT_EQ(startFolderOf(mnuSaveSvg(*f), kPictureTitle), path("pictures"));
    EXPECT_EQ(startFolderOf(mnuSavePng1(*f), kPictureTitle), QString()) << "no PNG was saved yet";

    mnuRecent2(*f).userClick();
    EXPECT_EQ(chosenFilePath(*f), path("results/first.mie"));
    EXPECT_EQ(shownFiles(), (QStringList{path("results/first.mie"), path("results/second.mie")}));

    ASSERT_TRUE(QFile::remove(path("results/second.mie")));
    script().expectMessage("File error",
                           QDir::toNativeSeparators(path("results/second.mie")) + tk::CR + "This file no longer exists." +
                               tk::CR + "It has been taken off the list of recent files.",
                           tk::Ok);
    mnuRecent2(*f).userClick();
    EXPECT_EQ(shownFiles(), QStringList{path("results/first.mie")});
    restart();
    EXPECT_EQ(shownFiles(), QStringList{path("results/first.mie")});
}

// A batch file run from the menu is listed; its entry runs it again as Batch file does, without
// the dialog that chooses the batch file: only its result file is asked for.
TEST_F(RememberedWindow, ABatchFileEntryRunsTheBatch)
{
    start();
    const QString batch = runBatchOfOneRadius();
    ASSERT_TRUE(QFile::exists(path("results/first.mut")));
    restart();
    EXPECT_EQ(shownFiles(), QStringList{batch});
    script().expectSaveFile(path("results/again.mut"));
    mnuRecent1(*f).userClick();
    EXPECT_TRUE(QFile::exists(path("results/again.mut")));
    EXPECT_FALSE(mnuBatchFile(*f).checked());
}

// The batch of a recent entry takes the place of the results on show as the menu's does: with
// results computed and not saved it asks first, and Cancel neither runs it nor loses them.
TEST_F(RememberedWindow, ABatchEntryInPlaceOfUnsavedResultsAsksFirst)
{
    start();
    const QString batch = runBatchOfOneRadius();
    ASSERT_EQ(shownFiles(), QStringList{batch});
    txtRadius(*f).userType("30");
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(f->ShownUnsaved);
    script().expectMessage("Batch file", tk::Cancel);
    mnuRecent1(*f).userClick();
    EXPECT_TRUE(script().pending().isEmpty()) << "asked, and no output dialog after Cancel";
    EXPECT_TRUE(f->ShownUnsaved);
    EXPECT_FALSE(mnuBatchFile(*f).checked());

    script().expectMessage("Batch file", tk::No);
    script().expectSaveFile(path("results/again.mut"));
    mnuRecent1(*f).userClick();
    EXPECT_TRUE(script().pending().isEmpty());
    EXPECT_TRUE(QFile::exists(path("results/again.mut")));
}

// The list holds the eight most recent files; a file used again moves to the top, not twice.
TEST_F(RememberedWindow, TheListHoldsEight)
{
    start();
    for (int i = 0; i < 10; ++i)
        saveResults(QString("results/r%1.mie").arg(i));
    script().expectSaveFile(path("results/r5.mie"));
    script().expectMessage(kResultSaveTitle, "r5.mie already exists." + tk::CR + "Do you want to replace it?", tk::Yes);
    mnuSave(*f).userClick();
    restart();
    QStringList expected{path("results/r5.mie")};
    for (int i : {9, 8, 7, 6, 4, 3, 2})
        expected.push_back(path(QString("results/r%1.mie").arg(i)));
    EXPECT_EQ(shownFiles(), expected);
}

// The window's place and the graph size come back; a place beyond the screen is brought back
// onto it.
TEST_F(RememberedWindow, PlaceAndGraphSizeComeBack)
{
    struct Case {
        const char* name;
        tk::MenuItem& (*item)(Form1&);
        settings::GraphSize size;
    };
    for (const Case& c : {Case{"Medium", mnuMedium, settings::GraphSize::Medium},
                          Case{"Variable", mnuSizeVariable, settings::GraphSize::Variable},
                          Case{"Small", mnuSmall, settings::GraphSize::Small}}) {
        SCOPED_TRACE(c.name);
        tk::setRememberedFile(QString::fromStdString(scratchPath(std::string(c.name) + ".conf")));
        start(1280, 1024);
        ASSERT_EQ(f->values().graphSize, settings::GraphSize::VeryLarge) << "start-up's choice on this screen";
        f->setGeometry(100, 80, 900, 700);
        c.item(*f).userClick();
        restart(1280, 1024);
        EXPECT_EQ(f->geometry(), QRect(100, 80, 900, 700));
        EXPECT_TRUE(c.item(*f).checked());
        for (tk::MenuItem* other : {&mnuVLarge(*f), &mnuLarge(*f), &mnuMedium(*f), &mnuSmall(*f)}) {
            if (other != &c.item(*f)) {
                EXPECT_EQ(other->checked(), c.size == settings::GraphSize::Variable && other == &mnuVLarge(*f));
            }
        }
        f.reset();
    }
    // The last case's file holds a place: moved beyond the screen, it is brought back onto it.
    tk::remember("window/left", 5000);
    tk::remember("window/top", 4000);
    start(1280, 1024);
    EXPECT_EQ(f->geometry(), QRect(1280 - 900, 1024 - 700, 900, 700));
}

// A damaged settings file, or one whose values are of the wrong kind, starts the window as a
// first session does; closing it then writes a sound file.
TEST_F(RememberedWindow, ADamagedSettingsFileIsIgnored)
{
    tk::setRememberedFile(QString::fromStdString(scratchPath("first-session.conf")));
    start(1280, 1024);
    const QRect firstPlace = f->geometry();
    const settings::GraphSize firstSize = f->values().graphSize;
    f.reset();
    tk::setRememberedFile(store_);

    const QByteArray damaged("[recent]\nfiles=/tmp/a.mie\n[window\nwidth=600\n\xff\xfe\x00\x01 not a settings file", 70);
    const QByteArray wrongKinds = "[window]\nleft=abc\ntop=0\nwidth=50000x\nheight=-3\nmaximised=1\n"
                                  "[graph]\nsize=Huge\n[recent]\nfiles=relative.mie, /abs/notes.txt\n"
                                  "[folders]\nsvg=/no/such/folder\n";
    for (const QByteArray& bytes : {damaged, wrongKinds}) {
        writeStore(bytes);
        start(1280, 1024);
        EXPECT_EQ(f->geometry(), firstPlace);
        EXPECT_EQ(f->values().graphSize, firstSize);
        EXPECT_TRUE(shownFiles().isEmpty());
        EXPECT_EQ(startFolderOf(mnuSaveSvg(*f), kPictureTitle), QString());
        mnuSmall(*f).userClick();
        f->unload();
        f.reset();
        EXPECT_EQ(tk::rememberedText("graph/size"), "Small");
    }
}

} // namespace

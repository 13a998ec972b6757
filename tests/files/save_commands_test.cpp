// The file dialog and the save dispatch on the started window: names, the question before a
// file is replaced, cancel, a file that cannot be written, one beep per save.
#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <fstream>

#include "files/result_fixtures.h"
#include "files/ui/file_dialog.h"
#include "files/ui/save_commands.h"
#include "support/window_folder.h"
#include "platform/core/clock.h"
#include "support/file_size_limit.h"
#include "support/scratch.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "platform/text_conversion.h"

using kinds::GraphFamily;

namespace {

namespace fs = std::filesystem;

using tk::CR;
const QString kVolumeTitle = "Select a file name for saving batch data";

class SaveCommands : public WindowWithFolder {
protected:
    SaveCommands() : WindowWithFolder("save") {}
    std::string file(const char* name) const { return fixtures::bytesOf((dir_ / name).string()); }
    void writeOld(const char* name) const { std::ofstream((dir_ / name).string(), std::ios::binary) << "old\r\n"; }

    // The results of a volume calculation of type 30, as the volume road leaves them.
    void volumeResults()
    {
        f->GraphType = GraphFamily::VolumeX;
        f->WavelengthCount = 1;
        f->SphereMaterial = "Water";
        f->MediumName = "a vacuum";
        lblDebyeRays(*f).setCaption("Mie scattering");
        txtRefractReal(*f).setText("1.333");
        txtRefractImag(*f).setText("0");
        txtLambda(*f).setText("0.65");
        f->VolumePoints = 4;  // points 1 to 3
        for (auto* a : {&f->VolumeX, &f->VolumeD1, &f->VolumeD2, &f->VolumeTheta})
            a->redim(3);
        for (int i = 1; i <= 3; ++i) {
            const files::VolumeRow& r = fixtures::kVolumeRows[i - 1];
            f->VolumeX[i] = r.x;
            f->VolumeD1[i] = r.d1;
            f->VolumeD2[i] = r.d2;
            f->VolumeTheta[i] = r.theta;
            f->IntensityPerp[i] = r.e1;
            f->IntensityPara[i] = r.e2;
            f->IntensityUnpol[i] = r.e3;
        }
        f->SaveType = 4;
        f->takeRunValues();  // the inputs of the results, as their run takes them
    }

    FixedClock clock_{0, fixtures::kFixedTime};
};

TEST_F(SaveCommands, VolumeFileIsWrittenUnderTheNameWithItsExtensionAndBeepsOnce)
{
    ScopedClock fixed(clock_);
    volumeResults();
    const int beeps = tk::beepCount();
    script().expectSaveFile(path("volume"));
    SaveDispatch(*f);
    EXPECT_EQ(f->CancelFlag, 0);
    EXPECT_EQ(f->FilePath, "volume.txt");
    EXPECT_EQ(QDir::current().absolutePath(), QDir(path("")).absolutePath());
    EXPECT_EQ(file("volume.txt"), fixtures::golden("volume-30.txt"));
    EXPECT_EQ(tk::beepCount(), beeps + 1);
}

// A number of wavelengths typed after the run is the window's alone: the file says what the run
// computed, one wavelength, as the file saved before the typing does.
TEST_F(SaveCommands, AVolumeFileAfterANumberOfWavelengthsTypedIsTheRunsFile)
{
    ScopedClock fixed(clock_);
    volumeResults();
    f->WavelengthCount = 3;  // as typing the count sets it
    script().expectSaveFile(path("volume"));
    SaveDispatch(*f);
    EXPECT_EQ(f->CancelFlag, 0);
    EXPECT_EQ(file("volume.txt"), fixtures::golden("volume-30.txt"));
}

TEST_F(SaveCommands, TheQuestionIsAboutTheNameThatWillBeWritten)
{
    ScopedClock fixed(clock_);
    volumeResults();
    writeOld("volume.txt");
    const int beeps = tk::beepCount();
    // "volume" would become volume.txt, which exists: the user is asked, says No and cancels.
    script().expectSaveFile(path("volume"));
    script().expectMessage(kVolumeTitle, "volume.txt already exists." + CR + "Do you want to replace it?", tk::No);
    script().expectSaveFile("");
    script().expectMessage(kVolumeTitle, "No file was selected", tk::Ok);
    SaveDispatch(*f);
    EXPECT_EQ(f->CancelFlag, 1);
    EXPECT_EQ(file("volume.txt"), "old\r\n");
    EXPECT_EQ(tk::beepCount(), beeps);

    // Asked again, the user replaces it.
    script().expectSaveFile(path("volume"));
    script().expectMessage(kVolumeTitle, "volume.txt already exists." + CR + "Do you want to replace it?", tk::Yes);
    SaveDispatch(*f);
    EXPECT_EQ(f->CancelFlag, 0);
    EXPECT_EQ(file("volume.txt"), fixtures::golden("volume-30.txt"));
    EXPECT_EQ(tk::beepCount(), beeps + 1);
}

TEST_F(SaveCommands, CancelWritesNothingBeepsNotAndKeepsThePreviousName)
{
    volumeResults();
    f->FilePath = "before.txt";
    const int beeps = tk::beepCount();
    script().expectSaveFile("");
    script().expectMessage(kVolumeTitle, "No file was selected", tk::Ok);
    SaveDispatch(*f);
    EXPECT_EQ(f->CancelFlag, 1);
    EXPECT_EQ(f->FilePath, "before.txt");
    EXPECT_EQ(tk::beepCount(), beeps);

    // The next save starts with the flag cleared.
    script().expectSaveFile(path("next"));
    SaveDispatch(*f);
    EXPECT_EQ(f->CancelFlag, 0);
    EXPECT_EQ(f->FilePath, "next.txt");
}

TEST_F(SaveCommands, AFileThatCannotBeWrittenIsReportedWithoutABeepAndTheOldOneStays)
{
    volumeResults();
    writeOld("volume.txt");
    const int beeps = tk::beepCount();
    script().expectSaveFile(path("volume.txt"));
    script().expectMessage(kVolumeTitle, tk::Yes);
    script().expectMessage("File error", tk::Ok);
    {
        const FileSizeLimit full(4);  // the new content has nowhere to go
        SaveDispatch(*f);
    }
    EXPECT_EQ(file("volume.txt"), "old\r\n");
    EXPECT_EQ(tk::beepCount(), beeps);
    ASSERT_FALSE(script().shown().empty());
    EXPECT_TRUE(script().shown().back().prompt.startsWith("The file volume.txt could not be written"));
    // With the system's reason.
    EXPECT_TRUE(script().shown().back().prompt.contains("File too large")) << script().shown().back().prompt.toStdString();
}

TEST_F(SaveCommands, EachSaveTypeHasItsOwnDialog)
{
    // Every kind ends here in a cancel: what matters is the title the dialog shows.
    const std::pair<std::int16_t, QString> kinds[] = {
        {1, "Select a file name for saving data"},
        {2, "Select a file name for saving numerical data as a text file"},
        {3, "Select a file name for saving batch data"},
        {4, "Select a file name for saving batch data"},
        {6, "Select a file name for saving impulse plot data as a text file"},
    };
    for (const auto& [type, title] : kinds) {
        f->SaveType = type;
        script().expectSaveFile("");
        script().expectMessage(title, "No file was selected", tk::Ok);
        select_save_filename(*f);
        EXPECT_EQ(f->CancelFlag, 1) << type;
    }
    // No kind of file is saved under 5: nothing is asked.
    f->SaveType = 5;
    select_save_filename(*f);
    EXPECT_EQ(f->CancelFlag, 1);
}

TEST_F(SaveCommands, AnOpenDialogKeepsTheNameOfAFileThatExists)
{
    writeOld("photo.jpeg");
    script().expectOpenFile(path("photo.jpeg"));
    OpenPictureFile(*f);
    EXPECT_EQ(f->CancelFlag, 0);
    EXPECT_EQ(f->FilePath, "photo.jpeg");
    EXPECT_EQ(chosenFilePath(*f), path("photo.jpeg"));

    // A typed name of no file gets the default extension; it need not exist.
    script().expectOpenFile(path("results"));
    OpenResultFile(*f);
    EXPECT_EQ(f->FilePath, "results.mie");

    f->CancelFlag = 1;
    script().expectOpenFile(path("run"));
    OpenBatchFile(*f);
    EXPECT_EQ(f->CancelFlag, 0);
    EXPECT_EQ(f->FilePath, "run.min");

    script().expectOpenFile("");
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    OpenSpectrumFile(*f);
    EXPECT_EQ(f->CancelFlag, 1);
    EXPECT_EQ(f->FilePath, "run.min");
}

TEST_F(SaveCommands, AModeOtherThanSaveOrLoadShowsNoDialog)
{
    f->CancelFlag = 0;
    script().expectMessage("Title", "No file was selected", tk::Ok);
    FileDialog(*f, "Load", "Title", "Arcolux files (*.mie)", "*.mie", ".mie");
    EXPECT_EQ(f->CancelFlag, 1);
}

} // namespace

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "platform/environment.h"
#include "support/scratch.h"
#include "support/ui_test.h"

class Environment : public UiTest {};

TEST_F(Environment, ScreenInTwipsFromTheRealOrTheFixedSize)
{
    // Qt's offscreen screen: 96 pixels per inch, 800 pixels wide (and 600 or 800 high,
    // depending on the Qt version).
    const tk::ScreenInfo real = tk::screen();
    const QSize pixels = QGuiApplication::primaryScreen()->size();
    EXPECT_DOUBLE_EQ(real.twipsPerPixelX, 15);
    EXPECT_DOUBLE_EQ(real.twipsPerPixelY, 15);
    EXPECT_DOUBLE_EQ(real.widthTwips, 800 * 15);
    EXPECT_DOUBLE_EQ(real.heightTwips, pixels.height() * 15);

    tk::setScreenSize(1024, 768);
    EXPECT_DOUBLE_EQ(tk::screen().widthTwips, 15360);
    EXPECT_DOUBLE_EQ(tk::screen().heightTwips, 11520);
}

TEST_F(Environment, TwipsRoundToTheNearestPixel)
{
    struct Case { double twips; int pixels; };
    const Case cases[] = {{0, 0}, {15, 1}, {22, 1}, {23, 2}, {1000, 67}, {15360, 1024}, {-30, -2}};
    for (const Case& c : cases)
        EXPECT_EQ(tk::twipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST_F(Environment, WindowSizeInTwips)
{
    QWidget w;
    tk::setWindowSize(w, 15360, 11520);
    EXPECT_DOUBLE_EQ(tk::windowWidth(w), 15360);
    EXPECT_DOUBLE_EQ(tk::windowHeight(w), 11520);
}

TEST_F(Environment, HelpGoesToTheInstalledHelpWindow)
{
    std::vector<tk::HelpCommand> asked;
    tk::showHelp(nullptr, tk::HelpCommand::Contents);   // nothing installed: nothing happens
    tk::setHelpHandler([&](QWidget*, tk::HelpCommand c) { asked.push_back(c); });
    tk::showHelp(nullptr, tk::HelpCommand::Finder);
    tk::showHelp(nullptr, tk::HelpCommand::Contents);
    EXPECT_EQ(asked, (std::vector<tk::HelpCommand>{tk::HelpCommand::Finder, tk::HelpCommand::Contents}));
}

TEST_F(Environment, HourglassIsOneOverrideCursorHoweverOftenSet)
{
    tk::setMousePointer(tk::MousePointer::Hourglass);
    tk::setMousePointer(tk::MousePointer::Hourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    tk::setMousePointer(tk::MousePointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(tk::mousePointer(), tk::MousePointer::Default);
}

TEST_F(Environment, ProgramFolderCanBeFixed)
{
    tk::setProgramFolder("/some/folder");
    EXPECT_EQ(tk::programFolder(), "/some/folder");
    tk::setProgramFolder(QString());
    EXPECT_EQ(tk::programFolder(), tk::shippedFilesFolder(QCoreApplication::applicationDirPath()));
}

// The shipped files beside the binary (a build) win over an installed tree; an installed binary
// (<prefix>/bin) finds them in <prefix>/share/arcolux wherever the prefix lies; with neither the
// binary's folder stays the answer (start-up then reports the missing materials file).
TEST_F(Environment, ShippedFilesBesideTheBinaryOrInTheInstalledShareFolder)
{
    const QString root = QString::fromStdString(scratchPath("prefix"));
    const QString bin = root + "/usr/bin", share = root + "/usr/share/arcolux";
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(tk::shippedFilesFolder(bin), bin);
    ASSERT_TRUE(QDir().mkpath(share + "/help"));
    EXPECT_EQ(tk::shippedFilesFolder(bin), share);
    EXPECT_EQ(tk::shippedFilesFolder(bin + "/"), share);
    QFile materials(bin + "/Dispersion.rxi");
    ASSERT_TRUE(materials.open(QIODevice::WriteOnly));
    materials.close();
    EXPECT_EQ(tk::shippedFilesFolder(bin), bin);
}

#if defined(__GLIBC__)
namespace {
double residentBytesOfTheProcess()
{
    std::ifstream in("/proc/self/status");
    std::string key, unit;
    double kb = 0;
    while (in >> key) {
        if (key == "VmRSS:" && in >> kb)
            return kb * 1024;
        std::getline(in, unit);
    }
    return 0;
}
} // namespace

// Blocks freed inside the heap (below a block still held, as a calculation's scratch lies below
// what stays) remain with the allocator and in the process's memory until they are given back.
TEST_F(Environment, FreedMemoryGoesBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator holds freed blocks in its quarantine";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer's allocator holds freed blocks in its quarantine";
#endif
#endif
    constexpr std::size_t kBlock = 64 * 1024, kBlocks = 512;  // 32 MB, blocks too small to be mapped alone
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    const auto held = std::make_unique<char[]>(kBlock);
    std::memset(held.get(), 1, kBlock);
    blocks.clear();
    const double before = residentBytesOfTheProcess();
    tk::releaseFreedMemory();
    const double after = residentBytesOfTheProcess();
    EXPECT_GT(before - after, 24.0 * 1024 * 1024) << before << " -> " << after;
    EXPECT_EQ(held[kBlock - 1], 1);
}

// What releaseFreedMemory gives back is judged by what the heaps hold free in all: a small image's
// few megabytes stay for the next drawing to take again; from kFreedMemoryKept on they go back.
TEST_F(Environment, FreedMemoryGoesBackOnlyFromTheKeptAmountOn)
{
    struct Case {
        double freeBytes;
        bool givenBack;
    };
    const Case cases[] = {{0, false},
                          {6.0 * 1024 * 1024, false},
                          {tk::kFreedMemoryKept - 1, false},
                          {tk::kFreedMemoryKept, true},
                          {40.0 * 1024 * 1024, true}};
    for (const Case& c : cases) {
        tk::setFreeBytesInHeaps(c.freeBytes);
        const int before = tk::freedMemoryReleases();
        tk::releaseFreedMemory();
        EXPECT_EQ(tk::freedMemoryReleases() - before, c.givenBack ? 1 : 0) << c.freeBytes;
    }
    tk::setFreeBytesInHeaps(std::nullopt);
}

// A map's drawing keeps what the next map takes again: up to the bytes it names, and never less
// than any other drawing keeps.
TEST_F(Environment, FreedMemoryKeptUpToTheBytesNamed)
{
    constexpr double kMB = 1024.0 * 1024;
    struct Case {
        double freeBytes, kept;
        bool givenBack;
    };
    const Case cases[] = {{40 * kMB, 64 * kMB, false},
                          {64 * kMB - 1, 64 * kMB, false},
                          {64 * kMB, 64 * kMB, true},
                          {100 * kMB, 64 * kMB, true},
                          {tk::kFreedMemoryKept - 1, 1 * kMB, false},
                          {tk::kFreedMemoryKept, 1 * kMB, true}};
    for (const Case& c : cases) {
        tk::setFreeBytesInHeaps(c.freeBytes);
        const int before = tk::freedMemoryReleases();
        tk::releaseFreedMemory(c.kept);
        EXPECT_EQ(tk::freedMemoryReleases() - before, c.givenBack ? 1 : 0) << c.freeBytes << " " << c.kept;
    }
    tk::setFreeBytesInHeaps(std::nullopt);
}
#endif

#pragma once
// A started window that computes a graph, keeps it in a result file, forgets it (Restore
// defaults) and reads it back, then writes it as text: the steps of a user who keeps a
// result and comes back to it later. The round trip compares the stored arrays and the drawn
// surface before and after.
#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "colour/ui/band_dialog.h"
#include "support/fixture_lines.h"
#include "colour/ui/light_source_dialogs.h"
#include "files/result_file.h"
#include "files/ui/result_file_window.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/core/text_file.h"
#include "refractive/ui/refractive_dialogs.h"
#include "support/scratch.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"

namespace endtoend {

namespace fs = std::filesystem;

inline std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of a text file, without their CR LF.
inline std::vector<std::string> linesOf(const fs::path& path)
{
    std::vector<std::string> lines;
    std::istringstream in(bytesOf(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}


// Every number the result file of the window carries, by the array it came from.
struct StoredArrays {
    std::vector<std::pair<std::string, std::vector<double>>> doubles;
    std::vector<std::pair<std::string, std::vector<float>>> singles;
    std::size_t count() const
    {
        std::size_t n = 0;
        for (const auto& d : doubles)
            n += d.second.size();
        for (const auto& s : singles)
            n += s.second.size();
        return n;
    }
};

inline StoredArrays storedArrays(const files::ResultFile& r)
{
    StoredArrays a;
    const auto& rows = r.angleRows;
    a.doubles = {{"perp", rows.perp},
                 {"para", rows.para},
                 {"unpol", rows.unpol},
                 {"wavePerp", rows.wavePerp.values},
                 {"wavePara", rows.wavePara.values}};
    if (r.xScanRows)
        a.doubles.push_back({"scan", r.xScanRows->values.values});
    if (r.amplitudes)
        for (const auto* v : {&r.amplitudes->s1Re, &r.amplitudes->s1Im, &r.amplitudes->s2Re, &r.amplitudes->s2Im})
            a.doubles.push_back({"amplitudes", *v});
    if (r.mapRows) {
        for (std::size_t c = 0; c < r.mapRows->components.size(); ++c)
            a.singles.push_back({"component " + std::to_string(c + 1), r.mapRows->components[c].values});
        a.singles.push_back({"map steps", r.mapRows->stepValues.values});
    }
    if (r.impulse) {
        a.singles.push_back({"impulse perp", r.impulse->perp.values});
        a.singles.push_back({"impulse para", r.impulse->para.values});
        a.singles.push_back({"impulse steps", r.impulse->stepValues.values});
    }
    return a;
}

// Each array of `after` against `before`, within `tolerance` of each value.
template <typename T>
void expectSameLists(const std::vector<std::pair<std::string, std::vector<T>>>& before,
                     const std::vector<std::pair<std::string, std::vector<T>>>& after, T tolerance)
{
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        const auto& [name, b] = before[k];
        const auto& a = after[k].second;
        ASSERT_EQ(a.size(), b.size()) << name;
        int wrong = 0;
        for (std::size_t i = 0; i < b.size() && wrong < 5; ++i)
            if (!(std::abs(a[i] - b[i]) <= tolerance * std::abs(b[i]))) {
                ++wrong;
                ADD_FAILURE() << name << "[" << i << "]: " << b[i] << " became " << a[i];
            }
    }
}

// The file keeps a double to 15 significant digits and a single to 7 (within a millionth,
// with the rounding to single).
inline void expectSameArrays(const StoredArrays& before, const StoredArrays& after)
{
    expectSameLists(before.doubles, after.doubles, 1e-14);
    expectSameLists(before.singles, after.singles, 1e-6f);
}

// Pixels where two drawings differ.
inline int differentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            n += x.pixel(c, r) != y.pixel(c, r);
    return n;
}

// The smallest rectangle that holds every pixel where two drawings of one size differ.
inline QRect differingArea(const QImage& a, const QImage& b)
{
    QRect area;
    if (a.size() != b.size())
        return area;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            if (x.pixel(c, r) != y.pixel(c, r))
                area |= QRect(c, r, 1, 1);
    return area;
}

// Pixels of a drawing that are not its most common colour (the background).
inline int drawnPixels(const QImage& image)
{
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> all;
    all.reserve(static_cast<std::size_t>(x.width()) * static_cast<std::size_t>(x.height()));
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            all.push_back(x.pixel(c, r));
    std::sort(all.begin(), all.end());
    std::size_t most = 0;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t j = i;
        while (j < all.size() && all[j] == all[i])
            ++j;
        most = std::max(most, j - i);
        i = j;
    }
    return static_cast<int>(all.size() - most);
}

// A folder of the test's own for the files it writes.
struct ScratchFolder {
    fs::path dir;
    explicit ScratchFolder(const std::string& name) : dir(scratchPath(name)) { fs::create_directories(dir); }
    ~ScratchFolder()
    {
        QDir::setCurrent(QDir::tempPath());
        fs::remove_all(dir);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    QString path(const std::string& name) const { return QString::fromStdString((dir / name).string()); }
};

class WindowSteps : public StartedWindow {
protected:
    // Restore defaults: the spectrum band and the temperature come up as the defaults are set.
    void restoreDefaults()
    {
        script().expectDialog("dlogSpectrumBand",
                              [this](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
        script().expectDialog("dlogTemp", [this](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
        cmdDefault(*f).userClick();
    }
    void save(const QString& path)
    {
        script().expectSaveFile(path);
        mnuSave(*f).userClick();
    }
    void read(const QString& path, const std::function<void()>& during = {})
    {
        // Results computed and not saved: the read asks first, answered No.
        if (f->ShownUnsaved)
            script().expectMessage("Read previous results", tk::No);
        script().expectOpenFile(path);
        if (during)
            during();
        mnuRead(*f).userClick();
    }
    void saveText(const QString& path)
    {
        script().expectSaveFile(path);
        mnuSaveText(*f).userClick();
    }
    // The window's results as the result file holds them, and the file's lines with the blanks
    // around each item dropped (the reader drops them).
    files::ResultFile resultFile()
    {
        const auto r = resultFileOf(*f);
        EXPECT_TRUE(r.has_value()) << resultsNotSavable(*f).value_or("");
        return r.value_or(files::ResultFile{});
    }
    std::vector<std::string> trimmedLines(const files::ResultFile& r, const fs::path& scratch)
    {
        {
            TextFileWriter out(scratch.string());
            files::writeResultFile(out, r);
        }
        std::vector<std::string> lines = linesOf(scratch);
        for (std::string& l : lines) {
            const auto first = l.find_first_not_of(' ');
            const auto last = l.find_last_not_of(' ');
            l = first == std::string::npos ? std::string() : l.substr(first, last - first + 1);
        }
        return lines;
    }
    // The drawing on the window's surface, whole. The time the last calculation took, shown
    // below the plot's right end after a calculation and not after a redraw from a file, is a
    // note of the screen, no part of the drawing.
    QImage drawing() { return f->surface().image().convertToFormat(QImage::Format_RGB32); }
    void expectIdle(const std::string& what)
    {
        EXPECT_FALSE(f->CalculationRunning) << what;
        EXPECT_TRUE(cmdNewPlot(*f).enabled()) << what;
        EXPECT_FALSE(cmdStop(*f).visible()) << what;
    }
};

} // namespace endtoend

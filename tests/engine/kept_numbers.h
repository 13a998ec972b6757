// Numbers a road of the window drew, kept in a fixture file as the program computed them before a
// change of road (hexadecimal floating point, so that every bit is kept) and held to them bit for
// bit. A named row the fixture lacks, or any bit that differs, fails; the rows as they are now are
// then written to `<fixture's name>_now.txt` beside the test program, from which a change made on
// purpose writes the fixture again.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/fixture_lines.h"
#include "support/scratch.h"
#include <QString>

class KeptNumbers {
public:
    void add(const std::string& name, std::vector<double> values) { rows_.emplace_back(name, std::move(values)); }

    // The rows against the fixture `relativePath` (under tests/fixtures), bit for bit.
    void expectAsKept(const std::string& relativePath, const std::string& what) const
    {
        std::map<std::string, std::vector<double>> kept;
        ForEachFixtureLine(relativePath, [&](std::istringstream& words, const std::string&) {
            std::string name, item;
            words >> name;
            std::vector<double>& values = kept[name];
            while (words >> item)
                values.push_back(std::strtod(item.c_str(), nullptr));
        });
        bool same = true;
        for (const auto& [name, values] : rows_) {
            const auto it = kept.find(name);
            if (it == kept.end()) {
                ADD_FAILURE() << what << ": no row " << name << " in " << relativePath;
                same = false;
                continue;
            }
            if (it->second.size() != values.size()) {
                ADD_FAILURE() << what << ": " << name << " holds " << values.size() << " numbers, kept "
                              << it->second.size();
                same = false;
                continue;
            }
            for (std::size_t k = 0; k < values.size(); ++k)
                if (!bitsEqual(values[k], it->second[k])) {
                    ADD_FAILURE() << what << ": " << name << "[" << k << "] = " << hex(values[k]) << ", kept "
                                  << hex(it->second[k]);
                    same = false;
                    break;
                }
        }
        if (!same) {
            const std::string stem = std::filesystem::path(relativePath).stem().string();
            std::ofstream(picturePath(QString::fromStdString(stem + "_now.txt")).toStdString()) << text();
        }
    }

    // The rows as a fixture holds them.
    std::string text() const
    {
        std::ostringstream out;
        for (const auto& [name, values] : rows_) {
            out << name;
            for (double v : values)
                out << ' ' << hex(v);
            out << '\n';
        }
        return out.str();
    }

private:
    static std::string hex(double v)
    {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%a", v);
        return buffer;
    }
    static bool bitsEqual(double a, double b) { return hex(a) == hex(b); }

    std::vector<std::pair<std::string, std::vector<double>>> rows_;
};

// The pixels of a part of a picture drawn in one of `colours`: their count per colour and a hash of
// their places and colours (FNV-1a, in two halves a double holds exactly).
inline std::vector<double> colouredPixels(const QImage& picture, int x0, int y0, int x1, int y1,
                                          const std::vector<QRgb>& colours)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<double> counts(colours.size(), 0.0);
    std::uint64_t hash = 14695981039346656037ull;
    const auto fold = [&hash](std::uint64_t v) {
        for (int b = 0; b < 8; ++b) {
            hash ^= (v >> (8 * b)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = x0; x < x1; ++x)
            for (std::size_t c = 0; c < colours.size(); ++c)
                if ((row[x] & 0xFFFFFF) == (colours[c] & 0xFFFFFF)) {
                    counts[c] += 1;
                    fold((static_cast<std::uint64_t>(x) << 32) | static_cast<std::uint64_t>(y));
                    fold(c);
                }
    }
    counts.push_back(static_cast<double>(hash >> 32));
    counts.push_back(static_cast<double>(hash & 0xFFFFFFFFu));
    return counts;
}

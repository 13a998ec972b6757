/*
 * Builds in memory the volume and result records that the golden files hold, and reads or writes
 * the bytes they are compared with. baseResult gives a full one-wavelength Mie record;
 * resultFixtures copies it for each golden file, changes what that file needs, and keys the record
 * by the file's name, which golden also takes. wavelengthPairs and severalDataLimits work on a
 * record in place and must run in that order, after the wavelength count is set. writtenBytes goes
 * the other way, from a record through the writer to bytes. Nothing mutable is shared, so a caller
 * may change the record it gets.
 */
#pragma once
// The values of the golden files in tests/fixtures/files/, as tools/make_result_fixtures.py
// writes them.
#include "arcolux_paths.h"
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/volume_file.h"
#include "support/kind_codes.h"

namespace fixtures {

inline std::string goldenPath(const std::string& name) { return std::string(ARCOLUX_FIXTURES) + "/files/" + name; }

inline std::string bytesOf(const std::string& path)
{
    // Binary mode keeps CR LF as it stands on platforms that would turn it into LF. A path that
    // cannot be opened gives an empty string, not an error, so a comparison with it shows up as a
    // difference in content.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string golden(const std::string& name) { return bytesOf(goldenPath(name)); }

// The lines of a file written with CR LF, and a file of such lines.
inline std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    // The search starts just behind the last CR LF, so an empty line comes out as an empty string
    // and the closing CR LF adds no entry. The bytes "a", CR LF, CR LF, "b", CR LF give three
    // lines: "a", "" and "b".
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", i);
        lines.push_back(bytes.substr(i, end - i));
        i = end + 2;
    }
    return lines;
}

// The inverse of linesOf: the last line gets its CR LF too, so lines taken from a file, changed
// and joined again differ only in what was changed. No lines give no bytes.
inline std::string fileOf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

// A constant text in place of the clock, so the header is the same on every run.
inline constexpr const char* kFixedTime = "2024-05-06 07:08:09";

// (x, d1, d2, theta, e1, e2, e3) of the three rows of every volume file.
inline const files::VolumeRow kVolumeRows[3] = {
    {-0.9995f, 0.0005f, 1.98f, 9.5f, 1.25e-3, 0.5, 2.5},
    {0.125f, 1.1309f, 0.9996f, 10.0625f, 3.0, -0.25, 1e-7},
    {1.0f, 2.0f, 0.0f, 170.0f, 123456.789, 0.0, 42.0},
};

// Only the graph type and the one-wavelength flag vary; the header texts and the three rows are
// the same for every call. The wavelength text stays "0.65" even when oneWavelength is false.
inline files::VolumeFile volumeFile(std::int16_t graphType, bool oneWavelength = true)
{
    files::VolumeFile v;
    v.dateTime = kFixedTime;
    v.methodCaption = "Mie scattering";
    v.sphereMaterial = "Water";
    v.mediumName = "a vacuum";
    v.refractReal = "1.333";
    v.refractImag = "0";
    v.wavelength = "0.65";
    v.oneWavelength = oneWavelength;
    v.graphType = testkinds::family(graphType);
    v.rows.assign(std::begin(kVolumeRows), std::end(kVolumeRows));
    return v;
}

} // namespace fixtures

// ---- Result files: the fixtures of tools/make_result_fixtures.py, as the reader gives them
// back (item texts, codes) and as the writer takes them.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "files/result_file.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "settings/kind_traits.h"
#include "settings/kinds.h"
#include "support/scratch.h"
#include "support/kind_codes.h"

namespace fixtures {

using files::ResultFile;

// What the reader needs of the window: a method's code from its name in the file, as the
// method list gives it.
inline files::ReadSettings readSettingsByMethodName()
{
    files::ReadSettings s;
    // A name that kinds::methodOfName does not know is passed on as nullopt, not replaced by a
    // default method. The lambda captures nothing, so the settings can outlive this call.
    s.methodCode = [](std::string_view name) -> std::optional<kinds::Method> {
        if (const auto m = kinds::methodOfName(name))
            return m->method;
        return std::nullopt;
    };
    return s;
}

// The bytes the writer gives for `r`, through a scratch file of that name.
inline std::string writtenBytes(const ResultFile& r, const std::string& name)
{
    const std::string path = scratchPath(name);
    {
        // The inner block ends the writer's life before the file is read and removed; an open
        // handle could hold back bytes or, on Windows, block the removal.
        TextFileWriter out(path);
        files::writeResultFile(out, r);
        // EXPECT, as ASSERT cannot be used in a function that returns a value. A failed close is
        // recorded with the writer's error, and the bytes that did reach the file are still
        // returned.
        EXPECT_TRUE(out.close()) << out.error();
    }
    std::string bytes = bytesOf(path);
    std::filesystem::remove(path);
    return bytes;
}

// Turns rows written side by side into one column, in row order. Each row must have more than c
// values. With the rows of baseResult, c = 2 gives 0.875, 1.4999985, 5e19 and 0.15.
inline std::vector<double> column(std::initializer_list<std::initializer_list<double>> rows, std::size_t c)
{
    std::vector<double> v;
    for (const auto& r : rows)
        v.push_back(*(r.begin() + static_cast<std::ptrdiff_t>(c)));
    return v;
}

// The starting point of every entry in resultFixtures: a change here reaches each of them, and its
// golden file, unless the entry sets that field itself.
inline ResultFile baseResult()
{
    ResultFile r;
    r.graphText = "Intensity v. scattering angle";
    r.graph = {kinds::GraphFamily::Angle, 1};
    r.methodText = "Mie";
    r.raysText = "1";
    r.calcMethod = kinds::Method::Mie;
    r.sphereIndex = files::SphereIndexEntry{files::SphereSource::IAPWS, "5", "1", std::int16_t{0}, ""};
    r.mediumIndex = files::MediumIndexEntry{files::MediumSource::Vacuum, "", "", ""};
    r.wavelengthCountText = "1";
    r.wavelengthCount = 1;
    r.wavelength = "0.65";
    r.sizeWord = "Radius";
    r.size = "10";
    r.refractReal = "1.333";
    r.refractImag = "0";
    // Number items carry the text of the box and its value side by side; the two have to be
    // changed together.
    r.xMin = {"130", 130};
    r.xMax = {"131.5", 131.5};
    r.step = "0.5";
    r.spectrum = files::SpectrumSettings{files::SpectrumSource::Lee, "", "380", "700"};
    // Numbers of their own, not the limits of the rows below, which run from -2.5e-6 to 1e20.
    // severalDataLimits is what works limits out from rows.
    r.dataMin = 1.5e-3;
    r.dataMax = 123.456;
    r.logScale = true;
    // Indexes count steps from zero degrees, starting at 1: 130 / 0.5 + 1 = 261 and 131.5 / 0.5 +
    // 1 = 264. That makes four angles, so the columns below need four values each.
    r.firstIndex = 261;
    r.lastIndex = 264;
    r.illumination = files::IlluminationSettings{};
    r.illumination->qsca = 2.01234567890123;  // as 15 digits keep it
    const std::initializer_list<std::initializer_list<double>> rows = {
        {1.25, 0.5, 0.875}, {-2.5e-6, 3.0, 1.4999985}, {1e20, 1e-20, 5e19}, {0.1, 0.2, 0.15}};
    r.angleRows.perp = column(rows, 0);
    r.angleRows.para = column(rows, 1);
    r.angleRows.unpol = column(rows, 2);
    return r;
}

// Rows of several wavelengths: (start + i + 0.25 w, -(start + i) / 1000 - w).
inline void wavelengthPairs(ResultFile& r, int n, int w, int start)
{
    // Drops the perp, para and unpol columns that baseResult filled, so that only the grids by
    // wavelength remain.
    r.angleRows = {};
    r.angleRows.wavePerp.resize(n, w);
    r.angleRows.wavePara.resize(n, w);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < w; ++j) {
            // As the file holds them: 15 significant digits.
            r.angleRows.wavePerp(i, j) = textValue(signedText(start + i + 0.25 * j));
            // Going through text and back drops the digits that binary arithmetic adds, so the
            // value equals the one read from a file. With start = 1, row 3 and column 2 hold 4.5
            // and -2.004.
            r.angleRows.wavePara(i, j) = textValue(signedText(-(start + i) * 1e-3 - j));
        }
}

// The data limits a redraw works out from the rows of several wavelengths.
inline void severalDataLimits(ResultFile& r)
{
    const auto& a = r.angleRows;
    // The starting limits lie far outside the data, so the first row replaces them. The rows and
    // wavelengthCount must be in place before the call.
    double minPerp = 1e300, minPara = 1e300, maxPerp = -1e300, maxPara = -1e300;
    for (int i = 0; i < a.wavePerp.rows; ++i) {
        // The count in the header decides here, not the number of columns: a record of 30
        // wavelengths holds three columns only.
        if (r.wavelengthCount <= 7) {
            for (int w = 0; w < a.wavePerp.columns; ++w) {
                minPerp = std::min(minPerp, a.wavePerp(i, w));
                maxPerp = std::max(maxPerp, a.wavePerp(i, w));
                minPara = std::min(minPara, a.wavePara(i, w));
                maxPara = std::max(maxPara, a.wavePara(i, w));
            }
        } else {
            // Above seven wavelengths a row counts as the sum of its three columns, so the grids
            // need at least three. Row 0 of the 30-wavelength record gives 10 + 10.25 + 10.5 =
            // 30.75.
            const double p = a.wavePerp(i, 0) + a.wavePerp(i, 1) + a.wavePerp(i, 2);
            const double q = a.wavePara(i, 0) + a.wavePara(i, 1) + a.wavePara(i, 2);
            minPerp = std::min(minPerp, p);
            maxPerp = std::max(maxPerp, p);
            minPara = std::min(minPara, q);
            maxPara = std::max(maxPara, q);
        }
    }
    // As the file holds them: 15 significant digits.
    r.dataMin = textValue(signedText(std::min(minPerp, minPara)));
    r.dataMax = textValue(signedText(std::max(maxPerp, maxPara)));
    // Replaces the logarithmic scale of baseResult, as the para values are below zero.
    r.logScale = false;
    r.yMin = files::NumberItem{"0", 0};
}

inline files::Grid<float> floatGrid(std::int32_t rows, std::int32_t columns, std::initializer_list<float> values)
{
    files::Grid<float> g;
    g.resize(rows, columns);
    // assign replaces what resize made, so the list has to hold exactly rows * columns values: 12
    // for a 3 by 4 grid.
    g.values.assign(values);
    return g;
}

// Each block below starts from a fresh baseResult, so a change in one record cannot reach another.
// Fields a block does not name keep their values from baseResult.
inline std::map<std::string, ResultFile> resultFixtures()
{
    std::map<std::string, ResultFile> all;
    all["angle-plane-wave.mie"] = baseResult();

    {
        ResultFile r = baseResult();
        r.calcMethod = kinds::Method::Debye;
        r.methodText = "Debye";
        r.raysText = "Multiple";
        // Here the orders are a list and the three texts are empty; coated-sphere.mie has the
        // other form, with the flag true, the texts filled and the list empty.
        r.rayOrders = files::RayOrderChoice{false, "", "", "", {0, 2, 5}};
        // The comma belongs to the name, and the same text names the user table in the next line.
        r.sphereMaterial = "Glass, BK7";
        r.userSphere = files::UserTable{"Glass, BK7", {0.4f, 0.5f, 0.6f, 0.7f}, {1.53f, 1.52f, 1.515f, 1.5125f}};
        r.sphereIndex = files::SphereIndexEntry{files::SphereSource::User, "", "", std::nullopt, ""};
        r.mediumIndex = files::MediumIndexEntry{files::MediumSource::Air, "15", "", ""};
        r.mediumName = "air";
        // The text keeps its form without a leading zero, while the number beside it is the plain
        // value.
        r.yMin = files::NumberItem{".001", 1e-3};
        r.yMax = files::NumberItem{"1000", 1000};
        r.logScale = false;
        r.illumination = files::IlluminationSettings{files::Illumination::Gaussian, 0, {"0", "0", "-2.5", "5", "0"},
                                                     true, false, true};
        // A beam's rows count from the first angle of the calculation: 130 to 131 by 0.5.
        r.xMax = {"131", 131};
        r.firstIndex = 1;
        r.lastIndex = 3;
        // Indexes 1 to 3 leave three angles, so the fourth value goes from all three columns
        // alike.
        for (auto* v : {&r.angleRows.perp, &r.angleRows.para, &r.angleRows.unpol})
            v->pop_back();
        all["angle-gaussian-beam.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.wavelengthCountText = "3";
        r.wavelengthCount = 3;
        r.spectrum = files::SpectrumSettings{files::SpectrumSource::BlackBody, "6000", "400", "650"};
        r.distribution = files::DistributionSettings{"Log-normal", "10", "20", {}};
        wavelengthPairs(r, 4, 3, 1);
        // Limits by single values: the smallest is -2.004 (para, last row and column), the largest
        // 4.5 (perp, same place).
        severalDataLimits(r);
        all["angle-3-wavelengths.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.wavelengthCountText = "30";
        r.wavelengthCount = 30;
        r.spectrum = files::SpectrumSettings{files::SpectrumSource::Wernand, "", "380", "700"};
        r.sphereMaterial = "Sphere of fixed RI";
        r.sphereIndex = files::SphereIndexEntry{files::SphereSource::Fixed, "1.333", "0", std::nullopt, ""};
        r.mediumIndex = files::MediumIndexEntry{files::MediumSource::IAPWS, "20", "0.998", ""};
        r.mediumName = "water";
        wavelengthPairs(r, 4, 3, 10);
        // Limits by sums over three columns: -3.039 from para and 39.75 from perp, both in the
        // last row.
        severalDataLimits(r);
        all["angle-30-wavelengths.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        files::MultiModalSettings m{"Log-normal", "1", "100", "50", "BinLog", {"10", "20", "1"},
                                    std::array<std::string, 3>{"30", "10", "0.5"}, std::nullopt};
        r.distribution = files::DistributionSettings{"Multimodal", "", "", m};
        r.sphereIndex = files::SphereIndexEntry{files::SphereSource::Segelstein, "", "", std::int16_t{1}, ""};
        r.mediumIndex = files::MediumIndexEntry{files::MediumSource::User, "", "", ""};
        r.wavelengthCountText = "7";
        // Seven is the highest count that severalDataLimits still takes column by column, so the
        // rows get seven columns. The limits become -6.005 and 6.5.
        r.wavelengthCount = 7;
        wavelengthPairs(r, 4, 7, 2);
        severalDataLimits(r);
        r.mediumName = "Brine";
        r.userMedium = files::UserTable{"Brine", {0.4f, 0.5f, 0.6f, 0.7f}, {1.34f, 1.339f, 1.338f, 1.337f}};
        all["multimodal.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.calcMethod = kinds::Method::CoatedSphere;
        r.methodText = "Coated sphere";
        r.raysText = "Multiple";
        r.rayOrders = files::RayOrderChoice{true, "0", "1", "5", {}};
        r.coatedSphere = files::CoatedSphereSettings{
            {"5", "1.5", "10", "1.33", "Fixed", "Water", "1", "Vacuum"}, true, "R1 A2 B0",
            "Coated sphere, p = 0, 1, 2", "Shell: r2 = 10 \u00b5m, n2 =  1.33", "Core: r1 = 5 \u00b5m, n1 =  1.5",
            false, "0", "0", "", ""};
        // The materials of this record stand in coatedSphere, so the sphere and medium entries of
        // baseResult are taken out.
        r.sphereIndex.reset();
        r.mediumIndex.reset();
        all["coated-sphere.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.calcMethod = kinds::Method::Inhomogeneous;
        r.methodText = "Inhomogeneous sphere";
        r.inhomogeneous = files::InhomogeneousSettings{"100", "3Layer", {"1.33", "1.34", "1.35", "1.36", "2", "4", "6", "8"}};
        r.sphereIndex.reset();
        r.mediumIndex.reset();
        all["inhomogeneous-sphere.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.graphText = "Impulse response";
        r.graph = {kinds::GraphFamily::ImpulseResponse, 0};
        r.xMax = {"131", 131};
        files::ImpulseBlock h;
        h.wavelength = "0.65";
        h.pulseDuration = 1e-14;
        h.pulseShape = "Gaussian";
        h.fftPoints = 4;
        h.timeWindow = 512.5f;
        h.cutOff = -40;
        h.f9Min = "-100";
        h.f9Max = "400";
        h.xMin = "130";
        h.xMax = "131";
        h.step = "0.5";
        h.firstIndex = 261;
        h.lastIndex = 263;
        // Three rows for indexes 261 to 263 and four columns, the number in fftPoints; stepValues
        // below has the sizes the other way round.
        h.perp = floatGrid(3, 4, {0.5f, -1.25f, 3e-7f, 12345.67f, 1, 2, 3, 4, 0, 0.125f, 7e8f, -9});
        h.para = floatGrid(3, 4, {0.25f, 1.5f, 2e-6f, 1, 4, 3, 2, 1, 0.5f, 0.5f, 0.5f, 0.5f});
        h.stepValues = floatGrid(4, 3, {1, 2, 3, 0.1f, 0.2f, 0.3f, 7, 8, 9, 1e-9f, 2e9f, 3});
        r.impulse = h;
        // The record repeats the limits of its impulse block, so the two pairs must be changed
        // together.
        r.firstIndex = 261;
        r.lastIndex = 263;
        // Nothing after the impulse block is read.
        r.spectrum.reset();
        r.dataMin = r.dataMax = 0;
        r.logScale.reset();
        r.illumination.reset();
        r.angleRows = {};
        all["impulse.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.graphText = "Lee diagram: radius";
        r.graph = {kinds::GraphFamily::LeeDiagram, 1};
        r.size = "138";
        r.illumination.reset();
        r.angleRows = {};
        files::MapRows m;
        m.paramSteps = 2;
        m.paramMax = 100;
        m.steps = 2;
        // [step][angle row][component]: rows 261..264, steps 0..2.
        const float perp[3][4][3] = {{{1, 2, 3}, {0.5f, 0.25f, 0.125f}, {9, 8, 7}, {-1, 0, 1}},
                                     {{10, 20, 30}, {1, 1, 1}, {0, 0, 0}, {5, 5, 5}},
                                     {{7.25f, 6.5f, 5.75f}, {1234567, 2, 3}, {1, 2, 3}, {0.5f, 0.5f, 0.5f}}};
        const float para[3][4][3] = {{{4, 5, 6}, {1e-6f, 2e-6f, 3e-6f}, {6, 5, 4}, {2, 3, 4}},
                                     {{40, 50, 60}, {2, 2, 2}, {0, 0, 0}, {6, 6, 6}},
                                     {{1, 2, 3}, {4, 5, 6}, {3, 2, 1}, {0.25f, 0.25f, 0.25f}}};
        // Four angle rows by three steps: steps = 2 counts intervals, so there is one column more
        // than that.
        for (auto& c : m.components)
            c.resize(4, 3);
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 3; ++k) {
                    // The tables above go by step first, the grids by angle row first, so the
                    // indexes change places. Components 0 to 2 take perp and 3 to 5 para: step 1,
                    // row 0, k = 2 puts 30 in component 2 and 60 in component 5.
                    m.components[static_cast<std::size_t>(k)](i, s) = perp[s][i][k];
                    m.components[static_cast<std::size_t>(k) + 3](i, s) = para[s][i][k];
                }
        m.stepValues = floatGrid(3, 3, {3, 6, 4.5f, 30, 60, 45, 1234567, 6, 617285});
        r.mapRows = m;
        all["lee-diagram.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.graphText = "Map: angle v. radius";
        r.graph = {kinds::GraphFamily::MapAngleRadius, 0};
        r.size = "140";
        r.illumination.reset();
        r.angleRows = {};
        files::MapRows m;
        m.boxes = {"1", "10", "3", "0", "1.33"};
        // Three intervals, hence four steps: the component grids get four columns and stepValues
        // four rows.
        m.steps = 3;
        for (auto& c : m.components)
            c.resize(4, 4);
        m.stepValues.resize(4, 3);
        for (int s = 0; s < 4; ++s) {
            const float v = static_cast<float>(s + 1);
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 3; ++k) {
                    m.components[static_cast<std::size_t>(k)](i, s) = v + static_cast<float>(k);
                    // The factors 0.5, 0.25 and 0.125 are powers of two, so the products are exact
                    // in float. Step 2 has v = 3, which gives 3, 4, 5 for perp and 1.5, 0.75,
                    // 0.375 for para, the same in every angle row.
                    m.components[static_cast<std::size_t>(k) + 3](i, s) = v * (0.5f / static_cast<float>(1 << k));
                }
            for (int k = 0; k < 3; ++k)
                m.stepValues(s, k) = v;
        }
        r.mapRows = m;
        // Four values in each list, one for each index from 261 to 264; here they stand beside map
        // rows, in angle-s1s2.mie beside the angle columns.
        r.amplitudes = files::AmplitudeRows{261, 264, {0.5, 1.5, 0, 1}, {-0.5, -1.5, 0, 2}, {1e-3, 1e3, 0, 3},
                                            {2e-3, 2e3, 0, 4}};
        all["map.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.amplitudes = files::AmplitudeRows{261, 264, {0.5, 1.5, 0, -7.25}, {-0.5, -1.5, 0, 8.5}, {1e-3, 1e3, 0, 1e-12},
                                            {2e-3, 2e3, 0, -3e12}};
        all["angle-s1s2.mie"] = r;
    }
    {
        ResultFile r = baseResult();
        r.graphText = "Intensity v. wavelength";
        r.graph = {kinds::GraphFamily::Wavelength, 1};
        r.xMin = {".4", 0.4};
        r.xMax = {".7", 0.7};
        r.step = "0.1";
        // Unlike the angle records, the count starts at the first point of the scan: 0.4 to 0.7 by
        // 0.1 is four points, 1 to 4.
        r.firstIndex = 1;
        r.lastIndex = 4;
        r.xLog = false;
        r.illumination.reset();
        r.angleRows = {};
        files::XScanRows x;
        x.fixedAngle = "140";
        x.layout = files::XScanLayout::MonoWithPlot;
        x.values.resize(4, 4);
        // The list replaces the resized store, so it must keep to 4 * 4 = 16 values.
        x.values.values = {1, 2, 3, 4, 0.5, 0.25, 0.375, 0.5, 1e-5, 2e-5, 1.5e-5, 1e-5, 9, 8, 8.5, 9};
        r.xScanRows = x;
        all["intensity-v-wavelength.mie"] = r;
    }
    return all;
}

} // namespace fixtures

// The settings value on its own: defaults, comparison, Restore defaults' rule, and the settings
// blocks of the result file written from one value and read back into one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/result_fixtures.h"
#include "files/result_file.h"
#include "platform/core/text_file.h"
#include "settings/settings.h"
#include "settings/kind_traits.h"
#include "settings/kinds.h"
#include "settings/settings_file.h"
#include "support/scratch.h"

namespace {

using settings::Settings;

files::ReadSettings readSettings() { return fixtures::readSettingsByMethodName(); }

std::string written(const files::ResultFile& r) { return fixtures::writtenBytes(r, "settings.mie"); }

settings::FileContext contextOf(const files::ResultFile& r)
{
    settings::FileContext c;
    c.graphType = r.graph.type;
    c.graphSubtype = r.graph.subtype;
    c.calcMethod = r.calcMethod;
    c.sphereMaterial = r.sphereMaterial;
    c.mediumName = r.mediumName;
    if (r.rayOrders)
        c.rayOrders = r.rayOrders->orders;
    if (r.illumination)
        c.qsca = r.illumination->qsca;
    return c;
}

TEST(SettingsValue, CopiesCompareEqualAndEveryMemberCounts)
{
    const Settings a;
    Settings b = a;
    EXPECT_EQ(a, b);
    b.window.radius = "12";
    EXPECT_NE(a, b);
    b = a;
    b.beam.w0 = "5";
    EXPECT_NE(a, b);
    b = a;
    b.rayOrders.orders[7] = 1;
    EXPECT_NE(a, b);
    b = a;
    b.window.sphereIndex = settings::SphereIndex::Fixed;
    EXPECT_NE(a, b);
}

TEST(SettingsValue, RestoreDefaultsPutsBackItsSettingsAndKeepsTheRest)
{
    Settings changed;
    changed.window.lambda = "0.5";
    changed.window.radius = "abc";  // a text New plot would refuse
    changed.window.sizeUnit = settings::SizeUnit::Diameter;
    changed.window.sphereIndex = settings::SphereIndex::Fixed;
    changed.window.mediumIndex = settings::MediumIndex::Air;
    changed.window.polarisation = "All 3";
    changed.window.average = true;
    changed.band.min = "400";
    changed.water.temperature = "20";
    // Not Restore defaults' business.
    changed.window.xmax = "90";
    changed.window.graph = "Intensity v. wavelength";
    changed.beam.w0 = "3";
    changed.window.keepParameters = true;

    const Settings restored = settings::withDefaultsRestored(changed);
    Settings expected;
    expected.segelstein.complexIndex = expected.water.complexIndex;
    expected.window.xmax = "90";
    expected.window.graph = "Intensity v. wavelength";
    expected.beam.w0 = "3";
    expected.window.keepParameters = true;
    EXPECT_EQ(restored, expected);
}

// Every golden file: its settings blocks read into a value and written back from it give the
// file again, byte for byte.
class GoldenSettings : public testing::TestWithParam<const char*> {};

TEST_P(GoldenSettings, ValueToFileToValueKeepsTheBytes)
{
    const std::string bytes = fixtures::golden(GetParam());
    const auto read = files::readResultFile(bytes, readSettings());
    ASSERT_TRUE(std::holds_alternative<files::ResultFile>(read)) << GetParam();
    const files::ResultFile& file = std::get<files::ResultFile>(read);

    Settings s;
    settings::readSettingsBlocks(file, s);
    files::ResultFile again = file;
    settings::writeSettingsBlocks(s, contextOf(file), again);
    // A file of the layout before the polarisation line gains it, from the value's polarisation.
    EXPECT_EQ(written(again), bytes + (file.polarisation ? "" : "Polarisation = Both\r\n"));

    // And the value read from the file written from it is the same value.
    Settings back;
    settings::readSettingsBlocks(again, back);
    EXPECT_EQ(back, s);
}

INSTANTIATE_TEST_SUITE_P(Files, GoldenSettings,
                         testing::Values("angle-3-wavelengths.mie", "angle-30-wavelengths.mie",
                                         "angle-gaussian-beam.mie", "angle-plane-wave.mie", "angle-s1s2.mie",
                                         "impulse.mie", "inhomogeneous-sphere.mie",
                                         "intensity-v-wavelength.mie", "lee-diagram.mie", "map.mie",
                                         "multimodal.mie"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A Lee diagram's file keeps its last radius and step count in its map rows, not in its settings
// lines: its value holds them in the boxes the window shows them in (the writer's 100 and 2), so
// the request of the file is the request of the window that read it. A map's file leaves them.
TEST(SettingsValue, ALeeDiagramsFileGivesItsLastValueAndSteps)
{
    const struct {
        const char* file;
        std::string rmax, rstep;
    } cases[] = {{"lee-diagram.mie", "100", "2"}, {"map.mie", Settings{}.window.rmax, Settings{}.window.rstep}};
    for (const auto& c : cases) {
        const auto read = files::readResultFile(fixtures::golden(c.file), readSettings());
        ASSERT_TRUE(std::holds_alternative<files::ResultFile>(read)) << c.file;
        Settings s;
        settings::readSettingsBlocks(std::get<files::ResultFile>(read), s);
        EXPECT_EQ(s.window.rmax, c.rmax) << c.file;
        EXPECT_EQ(s.window.rstep, c.rstep) << c.file;
    }
}

// A value whose every file-borne member differs from the defaults goes to the record and comes
// back whole.
TEST(SettingsValue, AValueGoesToTheRecordAndComesBack)
{
    struct Case {
        const char* name;
        std::int16_t graphType, method;
        void (*change)(Settings&);
    };
    const Case cases[] = {
        {"fixed index, diameter, linear", 1, 1,
         [](Settings& s) {
             s.window.sphereIndex = settings::SphereIndex::Fixed;
             s.window.refractReal = "1.5";
             s.window.refractImag = "0";
             s.window.mediumIndex = settings::MediumIndex::Fixed;
             s.window.refractMedium = "1.1";
             s.window.sizeUnit = settings::SizeUnit::Diameter;
             s.window.radius = "25";
             s.window.yScale = settings::Scale::Linear;
             s.window.ymax = "3.5";
             s.window.polarisation = "All 3";
         }},
        {"beam and air", 1, 1,
         [](Settings& s) {
             s.window.illumination = kinds::Illumination::TopHat;
             s.beam = {"1", "2", "3", "4", "80", 1};
             s.window.multipleBeams = true;
             s.window.sphereIndex = settings::SphereIndex::Air;
             s.window.mediumIndex = settings::MediumIndex::Air;
             s.air.temperature = "25";
         }},
        {"water medium, black body, step orders", 10, 2,
         [](Settings& s) {
             s.window.method = "Debye";
             s.window.graph = "Intensity v. wavelength";
             s.window.mediumIndex = settings::MediumIndex::IAPWS;
             s.mediumWater = {"30", "0.99"};
             s.window.spectrum = settings::Spectrum::BlackBody;
             s.blackBody.temperature = "5000";
             s.band = {"400", "650"};
             s.window.rays = "Multiple";
             s.rayOrders.stepMode = 1;
             s.rayOrders.pmin = "2";
             s.rayOrders.pstep = "2";
             s.rayOrders.pmax = "8";
             s.window.logSteps = true;
             s.window.wavelengths = "30";
         }},
        {"inhomogeneous sphere", 1, 17,
         [](Settings& s) {
             s.window.method = "Inhomogeneous sphere";
             s.inhomogeneous.profile = settings::Profile::ThreeLayer;
             s.inhomogeneous.layers = "500";
             s.inhomogeneous.r3 = {"0.1", "0.2", "0.3", "0.4"};
             s.inhomogeneous.n3 = {"1.1", "1.2", "1.3", "1.4"};
         }},
        {"Heiligenschein, sun at an elevation", 1, 16,
         [](Settings& s) {
             s.window.method = "Heiligenschein";
             s.heiligenschein.distance = "3";
             s.heiligenschein.slope = "10";
             s.window.spectrum = settings::Spectrum::Elevation;
             s.elevation.elevation = "12";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        c.change(s);
        settings::FileContext context;
        context.graphType = *kinds::familyOfCode(c.graphType);
        context.calcMethod = *kinds::methodOfCode(c.method);
        files::ResultFile r;
        r.firstIndex = 1;  // no rows: the settings alone
        r.lastIndex = 0;
        settings::writeSettingsBlocks(s, context, r);
        const auto read = files::readResultFile(written(r), readSettings());
        if (const auto* refused = std::get_if<files::ResultFileRefusal>(&read))
            FAIL() << "refused at line " << refused->line << ": " << refused->reason;
        Settings back;
        settings::readSettingsBlocks(std::get<files::ResultFile>(read), back);
        EXPECT_EQ(back, s);
    }
}

// The inhomogeneous sphere's formulas, as its dialog shows them and the Information panel names
// them: the typed coefficients stand as typed; a negative one shows its sign where the "+" was
// and its magnitude as a number; a zero constant of the cubic is left out with its "+".
TEST(SettingsValue, TheInhomogeneousProfilesFormulas)
{
    const settings::InhomogeneousValues d;
    EXPECT_EQ(settings::exponentialFormula(d.j, d.k, d.l), "n(r) = 0.3333 + 1 r^-0.2");
    EXPECT_EQ(settings::exponentialFormula("1.2", "-0.5", "2"), "n(r) = 1.2 + -0.5 r^2");
    const struct {
        const char *j, *k, *l, *m, *formula;
    } cubics[] = {
        {"1.5", "-1", "3", "-2", "n(r) = 1.5 -1 r + 3 r^2  - 2 r^3"},
        {"0", "-1", "3", "-2", "n(r) =  -1 r + 3 r^2  - 2 r^3"},
        {"1.5", "0", "-0.2", "0", "n(r) = 1.5  + 0 r - 0.2 r^2  + 0 r^3"},
        {"-1.50", "2", "0", "-.5", "n(r) = -1.5  + 2 r + 0 r^2  - 0.5 r^3"},
    };
    for (const auto& c : cubics)
        EXPECT_EQ(settings::polynomialFormula(c.j, c.k, c.l, c.m), c.formula) << c.j << " " << c.k << " " << c.l << " " << c.m;
}

// A result file names the method alone: read back, a diffraction's name is the diffraction chosen
// last, and another method leaves the one the value held (the window's choice before the file),
// so that files written before read as the window then ran them.
TEST(SettingsValue, AFilesMethodGivesTheDiffractionChosenLast)
{
    const struct {
        const char* method;
        std::int16_t held, read;
    } cases[] = {
        {"Diffraction new", 0, 1}, {"Diffraction", 1, 0}, {"Debye", 1, 1}, {"Debye", 0, 0}, {"Young mod", 1, 1},
    };
    for (const auto& c : cases) {
        Settings s;
        s.window.method = c.method;
        settings::FileContext context;
        context.graphType = kinds::GraphFamily::Angle;
        context.calcMethod = kinds::methodOfName(c.method)->method;
        files::ResultFile r;
        r.firstIndex = 1;  // no rows: the settings alone
        r.lastIndex = 0;
        settings::writeSettingsBlocks(s, context, r);
        const auto read = files::readResultFile(written(r), readSettings());
        ASSERT_TRUE(std::holds_alternative<files::ResultFile>(read)) << c.method;
        Settings back;
        back.window.diffractionVariant = c.held;
        settings::readSettingsBlocks(std::get<files::ResultFile>(read), back);
        EXPECT_EQ(back.window.method, c.method);
        EXPECT_EQ(back.window.diffractionVariant, c.read) << c.method << " after " << c.held;
    }
}

} // namespace

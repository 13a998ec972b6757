// The calculation caption: the label and title for each method, ray-order form, beam and model,
// and the ray orders that a single or negative entry of the ray-order box selects.
#include <gtest/gtest.h>

#include "control/calculation_caption.h"

#include <optional>
#include <string>
#include <vector>

using namespace control;

namespace {

// Gives the inputs that the tests start from: the Debye series, with the given text in the
// ray-order box. Tests for other methods overwrite single fields, so whatever they leave alone,
// such as the name "Debye" or the two materials, is still set when the caption is composed.
CaptionInputs debye(const std::string& rays)
{
    CaptionInputs in;
    in.method = kinds::Method::Debye;
    in.methodName = "Debye";
    in.rays = rays;
    in.sphereMaterial = "Water";
    in.mediumName = "a vacuum";
    return in;
}

// Builds a selection as one flag per order. Entries must lie in 0 to 50, because they index the
// flags unchecked. The count is the length of the list, so an order given twice would be counted
// twice. The field max is not set here.
RayOrders selected(const std::vector<int>& ps)
{
    RayOrders r;
    r.flags.assign(51, 0);
    for (int p : ps)
        r.flags[p] = 1;
    r.count = static_cast<std::int32_t>(ps.size());
    return r;
}

// Both ends are included: range(0, 3) gives 0, 1, 2, 3. It is empty when first is above last.
std::vector<int> range(int first, int last)
{
    std::vector<int> r;
    for (int p = first; p <= last; ++p)
        r.push_back(p);
    return r;
}

// Appends the lists in the order given, without sorting or dropping repeats. The row "runs and
// single orders" gets 4 + 3 + 41 = 48 orders this way.
std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> r;
    for (const auto& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

TEST(CalculationCaption, OrderForms)
{
    // One row: the inputs, the selection before the call, and the whole label expected, spaces
    // included.
    struct Case {
        const char* name;
        CaptionInputs in;
        RayOrders orders;
        std::string label;
    };
    // The limits are texts and appear in the label as typed. The row pairs them with an empty
    // selection, so the label cannot have taken its numbers from the flags.
    CaptionInputs step = debye("Multiple");
    step.stepMode = true;
    step.pMin = "2";
    step.pMax = "40";
    step.pStep = "2";
    CaptionInputs diffraction = debye("3");
    diffraction.diffraction = true;
    // The name field still says "Debye" here, so the expected "Young mod." must come from the
    // method itself.
    CaptionInputs young = debye("Multiple");
    young.method = kinds::Method::YoungMod;
    CaptionInputs rayleigh = debye("1");
    rayleigh.method = kinds::Method::Rayleigh;
    rayleigh.methodName = "Rayleigh";
    CaptionInputs diffractionNew = debye("2");
    diffractionNew.method = kinds::Method::Diffraction;
    diffractionNew.methodName = "Diffraction new";
    // Both path flags are set on purpose, to pin which one the label follows: the long path.
    CaptionInputs surface = debye("Multiple");
    surface.method = kinds::Method::SurfaceWave;
    surface.surfaceBoth = true;
    surface.surfaceLong = true;
    CaptionInputs surfaceNone = debye("2");
    surfaceNone.method = kinds::Method::SurfaceWave;
    // Both flags are set, to pin that the Mie - Debye wording takes precedence.
    CaptionInputs mieDebye = debye("0");
    mieDebye.mieDebye = true;
    mieDebye.goDebye = true;
    CaptionInputs partial = debye("1");
    partial.partialWaves = true;
    partial.partialMin = "0.5";
    partial.partialMax = "1.1";
    CaptionInputs heiligenschein = debye("0");
    heiligenschein.method = kinds::Method::Heiligenschein;
    heiligenschein.heiligenscheinDistance = "20";
    heiligenschein.heiligenscheinSlope = "5";

    // A single entry is written from the box, not from the flags: "3" with order 5 selected still
    // reads p = 3. The list form is spaced differently, with an extra blank before each order and
    // one after the closing bracket, and the comparison is exact.
    const Case cases[] = {
        {"single order", debye("3"), selected({5}), "Debye series (p = 3)"},
        {"single order with other counts", debye("3"), selected({1, 2}), "Debye series (p = "},
        {"list of orders", debye("Multiple"), selected({0, 1, 2}), "Debye series (p =  0,  1,  2) "},
        // Four or more orders in a row by their ends, so that every order the frame can be
        // given is readable in its lines.
        {"every order", debye("Multiple"), selected(range(0, 50)), "Debye series (p =  0 to 50) "},
        {"runs and single orders", debye("Multiple"), selected(join({range(0, 3), {5, 7, 8}, range(10, 50)})),
         "Debye series (p =  0 to 3,  5,  7,  8,  10 to 50) "},
        {"three in a row", debye("Multiple"), selected({4, 5, 6, 9}), "Debye series (p =  4,  5,  6,  9) "},
        {"step mode", step, selected({}), "Debye series: Pmin = 2, Pmax = 40, Step = 2"},
        {"diffraction", diffraction, selected({3}), "Debye series (p = 3)+ Diffraction"},
        {"ray optics", young, selected({1, 7}), "Young mod. (p =  1,  7) "},
        // Rayleigh and diffraction, which sum no ray orders, by their names in the list.
        {"Rayleigh", rayleigh, selected({1}), "Rayleigh"},
        {"diffraction of partial waves", diffractionNew, selected({2}), "Diffraction new"},
        {"surface wave, last item wins", surface, selected({2}), "Surface wave: long path (p =  2) "},
        // No path item (a value no menu leaves): the method by its name in the list, never an empty title.
        {"surface wave, no item", surfaceNone, selected({2}), "Surface wave (p = 2)"},
        {"Mie - Debye wins over GO", mieDebye, selected({0}), "Mie - Debye series (p = 0)"},
        {"partial waves win", partial, selected({1}), "Debye series: 0.5x - 1.1x (p = 1)"},
        {"Heiligenschein", heiligenschein, selected({0}), "Heiligenschein (L = 20, gamma = 5\u00B0)"},
    };
    // Each row is copied, because composeCaption may change the selection it is given and the rows
    // are const.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        const Caption out = composeCaption(c.in, c.orders);
        // The label is optional and is dereferenced next, so a missing one has to end the test
        // here.
        ASSERT_TRUE(out.label);
        EXPECT_EQ(*out.label, c.label);
    }
}

// Rayleigh and diffraction leave the title bar to their run, which names the materials after
// their words (closingTitle); their orders' selection is left as it was.
TEST(CalculationCaption, RayleighAndDiffractionLeaveTheTitleBarAndTheOrders)
{
    for (const kinds::Method m : {kinds::Method::Rayleigh, kinds::Method::Diffraction}) {
        // For the Debye series an entry of -3 would select orders 0 to 3. The count of 1 checked
        // below shows that these methods leave the selection alone.
        CaptionInputs in = debye("-3");
        in.method = m;
        in.methodName = "";
        RayOrders orders = selected({1});
        const Caption c = composeCaption(in, orders);
        EXPECT_FALSE(c.title);
        ASSERT_TRUE(c.label);
        EXPECT_EQ(*c.label, m == kinds::Method::Rayleigh ? "Rayleigh" : "Diffraction");
        EXPECT_EQ(orders.count, 1);
    }
}

TEST(CalculationCaption, SingleAndNegativeEntriesSelectOrders)
{
    // Order 5 is selected beforehand, so the loop below also proves that a single entry clears
    // what was there.
    RayOrders one = selected({5});
    const Caption c = composeCaption(debye("3"), one);
    EXPECT_EQ(*c.title, "Debye series (p = 3) Water in a vacuum");
    // Stops the test before the loop could read past the end of the flags.
    ASSERT_EQ(one.flags.size(), 51u);
    for (int p = 0; p <= 50; ++p)
        EXPECT_EQ(one.flags[p], p == 3 ? 1 : 0) << p;
    EXPECT_EQ(one.max, 3);
    EXPECT_EQ(one.count, 1);

    RayOrders many = selected({});
    // A negative entry means all orders from 0 up to its size: -60 gives 61 orders, and the flags
    // grow from 51 to 61 to hold them.
    const Caption n = composeCaption(debye("-60"), many);
    EXPECT_EQ(*n.label, "Debye series (p = 0 to 60)");
    ASSERT_EQ(many.flags.size(), 61u);
    EXPECT_EQ(many.count, 61);
    EXPECT_EQ(many.max, 60);
    for (int p = 0; p <= 60; ++p)
        EXPECT_EQ(many.flags[p], 1) << p;

    // An order above 50 makes room for itself.
    RayOrders high = selected({4});
    // The caption is ignored; only the change to the selection matters. Order 70 needs 71 flags,
    // and order 4 must be cleared.
    composeCaption(debye("70"), high);
    ASSERT_EQ(high.flags.size(), 71u);
    EXPECT_EQ(high.flags[70], 1);
    EXPECT_EQ(high.flags[4], 0);
}

// An order beyond the selection's bound (the box is editable) selects nothing and makes no room;
// the bound itself is still taken.
TEST(CalculationCaption, OrdersBeyondTheBoundChangeNoSelection)
{
    // The texts lie beyond the bound of 100000 on either side: just past it, too large for a
    // 32-bit integer, and too large for a double.
    for (const char* text : {"-2000000000", "1e10", "100001", "-100001", "1e999", "-1e999"}) {
        RayOrders orders = selected({2});
        const Caption c = composeCaption(debye(text), orders);
        // The label repeats the text as typed, even a negative one, without the "0 to" form that
        // an accepted negative entry gets.
        EXPECT_EQ(*c.label, std::string("Debye series (p = ") + text + ")") << text;
        EXPECT_EQ(orders.flags.size(), 51u) << text;
        EXPECT_EQ(orders.flags[2], 1) << text;
        EXPECT_EQ(orders.count, 1) << text;
    }
    RayOrders all = selected({});
    // Exactly at the bound the entry is accepted: orders 0 to 100000 make 100001 flags.
    composeCaption(debye("-100000"), all);
    EXPECT_EQ(all.flags.size(), 100001u);
    EXPECT_EQ(all.count, 100001);
    EXPECT_EQ(all.max, 100000);
}

TEST(CalculationCaption, TitleBarAndMie)
{
    CaptionInputs typed = debye("2");
    // With the sphere's index typed by the user, the title leaves out the materials.
    typed.userSphereIndex = true;
    RayOrders o = selected({2});
    EXPECT_EQ(*composeCaption(typed, o).title, "Debye series (p = 2)");

    CaptionInputs mie = debye("2");
    mie.method = kinds::Method::Mie;
    // Two orders are selected while the box says "2". Mie must leave both in place.
    RayOrders before = selected({1, 4});
    const Caption plane = composeCaption(mie, before);
    EXPECT_EQ(*plane.label, "Mie (plane wave)");
    EXPECT_FALSE(plane.title);
    EXPECT_EQ(before.count, 2);
    EXPECT_EQ(before.flags[4], 1);

    mie.planeWave = false;
    mie.gaussian = true;
    mie.beamX = "0";
    mie.beamY = "1";
    mie.beamZ = "2";
    mie.beamW = "5";
    mie.beamPhi = "10";
    mie.dataVisible = true;
    mie.lmax = 12;
    mie.mmax = 3;
    mie.mmax1 = 70;
    // Carriage returns part the lines of the label: the method with its beam, the beam's position
    // and width, then the series limits.
    EXPECT_EQ(*composeCaption(mie, before).label,
              "Mie (Gaussian beam)\rx0 = 0   y0 = 1   z0 = 2   w0 = 5  \u00D8 = 10\u00B0\r"
              "Lmax =  12  Mmax =  3  Mmax1 =  70");
}

// Every method's title names it: Heiligenschein follows no ray orders, the aperture's orders
// follow its name.
TEST(CalculationCaption, TitlesNameTheMethod)
{
    CaptionInputs heiligenschein = debye("2");
    heiligenschein.method = kinds::Method::Heiligenschein;
    heiligenschein.heiligenscheinDistance = "20";
    heiligenschein.heiligenscheinSlope = "5";
    RayOrders none = selected({});
    EXPECT_EQ(*composeCaption(heiligenschein, none).title, "Heiligenschein Water in a vacuum");
    CaptionInputs aperture = debye("2");
    aperture.method = kinds::Method::Aperture;
    RayOrders two = selected({2});
    EXPECT_EQ(*composeCaption(aperture, two).title, "Aperture (p = 2) Water in a vacuum");
}

TEST(CalculationCaption, BeamLinesOfTheDebyeSeries)
{
    CaptionInputs in = debye("1");
    in.topHat = true;
    // Beam values are texts passed through unread, so distinct letters show which field lands in
    // which place.
    in.beamX = "a";
    in.beamY = "b";
    in.beamZ = "c";
    in.beamW = "w";
    in.beamPhi = "p";
    in.multBeams = true;
    in.centralBeam = true;
    RayOrders o = selected({1});
    EXPECT_EQ(*composeCaption(in, o).label,
              "Debye series (Top hat) (p = 1)\rx0 = a   y0 = b   z0 = c   w0 = w  \u00D8 = p\u00B0\r"
              "Multiple beams and Central beam");
    in.multBeams = false;
    in.centralBeam = false;
    in.lock = true;
    // Compares only the last line. The position found in one label is used in a second, equal one,
    // which is sound because it is an index and not an iterator. Without a carriage return, npos +
    // 1 wraps to 0 and the whole label would be compared.
    EXPECT_EQ(composeCaption(in, o).label->substr(composeCaption(in, o).label->rfind('\r') + 1),
              "Lock's definition of polarisation");
}

TEST(CalculationCaption, CoatedSphere)
{
    CaptionInputs in = debye("0");
    in.method = kinds::Method::CoatedSphere;
    in.coatedN = "2";
    in.coatedA = "1";
    // The trailing zero is deliberate: the label below must show 0.5, not the text as typed.
    in.coatedB = "0.50";
    RayOrders o = selected({0});
    in.coatedVariant = 1;
    EXPECT_EQ(*composeCaption(in, o).label, "Coated sphere 1");
    in.coatedVariant = 2;
    in.coatedDebye = true;
    EXPECT_EQ(*composeCaption(in, o).label, "Coated sphere 2: Debye N = 2, A = 1, B = 0.5");
    in.coatedVariant = 0;
    // Variant 0 yields no label at all, even with the Debye flag still set from the step before.
    EXPECT_FALSE(composeCaption(in, o).label);
}

TEST(CalculationCaption, InhomogeneousSphere)
{
    CaptionInputs in = debye("0");
    in.method = kinds::Method::Inhomogeneous;
    in.methodName = "Inhomogeneous sphere";
    in.layers = "50";
    in.profile = InhomProfile::Linear;
    in.inhomN1 = 1.5;
    in.inhomN2 = 1.33;
    // The radii are fractions of the sphere's radius: 0.25 and 0.75 of 10 give the 2.5 and 7.5 in
    // the texts below.
    in.inhomR1 = 0.25;
    in.inhomR2 = 0.75;
    in.radius = 10;
    RayOrders o = selected({0});
    const Caption c = composeCaption(in, o);
    // The number of layers ends the label but is left out of the title.
    EXPECT_EQ(*c.label, "Inhomogeneous sphere (linear transition) 50");
    EXPECT_EQ(*c.title, "Inhomogeneous sphere (linear transition)");
    EXPECT_EQ(*c.sphereText, "n1 = 1.5 from r = 0 to r = 2.5 \u00B5m");
    EXPECT_EQ(*c.mediumText, "n2 = 1.33 from r = 7.5 \u00B5m to r = 10 \u00B5m");

    in.profile = InhomProfile::Luneburg;
    in.luneburgB = "2";
    in.luneburgC = "1";
    const Caption l = composeCaption(in, o);
    EXPECT_EQ(*l.sphereText, "B = 2, C = 1");
    // The text is present but empty, which differs from a text that is not given.
    EXPECT_EQ(*l.mediumText, "");
    in.profile = InhomProfile::ThreeLayer;
    EXPECT_EQ(*composeCaption(in, o).label, "Inhomogeneous sphere (3-layer) 50");
}

// The title bar a finished run or a read file gives: the words of Mie, Rayleigh and diffraction
// with the materials; nothing for the methods whose caption wrote the title.
TEST(CalculationCaption, ClosingTitleNamesTheMethodAndMaterials)
{
    using kinds::Method;
    const struct {
        Method method;
        std::optional<std::string> title;
    } cases[] = {
        {Method::Mie, "Mie scattering:  Water in a vacuum"},
        {Method::Rayleigh, "Rayleigh scattering:  Water in a vacuum"},
        {Method::Diffraction, "Diffraction:  Water in a vacuum"},
        {Method::Debye, std::nullopt},
        {Method::Airy, std::nullopt},
        {Method::YoungMod, std::nullopt},
        {Method::CoatedSphere, std::nullopt},
        {Method::Inhomogeneous, std::nullopt},
    };
    // Two optionals are compared, so a nullopt row passes only when no title is returned. The cast
    // lets a failure print the method as a number.
    for (const auto& c : cases)
        EXPECT_EQ(closingTitle(c.method, "Water", "a vacuum"), c.title) << static_cast<int>(c.method);
}

} // namespace

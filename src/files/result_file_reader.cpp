// Reading a result file of any known version into a ResultFile, checked whole.
#include <algorithm>
#include <cmath>
#include <limits>

#include "files/result_file.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;
using kinds::Method;

namespace files {

namespace {

// Ends the reading with a refusal.
struct Refused {
    ResultFileRefusal refusal;
};

// Throws the refusal by value, and readResultFile catches it and returns it, so no helper in
// between has to pass an error back. Being noreturn, it lets a caller use a value straight after
// its check, as single() does when it dereferences the converted number.
[[noreturn]] void refuse(ResultFileRefusal::Kind kind, int line, std::string reason = {})
{
    throw Refused{{kind, line, std::move(reason)}};
}

[[noreturn]] void damaged(int line, std::string reason) { refuse(ResultFileRefusal::Kind::Damaged, line, std::move(reason)); }

// The reads of the file: the item reads of our reader, each checked. A read past the end or
// a number that is not one refuses the file, naming the line.
class ResultItems {
public:
    explicit ResultItems(std::string_view bytes) : in_(TextFileReader::fromBytes(bytes)) {}

    // Save this before a read. The reader has moved on by the time a check fails, and a refusal
    // should name the line where the item stood.
    int line() const { return in_.lineNumber(); }
    bool atEnd() const { return in_.atEnd(); }
    // The distance to the next empty line serves two ends: needLines uses it as a ceiling for
    // counts claimed by the file, and angleRows works out the rows per angle from it.
    std::size_t linesAhead() const { return in_.linesBeforeEmptyLine(); }

    std::string text()
    {
        const int at = line();
        std::string t = in_.readText();
        check(at);
        return t;
    }
    std::string wholeLine()
    {
        const int at = line();
        std::string t = in_.readLine();
        check(at);
        return t;
    }
    // A number that must be one: the item is a number as a whole.
    double real()
    {
        const int at = line();
        const std::string item = in_.readNumberItem();
        check(at);
        return numberOf(item, at);
    }
    float single()
    {
        const int at = line();
        // The item is read in double precision first and narrowed afterwards, so text that is no
        // number and a number too large for a float get different messages.
        const double v = real();
        const auto s = toSingle(v);
        if (!s)
            damaged(at, "the number is beyond the range of a single-precision value");
        return *s;
    }
    // A whole number (rounded, halves to even) within [low, high].
    std::int32_t whole(std::int64_t low, std::int64_t high, const char* what)
    {
        // Rounding comes before the range test: with a low bound of 0, an item of -0.4 becomes 0
        // and is accepted, while -0.6 becomes -1 and is refused.
        const int at = line();
        return wholeWithin(real(), low, high, what, at);
    }
    // The text of the wavelength box: a length, so a number above 0. The window would take
    // any other text for a wavelength and warn only about the index it cannot give there.
    std::string wavelength()
    {
        const int at = line();
        std::string t = text();
        // numberOf has already refused text that is no finite number, so this test is left with
        // zero and negative lengths. The text is returned as it was written, not reformatted from
        // the value.
        if (!(numberOf(t, at) > 0))
            damaged(at, "the wavelength must be a number above 0");
        return t;
    }
    // The text of one of the window's number boxes: the whole item a number Arcolux can
    // hold (a run would refuse anything else), above 0 where the box holds a length or a
    // step, and nothing at all only where `mayBeEmpty`.
    enum class Sign { Any, Positive };
    // Returns the box's text rather than its value, so the spelling in the file is kept. Blanks
    // after the number are accepted: "1.33" followed by a space passes, "1.33x" does not.
    std::string numberBox(const std::string& what, Sign sign = Sign::Any, bool mayBeEmpty = false)
    {
        const int at = line();
        std::string t = text();
        // An empty box must leave before the number test, which counts empty text as no number.
        if (t.empty() && mayBeEmpty)
            return t;
        const LeadingNumber n = leadingNumber(t);
        // n.length is where the leading number stops. Searching from there for anything but a
        // blank or tab tells a whole number item from text that merely starts with one.
        const bool whole = !t.empty() && n.length > 0 && t.find_first_not_of(" \t", n.length) == std::string::npos;
        // The comparison is written as not-greater-than so that a value that compares false with
        // everything is refused as well.
        if (!whole || !n.finite || (sign == Sign::Positive && !(n.value > 0)))
            damaged(at, what + (sign == Sign::Positive ? " must be a number above 0" : " must be a number"));
        return t;
    }
    // A text that was written as a number: the item's text and its value.
    NumberItem numberItem()
    {
        const int at = line();
        std::string t = in_.readText();
        check(at);
        // The value is taken before the text is moved into the result, since numberOf still needs
        // the text.
        const double v = numberOf(t, at);
        return {std::move(t), v};
    }

    // Static and separate from real() because several entries hold either a word or a number: the
    // caller reads the text, compares it with the words, and only then asks for its value with the
    // line it saved.
    static double numberOf(const std::string& item, int at)
    {
        const LeadingNumber n = leadingNumber(item);
        // The tail is found first and judged together with the empty and no-digits cases. The
        // overflow test comes after them, so its message is kept for items that are well-formed
        // numbers.
        const auto tail = item.find_first_not_of(" \t", n.length);
        if (item.empty() || n.length == 0 || tail != std::string::npos)
            damaged(at, "a number was expected here");
        if (!n.finite)
            damaged(at, "the number is beyond the range of the program");
        return n.value;
    }
    static std::int32_t wholeWithin(double v, std::int64_t low, std::int64_t high, const char* what, int at)
    {
        const double w = wholeNumber(v);
        // The range is checked while the value is still a double, because converting a double
        // outside the range of int32 is undefined behaviour. The caller's bounds must therefore
        // lie within int32 themselves. The negated form also refuses a NaN.
        if (!(w >= static_cast<double>(low) && w <= static_cast<double>(high)))
            damaged(at, std::string(what) + " is out of range");
        return static_cast<std::int32_t>(w);
    }

    // At least `count` lines must follow before an empty line or the end of the file.
    void needLines(std::int64_t count, const char* what)
    {
        // Call this before sizing arrays from a count in the file: a damaged count then ends in a
        // refusal instead of a huge allocation. The negative case is tested first because the cast
        // to unsigned would turn it into a very large number.
        if (count < 0 || static_cast<std::uint64_t>(count) > linesAhead())
            damaged(line(), std::string("the file ends before the last of ") + what);
    }

private:
    void check(int at)
    {
        // Must follow each read from the reader, which records a failure in its state instead of
        // throwing. The reader's own line number is preferred; the line saved before the read
        // stands in when the error carries none.
        if (!in_.ok())
            damaged(in_.error().line > 0 ? in_.error().line : at,
                    in_.error().message == "input past the end of the file" ? "the file ends early"
                                                                              : in_.error().message);
    }
    TextFileReader in_;
};

std::string methodName(std::string name)
{
    // Two long spellings are brought to the short names before the lookup in resolveMethod. Any
    // other name passes unchanged and is accepted or refused there.
    if (name == "Mie scattering")
        return "Mie";
    if (name == "Debye series")
        return "Debye";
    return name;
}

bool isOneOf(std::string_view t, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), t) != words.end();
}

// The number of points of an index range first .. last, refused when it is not a range.
std::int64_t points(std::int64_t first, std::int64_t last, int line)
{
    // A last index one below the first is the empty range: 0 .. -1 gives 0 points, while 5 .. 3 is
    // refused.
    if (first < 0 || last < first - 1)
        damaged(line, "the index range is not a range of points");
    // Computed in 64 bits, since 0 .. 2147483647 holds 2147483648 points, one more than int32 can
    // count.
    return last - first + 1;
}

UserTable userTable(ResultItems& in, std::int16_t version)
{
    UserTable t;
    // Tables before version code 204 carry no material name, so the first line is then already a
    // wavelength.
    if (version >= 204)
        t.material = in.text();
    // Wavelength and index alternate in the file, so both must be read in the same pass of the
    // loop.
    for (std::size_t i = 0; i < 4; ++i) {
        t.wavelength[i] = in.single();
        t.index[i] = in.single();
    }
    return t;
}

RayOrderChoice rayOrders(ResultItems& in)
{
    RayOrderChoice b;
    // The line is saved because the first item is either the word "Step" or the count, and the
    // count is converted only after the word has been ruled out.
    const int at = in.line();
    const std::string first = in.text();
    if (first == "Step") {
        // In step mode the three texts are taken as they stand, with no number check, and the list
        // of orders stays empty.
        b.stepMode = true;
        b.pmin = in.text();
        b.pstep = in.text();
        b.pmax = in.text();
        return b;
    }
    // At most 51 orders, which is one for each p from 0 to 50.
    const std::int32_t count = ResultItems::wholeWithin(ResultItems::numberOf(first, at), 0, 51, "the number of ray orders", at);
    for (std::int32_t k = 0; k < count; ++k) {
        const int line = in.line();
        const double p = in.real();
        // Unlike whole(), this does not round: an order of 2.5 is refused rather than read as 2.
        // The bounds make the cast to 16 bits below lossless.
        if (p != std::floor(p) || p < 0 || p > 50)
            damaged(line, "a ray order p must be a whole number from 0 to 50");
        b.orders.push_back(static_cast<std::int16_t>(p));
    }
    return b;
}

CoatedSphereSettings coatedSphere(ResultItems& in)
{
    CoatedSphereSettings c;
    for (std::string& b : c.boxes)
        b = in.text();
    // Optional sections are recognised by reading one line ahead. Each section that is found reads
    // the next candidate at its end, and the line left over after both tests is the rays caption.
    // It is read as a whole line because it may turn out to be that caption.
    std::string line = in.wholeLine();
    if (line == "Absorbing") {
        c.absorbing = true;
        c.coreImag = in.text();
        c.coatingImag = in.text();
        c.coreFile = in.text();
        c.coatingFile = in.text();
        line = in.wholeLine();
    }
    // Tested after "Absorbing" and not as its alternative, so a file may hold both sections, in
    // this order only.
    if (line == "Debye") {
        c.debye = true;
        c.rayPaths = in.text();
        line = in.wholeLine();
    }
    c.raysCaption = line;
    c.sphereCaption = in.wholeLine();
    c.mediumCaption = in.wholeLine();
    return c;
}

InhomogeneousSettings inhomogeneous(ResultItems& in)
{
    InhomogeneousSettings e;
    e.layers = in.text();
    const int at = in.line();
    e.profile = in.text();
    // Without a profile name no boxes follow, and reading on would take lines that belong to the
    // next block.
    if (e.profile.empty())
        return e;
    const auto profile = std::find_if(kProfiles.begin(), kProfiles.end(),
                                      [&](const auto& p) { return p.first == e.profile; });
    // An unknown profile has to end the reading, because the number of box lines to consume comes
    // from the table entry.
    if (profile == kProfiles.end())
        damaged(at, "\"" + e.profile + "\" is no profile of the inhomogeneous sphere");
    for (int i = 0; i < profile->second; ++i)
        e.boxes.push_back(in.text());
    return e;
}

MultiModalSettings multiModal(ResultItems& in)
{
    MultiModalSettings m;
    m.kind = in.text();
    m.minRadius = in.text();
    m.maxRadius = in.text();
    m.count = in.text();
    m.bins = in.text();
    for (std::string& t : m.mode1)
        t = in.text();
    // Each of the two modes has one line that is consumed whatever it says. Three texts follow
    // only when it is the mode's own word; otherwise that mode stays unset and the loop goes on to
    // the next.
    for (auto [mode, word] : {std::pair{&m.mode2, "Mode 2"}, std::pair{&m.mode3, "Mode 3"}}) {
        if (in.text() != word)
            continue;
        std::array<std::string, 3> texts;
        for (std::string& t : texts)
            t = in.text();
        *mode = texts;
    }
    return m;
}

// The size line: the size box, or for the maps the angle box, which holds the radius of the
// maps against an angle other than the radius, and an angle or a number that no run reads for
// the other maps.
bool sizeInAngleBox(GraphFamily type) { return kinds::isMap(type) || kinds::isVolume(type); }
bool sizeAboveZero(GraphFamily type)
{
    // Graphs outside the maps and volumes need a size above 0. For those families the entry is the
    // angle box, which must be positive only where it holds the radius.
    return !sizeInAngleBox(type) || kinds::radiusInAngleBox(type);
}
// Supplies the wording for a refusal of the size entry. Files before version code 4000 have no
// size word, and the empty optional matches neither comparison, so they get "the radius".
std::string sizeName(GraphFamily type, const std::optional<std::string>& word)
{
    if (sizeInAngleBox(type))
        return sizeAboveZero(type) ? "the radius" : "the value of the angle box";
    if (word == "Diameter")
        return "the diameter";
    if (word == "x")
        return "the size parameter";
    return "the radius";
}

// Only the exact text "0" clears the flag; any other text, an empty one included, sets it.
std::int16_t complexFlag(ResultItems& in) { return in.text() == "0" ? 0 : 1; }

// The caller has already consumed the keyword line and passes it in; this reads just the lines
// that belong to that keyword. The number of lines per keyword must match the file exactly, or
// each later entry shifts.
SphereIndexEntry sphereIndex(ResultItems& in, const std::string& line, std::int16_t version)
{
    SphereIndexEntry e;
    e.line = line;
    if (line == "Vacuum1") {
        e.source = SphereSource::Vacuum;
    } else if (line == "User1") {
        e.source = SphereSource::User;
    } else if (line == "Fixed1") {
        e.source = SphereSource::Fixed;
        e.first = in.numberBox("the real part of the refractive index");
        // The imaginary part may be an empty box, whereas the real part must be a number.
        e.second = in.numberBox("the imaginary part of the refractive index", ResultItems::Sign::Any, true);
    } else if (line == "Gold" || line == "Silver" || line == "Copper") {
        e.source = line == "Gold" ? SphereSource::Gold : line == "Silver" ? SphereSource::Silver : SphereSource::Copper;
    } else if (line == "Air1") {
        e.source = SphereSource::Air;
        e.first = in.text();
    } else if (line == "IAPWS") {
        e.source = SphereSource::IAPWS;
        e.first = in.text();
        e.second = in.text();
        // The flag line exists from version code 205. Reading it for an older file would swallow
        // the medium's entry.
        if (version >= 205)
            e.complexFlag = complexFlag(in);
    } else if (line == "Segelstein") {
        e.source = SphereSource::Segelstein;
        if (version >= 205)
            e.complexFlag = complexFlag(in);
    } else if (line == "KayeLaby") {
        e.source = SphereSource::KayeLaby;
    } else {
        // An unknown keyword is no refusal: the entry goes back with its source unset and the text
        // still in `line`. Recognised keywords clear that text below.
        return e;
    }
    e.line.clear();
    return e;
}

MediumIndexEntry mediumIndex(ResultItems& in, const std::string& line)
{
    MediumIndexEntry e;
    if (line == "Air2") {
        e.source = MediumSource::Air;
        e.first = in.text();
    } else if (line == "Vacuum2") {
        e.source = MediumSource::Vacuum;
    } else if (line == "User2") {
        e.source = MediumSource::User;
    } else if (line == "Fixed2") {
        e.source = MediumSource::Fixed;
        e.first = in.numberBox("the refractive index of the medium", ResultItems::Sign::Positive);
    } else if (line == "Water2 IAPWS") {
        e.source = MediumSource::IAPWS;
        e.first = in.text();
        e.second = in.text();
    } else if (line == "Water2 Segelstein") {
        e.source = MediumSource::Segelstein;
    } else {
        // Here the text is stored only when the keyword is unknown, which gives the same outcome
        // as sphereIndex: recognised entries have an empty `line`.
        e.line = line;
    }
    return e;
}

ImpulseBlock impulse(ResultItems& in)
{
    ImpulseBlock h;
    h.wavelength = in.wavelength();
    h.pulseDuration = in.real();
    h.pulseShape = in.text();
    h.fftPoints = in.whole(0, std::numeric_limits<std::int32_t>::max(), "the number of samples");
    h.timeWindow = in.single();
    // The bounds are those of a 16-bit integer, so the narrowing cast cannot change the value.
    h.cutOff = static_cast<std::int16_t>(in.whole(-32768, 32767, "the cut-off"));
    for (std::string* t : {&h.f9Min, &h.f9Max, &h.xMin, &h.xMax})
        *t = in.numberBox("the range of the response");
    h.step = in.numberBox("the step", ResultItems::Sign::Positive);
    const int rangeLine = in.line();
    h.firstIndex = in.whole(0, std::numeric_limits<std::int32_t>::max(), "the first angle index");
    // The lower bound of -1 admits the empty range 0 .. -1.
    h.lastIndex = in.whole(-1, std::numeric_limits<std::int32_t>::max(), "the last angle index");
    const std::int64_t n = points(h.firstIndex, h.lastIndex, rangeLine);
    // Each sample takes one line per angle and one more for its step values: 4 samples over the
    // angles 0 .. 2 need 4 * (3 + 1) = 16 lines. The product is formed in 64 bits, where even the
    // largest counts fit, and the check precedes the resizes below.
    in.needLines(static_cast<std::int64_t>(h.fftPoints) * (n + 1), "the samples of the impulse response");
    h.perp.resize(static_cast<std::int32_t>(n), h.fftPoints);
    h.para.resize(static_cast<std::int32_t>(n), h.fftPoints);
    h.stepValues.resize(h.fftPoints, 3);
    // The file runs sample by sample with the angles inside, while the arrays are indexed by angle
    // first, so the loop order and the index order differ on purpose.
    for (std::int32_t s = 0; s < h.fftPoints; ++s) {
        for (std::int32_t i = 0; i < n; ++i) {
            h.perp(i, s) = in.single();
            h.para(i, s) = in.single();
        }
        for (std::int32_t k = 0; k < 3; ++k)
            h.stepValues(s, k) = in.single();
    }
    return h;
}

SpectrumSettings spectrum(ResultItems& in)
{
    SpectrumSettings s;
    const std::string line = in.text();
    static constexpr std::string_view elevation = "Sun elevation = ";
    if (line == "Sun (Lee)") {
        s.source = SpectrumSource::Lee;
    } else if (line == "Sun (Wernand)") {
        s.source = SpectrumSource::Wernand;
    } else if (line == "Flat") {
        s.source = SpectrumSource::Flat;
    } else if (line == "Black body") {
        s.source = SpectrumSource::BlackBody;
        s.value = in.text();
    } else if (line.starts_with(elevation)) {
        s.source = SpectrumSource::Elevation;
        // What follows the prefix is the value: "Sun elevation = 30" gives "30".
        s.value = line.substr(elevation.size());
    } else {
        // An unknown source is kept as text instead of being refused; the two band lines follow in
        // either case.
        s.source = SpectrumSource::Other;
        s.value = line;
    }
    s.bandMin = in.text();
    s.bandMax = in.text();
    return s;
}

std::optional<NumberItem> yLimit(ResultItems& in)
{
    const int at = in.line();
    std::string t = in.text();
    // An empty result means that the limit is left automatic. Any other text must be a number and
    // is kept with its spelling.
    if (t == "Automatic")
        return std::nullopt;
    const double v = ResultItems::numberOf(t, at);
    return NumberItem{std::move(t), v};
}

IlluminationSettings illumination(ResultItems& in, std::int16_t version)
{
    IlluminationSettings k;
    const int at = in.line();
    const std::string line = in.text();
    // A plane wave has no name in the file: the line that would name the beam is then already the
    // scattering number, and nothing more belongs to this block.
    if (line != "Gaussian beam" && line != "Top hat") {
        k.kind = Illumination::PlaneWave;
        k.qsca = ResultItems::numberOf(line, at);
        return k;
    }
    k.kind = line == "Gaussian beam" ? Illumination::Gaussian : Illumination::TopHat;
    // The three version steps add lines to the end of the block, so they must be tested in this
    // order.
    if (version >= 4000)
        for (std::string& b : k.beamBoxes)
            b = in.text();
    if (version >= 4003) {
        // Each flag has a line of its own that is consumed whatever it says; text other than the
        // expected words means false.
        k.multipleBeams = in.text() == "Multiple beams";
        k.centralBeam = in.text() == "Central beam";
    }
    if (version >= 4006)
        k.lock = in.text() == "Lock";
    return k;
}

// The rows of block K. With a count given by a name ("High", "Med.", "Low") the lines per
// angle are those the file holds.
void angleRows(ResultItems& in, ResultFile& r, int rangeLine)
{
    const std::int64_t n = points(r.firstIndex, r.lastIndex, rangeLine);
    // With no points there is nothing to divide by, and the count stays at the 0 set by
    // wavelengthCount().
    if (r.wavelengthCountFromRows && n > 0) {
        const std::uint64_t lines = in.linesAhead();
        // The rows run to the next empty line, so their number divided by the angles gives the
        // rows per angle: 1267 lines for 181 angles give 7. A remainder means that rows are
        // missing or surplus.
        const std::uint64_t perAngle = lines / static_cast<std::uint64_t>(n);
        if (lines % static_cast<std::uint64_t>(n) != 0 || perAngle < 1 || perAngle > 7)
            damaged(in.line(), "the rows do not match the number of wavelengths");
        // Three rows per angle are recorded as a count of 8; any other number of rows is the count
        // itself. waveRowsPerAngle below then works from this count, as it does for files that
        // state a number.
        r.wavelengthCount = perAngle == 3 ? 8 : static_cast<std::int16_t>(perAngle);
    }
    const int perAngle = waveRowsPerAngle(r.wavelengthCount);
    in.needLines(n * perAngle, "the rows of the angles");
    AngleRows& a = r.angleRows;
    // With a single row per angle the row holds three values, the third for unpolarised light.
    // With more rows each holds only a pair, which goes into the arrays with one column per row.
    if (perAngle == 1) {
        for (auto* v : {&a.perp, &a.para, &a.unpol})
            v->assign(static_cast<std::size_t>(n), 0.0);
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            a.perp[i] = in.real();
            a.para[i] = in.real();
            a.unpol[i] = in.real();
        }
        return;
    }
    if (perAngle == 0)
        return;
    a.wavePerp.resize(static_cast<std::int32_t>(n), perAngle);
    a.wavePara.resize(static_cast<std::int32_t>(n), perAngle);
    for (std::int32_t i = 0; i < n; ++i)
        for (int w = 0; w < perAngle; ++w) {
            a.wavePerp(i, w) = in.real();
            a.wavePara(i, w) = in.real();
        }
}

XScanRows xScanRows(ResultItems& in, const ResultFile& r, bool monodisperse, int rangeLine)
{
    XScanRows x;
    const int angleLine = in.line();
    x.fixedAngle = in.numberBox("the scattering angle");
    // Written as a negated range test so that a value that compares false with everything is
    // refused too.
    if (const double theta = textValue(x.fixedAngle); !(theta >= 0 && theta <= 180))
        damaged(angleLine, "the scattering angle must be from 0 to 180 degrees");
    // The order matters: files before version code 4005 use the plain intensity layout whatever
    // the graph, and only later ones distinguish by graph type.
    if (r.version < 4005 || r.graph.type != GraphFamily::Wavelength)
        x.layout = XScanLayout::Intensities;
    else if (kinds::graphOf(r.graph.type, r.graph.subtype) == kinds::Graph::IntensityWavelength)
        x.layout = monodisperse ? XScanLayout::MonoWithPlot : XScanLayout::Plotted;
    else if (kinds::graphOf(r.graph.type, r.graph.subtype) == kinds::Graph::ScatteringMatrixWavelength)
        x.layout = XScanLayout::StoredPairs;
    else
        x.layout = XScanLayout::None;
    const int columns = xScanColumns(x.layout);
    // A layout without columns has no rows to read, and the index range is then not examined
    // either.
    if (columns == 0)
        return x;
    const std::int64_t n = points(r.firstIndex, r.lastIndex, rangeLine);
    in.needLines(n, "the rows of the points");
    x.values.resize(static_cast<std::int32_t>(n), columns);
    for (std::int32_t i = 0; i < n; ++i)
        for (int c = 0; c < columns; ++c)
            x.values(i, c) = in.real();
    return x;
}

MapRows mapRows(ResultItems& in, const ResultFile& r, int rangeLine)
{
    MapRows m;
    float steps = 0;
    // Lee diagrams store steps and maximum as two numbers; the other maps store their boxes as
    // text. Both branches must leave the step count in `steps`, which sizes everything below.
    if (kinds::isLeeDiagram(r.graph.type)) {
        m.paramSteps = in.single();
        m.paramMax = in.single();
        steps = m.paramSteps;
    } else {
        // The second parameter's minimum, maximum, steps and fixed value, and the medium's
        // index; a map that has no fixed value may leave its box empty.
        const int boxes = r.version >= 4004 ? 5 : 3;
        // Files before version code 4004 have only the first three boxes, and the other two stay
        // as they were initialised.
        for (int i = 0; i < boxes; ++i)
            m.boxes[static_cast<std::size_t>(i)] =
                i == 4 ? in.numberBox("the refractive index of the medium", ResultItems::Sign::Positive)
                       : in.numberBox("the second parameter of the map", ResultItems::Sign::Any, i == 3);
        // The steps as the array sizing takes them from the step box.
        steps = static_cast<float>(textValue(m.boxes[2]));
    }
    const double last = wholeNumber(steps);
    // The limit is one below the int32 maximum because a column is added to the steps below. The
    // negated test refuses a NaN as well.
    if (!(last <= std::numeric_limits<std::int32_t>::max() - 1))
        damaged(in.line(), "the number of steps is out of range");
    // Any negative step count becomes -1, which leads to zero columns and no rows instead of a
    // refusal.
    m.steps = last < 0 ? -1 : static_cast<std::int32_t>(last);
    const std::int64_t n = points(r.firstIndex, r.lastIndex, rangeLine);
    // Steps are intervals, so there is one column more than steps: 2 steps give the columns 0, 1
    // and 2.
    const std::int64_t columns = static_cast<std::int64_t>(m.steps) + 1;
    // Each step takes two lines per point and one for its step values: 2 steps over 10 points need
    // 3 * (2 * 10 + 1) = 63 lines.
    in.needLines(columns * (2 * n + 1), "the rows of the steps");
    for (auto& c : m.components)
        c.resize(static_cast<std::int32_t>(n), static_cast<std::int32_t>(columns));
    m.stepValues.resize(static_cast<std::int32_t>(columns), 3);
    for (std::int32_t s = 0; s < columns; ++s) {
        for (std::int32_t i = 0; i < n; ++i)
            for (auto& c : m.components)
                c(i, s) = in.single();
        for (std::int32_t k = 0; k < 3; ++k)
            m.stepValues(s, k) = in.single();
    }
    return m;
}

// Block M, which follows the rows after an empty line; anything else after the rows is left.
std::optional<AmplitudeRows> amplitudes(ResultItems& in, const ResultFile& r)
{
    // The conditions consume lines as they go, so their order is the format: an empty line, then
    // the title. The end is tested before each read because a read past it would refuse the file,
    // while a missing block is allowed.
    if (in.atEnd() || !in.wholeLine().empty() || in.atEnd() || in.wholeLine() != kAmplitudeTitle)
        return std::nullopt;
    // The block states no range of its own; it covers the index range read with the rows.
    const std::int64_t n = points(r.firstIndex, r.lastIndex, in.line());
    in.needLines(n, "the amplitudes S1 and S2");
    AmplitudeRows m;
    m.firstIndex = r.firstIndex;
    m.lastIndex = r.lastIndex;
    for (auto* v : {&m.s1Re, &m.s1Im, &m.s2Re, &m.s2Im})
        v->assign(static_cast<std::size_t>(n), 0.0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        // The item must still be read, and so must still be a number, to bring the reader to the
        // first amplitude.
        in.real();  // the angle, which follows from the index
        m.s1Re[i] = in.real();
        m.s1Im[i] = in.real();
        m.s2Re[i] = in.real();
        m.s2Im[i] = in.real();
    }
    return m;
}

void wavelengthCount(ResultFile& r, const std::string& line, int at)
{
    // The text is kept in each case, since the numeric count alone cannot tell "High" from "Low"
    // or from a water model.
    r.wavelengthCountText = line;
    if (r.version < 201 && (line == "Segelstein" || line == "KayeLaby")) {
        // Files before version 2.01 let the water model's line stand for the count.
        r.wavelengthCount = 0;
        return;
    }
    if (line == "RGB") {
        r.wavelengthCount = 3;
        return;
    }
    if (isOneOf(line, {"High", "Med.", "Low"})) {
        r.wavelengthCount = 0;
        // The number is settled later by angleRows, once the rows can be counted. Until then, and
        // for graphs that do not get there, the count is 0.
        r.wavelengthCountFromRows = true;
        return;
    }
    r.wavelengthCount = static_cast<std::int16_t>(ResultItems::wholeWithin(ResultItems::numberOf(line, at), -32768, 32767,
                                                                     "the number of wavelengths", at));
}

// The lines of block A that a later refusal names.
struct HeadLines {
    // Zero stands for an entry that was not met. Files with a version code below 200 give neither
    // method nor rays, so those two lines keep it.
    int graph = 0;
    int method = 0;
    int rays = 0;
};

// The version line and block A: graph, materials, user tables, method and rays.
HeadLines readHead(ResultItems& in, ResultFile& r)
{
    HeadLines at;
    const std::string first = in.text();
    r.version = resultFileVersionCode(first);
    // A code of 0 means an unknown version line. The program's name at its start separates a file
    // of an unknown version from a file of another kind.
    if (r.version == 0)
        refuse(first.starts_with("Arcolux") ? ResultFileRefusal::Kind::NewerVersion
                                             : ResultFileRefusal::Kind::NotAResultFile,
               1);
    const std::int16_t v = r.version;

    // Shared by both layouts below: version code 200 puts the graph after the method and the rays,
    // the others put it first.
    auto readGraph = [&] {
        at.graph = in.line();
        r.graphText = renamedGraph(in.text());
    };
    if (v == 200) {
        at.method = in.line();
        r.methodText = methodName(in.text());
        at.rays = in.line();
        r.raysText = in.text();
        readGraph();
    } else {
        readGraph();
    }
    if (v >= 201) {
        r.sphereMaterial = in.text();
        r.mediumName = in.text();
        // This line is consumed in either case; only "User1" announces a table after it.
        if (in.text() == "User1") {
            r.userSphere = userTable(in, v);
            // From version code 204 the table carries the material's name, which replaces the one
            // read above.
            if (v >= 204)
                r.sphereMaterial = r.userSphere->material;
        }
        at.method = in.line();
        std::string line = in.text();
        // Unlike the sphere's line, this one may already be the method. After "User2" or
        // "Defined2" the method is on a later line, so both its text and its line number have to
        // be taken again.
        if (line == "User2") {
            r.userMedium = userTable(in, v);
            if (v >= 204)
                r.mediumName = r.userMedium->material;
            at.method = in.line();
            line = in.text();
        } else if (line == "Defined2") {
            at.method = in.line();
            line = in.text();
        }
        r.methodText = methodName(line);
        at.rays = in.line();
        r.raysText = in.text();
    }
    return at;
}

// The method named in block A, or the window's when the file names none.
void resolveMethod(ResultFile& r, const ReadSettings& settings, const HeadLines& at)
{
    if (r.methodText) {
        // The lookup is supplied by the caller and may be unset. A file that names a method is
        // then refused, since the name cannot be resolved.
        const auto code = settings.methodCode ? settings.methodCode(*r.methodText) : std::nullopt;
        if (!code)
            refuse(ResultFileRefusal::Kind::Method, at.method);
        r.calcMethod = *code;
    } else {
        r.calcMethod = settings.currentMethod;
    }
}

// Blocks B to E: the settings of the method.
void readMethodBlocks(ResultItems& in, ResultFile& r, const ReadSettings& settings, int raysLine)
{
    const std::int16_t v = r.version;
    const Method m = r.calcMethod;
    if (v < 201)
        return;
    // Debye files have the choice from version code 201 on, the other methods that keep one only
    // after 3102. Reading it outside these cases would consume lines of the next block.
    if (m == Method::Debye || (v > 3102 && kinds::keepsRayChoice(m))) {
        if (r.raysText == "Multiple") {
            r.rayOrders = rayOrders(in);
        } else {
            // A single order was read in block A, so only its size is checked here. The absolute
            // value lets negative orders through down to the same limit.
            const double p = wholeNumber(textValue(r.raysText));
            if (!(std::fabs(p) <= settings.rayOrderLimit))
                damaged(raysLine, "the ray order is beyond the highest order the program computes");
        }
    }
    if (kinds::hasCoreAndMantle(m) && v == 4400)
        r.coatedSphere = coatedSphere(in);
    // The elements of a braced initialiser are evaluated from left to right, so the two lines are
    // read in file order. Ordinary function arguments would give no such guarantee.
    if (m == Method::Heiligenschein && v > 4301)
        r.heiligenschein = HeiligenscheinSettings{in.text(), in.text()};
    if (kinds::hasRadialProfile(m) && v == 4400)
        r.inhomogeneous = inhomogeneous(in);
}

// The size distribution after its "Disperse" entry.
DistributionSettings distribution(ResultItems& in)
{
    DistributionSettings d;
    const int nameLine = in.line();
    d.name = in.text();
    // An unknown name must end the reading here, because the name decides how many lines follow.
    if (!isOneOf(d.name, {"Normal", "Log-normal", "Multimodal", "Gamma", "Cumulus cloud", "Haze", "Special"}))
        refuse(ResultFileRefusal::Kind::Distribution, nameLine);
    // Three distributions have two boxes and "Multimodal" a block of its own; the remaining names
    // are complete without further lines.
    if (isOneOf(d.name, {"Gamma", "Log-normal", "Normal"})) {
        d.deviation = in.numberBox(d.name == "Gamma" ? "gamma" : "the standard deviation");
        d.count = in.numberBox("the number of samples");
    } else if (d.name == "Multimodal") {
        d.multiModal = multiModal(in);
    }
    return d;
}

// The wavelength-count line that ends block F, with its line number.
struct CountLine {
    int line = 0;
    std::string text;
};

// Block F: size distribution, the sphere's and the medium's index. `monodisperse` starts as the
// window's choice and becomes the file's where the file holds it.
CountLine readIndexBlock(ResultItems& in, ResultFile& r, bool& monodisperse)
{
    CountLine count{in.line(), {}};
    // Layered spheres have neither distribution nor index entries, so the next line is the count
    // and `monodisperse` keeps the window's choice.
    if (kinds::isLayeredSphere(r.calcMethod)) {
        count.text = in.text();
        return count;
    }
    std::string entry = in.text();
    if (entry == "Disperse") {
        monodisperse = false;
        r.distribution = distribution(in);
        // The index entry follows the distribution. Without a "Disperse" line the entry read first
        // is itself the index entry.
        entry = in.text();
    } else {
        monodisperse = true;
    }
    if (r.version >= 201) {
        r.sphereIndex = sphereIndex(in, entry, r.version);
        r.mediumIndex = mediumIndex(in, in.text());
        count.line = in.line();
        count.text = in.text();
        return count;
    }
    // Before version 2.01 only water models had an entry; the other lines are already the
    // wavelength count.
    SphereIndexEntry e;
    // In these old files one line can serve twice, as the sphere's entry and as the wavelength
    // count, so it is stored here and also handed on below. Only "IAPWS" has texts of its own and
    // a separate count line.
    e.line = entry;
    if (entry == "IAPWS") {
        e.source = SphereSource::IAPWS;
        e.line.clear();
        e.first = in.text();
        e.second = in.text();
        count.line = in.line();
        count.text = in.text();
    } else {
        if (entry == "Segelstein" || entry == "KayeLaby") {
            e.source = entry == "Segelstein" ? SphereSource::Segelstein : SphereSource::KayeLaby;
            e.line.clear();
        }
        // When this is "Segelstein" or "KayeLaby", wavelengthCount() recognises the name and sets
        // the count to 0.
        count.text = entry;
    }
    r.sphereIndex = e;
    return count;
}

// Block G: wavelengths, size, index and the x range.
void readSizeBlock(ResultItems& in, ResultFile& r, const CountLine& count)
{
    const GraphFamily type = r.graph.type;
    // The count line was consumed by readIndexBlock; it is interpreted here, with the line number
    // saved there for a refusal.
    wavelengthCount(r, count.text, count.line);
    r.wavelength = in.wavelength();
    // Has to be read before the size, whose refusal message is worded from it.
    if (r.version >= 4000)
        r.sizeWord = in.text();
    r.size = in.numberBox(sizeName(type, r.sizeWord), sizeAboveZero(type) ? ResultItems::Sign::Positive : ResultItems::Sign::Any);
    // Later files repeat the index as two boxes here, the imaginary one possibly empty.
    if (r.version > 202) {
        r.refractReal = in.numberBox("the real part of the refractive index");
        r.refractImag = in.numberBox("the imaginary part of the refractive index", ResultItems::Sign::Any, true);
    }
    r.xMin = in.numberItem();
    r.xMax = in.numberItem();
    r.step = in.numberBox("the step", ResultItems::Sign::Positive);
}

// Blocks I and J: spectrum, y limits, data range, scales and the index range; returns the
// line of the index range.
int readScaleBlock(ResultItems& in, ResultFile& r, const ReadSettings& settings)
{
    const std::int16_t v = r.version;
    if (v > 201)
        r.spectrum = spectrum(in);
    r.yMin = yLimit(in);
    r.yMax = yLimit(in);
    r.dataMin = in.real();
    r.dataMax = in.real();
    if (v > 4000) {
        const std::string scale = in.text();
        // Any other word is passed over without a refusal and leaves the scale unset by the file.
        if (scale == "Log" || scale == "Linear")
            r.logScale = scale == "Log";
    }
    if (kinds::isXScan(r.graph.type))
        r.xLog = v >= 3202 ? std::optional<bool>(in.text() == "xLog") : std::optional<bool>(settings.logarithmicSteps);
    // Returned because the range is judged by points() only later, after further lines may have
    // been read, and the refusal should still name this one.
    const int rangeLine = in.line();
    r.firstIndex = in.whole(0, std::numeric_limits<std::int32_t>::max(), "the first index");
    r.lastIndex = in.whole(-1, std::numeric_limits<std::int32_t>::max(), "the last index");
    return rangeLine;
}

ResultFile read(ResultItems& in, const ReadSettings& settings)
{
    ResultFile r;
    const HeadLines at = readHead(in, r);
    resolveMethod(r, settings, at);
    readMethodBlocks(in, r, settings, at.rays);

    // The graph type.
    const auto code = resultGraphCode(r.graphText);
    // The graph is resolved only after the method's blocks, so a refusal of the method or of its
    // settings comes first. Everything below needs the graph family.
    if (!code)
        refuse(ResultFileRefusal::Kind::GraphType, at.graph);
    r.graph = *code;
    const GraphFamily type = r.graph.type;

    bool monodisperse = settings.monodisperse;
    const CountLine count = readIndexBlock(in, r, monodisperse);
    readSizeBlock(in, r, count);

    // Block H: the impulse response ends the file.
    if (kinds::isImpulseResponse(type)) {
        r.impulse = impulse(in);
        // The impulse block holds its own index range; copying it gives the result the same two
        // fields that the other graphs fill in readScaleBlock.
        r.firstIndex = r.impulse->firstIndex;
        r.lastIndex = r.impulse->lastIndex;
        return r;
    }

    const int rangeLine = readScaleBlock(in, r, settings);

    // Blocks K and L.
    if (kinds::isAngleGraph(type)) {
        if (r.version > 3101)
            r.illumination = illumination(in, r.version);
        // The range line is passed along because angleRows may refuse the range only now, several
        // lines after it was read.
        angleRows(in, r, rangeLine);
    } else if (kinds::isXScan(type)) {
        r.xScanRows = xScanRows(in, r, monodisperse, rangeLine);
        return r;  // block M of these graphs runs over angle indices the file does not hold
    } else if (kinds::isColourImage(type) || kinds::isVolume(type)) {
        r.mapRows = mapRows(in, r, rangeLine);
    }

    // Block M.
    r.amplitudes = amplitudes(in, r);
    return r;
}

} // namespace

namespace {

// The polarisation line, the file's last: found from the end, since the rows before it run
// over ranges the reader of an x scan does not follow to the end (its amplitude table).
std::optional<std::string> polarisationLine(std::string_view bytes)
{
    // Line ends at the end of the file are dropped first; otherwise the search below would find an
    // empty last line.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.remove_suffix(1);
    // Either character ends the search, so LF, CR and CRLF files all yield the last line without a
    // stray character.
    const std::size_t start = bytes.find_last_of("\r\n");
    const std::string_view last = start == std::string_view::npos ? bytes : bytes.substr(start + 1);
    // A last line without the prefix is no error; the result simply has no polarisation.
    if (!last.starts_with(kPolarisationLine))
        return std::nullopt;
    return std::string(last.substr(kPolarisationLine.size()));
}

} // namespace

// The entry point: yields either a complete ResultFile or the first refusal met, and no partly
// filled result leaves it.
ResultFileRead readResultFile(std::string_view bytes, const ReadSettings& settings)
{
    if (bytes.empty())
        return ResultFileRefusal{ResultFileRefusal::Kind::NotAResultFile, 1, {}};
    ResultItems in(bytes);
    try {
        ResultFile r = read(in, settings);
        // Works on the bytes themselves, independent of where read() stopped, and must wait until
        // read() has succeeded because it fills a field of its result.
        r.polarisation = polarisationLine(bytes);
        return r;
    } catch (const Refused& r) {
        // Only refusals are turned into a result. Other exceptions, such as a failed allocation,
        // go on to the caller.
        return r.refusal;
    }
}

} // namespace files

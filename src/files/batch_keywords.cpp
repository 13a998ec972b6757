/*
 * Remembers the keywords a script has performed so that they can be performed again after a
 * layout, and maps a stepped parameter's name to the box and text its value goes into. The caller
 * hands each item to WrittenKeywords::performed and performs what comes back, then reports a run
 * through ran, which ties the x range keywords to that run's graph. The functions for stepped
 * parameters hold no state.
 */
#include "files/batch_keywords.h"

#include <utility>

#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace files {

using K = BatchKeyword;

namespace {

bool isRange(K k) { return k == K::XMin || k == K::XMax || k == K::XStep; }

} // namespace

bool laysOut(K k) { return k == K::Graph || k == K::Method; }

// Items are kept by address, so they must stay where they are while this object is in use. A
// keyword written twice is returned twice, in order, so the later one has the last word.
std::vector<const BatchItem*> WrittenKeywords::performed(const BatchItem& item, kinds::Graph graph)
{
    std::vector<const BatchItem*> again;
    if (!laysOut(item.keyword)) {
        written_.push_back({&item, {}});
        return again;
    }
    for (const Written& w : written_)
        if (!isRange(w.item->keyword) || !w.usedBy || *w.usedBy == graph)
            again.push_back(w.item);
    return again;
}

void WrittenKeywords::ran(kinds::Graph graph)
{
    // A range already marked is passed over: it keeps the graph of the first run that used it.
    for (Written& w : written_)
        if (isRange(w.item->keyword) && !w.usedBy)
            w.usedBy = graph;
}

// Names must match exactly, case included. steppedKeyword is asked last, after the boxes named
// here; a name it does not take either gives None with an empty text.
SteppedValue steppedValue(const std::string& p, float value)
{
    const auto is = [&p](const char* upper, const char* lower) { return p == upper || p == lower; };
    std::string text = signedText(value);
    SteppedBox box = SteppedBox::None;
    if (p == "RImedium")
        box = SteppedBox::MediumIndex;
    else if (p == "RIreal")
        box = SteppedBox::RealIndex;
    else if (p == "RIimag")
        box = SteppedBox::ImagIndex;
    else if (p == "RIcore")
        box = SteppedBox::CoreReal;
    else if (p == "RIcoreImag")
        box = SteppedBox::CoreImag;
    else if (p == "RIcoating")
        box = SteppedBox::CoatingReal;
    else if (p == "RIcoatingImag")
        box = SteppedBox::CoatingImag;
    else if (is("Wavelength", "wavelength")) {
        // The wavelength to six decimals: the steps of a float leave digits no user typed.
        box = SteppedBox::Wavelength;
        text = signedText(static_cast<float>(RoundDecimals(value, 6)));
    } else if (is("Radius", "radius") || is("Diameter", "diameter"))
        box = SteppedBox::Size;
    else if (is("Angle", "angle"))
        box = SteppedBox::Angle;
    else if (is("Gaussian x0", "gaussian x0"))
        box = SteppedBox::BeamX0;
    else if (is("Gaussian y0", "gaussian y0"))
        box = SteppedBox::BeamY0;
    else if (is("Gaussian z0", "gaussian z0"))
        box = SteppedBox::BeamZ0;
    else if (is("Gaussian w0", "gaussian w0"))
        box = SteppedBox::BeamW0;
    else if (is("P", "p"))
        box = SteppedBox::RayOrder;
    else if (p == "Core radius")
        box = SteppedBox::CoreRadius;
    else if (p == "Particle radius")
        box = SteppedBox::ParticleRadius;
    else if (auto item = steppedKeyword(p))
        return {SteppedBox::Keyword, std::move(text), std::move(*item)};
    return {box, box == SteppedBox::None ? std::string() : std::move(text), {}};
}

// Radius and diameter both go to the Size box, so the unit has to be chosen separately.
std::optional<BatchKeyword> steppedSizeUnit(const std::string& p)
{
    if (p == "Diameter" || p == "diameter")
        return K::Diameter;
    if (p == "Radius" || p == "radius")
        return K::Radius;
    return std::nullopt;
}

} // namespace files

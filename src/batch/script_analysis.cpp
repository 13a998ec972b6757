// The Debye analysis in a batch: the boxes of its dialog typed by their keywords, the window's
// step as the graph is chosen (the dialog's angle into the angle box, the size box holding x),
// and the judgement of those boxes before a run, naming the keyword at fault.
#include "batch/script_state.h"
#include "control/debye_entries.h"
#include "platform/core/numbers.h"

namespace batch {

using K = files::BatchKeyword;

void ScriptState::typeAnalysisBox(const files::BatchItem& item, const std::string& text)
{
    settings::DebyeAnalysisValues& d = settings_.debyeAnalysis;
    std::string* box = nullptr;
    switch (item.keyword) {
    case K::AnalysisRealIndex: box = &d.indexReal; break;
    case K::AnalysisImagIndex: box = &d.indexImag; break;
    case K::AnalysisWavelength: box = &d.wavelength; break;
    case K::AnalysisLowestOrder: box = &d.lowestOrder; break;
    case K::AnalysisHighestOrder: box = &d.highestOrder; break;
    default: return;
    }
    *box = text;
    analysisWriters_[item.keyword] = {"\"" + files::keywordSpelling(item.keyword) + "\"", item.line};
}

void ScriptState::analysisStep()
{
    // The dialog is answered as it stands: its angle goes to the angle box (a keyword "Angle" of
    // the script is written again after the graph), and the size box holds x.
    settings_.window.angle = settings_.debyeAnalysis.angle;
    sizeUnit(settings::SizeUnit::SizeParameter);
}

std::optional<std::string> ScriptState::analysisRefusal() const
{
    if (side_.graph != kinds::Graph::DebyeAnalysis)
        return std::nullopt;
    const settings::DebyeAnalysisValues& d = settings_.debyeAnalysis;
    struct Judged {
        K keyword;
        const std::string& text;
        std::optional<std::string> problem;
    };
    const auto unless = [](bool good, const char* problem) {
        return good ? std::nullopt : std::optional<std::string>(problem);
    };
    const Judged judged[] = {
        {K::AnalysisHighestOrder, d.highestOrder, control::debyeHighestOrderProblem(textValue(d.highestOrder))},
        {K::AnalysisLowestOrder, d.lowestOrder, unless(textValue(d.lowestOrder) >= 0, "The lowest Debye order must not be negative")},
        {K::AnalysisRealIndex, d.indexReal, unless(textValue(d.indexReal) > 0, "The real part of the refractive index must be > 0")},
        {K::AnalysisImagIndex, d.indexImag,
         unless(textValue(d.indexImag) >= 0, "The imaginary part of the refractive index must not be negative")},
        {K::AnalysisWavelength, d.wavelength, unless(textValue(d.wavelength) > 0, "The wavelength must be > 0 nm")},
    };
    for (const Judged& j : judged) {
        if (!j.problem)
            continue;
        const auto writer = analysisWriters_.find(j.keyword);
        if (writer == analysisWriters_.end())
            return *j.problem;
        // A stepped value is typed as its box shows it, a space before a number that is not negative.
        const std::size_t first = j.text.find_first_not_of(' ');
        const std::string given = first == std::string::npos ? j.text : j.text.substr(first);
        return writer->second.keyword + " at line " + std::to_string(writer->second.line) + " gives " + given +
               ", which is refused: " + *j.problem;
    }
    return std::nullopt;
}

} // namespace batch

#pragma once
// How a batch script's keywords act, apart from what each writes: which keywords a layout writes
// again, and where the value of a stepped parameter goes. The window's batch (files/ui/batch_run.h)
// and the batch without a window (batch/script_state.h) both follow these rules.
#include <optional>
#include <string>
#include <vector>

#include "files/batch_script.h"
#include "settings/kind_traits.h"

namespace files {

// The keywords a script has performed so far, written again after each keyword that lays the
// window out (a graph type or a method): a layout puts its own defaults into the boxes and menus
// (the sphere back to water, the radius to 10), and what the script wrote stands, whatever the
// order of its keywords. An x range that a run has used belongs to the graph of that run: it is
// not written again for a graph of another type, whose x axis has another unit, and that graph
// keeps the range its layout gives it.
class WrittenKeywords {
public:
    // `item` (no "run") was performed, and the graph chosen is now `graph`: the keywords to
    // perform again, in their order (none unless `item` lays the window out).
    std::vector<const BatchItem*> performed(const BatchItem& item, kinds::Graph graph);
    // A run took the range written so far for its graph.
    void ran(kinds::Graph graph);

private:
    struct Written {
        const BatchItem* item;
        std::optional<kinds::Graph> usedBy;
    };
    std::vector<Written> written_;
};

// Whether a keyword lays the window out (a graph type or a method).
bool laysOut(BatchKeyword k);

// Where the value of a stepped parameter is written before each of its runs, and as what text.
enum class SteppedBox {
    None,  // a parameter that no box takes: the runs repeat
    MediumIndex, RealIndex, ImagIndex,
    CoreReal, CoreImag, CoatingReal, CoatingImag,
    Wavelength, Size, Angle,
    BeamX0, BeamY0, BeamZ0, BeamW0,
    RayOrder,
    CoreRadius, ParticleRadius,  // the coated sphere's radii
    Keyword,  // a dialog's box that its keyword types (`SteppedValue::item`)
};
struct SteppedValue {
    SteppedBox box = SteppedBox::None;
    std::string text;  // as the box shows it
    BatchItem item;    // Keyword: the item of the box's keyword (files::steppedKeyword)
};
SteppedValue steppedValue(const std::string& parameter, float value);

// The size unit a step definition chooses: Radius or Diameter for a stepped radius or diameter.
std::optional<BatchKeyword> steppedSizeUnit(const std::string& parameter);

} // namespace files

/*
 * Keeps the captions of the Information panel and of the index menu items in the window's layout
 * state and lays out the widgets they concern. The routines store a text first and then ask for
 * the layout, which decides what is visible and where; writing a widget directly would be undone
 * by the next layout. Captions for the watts and the distance may be held back on the form until
 * showWaitingRows() moves them into the state. informationCaptions() and showInformationCaptions()
 * save and restore the panel as a whole.
 */
#include "mainwindow/source_captions.h"

#include <utility>

#include "mainwindow/apply_layout.h"
#include "settings/window_ids.h"
#include "mainwindow/form1.h"
#include "settings/design_layout.h"
#include "settings/layout_of.h"

using window_layout::ControlId;
using window_layout::MenuId;

void nameSphere(Form1& f, const QString& caption)
{
    window_layout::SourceCaptions& n = layoutState(f).sources;
    n.sphere = caption.toStdString();
    layoutControls(f, {ControlId::lblSphere});
}

void nameMedium(Form1& f, const QString& caption)
{
    window_layout::SourceCaptions& n = layoutState(f).sources;
    n.medium = caption.toStdString();
    layoutControls(f, {ControlId::lblRI_Medium});
}

void nameLayers(Form1& f, const QString& core, const QString& coating)
{
    window_layout::SourceCaptions& n = layoutState(f).sources;
    n.layersSphere = core.toStdString();
    n.layersMedium = coating.toStdString();
    // The same two labels that nameSphere and nameMedium lay out. The texts are stored apart, so
    // naming the layers leaves the captions of the index sources intact for when another method is
    // chosen.
    layoutControls(f, {ControlId::lblSphere, ControlId::lblRI_Medium});
}

void nameProfile(Form1& f, const QString& sphere, const QString& medium)
{
    window_layout::SourceCaptions& n = layoutState(f).sources;
    n.profileSphere = sphere.toStdString();
    n.profileMedium = medium.toStdString();
    layoutControls(f, {ControlId::lblSphere, ControlId::lblRI_Medium});
}

namespace {

QString sourceCaption(const std::optional<std::string>& named, ControlId row)
{
    // Falls back to the design's caption only when no name was ever stored. An empty string counts
    // as a name and is returned empty.
    return QString::fromStdString(named.value_or(window_layout::designLayout()[row].caption));
}

} // namespace

QString sphereSourceCaption(const Form1& f) { return sourceCaption(stateOf(f).sources.sphere, ControlId::lblSphere); }
QString mediumSourceCaption(const Form1& f) { return sourceCaption(stateOf(f).sources.medium, ControlId::lblRI_Medium); }

void nameSourceItem(Form1& f, SourceItem item, const QString& caption)
{
    window_layout::SourceCaptions& n = layoutState(f).sources;
    const std::string text = caption.toStdString();
    // Every case stores its text before laying out its one menu item, because the layout reads the
    // text from the state.
    switch (item) {
    case SourceItem::SphereAir: n.sphereAir = text; return layoutMenus(f, {MenuId::mnuRI_Air1});
    case SourceItem::MediumAir: n.mediumAir = text; return layoutMenus(f, {MenuId::mnuRI_Air2});
    case SourceItem::SphereWater: n.sphereWater = text; return layoutMenus(f, {MenuId::mnuRI_IAPWS});
    case SourceItem::MediumWater: n.mediumWater = text; return layoutMenus(f, {MenuId::mnuRI_IAPWS2});
    case SourceItem::Segelstein: n.segelstein = text; return layoutMenus(f, {MenuId::mnuRI_Segelstein});
    case SourceItem::Ray: n.ray = text; return layoutMenus(f, {MenuId::mnuRI_Ray});
    case SourceItem::BlackBody: n.blackBody = text; return layoutMenus(f, {MenuId::mnuBlackBody});
    }
}

namespace {

// The rows a caption of the Information panel may move: the forward note follows the rows left
// free.
void layOutInformationRows(Form1& f)
{
    layoutControls(f,
                   {ControlId::lblSphere, ControlId::lblRI_Medium, ControlId::lblSpectrum, ControlId::lblSpectrumBand,
                    ControlId::lblAverage, ControlId::lblWatts, ControlId::lblDistance, ControlId::lblCubic,
                    ControlId::lblDebyeRays},
                   {MenuId::mnuSpectrumBand});
}

} // namespace

bool captionsWait(const Form1& f) { return !f.CalculationRunning && f.LoadingFile == 0; }

void nameInformationRow(Form1& f, InformationRow row, const QString& caption)
{
    window_layout::InformationRows& r = layoutState(f).rows;
    const std::string text = caption.toStdString();
    // Decided once, before the switch, so that storing the text and clearing the waiting one
    // follow the same answer.
    const bool waits = captionsWait(f);
    switch (row) {
    case InformationRow::Spectrum: r.spectrum = text; break;
    case InformationRow::SpectrumBand: r.band = text; break;
    case InformationRow::Watts:
        (waits ? f.WaitingWattsRow : r.watts) = text;
        // A caption shown at once also discards an older one still waiting. Say "A" waits and a
        // result file then names "B": without the reset the next run would put "A" back over "B".
        if (!waits)
            f.WaitingWattsRow.reset();
        break;
    case InformationRow::Distance:
        (waits ? f.WaitingDistanceRow : r.distance) = text;
        if (!waits)
            f.WaitingDistanceRow.reset();
        break;
    case InformationRow::Method: r.method = text; break;
    }
    layOutInformationRows(f);
}

void showWaitingRows(Form1& f)
{
    window_layout::InformationRows& r = layoutState(f).rows;
    // With nothing waiting the state is unchanged, so the layout is spared.
    if (!f.WaitingWattsRow && !f.WaitingDistanceRow)
        return;
    // std::exchange takes the text and empties the slot in one step, so a waiting caption goes up
    // once and a second call finds nothing. The test before it is needed because an empty optional
    // must not be dereferenced.
    if (f.WaitingWattsRow)
        r.watts = *std::exchange(f.WaitingWattsRow, std::nullopt);
    if (f.WaitingDistanceRow)
        r.distance = *std::exchange(f.WaitingDistanceRow, std::nullopt);
    layOutInformationRows(f);
}

void showComputedWith(Form1& f)
{
    const window_layout::Choices c = choicesOf(f);
    // A snapshot of family, wavelengths and method: later changes of the choices do not alter it,
    // so the result rows go on describing the graph that was computed.
    layoutState(f).computedWith = {c.family(), c.waves, c.method};
    layOutInformationRows(f);
}

void showForwardNote(Form1& f, const QString& note)
{
    layoutState(f).rows.forwardNote = note.toStdString();
    layOutInformationRows(f);
}

void clearForwardNote(Form1& f)
{
    // Emptied, not set to an empty text: without a value there is no note to place, and the row is
    // free for the layout again.
    layoutState(f).rows.forwardNote.reset();
    layOutInformationRows(f);
}

InformationCaptions informationCaptions(const Form1& f)
{
    // Each row as it stands, also where no routine named it yet: given back, it stays so. (The
    // rows of the sphere and the medium not yet named show the design's captions, as they did.)
    const window_layout::LayoutState s = stateOf(f);
    // Laid out from a copy of the state, without touching the widgets, to learn what the rows not
    // yet named are showing.
    const window_layout::WindowLayout l = window_layout::layoutOf(choicesOf(f), s);
    InformationCaptions c{s.sources.sphere,        s.sources.medium,        s.sources.layersSphere, s.sources.layersMedium,
                          s.sources.profileSphere, s.sources.profileMedium, s.rows,                 s.computedWith};
    using enum ControlId;
    // A row without a name gets the caption it shows now as its name. Otherwise its text would be
    // worked out again from the choices at the time it is given back, and could differ.
    for (const auto& [caption, id] : {std::pair{&c.rows.spectrum, lblSpectrum}, std::pair{&c.rows.band, lblSpectrumBand},
                                      std::pair{&c.rows.watts, lblWatts}, std::pair{&c.rows.method, lblDebyeRays}})
        if (!*caption)
            *caption = l[id].caption;
    // The forward note may be occupying the distance row. If the row's caption equals the note,
    // the distance is saved as empty; saving the caption would turn the note into a distance and
    // show it even after clearForwardNote(). The note itself is kept in rows.forwardNote.
    if (!c.rows.distance)
        c.rows.distance = s.rows.forwardNote && l[lblDistance].caption == *s.rows.forwardNote ? "" : l[lblDistance].caption;
    return c;
}

void showInformationCaptions(Form1& f, const InformationCaptions& c)
{
    // All fields are put back before the single layout at the end, so the panel never shows a
    // mixture of two graphs. Captions still waiting on the form are not part of the record and are
    // left alone.
    window_layout::LayoutState& s = layoutState(f);
    s.sources.sphere = c.sphere;
    s.sources.medium = c.medium;
    s.sources.layersSphere = c.layersSphere;
    s.sources.layersMedium = c.layersMedium;
    s.sources.profileSphere = c.profileSphere;
    s.sources.profileMedium = c.profileMedium;
    s.rows = c.rows;
    s.computedWith = c.computedWith;
    layOutInformationRows(f);
}

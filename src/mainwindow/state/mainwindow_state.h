#pragma once
// Window-level values of the main window itself: the graph family and its variant, the
// screen, the hidden key sequences, the wavelength band, the files read so far, the
// surface-wave orders, the y-scale choice of a re-enabled scale and the built-in solar
// spectra.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "colour/solar_tables.h"
#include "settings/kinds.h"
#include "settings/layout_state.h"

struct MainWindowState {
    // What the layout follows besides the choices (the commands offered, a run's display, the
    // Information frame and the captions the routines named): read through stateOf and changed
    // through layoutState (mainwindow/apply_layout.h).
    window_layout::LayoutState WindowLayoutState;
    kinds::GraphFamily GraphType = kinds::GraphFamily::None; // graph family
    std::int16_t GraphSubtype = kinds::kNoVariant; // variant within the family
    std::int16_t ExpertMode = 0;        // 2 once the hidden key sequence was typed
    std::int16_t ExpertKeyState = 0;    // progress of the hidden key sequence (0, 1, 2)
    std::int16_t YLogDefault = 0;       // 1: the logarithmic y scale is the one to come back to
    float LambdaMin = 0, LambdaMax = 0; // wavelength band of white-light calculations, um
    // True while the user's values that a graph hid or forced are given back: a count of
    // wavelengths given back keeps the brightness given back with it.
    bool GivingBackValues = false;

    // Screen size in pixels, rounded from twips.
    std::int16_t ScreenWidthPx = 0;
    std::int16_t ScreenHeightPx = 0;

    // The four key codes of the hidden expert sequence, the position reached in it, and
    // whether the first key of the Special pair has been pressed.
    std::array<std::int16_t, 4> ExpertKeyCodes{};
    std::int16_t ExpertKeyPos = 0;
    std::int16_t SpecialKeyArmed = 0;
    // 1 while the Special menu is on, and once it has been on (the items it showed stay).
    std::int16_t SpecialMenuOn = 0, SpecialItemsShown = 0;
    // 1 when the graph type on show was chosen right after the hidden key sequence: the graphs
    // against size then offer a size distribution.
    std::int16_t SizesFromDistribution = 0;
    // 1 once a size-distribution file or a spectrum file has been read.
    std::int16_t SizeDistFileLoaded = 0;
    std::int16_t SpectrumFileLoaded = 0;

    // Lowest and highest order of the surface-wave sum.
    std::int16_t QMin = 0, QMax = 0;

    // 1 while the sample lists hold the extra counts "100", "200" and "500".
    std::int16_t MultiModalN = 0;

    SolarSpectra Spectra;

    // The graph of the list that the family and variant name; empty for codes of no graph.
    std::optional<kinds::Graph> graphKind() const { return kinds::graphOf(GraphType, GraphSubtype); }
};

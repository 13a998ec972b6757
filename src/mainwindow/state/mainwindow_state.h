#pragma once
// Window-level values of the main window itself: graph-type codes, expert mode and the
// wavelength band.

#include <cstdint>

struct MainWindowState {
    std::int16_t GraphType = 0;         // graph family (1 angle graphs ... 33 volume graphs)
    std::int16_t GraphSubtype = 0;      // variant within the family
    std::int16_t ExpertMode = 0;        // 2 once the hidden key sequence was typed
    std::int16_t ExpertKeyState = 0;    // progress of the hidden key sequence (0, 1, 2)
    std::int16_t YLogDefault = 0;       // 1: the logarithmic y scale is the one to come back to
    float LambdaMin = 0, LambdaMax = 0; // wavelength band of white-light calculations, um
};

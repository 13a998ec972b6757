/*
 * Fills the main form's drop outline, 360 points with radius, position and slope, for the radius
 * in the settings. Only the Beard & Chuang shape is handled here; the radius then selects a
 * sphere, a shaped drop or an error message.
 */
#include "scattering/models/ui/drop_shape_window.h"

#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "scattering/models/drop_shape.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "platform/core/numbers.h"

void NonSpherical(Form1& f)
{
    // 359 is the highest index, not the count. An early return below leaves these arrays without a
    // new outline.
    for (auto* a : {&f.DropOutlineR, &f.DropOutlineX, &f.DropOutlineY, &f.DropOutlineSlope})
        a->redim(359);
    f.Radius = textValue(f.values().radius);
    if (f.dialog<dlogBurgeroid>().values().shape != "Beard & Chuang")
        return;
    const auto& table = models::dropShapeTable();
    f.DropShapeTable.redim(5, 7);
    for (std::int32_t row = 1; row <= 5; ++row)
        for (std::int32_t n = 0; n <= 7; ++n)
            f.DropShapeTable(row, n) = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)];
    models::DropOutline o;
    if (f.Radius <= models::kSphericalDropLimit) {
        // A small drop is a sphere; the chosen shape stays, so a larger radius later is shaped.
        o = models::sphereOutline(f.Radius);
    } else if (f.Radius > models::kDropShapeTableLimit) {
        // The radius and the table are already stored in the form at this point; only the
        // coefficients and the outline are skipped.
        tk::MsgBox("Bear & Chuang's values are not valid for r > 3000 um", tk::OkOnly, "Input error");
        return;
    } else {
        const models::DropShapeCoefficients c = models::dropShapeCoefficients(f.Radius);
        // The sphere branch does not touch these, so after a small drop they can still belong to
        // an earlier radius.
        f.DropShapeCoeffs.redim(7);
        for (std::size_t n = 0; n < c.size(); ++n)
            f.DropShapeCoeffs[static_cast<std::int32_t>(n)] = c[n];
        o = models::dropOutline(f.Radius, c);
    }
    for (std::int32_t i = 0; i < 360; ++i) {
        const auto k = static_cast<std::size_t>(i);
        f.DropOutlineR[i] = o.r[k];
        f.DropOutlineX[i] = o.x[k];
        f.DropOutlineY[i] = o.y[k];
        f.DropOutlineSlope[i] = o.slope[k];
    }
}

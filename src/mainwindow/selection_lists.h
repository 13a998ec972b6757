#pragma once
// The suggested entries of the window's selection lists and of the dialogs' lists,
// in the order in which start-up appends them. No list is ever sorted or cleared.
#include <string>
#include <vector>

namespace lists {

using Entries = std::vector<std::string>;

// Main window.
const Entries& graphTypes();      // cboGraph (list-only)
const Entries& methods();         // cboType (list-only)
const Entries& rayOrders();       // cboRays: "Multiple", "0" .. "30", "Multiple"
const Entries& polarisations();   // cboPol (list-only)
const Entries& wavelengthCounts();// cboWave
const Entries& steps();           // cboStep
const Entries& amplitudeLimits(); // cboYmax and cboYmin
const Entries& brightness();      // cboBright
const Entries& leeNormalisation();// cboLee (list-only)
const Entries& distributions();   // cboDistrib (list-only)
const Entries& standardDeviations(); // cboSD
const Entries& sampleCounts();    // cboN and dlogMultiModal.cboN: "5", "10", "20", "50"
const Entries& extraSampleCounts(); // "100", "200", "500", present for the broad distributions
const Entries& surfaceWaveOrders(); // cboQmin and cboQmax

// Dialogs.
const Entries& fftSizes();        // dlogFFT.cboFFT: 2^6 .. 2^17
const Entries& timePlotSteps();   // dlogTimePlot.cboStep
const Entries& coatedRayPaths();  // dlogCoatedSphere.cboRays
const Entries& coatedMaterials(); // cboRImedium, and the first entries of the layers' lists
// cboRIcore, cboRIshell: the materials above, then the water tables, the metals and the entry
// that asks for a data file (the Sellmeier materials of the materials file follow at start-up).
const Entries& coatedLayerMaterials();
Entries counts(int first, int last); // "first" .. "last" as whole numbers

// Classes of ray paths through a coated sphere, written N-A-B: "0-0-0", then for N = 0..12
// and A = 2, 4, .., 2N + 2 every admissible B in ascending order.
const Entries& rayPathClasses();

} // namespace lists

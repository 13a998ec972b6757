#pragma once
// The impulse response inside the maps driver: the steps run over the frequency samples of the
// pulse's band, one wavelength each; every column's amplitudes times the pulse spectrum are
// kept per angle, and after the last step each angle's spectrum goes back to time (one inverse
// transform per angle and polarisation, on the worker threads), shifted so that the pulse
// centre arrives after the crossing time of the diameter, or at time 0 with "Time reference = 0".

#include "control/services.h"

// The hooks the maps driver runs for graph type 19.
control::ImpulseMapHooks impulseResponseHooks();

// The map's N, sample spacing and window as the run that computed it (or the file that held
// it) left them.
class Form1;
void keepImpulseMapScale(Form1& f, std::int32_t n, float sampleIntervalFs);

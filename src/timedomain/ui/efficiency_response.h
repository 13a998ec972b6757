#pragma once
// The responses in time of the efficiencies ("Qext/Qsca/Qabs impulse response"): after the scan
// over the frequency samples of the pulse has stored the extinction spectrum in LeeComp1Perp
// (real) and LeeComp2Perp (imaginary) and the scattering spectrum in LeeComp1Para and
// LeeComp2Para, each at (sample, 0), this transforms them back to time for FFTPoints samples:
// IntensityPerp (extinction), IntensityPara (scattering), 0 .. N - 1, and IntensityUnpol
// (absorption), 0 .. N, each the modulus of the response with time zero in the middle
// (FFTHalfLength = N / 2). The impulse-response window draws the three afterwards (a stopped
// scan draws none: the complete graph before it stays).

class Form1;
namespace engine {
struct EfficiencyImpulse;
}

void efficiencyImpulseResponse(Form1& f);

// The responses the engine formed from the same spectra, kept where efficiencyImpulseResponse
// leaves its own.
void takeEfficiencyResponses(Form1& f, const engine::EfficiencyImpulse& e);

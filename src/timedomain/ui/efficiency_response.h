#pragma once
// The responses in time of the efficiencies ("Qext/Qsca/Qabs impulse response"): after the scan
// over the frequency samples of the pulse has stored the extinction spectrum in LeeComp1Perp
// (real) and LeeComp2Perp (imaginary) and the scattering spectrum in LeeComp1Para and
// LeeComp2Para, each at (sample, 0), this transforms them back to time for FFTPoints samples:
// IntensityPerp (extinction), IntensityPara (scattering), 0 .. N - 1, and IntensityUnpol
// (absorption), 0 .. N, each the modulus of the response with time zero in the middle
// (FFTHalfLength = N / 2). A stopped scan transforms the samples it has. The impulse-response
// window draws the three afterwards.

class Form1;

void efficiencyImpulseResponse(Form1& f);

#pragma once
// F11 on the impulse-response map: every row of both stored maps convolved (circularly, over
// the time window) with the pulse of the impulse dialog's current settings, sampled at the
// map's own spacing; then the map is drawn again. A second F11 convolves once more.

class Form1;

void CCF(Form1& f);

// beam_bench X M_RE M_IM NANG LAMBDA X0 Y0 Z0 W0 TILT LOCK [THREADS [REPEAT]]
// The Mie series of a sphere in a Gaussian beam as the window runs it (beam_bench_run.h), on the
// whole grid of 2 NANG - 1 angles from 0 degrees.
#include "beam_bench_run.h"

int main(int argc, char** argv)
{
    return beam_bench::Run(argc, argv, false, MIE_Gaussian);
}

// beam_debye_bench X M_RE M_IM NANG LAMBDA X0 Y0 Z0 W0 TILT LOCK ORDERS [THREADS [REPEAT]]
// The Debye series of a sphere in a Gaussian beam as the window runs it (beam_bench_run.h), for
// the ray orders typed as in the order box ("2", "-10" for 0 .. 10), on the whole grid.
#include "beam_bench_run.h"

int main(int argc, char** argv)
{
    return beam_bench::Run(argc, argv, true, DebyeGaussian);
}

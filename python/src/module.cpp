// arcolux._kernels: the program's kernels for Python, over flat numpy arrays. The package
// arcolux (arcolux/__init__.py) checks and broadcasts the arguments and calls these.
#include "calls.h"

PYBIND11_MODULE(_kernels, m)
{
    m.doc() = "The kernels of Arcolux over flat arrays; use the package arcolux, which checks the arguments.";
    pyarcolux::addSphereCalls(m);
    pyarcolux::addLayeredCalls(m);
    pyarcolux::addBeamCalls(m);
    pyarcolux::addRayCalls(m);
    pyarcolux::addDistributionCalls(m);
    pyarcolux::addFileCalls(m);
    pyarcolux::addEngineCalls(m);
    pyarcolux::addResultFileRequest(m);
}

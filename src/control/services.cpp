#include "control/services.h"

namespace control {

namespace {

Services& defaults()
{
    static Services routines;
    return routines;
}

} // namespace

Services& services()
{
    static Services table;
    return table;
}

void installServices(Services routines)
{
    defaults() = std::move(routines);
    services() = defaults();
}

void resetServices() { services() = defaults(); }

} // namespace control

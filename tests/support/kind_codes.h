#pragma once
// Tables of cases that name graph families and methods by the codes our result files use
// (where a column of numbers reads better than a column of enumerators).

#include <cstdint>

#include "settings/kinds.h"

namespace testkinds {

inline kinds::GraphFamily family(int code)
{
    return code == 0 ? kinds::GraphFamily::None : kinds::familyOfCode(static_cast<std::int16_t>(code)).value();
}

inline kinds::Method method(int code)
{
    return code == 0 ? kinds::Method::None : kinds::methodOfCode(static_cast<std::int16_t>(code)).value();
}

} // namespace testkinds

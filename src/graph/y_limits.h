#pragma once
// The upper and lower limit of a graph's y axis: a number typed in the limit box is used as it
// stands, "Automatic" rounds the data extreme to a tidy limit.

namespace graph {

struct YLimitOptions {
    bool logScale = false;
    bool polar = false;
    bool overplot = false;     // drawing over the previous graph keeps its scale
    bool keepLimits = false;   // a caller has fixed the limits itself (lower panel)
    bool automatic = true;     // the limit box reads "Automatic"
    double typed = 0;          // the number in the limit box when it does not
};

// Upper limit. dataMax is replaced by autoYMax when overplotting or when it is not positive (the
// caller sees the new value). Returns the new upper limit; when no limit can be derived (data
// maximum and autoYMax both 0 or below, or not finite) the caller's current limit is kept.
double GridYmax(double& dataMax, double currentYMax, double autoYMax, const YLimitOptions& o);

// Lower limit, given the upper limit already settled. dataMin may be replaced (overplot, or a
// minimum of 0 on a logarithmic scale). Returns the new lower limit, which the caller also keeps
// as autoYMin; when no logarithmic limit can be derived the current one is kept.
double GridYmin(double& dataMin, double currentYMin, double yMax, double autoYMin,
                const YLimitOptions& o);

}  // namespace graph

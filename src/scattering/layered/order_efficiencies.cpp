/*
 * Folds the coefficients into running sums over the orders, then scales those sums into
 * efficiencies. Both functions read indices 1 to terms, so each span needs terms + 1 elements.
 */
#include "scattering/layered/order_efficiencies.h"

#include "numeric/constants.h"

namespace layered {

OrderEfficiencies EfficienciesOfOrders(std::span<const std::complex<double>> an,
                                       std::span<const std::complex<double>> bn, std::int32_t terms, double y,
                                       double E)
{
    OrderEfficiencies q;
    q.qext = (E + E) / (y * y);
    // Backscattering and asymmetry as the homogeneous sphere forms them: S1 at 180 degrees is
    // sum (2n + 1)/2 (-1)^(n+1) (a_n - b_n).
    std::complex<double> back(0, 0);
    double sca = 0, asym = 0;
    for (std::int32_t n = 1; n <= terms; ++n) {
        const double dn = n;
        back += ((n % 2 == 1 ? 1.0 : -1.0) * (2 * dn + 1) / 2) * (an[n] - bn[n]);
        sca += (2 * dn + 1) * (std::norm(an[n]) + std::norm(bn[n]));
        asym += (2 * dn + 1) / (dn * (dn + 1)) * (an[n] * std::conj(bn[n])).real();
        // Couples each order to the one before; n = 1 is skipped because index 0 holds no
        // coefficient.
        if (n > 1)
            asym += ((dn - 1) * (dn + 1) / dn) *
                    (an[n - 1] * std::conj(an[n]) + bn[n - 1] * std::conj(bn[n])).real();
    }
    // A sum of zero or NaN fails the comparison and gives 0.
    q.qback = std::norm(back) > 0 ? std::norm(back) / (kPi * y * y) : 0;
    // The usual 4 / (y^2 Qsca) factor becomes 2 / sca, since Qsca is 2 sca / y^2.
    q.g = sca > 0 ? 2 * asym / sca : 0;
    q.qsca = 2 * sca / (y * y);
    return q;
}

double ExtinctionSum(std::span<const std::complex<double>> an, std::span<const std::complex<double>> bn,
                     std::int32_t terms)
{
    double E = 0;
    for (std::int32_t n = 1; n <= terms; ++n)
        E += (an[n].real() + bn[n].real()) * (2.0 * n + 1);
    return E;
}

} // namespace layered

#include "scattering/layered/angular_sums.h"

#include <utility>

namespace layered {

AngularSums::AngularSums(std::int32_t lo, std::int32_t hi, std::vector<double> cosines)
    : lo_(lo), hi_(hi < lo ? lo - 1 : hi), mu_(std::move(cosines))
{
    const std::size_t size = static_cast<std::size_t>(hi_ - lo_ + 1);
    mu_.resize(size);
    pi0_.assign(size, 0.0);
    pi1_.assign(size, 1.0);
    spr_.assign(size, 0.0);
    spi_ = smr_ = smi_ = spr_;
}

void AngularSums::add(std::int32_t n, std::complex<double> an, std::complex<double> bn)
{
    const double dn = n;
    const double fn = (2 * dn + 1) / ((dn + 1) * dn);
    const double ratio = (dn + 1) / dn;
    const double cpr = (an.real() + bn.real()) * fn, cmr = (an.real() - bn.real()) * fn;
    const double cpi = (bn.imag() + an.imag()) * fn, cmi = (an.imag() - bn.imag()) * fn;
    const std::size_t size = mu_.size();
    for (std::size_t k = 0; k < size; ++k) {
        const double g = mu_[k] * pi1_[k];
        const double h = g - pi0_[k];
        const double tau = dn * h - pi0_[k];
        pi0_[k] = pi1_[k];
        const double wp = tau + pi1_[k], wm = pi1_[k] - tau;
        spr_[k] = cpr * wp + spr_[k];
        smr_[k] = wm * cmr + smr_[k];
        spi_[k] = cpi * wp + spi_[k];
        smi_[k] = wm * cmi + smi_[k];
        pi1_[k] = ratio * h + g;
    }
}

std::complex<double> AngularSums::s1(std::int32_t j) const
{
    const std::size_t k = static_cast<std::size_t>(j - lo_);
    return {(spr_[k] + smr_[k]) * 0.5, (spi_[k] + smi_[k]) * 0.5};
}

std::complex<double> AngularSums::s2(std::int32_t j) const
{
    const std::size_t k = static_cast<std::size_t>(j - lo_);
    return {(spr_[k] - smr_[k]) * 0.5, (spi_[k] - smi_[k]) * 0.5};
}

} // namespace layered

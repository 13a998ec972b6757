#pragma once
// The angular sums of a sphere's series over a set of scattering angles:
//   S1 = sum_n c_n (a_n pi_n + b_n tau_n),   S2 = sum_n c_n (a_n tau_n + b_n pi_n),
// c_n = f (2n + 1) / (n (n + 1)) with the caller's factor f, carried as
//   S+ = S1 + S2 = sum c_n (a_n + b_n)(pi_n + tau_n),   S- = S1 - S2 = sum c_n (a_n - b_n)(pi_n - tau_n),
// and with the angular functions carried upwards at each angle from pi_0 = 0, pi_1 = 1:
//   h = mu pi_n - pi_(n-1),   tau_n = n h - pi_(n-1),   pi_(n+1) = mu pi_n + (n + 1)/n h,
// a form that keeps pi_n(1) = tau_n(1) = n (n + 1)/2 whole in doubles, so that the forward
// amplitude's terms are exact in their angular functions.
// With `mirrored` the sums at the supplementary angle 180 degrees - theta come from the same
// functions (pi_n(-mu) = (-1)^(n-1) pi_n(mu), tau_n(-mu) = (-1)^n tau_n(mu)).
//
// The angles lie side by side (one array per quantity), and the orders are added a few at a time
// at every angle while the recurrence and the sums of each angle stay in registers: the loop over
// the angles runs in the vector units, built for each instruction set (numeric/isa_targets.h).
// Each angle's arithmetic is the same whatever the other angles are and however the orders are
// grouped into calls, so a subset of angles gives the full set's values bit for bit; the
// instruction sets with FMA fuse the multiply-adds and agree with the baseline to rounding.
// Shared by the Mie and Debye series and the coated and layered spheres.

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "scattering/mie/term_hook.h"

class SeriesAngleSums {
public:
    using Complex = std::complex<double>;

    SeriesAngleSums() = default;
    SeriesAngleSums(std::span<const double> cosines, bool mirrored) { Reset(cosines, mirrored); }

    // Starts again at the order 1 with all sums 0, at the angles of the given cosines.
    void Reset(std::span<const double> cosines, bool mirrored);
    // Starts again at the order 1 with all sums 0, at the same angles.
    void Restart();

    // Adds the orders next() .. next() + size - 1: a[k] and b[k] are a_n and b_n of the order
    // n = next() + k (the spans have the same size).
    void Add(std::span<const Complex> a, std::span<const Complex> b, double factor = 1);
    void Add(Complex a, Complex b, double factor = 1) { Add({&a, 1}, {&b, 1}, factor); }
    // Adds the orders next() .. last, whose a_n and b_n are a[n] and b[n], running hook(n) for
    // each: the hook passes a group of orders first, then the group goes to the angles at once;
    // a false answer ends the sums with that order. False when the hook stopped them.
    bool AddOrders(std::span<const Complex> a, std::span<const Complex> b, std::int32_t last, TermHook hook,
                   double factor = 1);
    // Carries the angular functions over `count` orders without adding to the sums (orders whose
    // coefficients are 0).
    void Skip(std::int32_t count);

    std::int32_t next() const { return next_; }
    std::int32_t size() const { return count_; }
    bool mirrored() const { return mirrored_; }

    // The sums at angle k (the order of the cosines given), and at its supplementary angle.
    Complex S1(std::int32_t k) const { return {(at(kSpr, k) + at(kSmr, k)) * 0.5, (at(kSpi, k) + at(kSmi, k)) * 0.5}; }
    Complex S2(std::int32_t k) const { return {(at(kSpr, k) - at(kSmr, k)) * 0.5, (at(kSpi, k) - at(kSmi, k)) * 0.5}; }
    Complex MirroredS1(std::int32_t k) const
    {
        return {(at(kBpr, k) + at(kBmr, k)) * 0.5, (at(kBpi, k) + at(kBmi, k)) * 0.5};
    }
    Complex MirroredS2(std::int32_t k) const
    {
        return {(at(kBpr, k) - at(kBmr, k)) * 0.5, (at(kBpi, k) - at(kBmi, k)) * 0.5};
    }
    double Cosine(std::int32_t k) const { return at(kMu, k); }
    // pi_(next - 1) and pi_next at angle k: the functions of the last order added and of the next.
    double Pi(std::int32_t k) const { return at(kPi0, k); }
    double PiNext(std::int32_t k) const { return at(kPi1, k); }

private:
    // The quantities, one array of `stride_` doubles each.
    enum Row { kMu, kPi0, kPi1, kSpr, kSpi, kSmr, kSmi, kBpr, kBpi, kBmr, kBmi, kRows };

    std::int32_t count_ = 0, next_ = 1;
    std::size_t stride_ = 0; // a whole number of 64-byte lines
    std::size_t offset_ = 0; // where the first line starts in data_
    bool mirrored_ = false;
public:
    // The factors of one order: n and (n + 1)/n of the recurrence, c_n (a + b) and c_n (a - b)
    // of S+ and S-, and the same times (-1)^(n-1) for the supplementary angles.
    struct Order {
        double n, ratio;
        double pr, pi, mr, mi;
        double bpr, bpi, bmr, bmi;
    };

private:
    std::vector<double> data_;
    std::vector<Order> orders_; // the factors of one call

    double at(Row row, std::int32_t k) const { return data_[offset_ + row * stride_ + static_cast<std::size_t>(k)]; }
    double* row(Row r) { return data_.data() + offset_ + r * stride_; }
};

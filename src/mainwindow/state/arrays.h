#pragma once
// The window-level arrays: every lower bound is 0 and the upper bound is given; sizing an
// array again discards its contents and sets every element to 0.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <new>
#include <span>
#include <utility>
#include <vector>

// n zeros in v. A smaller array gives its memory back when it held more than kKeptBytes: a fine
// angle grid once used must not stay held after a coarser one. Below that the memory is kept, so
// that an array every run sizes once for the whole grid and once for the graph's window does
// not take fresh pages from the system (and fault them in) on every run. Memory that is not
// kept is given back before the new is taken: the old and the new contents are never held at
// once. New memory comes zeroed from the system and is not written here: its pages are touched
// first by whatever fills them, and an array a road never fills costs it no time. Memory kept
// from the last sizing is zeroed again, here or, given a list of zeros to come, by the caller.
namespace array_detail {
inline constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

// Gives back memory as described above and makes room for n elements.
template <typename V>
void makeRoom(V& v, std::size_t n)
{
    const bool shrinkLarge = n < v.capacity() && v.capacity() * sizeof(typename V::value_type) > kKeptBytes;
    if (shrinkLarge || n > v.capacity())
        V().swap(v);
}

// The memory sizings kept from the last ones, which their caller zeroes all at once (a large
// array a block at a time on the worker threads, while the window answers). An array sized again
// before then drops its span: its memory may be given back or be fresh.
class ZerosToCome {
public:
    void add(const void* owner, void* data, std::size_t bytes)
    {
        if (bytes > 0)
            spans_.push_back({owner, static_cast<std::byte*>(data), bytes});
    }
    void forget(const void* owner)
    {
        std::erase_if(spans_, [owner](const Span& s) { return s.owner == owner; });
    }
    struct Span {
        const void* owner;
        std::byte* data;
        std::size_t bytes;
    };
    const std::vector<Span>& spans() const { return spans_; }
    std::size_t bytes() const
    {
        std::size_t n = 0;
        for (const Span& s : spans_)
            n += s.bytes;
        return n;
    }

private:
    std::vector<Span> spans_;
};

template <typename V>
void zeros(V& v, std::size_t n, ZerosToCome* later = nullptr)
{
    using T = typename V::value_type;
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>,
                  "an element of all zero bytes is the value 0");
    if (later)
        later->forget(&v);
    makeRoom(v, n);
    const bool fresh = v.capacity() == 0;
    v.clear();
    // The new elements are left as the memory holds them: zero when it came from the system.
    v.resize(n);
    if (fresh)
        return;
    if (later)
        later->add(&v, v.data(), n * sizeof(T));
    else
        std::memset(static_cast<void*>(v.data()), 0, n * sizeof(T));
}

// Elements of a plain type in memory taken zeroed from the system (calloc: a large block is
// mapped fresh and its pages are zero until written, with no pass over them). Growing leaves
// the new elements as the memory holds them, and emptying only forgets the count: neither
// touches an element. (A std::vector with such an allocator does the same, but through a call
// an element, which unoptimised and instrumented builds do not inline: on the result arrays of
// a map, some million calls a sizing.)
template <typename T>
class Zeroed {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T> &&
                      std::is_trivially_destructible_v<T>,
                  "elements are plain bytes");
    static_assert(alignof(T) <= alignof(std::max_align_t));

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    Zeroed() = default;
    Zeroed(const Zeroed& o) : Zeroed() { copyFrom(o); }
    Zeroed(Zeroed&& o) noexcept { swap(o); }
    Zeroed& operator=(const Zeroed& o)
    {
        if (this != &o) {
            clear();
            copyFrom(o);
        }
        return *this;
    }
    Zeroed& operator=(Zeroed&& o) noexcept
    {
        Zeroed(std::move(o)).swap(*this);
        return *this;
    }
    ~Zeroed() { std::free(p_); }
    void swap(Zeroed& o) noexcept
    {
        std::swap(p_, o.p_);
        std::swap(n_, o.n_);
        std::swap(cap_, o.cap_);
    }

    T* data() noexcept { return p_; }
    const T* data() const noexcept { return p_; }
    std::size_t size() const noexcept { return n_; }
    std::size_t capacity() const noexcept { return cap_; }
    bool empty() const noexcept { return n_ == 0; }
    T* begin() noexcept { return p_; }
    T* end() noexcept { return p_ + n_; }
    const T* begin() const noexcept { return p_; }
    const T* end() const noexcept { return p_ + n_; }
    T& operator[](std::size_t i) noexcept
    {
        assert(i < n_);
        return p_[i];
    }
    const T& operator[](std::size_t i) const noexcept
    {
        assert(i < n_);
        return p_[i];
    }

    void clear() noexcept { n_ = 0; }
    // n elements: those kept keep their values, the others are as the memory holds them (zero
    // where it is fresh). Growing past the memory held takes room for n or for twice the
    // elements kept, whichever is more (an emptied buffer takes just n).
    void resize(std::size_t n)
    {
        if (n > cap_)
            reallocate(std::max(n, 2 * n_));
        n_ = n;
    }
    void shrink_to_fit()
    {
        if (n_ < cap_)
            reallocate(n_);
    }
    void assign(std::size_t n, const T& value)
    {
        clear();
        resize(n);
        std::fill(p_, p_ + n_, value);
    }
    friend bool operator==(const Zeroed& a, const Zeroed& b)
    {
        return a.n_ == b.n_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    void reallocate(std::size_t cap)
    {
        T* q = nullptr;
        if (cap > 0) {
            q = static_cast<T*>(std::calloc(cap, sizeof(T)));
            if (q == nullptr)
                throw std::bad_alloc();
            if (n_ > 0)
                std::memcpy(static_cast<void*>(q), static_cast<const void*>(p_), std::min(n_, cap) * sizeof(T));
        }
        std::free(p_);
        p_ = q;
        cap_ = cap;
        n_ = std::min(n_, cap);
    }
    void copyFrom(const Zeroed& o)
    {
        resize(o.n_);
        if (o.n_ > 0)
            std::memcpy(static_cast<void*>(p_), static_cast<const void*>(o.p_), o.n_ * sizeof(T));
    }

    T* p_ = nullptr;
    std::size_t n_ = 0;
    std::size_t cap_ = 0;
};
} // namespace array_detail

template <typename T>
class Array1 {
public:
    // Bounds 0 .. upper; an upper bound below 0 leaves the array empty.
    // With `later`, memory kept from the last sizing is left for the caller to zero (see zeros).
    void redim(std::int32_t upper, array_detail::ZerosToCome* later = nullptr)
    {
        array_detail::zeros(v_, upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1, later);
    }
    std::int32_t upper() const { return static_cast<std::int32_t>(v_.size()) - 1; }
    bool contains(std::int64_t i) const { return i >= 0 && i < static_cast<std::int64_t>(v_.size()); }

    T& operator[](std::int32_t i)
    {
        assert(contains(i));
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](std::int32_t i) const
    {
        assert(contains(i));
        return v_[static_cast<std::size_t>(i)];
    }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    // Every element, 0 .. upper, for the kernels that take plain arrays.
    std::span<T> span() { return {v_.data(), v_.size()}; }
    std::span<const T> span() const { return {v_.data(), v_.size()}; }
    bool empty() const { return v_.empty(); }  // never sized (or sized below 0)
    std::size_t size() const { return v_.size(); }
    std::size_t capacity() const { return v_.capacity(); }  // elements held in memory
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    array_detail::Zeroed<T> v_;
};

template <typename T>
class Array2 {
public:
    // Bounds (0 .. upper1, 0 .. upper2).
    void redim(std::int32_t upper1, std::int32_t upper2, array_detail::ZerosToCome* later = nullptr)
    {
        n1_ = upper1 < 0 ? 0 : upper1 + 1;
        n2_ = upper2 < 0 ? 0 : upper2 + 1;
        array_detail::zeros(v_, static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_), later);
    }
    // The bounds of redim, its memory taken but its elements left unset: the caller sets every
    // one before any is read (a large array zeroed a part at a time on the worker threads, while
    // the window goes on answering).
    void redimUnset(std::int32_t upper1, std::int32_t upper2)
    {
        n1_ = upper1 < 0 ? 0 : upper1 + 1;
        n2_ = upper2 < 0 ? 0 : upper2 + 1;
        const std::size_t n = static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_);
        array_detail::makeRoom(v_, n);
        v_.clear();
        v_.resize(n);
    }
    std::size_t size() const { return v_.size(); }
    std::int32_t upper1() const { return n1_ - 1; }
    std::int32_t upper2() const { return n2_ - 1; }
    bool contains(std::int64_t i, std::int64_t j) const { return i >= 0 && i < n1_ && j >= 0 && j < n2_; }
    bool empty() const { return v_.empty(); }
    std::size_t capacity() const { return v_.capacity(); }  // elements held in memory
    // The elements row after row: (i, j) at i * (upper2() + 1) + j.
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    // The elements (i, 0 .. upper2) for a kernel (the real or imaginary parts of a complex
    // array); none for an i outside the array.
    std::span<const T> row(std::int32_t i) const
    {
        if (i < 0 || i >= n1_)
            return {};
        return {v_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_), static_cast<std::size_t>(n2_)};
    }

    T& operator()(std::int32_t i, std::int32_t j)
    {
        assert(contains(i, j));
        return v_[static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_) + static_cast<std::size_t>(j)];
    }
    const T& operator()(std::int32_t i, std::int32_t j) const
    {
        assert(contains(i, j));
        return v_[static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_) + static_cast<std::size_t>(j)];
    }

private:
    std::int32_t n1_ = 0;
    std::int32_t n2_ = 0;
    array_detail::Zeroed<T> v_;
};

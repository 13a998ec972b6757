#pragma once
// The window-level arrays: every lower bound is 0 and the upper bound is given; sizing an
// array again discards its contents and sets every element to 0.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

// The elements of a window-level array, in memory of the C allocator. Sizing an array gives
// back its memory when it held more than kKeptBytes and is sized smaller: a fine angle grid once
// used must not stay held after a coarser one. Below that the memory is kept, so that an array
// every run sizes once for the whole grid and once for the graph's window does not take fresh
// pages from the system (and fault them in) on every run. Memory that is not kept is given back
// before the new is taken: the old and the new contents are never held at once. Fresh memory for
// zeros comes from calloc, which takes the pages the system hands out zeroed without writing
// them: the window sizes some 7 MB of result arrays when it is built, most of which a session
// may never use, and those pages then cost nothing until a run writes them.
namespace array_detail {
inline constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

template <typename T>
class Buffer {
    static_assert(std::is_arithmetic_v<T>, "an element whose bytes are all zero must be the value 0");

public:
    Buffer() = default;
    Buffer(const Buffer& other)
    {
        if (other.size_ == 0)
            return;
        take(other.size_, false);
        std::memcpy(p_.get(), other.p_.get(), other.size_ * sizeof(T));
        size_ = other.size_;
    }
    Buffer(Buffer&& other) noexcept { swap(other); }
    Buffer& operator=(Buffer other) noexcept
    {
        swap(other);
        return *this;
    }
    void swap(Buffer& other) noexcept
    {
        std::swap(p_, other.p_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    // n elements, every one 0.
    void zeros(std::size_t n)
    {
        if (giveBack(n))
            take(n, true);
        else if (n > 0)
            std::memset(p_.get(), 0, n * sizeof(T));
        size_ = n;
    }
    // n elements left unset: the caller sets every one before any is read.
    void unset(std::size_t n)
    {
        if (giveBack(n))
            take(n, false);
        size_ = n;
    }

    T* data() { return p_.get(); }
    const T* data() const { return p_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };

    // Gives back the memory as described above when n elements do not fit it or it is large and
    // n smaller; true when n elements need fresh memory.
    bool giveBack(std::size_t n)
    {
        const bool shrinkLarge = n < capacity_ && capacity_ * sizeof(T) > kKeptBytes;
        if (!shrinkLarge && n <= capacity_)
            return false;
        p_.reset();
        size_ = capacity_ = 0;
        return n > 0;
    }
    void take(std::size_t n, bool zeroed)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_alloc();
        void* m = zeroed ? std::calloc(n, sizeof(T)) : std::malloc(n * sizeof(T));
        if (!m)
            throw std::bad_alloc();
        p_.reset(static_cast<T*>(m));
        capacity_ = n;
    }

    std::unique_ptr<T[], Free> p_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
} // namespace array_detail

template <typename T>
class Array1 {
public:
    // Bounds 0 .. upper; an upper bound below 0 leaves the array empty.
    void redim(std::int32_t upper) { v_.zeros(upper < 0 ? 0 : static_cast<std::size_t>(upper) + 1); }
    std::int32_t upper() const { return static_cast<std::int32_t>(v_.size()) - 1; }
    bool contains(std::int64_t i) const { return i >= 0 && i < static_cast<std::int64_t>(v_.size()); }

    T& operator[](std::int32_t i)
    {
        assert(contains(i));
        return v_.data()[static_cast<std::size_t>(i)];
    }
    const T& operator[](std::int32_t i) const
    {
        assert(contains(i));
        return v_.data()[static_cast<std::size_t>(i)];
    }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    // Every element, 0 .. upper, for the kernels that take plain arrays.
    std::span<T> span() { return {v_.data(), v_.size()}; }
    std::span<const T> span() const { return {v_.data(), v_.size()}; }
    bool empty() const { return v_.size() == 0; }  // never sized (or sized below 0)
    std::size_t size() const { return v_.size(); }
    std::size_t capacity() const { return v_.capacity(); }  // elements held in memory
    T* begin() { return v_.data(); }
    T* end() { return v_.data() + v_.size(); }
    const T* begin() const { return v_.data(); }
    const T* end() const { return v_.data() + v_.size(); }

private:
    array_detail::Buffer<T> v_;
};

template <typename T>
class Array2 {
public:
    // Bounds (0 .. upper1, 0 .. upper2).
    void redim(std::int32_t upper1, std::int32_t upper2)
    {
        n1_ = upper1 < 0 ? 0 : upper1 + 1;
        n2_ = upper2 < 0 ? 0 : upper2 + 1;
        v_.zeros(static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_));
    }
    // The bounds of redim, its memory taken but its elements left unset: the caller sets every
    // one before any is read (a large array zeroed a part at a time on the worker threads, while
    // the window goes on answering).
    void redimUnset(std::int32_t upper1, std::int32_t upper2)
    {
        n1_ = upper1 < 0 ? 0 : upper1 + 1;
        n2_ = upper2 < 0 ? 0 : upper2 + 1;
        v_.unset(static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_));
    }
    std::size_t size() const { return v_.size(); }
    std::int32_t upper1() const { return n1_ - 1; }
    std::int32_t upper2() const { return n2_ - 1; }
    bool contains(std::int64_t i, std::int64_t j) const { return i >= 0 && i < n1_ && j >= 0 && j < n2_; }
    bool empty() const { return v_.size() == 0; }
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
        return v_.data()[static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_) + static_cast<std::size_t>(j)];
    }
    const T& operator()(std::int32_t i, std::int32_t j) const
    {
        assert(contains(i, j));
        return v_.data()[static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_) + static_cast<std::size_t>(j)];
    }

private:
    std::int32_t n1_ = 0;
    std::int32_t n2_ = 0;
    array_detail::Buffer<T> v_;
};

#pragma once
// A fixed array with index base 1, read as the documents read it:
// HangTime1(2) is port 2's hang timer 1. A bad index throws.

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

namespace pelix {

template <class T, std::size_t N>
class Array1 {
public:
    static constexpr int size() { return static_cast<int>(N); }

    T& operator()(int i) { return items_[slot(i)]; }
    const T& operator()(int i) const { return items_[slot(i)]; }

    void fill(const T& v) { items_.fill(v); }
    // Set elements lo..hi (inclusive) to v.
    void fill(const T& v, int lo, int hi)
    {
        for (int i = lo; i <= hi; ++i) (*this)(i) = v;
    }

    std::span<T> span() { return items_; }
    std::span<const T> span() const { return items_; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Array1&) const = default;

private:
    static std::size_t slot(int i)
    {
        if (i < 1 || i > static_cast<int>(N))
            throw std::out_of_range("index " + std::to_string(i) + " outside 1 to " + std::to_string(N));
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> items_{};
};

template <std::size_t N>
using TextArray = Array1<std::string, N>;
template <std::size_t N>
using FlagArray = Array1<bool, N>;

} // namespace pelix

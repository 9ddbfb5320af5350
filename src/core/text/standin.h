#pragma once
// A replaceable answer's stand-in, held for a scope.

#include <utility>

namespace kovr {

// Puts a stand-in in place of one of the replaceable answers while it lives,
// and the one it replaced back when it goes; Swap installs and returns the one before.
template <typename T, T (*Swap)(T)> class ScopedStandIn {
public:
    explicit ScopedStandIn(T standIn) : previous(Swap(std::move(standIn))) {}
    ~ScopedStandIn() { Swap(std::move(previous)); }
    ScopedStandIn(const ScopedStandIn &) = delete;
    ScopedStandIn &operator=(const ScopedStandIn &) = delete;

private:
    T previous;
};

} // namespace kovr

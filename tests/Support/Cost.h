#pragma once

#include <ctime>

namespace Fablekit {

/// The processor's time that the call takes, for tests that compare what two inputs of one size cost. Unlike the time
/// of the clock on the wall, it does not grow while other processes have the processor.
template <class Fn> double CpuSeconds(Fn&& fn) {
    const std::clock_t start = std::clock();
    fn();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace Fablekit

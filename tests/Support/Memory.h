#pragma once

#include <functional>

namespace Fablekit {

/// How much more memory the process held at its peak while `work` ran than before, in megabytes.
double PeakGrowthInMegabytes(const std::function<void()>& work);

/// A sanitizer keeps freed memory back for a while, so that peaks say little under one.
constexpr bool PeaksAreMeaningful() {
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

} // namespace Fablekit

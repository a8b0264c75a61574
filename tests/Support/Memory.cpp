#include "Support/Memory.h"

#include <fstream>
#include <string>

namespace Fablekit {
namespace {

/// A figure of /proc/self/status in kilobytes: "VmRSS:" is what is resident now, "VmHWM:" the most since the last
/// reset.
double Kilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size()));
    return 0;
}

} // namespace

double PeakGrowthInMegabytes(const std::function<void()>& work) {
    const double before = Kilobytes("VmRSS:");
    // Brings the peak down to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    work();
    return (Kilobytes("VmHWM:") - before) / 1024;
}

} // namespace Fablekit

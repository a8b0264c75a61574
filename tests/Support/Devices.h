#pragma once

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace Fablekit {

/// A language and a window, for the tests that look at every text in each.
struct Device {
    const char* Language;
    int Width;
    int Height;

    friend void PrintTo(const Device& device, std::ostream* out) {
        *out << device.Language << '_' << device.Width << 'x' << device.Height;
    }
};

/// Both languages at 9:16, 9:20 and 3:4.
inline auto EveryDevice() {
    return testing::Values(Device{"en", 540, 960}, Device{"ru", 540, 960}, Device{"en", 540, 1200},
                           Device{"ru", 540, 1200}, Device{"en", 720, 960}, Device{"ru", 720, 960});
}

/// With FABLEKIT_SHOTS naming a folder, leaves a picture of the window there, named after the device and `name`.
inline void KeepShot(Driver& driver, const Device& device, const std::string& name) {
    if (const char* folder = std::getenv("FABLEKIT_SHOTS"))
        driver.Shot(Format("{0}/{1}_{2}.png", folder, testing::PrintToString(device), name));
}

} // namespace Fablekit

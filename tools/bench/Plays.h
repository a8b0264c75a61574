#pragma once

#include "Platform/Base/JsonNode.h"

namespace Fablekit {

/// Runs the whole app in this process through one named play, and answers its figures by name, each as
/// {"value", "budget"}, in a window of the given pixels. One without a budget is only for information.
JsonNode RunPlay(const std::string& name, const std::string& serverUrl, const std::string& dataFolder, int width,
                 int height);

} // namespace Fablekit

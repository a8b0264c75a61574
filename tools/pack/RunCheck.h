#pragma once

#include "Source.h"

namespace Fablekit::Pack {

/// Throws when a chapter holds more than the app takes: a choice of more answers than one may hold, parts that jump
/// round without showing anything, or a run of tasks and jumps between two things shown that is longer than the app
/// runs. Each refusal names the part and task, the number and the limit.
void CheckRuns(const Path& scenario, const Json& parts);

} // namespace Fablekit::Pack

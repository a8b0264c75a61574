#pragma once

#include "Core/Tasks/ITask.h"
#include "Platform/Base/OrderedMap.h"

#include <memory>

namespace Fablekit {

/// A run of tasks that a jump can lead to.
struct Part {
    std::vector<std::shared_ptr<ITask>> Tasks;
};

/// The parts of a chapter by id, in reading order.
struct ChapterScenario {
    OrderedMap<Part> Parts;
};

} // namespace Fablekit

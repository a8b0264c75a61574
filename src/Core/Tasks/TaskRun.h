#pragma once

namespace Fablekit::TaskRun {

/// The tasks that a story may run, and the parts that it may enter, between two things that the reader sees: far more
/// than a story needs to set a scene, and few enough that the longest run takes a moment. The story stops at a run
/// that goes on past it, as at content that does not read.
constexpr int MostSteps = 20'000;

} // namespace Fablekit::TaskRun

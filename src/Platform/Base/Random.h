#pragma once

#include <cstdint>

/// The app's one source of randomness. It differs on every run unless it is seeded.
namespace Fablekit::Random {

void Seed(uint32_t seed);
/// From `min` up to but not including `end`; `min` when that range is empty.
int Range(int min, int end);
/// From 0 up to but not including 1.
float Value();

} // namespace Fablekit::Random

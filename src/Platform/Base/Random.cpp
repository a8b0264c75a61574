/*
 * One Mersenne Twister, started from `std::random_device`, feeds each draw, so `Seed` fixes the
 * whole sequence that follows.
 */
#include "Platform/Base/Random.h"

#include <random>

namespace Fablekit::Random {
namespace {

std::mt19937 generator{std::random_device()()};

} // namespace

void Seed(uint32_t seed) { generator.seed(seed); }

// The distribution includes both its ends, hence `end - 1`.
int Range(int min, int end) { return end > min ? std::uniform_int_distribution(min, end - 1)(generator) : min; }

float Value() { return std::uniform_real_distribution<float>()(generator); }

} // namespace Fablekit::Random

#pragma once

namespace Fablekit {

/// Who speaks a line, and so which element of the story scene shows it.
enum class ActorType { None, Hero, OtherHero, Narrator, Tutorial, Wardrobe };

} // namespace Fablekit

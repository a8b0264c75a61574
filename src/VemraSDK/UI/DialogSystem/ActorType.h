#pragma once

namespace Fablekit {

/// Who speaks, and so which element of the story scene is on screen.
enum class ActorType { None, Hero, OtherHero, Narrator, Tutorial, Wardrobe };

} // namespace Fablekit

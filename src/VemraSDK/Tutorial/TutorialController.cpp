/*
 * Reads the last tutorial step from the stored preferences; starting over deletes the key instead
 * of writing a first step.
 */
#include "VemraSDK/Tutorial/TutorialController.h"

#include "Platform/Storage/Preferences.h"

namespace Fablekit {
namespace {

constexpr auto LastStepKey = "last_tutorial_step";

} // namespace

int TutorialController::LastTutorialStep() const { return Preferences::GetInt(LastStepKey); }

void TutorialController::Editor_StartTutorial() { Preferences::DeleteKey(LastStepKey); }

} // namespace Fablekit

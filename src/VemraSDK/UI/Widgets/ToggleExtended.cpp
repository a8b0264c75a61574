/*
 * Switches the story's sounds and plays the matching animation. The stored setting picks the idle
 * state on each enabling, while the animator's state decides which way a click goes.
 */
#include "VemraSDK/UI/Widgets/ToggleExtended.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

namespace Fablekit {
namespace {

constexpr auto OnIdle = "sound_on_idle";
constexpr auto OffIdle = "sound_off_idle";

} // namespace

void ToggleExtended::Bind(Binder& view) {
    view.Field("animator", _animator);
    view.Action("ChangeValue_GUIAction", [this] { ChangeValue_GUIAction(); });
}

void ToggleExtended::OnEnable() { _animator.Play(DialogSystem::IsSoundsEnabled() ? OnIdle : OffIdle); }

void ToggleExtended::ChangeValue_GUIAction() {
    const bool turnOn = _animator.IsInState(OffIdle);
    if (!turnOn && !_animator.IsInState(OnIdle))
        return;
    _animator.Play(turnOn ? "sound_on" : "sound_off");
    // Without a story there is nothing to mute, but the setting is stored all the same.
    if (const auto story = DialogSystem::Instance())
        story->Mute(!turnOn);
    DialogSystem::SetIsSoundsEnabled(turnOn);
}

} // namespace Fablekit

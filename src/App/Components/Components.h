/*
 * Declares one registration function for each feature and an inline function that calls them all,
 * which StartApp runs before it loads a scene. A new feature needs both a declaration and a call
 * here.
 */
#pragma once

// The component classes that templates may name, listed by feature.

namespace Fablekit {

void RegisterStartupComponents();
void RegisterShellComponents();
void RegisterLibraryComponents();
void RegisterStoryComponents();
void RegisterWardrobeComponents();
void RegisterMediaComponents();
void RegisterSlotComponents();
void RegisterGirlComponents();
void RegisterDeveloperComponents();

inline void RegisterComponents() {
    RegisterStartupComponents();
    RegisterShellComponents();
    RegisterLibraryComponents();
    RegisterStoryComponents();
    RegisterWardrobeComponents();
    RegisterMediaComponents();
    RegisterSlotComponents();
    RegisterGirlComponents();
    RegisterDeveloperComponents();
}

} // namespace Fablekit

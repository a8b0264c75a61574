/*
 * Keeps a row of dots in step with the browsed items. Init fits the row to the count and lights
 * the current dot; ActivateToggleById moves the light afterwards.
 */
#include "VemraSDK/UI/Wardrobe/WardrobeTogglesController.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void WardrobeTogglesController::Bind(Binder& view) {
    view.Field("toggleTemplate", _toggleTemplate);
    view.Field("togglesParent", _togglesParent);
    view.Field("arrowsFull", _arrowsLeftRightFull);
    view.Field("arrowsParted", _arrowsLeftRightParted);
}

void WardrobeTogglesController::Init(int count, int currentActiveIndex) {
    _arrowsLeftRightFull.SetActive(count > 1);
    _arrowsLeftRightParted.SetActive(count > 1);
    while (std::ssize(_toggles) < count)
        _toggles.push_back(_toggleTemplate.Instantiate(_togglesParent).As<Toggle>());
    // Dots are reused, not destroyed: going from 5 items to 3 hides two, which a later 5 shows
    // again.
    for (int index = 0; index < std::ssize(_toggles); ++index)
        _toggles[index].SetActive(index < count);
    ActivateToggleById(currentActiveIndex);
}

void WardrobeTogglesController::ActivateToggleById(int id) {
    for (int index = 0; index < std::ssize(_toggles); ++index)
        _toggles[index].SetOn(index == id);
}

} // namespace Fablekit

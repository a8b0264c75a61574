/*
 * Shows progress as a slider and two texts. The overload with values stores them and calls the
 * plain UpdateView, which can therefore format the texts again later without arguments. Only the
 * former moves the slider.
 */
#include "VemraSDK/UI/Menu/SliderCell.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/UI/Widgets/SlicedSlider.h"

namespace Fablekit {

void SliderCell::Bind(Binder& view) {
    view.Field("slider", _slider);
    view.Field("chapterProgressText", _chapterProgressText);
    view.Field("descriptionText", _descriptionText);
}

void SliderCell::UpdateView(std::string description, int currentValue, int targetValue) {
    _description = std::move(description);
    _lastCurrentValue = currentValue;
    _lastTargetValue = targetValue;
    UpdateView();
    // Both are cast before dividing: 3 of 4 gives 0.75, where integers would give 0.
    _slider->SetFill(static_cast<float>(currentValue) / static_cast<float>(targetValue));
}

void SliderCell::UpdateView() {
    _chapterProgressText.SetText(
        Format(UiText("library_books_unlock_medium_description"), _lastCurrentValue, _lastTargetValue));
    // An empty description leaves the old text standing. At 3 of 5, the first argument is 2.
    if (!_description.empty())
        _descriptionText.SetText(Format(_description, _lastTargetValue - _lastCurrentValue,
                                        GameManager::Instance()->LibraryConfiguration.MediumBooksCount));
}

} // namespace Fablekit

/*
 * Fills the progress card and then animates it in. For 3 of 12 the bar is a quarter full and the
 * text reads "3/12".
 */
#include "VemraSDK/Windows/BooksOpeningProgressWindow.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/UI/Widgets/SlicedSlider.h"

namespace Fablekit {

void BooksOpeningProgressWindow::Bind(Binder& view) {
    CardWindow::Bind(view);
    view.Field("descriptionText", _descriptionText);
    view.Field("progressSlider", _progressSlider);
    view.Field("chaptersProgress", _chaptersProgress);
}

void BooksOpeningProgressWindow::Show(const std::string& description, int currentValue, int targetValue) {
    _descriptionText.SetText(description);
    // Both counts become floats first, as a division of ints would give 0 until the target is
    // reached.
    _progressSlider->SetFill(static_cast<float>(currentValue) / static_cast<float>(targetValue));
    _chaptersProgress.SetText(Format("{0}/{1}", currentValue, targetValue));
    ShowAnimation();
}

} // namespace Fablekit

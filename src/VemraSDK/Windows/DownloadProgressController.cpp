/*
 * Shows the progress of a download on a slider, with a text if the template asks for one. Several
 * users can have it up at once: `_shownBy` counts them, and the canvas goes off when the last one
 * hides it.
 */
#include "VemraSDK/Windows/DownloadProgressController.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

#include <algorithm>

namespace Fablekit {

void DownloadProgressController::Bind(Binder& view) {
    _canvas = Object().As<Canvas>();
    view.Field("textProgressBlock", _textProgressBlock);
    view.Field("progressText", _progressText);
    view.Field("slider", _slider);
    view.Field("needTextUpdate", _needTextUpdate);
    view.OptionalField("additiveText", _fixedText);
}

void DownloadProgressController::OnAwakeAction() {
    _textProgressBlock.SetActive(_needTextUpdate);
    ResetProgress();
}

void DownloadProgressController::Show() {
    // A text fixed in the template wins over the localized one, which is looked up anew on each
    // showing.
    _additiveText = _fixedText.empty() ? UiText("PROGRESS_BAR_ADDITIVE_TEXT") : _fixedText;
    ResetProgress();
    ++_shownBy;
    _canvas.SetEnabled(true);
}

void DownloadProgressController::Hide() {
    // The count stops at 0. Below that, a surplus `Hide` would cancel a later `Show`, and the
    // canvas could go off while someone still needs it.
    _shownBy = std::max(_shownBy - 1, 0);
    if (_shownBy == 0)
        _canvas.SetEnabled(false);
}

void DownloadProgressController::ResetProgress() {
    _slider.SetValue(0);
    SetText("");
}

void DownloadProgressController::SetProgress(int current, int max) {
    // The maximum goes first, so that the new value is not set against the former one.
    _slider.SetMaxValue(static_cast<float>(max));
    _slider.SetValue(static_cast<float>(current));
    SetText(Format("{0} {1}/{2}", _additiveText, current, max));
}

void DownloadProgressController::SetCurrentProgress() {
    const Ref<BundlesManager> bundles = BundlesManager::Instance();
    SetProgress(bundles->LoadedAssetsCounter(), bundles->RequestedAssetsCounter());
}

// Replaces the text only; the slider stays where it was.
void DownloadProgressController::SetDone(const std::string& doneText) { SetText(doneText); }

void DownloadProgressController::SetText(const std::string& text) {
    if (_needTextUpdate)
        _progressText.SetText(text);
}

} // namespace Fablekit

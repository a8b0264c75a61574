/*
 * Copies the best-fit font size of one text to a list of others, in a coroutine that waits for two
 * frames.
 */
#include "VemraSDK/UI/Widgets/TextSizeSyncComponent.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void TextSizeSyncComponent::Bind(Binder& view) {
    view.Field("targetText", _targetText);
    view.Field("currentTexts", _currentTexts);
    view.Action("UpdateTextFontSize", [this] { UpdateTextFontSize(); });
}

void TextSizeSyncComponent::UpdateTextFontSize() { StartCoroutine(SyncFontSize()); }

Routine TextSizeSyncComponent::SyncFontSize() {
    // The text is read a frame after the call, so one set later in the calling frame still counts.
    co_await NextFrame();
    const int size = _targetText.Measure(_targetText.GetText()).BestFitSize;
    co_await NextFrame();
    for (const Text& text : _currentTexts) {
        text.SetFontSize(size);
        text.RebuildLayout();
    }
}

} // namespace Fablekit

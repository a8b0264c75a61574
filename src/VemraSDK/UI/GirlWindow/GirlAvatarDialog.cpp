/*
 * Writes a line into the bubble and sizes the bubble to it. SetText does both at once, while
 * ShowText runs two coroutines side by side, one for the height and one for the letters. Both
 * calls stop the earlier coroutines first, so an old line can't write over a new one.
 */
#include "VemraSDK/UI/GirlWindow/GirlAvatarDialog.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Clock.h"

namespace Fablekit {
namespace {

constexpr float MIN_MESSAGE_HEIGHT = 120;
constexpr float LINE_HEIGHT = 50;
constexpr int LINE_COUNT_DEFAULT = 1;
constexpr float ResizeSpeedUp = 2.5f;

} // namespace

void GirlAvatarDialog::Bind(Binder& view) {
    view.Field("name", _name);
    view.Field("dialogText", _dialogText);
    view.Field("message", _messageTransform);
}

void GirlAvatarDialog::SetText(const std::string& text) {
    StopAllCoroutines();
    _dialogText.SetText(text);
    _messageTransform.SetHeight(CalculateTextHeight(text));
}

void GirlAvatarDialog::ShowText(const std::string& text, float duration) {
    StopAllCoroutines();
    // The bubble is full-sized before the text is: for 0.8 seconds of letters it takes 0.8 / 2.5 =
    // 0.32.
    StartCoroutine(Resize(CalculateTextHeight(text), duration / ResizeSpeedUp));
    StartCoroutine(Reveal(text, duration));
}

// Three lines give 120 + 50 * 2 = 220; one line or none gives 120.
float GirlAvatarDialog::CalculateTextHeight(const std::string& text) const {
    const int moreLines = std::max(0, _dialogText.Measure(text).LineCount - LINE_COUNT_DEFAULT);
    return MIN_MESSAGE_HEIGHT + LINE_HEIGHT * static_cast<float>(moreLines);
}

Routine GirlAvatarDialog::Resize(float height, float time) {
    const float start = _messageTransform.Size().y;
    for (float elapsed = 0; elapsed < time && start != height; elapsed += Clock::FixedDeltaTime) {
        _messageTransform.SetHeight(Lerp(start, height, elapsed / time));
        co_await FixedStep();
    }
    _messageTransform.SetHeight(height);
}

// The text is taken by value because the coroutine outlives the call that starts it. A text
// already shown gets length 0 and isn't replayed.
Routine GirlAvatarDialog::Reveal(std::string text, float time) {
    const int length = text == _dialogText.GetText() ? 0 : Strings::Length(text);
    for (float elapsed = 0; elapsed < time && length > 0; elapsed += Clock::FixedDeltaTime) {
        _dialogText.SetText(Strings::Left(text, RoundToInt(static_cast<float>(length) * elapsed / time)));
        co_await FixedStep();
    }
    _dialogText.SetText(text);
}

} // namespace Fablekit

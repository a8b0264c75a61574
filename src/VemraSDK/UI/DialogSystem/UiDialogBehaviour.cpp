/*
 * Brings in a message panel, sizes it to its text and reveals the text word by word. Setup
 * measures the text and must run before Open; Open plays "appear", whose event starts the reveal,
 * or starts it directly when the panel is already active. ResizeAndReveal then changes the height,
 * shows the words, sets _isCompleted and calls OnRevealed for subclasses. _timeMultiplier is
 * shared by both stages, so a speed-up during the resize also carries into the reveal.
 */
#include "VemraSDK/UI/DialogSystem/UiDialogBehaviour.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"

#include <algorithm>

namespace Fablekit {
namespace {

constexpr float HeightPerLine = 75;
constexpr int LinesInSmallestPanel = 2;
constexpr int LinesInLargestPanel = 9;
constexpr float StageSeconds = 0.3f;
// Multiplies the time added at each step, so a full stage of 0.3 seconds takes about 0.1.
constexpr float TapSpeedup = 3;
// Counted in UTF-16 units; a shorter message appears whole, without the word stage.
constexpr int ShortestRevealedText = 15;
constexpr std::array<std::string_view, 4> Tags{"b", "color", "i", "size"};

/// The name in what stands between a tag's brackets, without its slash or value.
std::string TagName(std::string_view inside) {
    // Turns "/color" into "color" and "color=red" into "color", so that an opening and a closing
    // tag compare equal.
    inside.remove_prefix(inside.starts_with('/') ? 1 : 0);
    return std::string(inside.substr(0, inside.find('=')));
}

} // namespace

void UiDialogBehaviour::Bind(Binder& view) {
    view.Field("animator", _animator);
    view.Field("messageObject", _messageObject);
    view.Field("messageText", _messageText);
    view.OptionalField("actorNameText", _actorNameText);
    view.OptionalField("fullscreenClick", _fullscreenClick);
    view.Action("AppearAnimationTextStartShowing", [this] { AppearAnimationTextStartShowing(); });
    view.Action("AppearAnimationEnd", [this] { AppearAnimationEnd(); });
    view.Action("HideAnimationEnd", [this] { HideAnimationEnd(); });
}

void UiDialogBehaviour::Awake() {
    _animator.SetEnabled(false);
    // The qualified name skips overrides, so a subclass's own reset does not run during Awake.
    UiDialogBehaviour::ResetToDefault();
}

void UiDialogBehaviour::ResetToDefault() {
    if (_actorNameText)
        _actorNameText.SetText("");
}

void UiDialogBehaviour::ShowDialogText(const std::string& text, const std::string& actorName) {
    SetActorName(actorName);
    Setup(text);
    Open();
}

void UiDialogBehaviour::SetActorName(const std::string& actorName) {
    // An empty name leaves the one already shown in place.
    if (_actorNameText && !actorName.empty())
        _actorNameText.SetText(actorName);
}

void UiDialogBehaviour::Setup(const std::string& text) {
    // The last line's reveal must not finish into this one.
    _reveal.Stop();
    _isCompleted = false;
    // A panel on screen keeps its height, from which the next resize starts.
    if (!_isActive)
        _messageObject.SetHeight(SmallestHeight);
    const int lineCount = _messageText.Measure(text).LineCount;
    Object().SetNumber("lineCount", static_cast<float>(lineCount));
    // One line counts as two and gives SmallestHeight; five add 3 * 75 = 225; twelve count as nine
    // and add 525. The object's "lineCount" above gets the number before clamping.
    const int lines = std::clamp(lineCount, LinesInSmallestPanel, LinesInLargestPanel);
    _targetWindowHeight = SmallestHeight + HeightPerLine * static_cast<float>(lines - LinesInSmallestPanel);
    _message = text;
    _messageText.SetText("");
}

void UiDialogBehaviour::Open() {
    _timeMultiplier = 1;
    if (std::exchange(_isActive, true))
        AppearAnimationTextStartShowing();
    else
        PlayAnimation("appear");
}

void UiDialogBehaviour::Close() {
    _isCompleted = true;
    _timeMultiplier = 1;
    // A repeated Close does not play "hide" again.
    if (!std::exchange(_isActive, false))
        return;
    PlayAnimation("hide");
    // Undoes what a line with answers did when it switched the fullscreen click off.
    ShowFullscreenClick(true);
}

// Lasts until the next Open or Close sets the multiplier back to 1.
void UiDialogBehaviour::SpeedupAnimation() { _timeMultiplier = TapSpeedup; }

void UiDialogBehaviour::ShowFullscreenClick(bool show) {
    if (_fullscreenClick)
        _fullscreenClick.SetActive(show);
}

void UiDialogBehaviour::PlayAnimation(const std::string& state) {
    _animator.SetEnabled(true);
    _animator.PlayFromStart(state);
}

void UiDialogBehaviour::HideAnimationEnd() { _messageObject.SetHeight(SmallestHeight); }

void UiDialogBehaviour::AppearAnimationTextStartShowing() {
    _messageText.SetText("");
    // Two reveals at once would both write the height and the text.
    _reveal.Stop();
    _reveal = StartCoroutine(ResizeAndReveal());
}

Routine UiDialogBehaviour::ResizeAndReveal() {
    const float startHeight = _messageObject.Size().y;
    const std::function resize = [&](float progress) {
        _messageObject.SetHeight(Lerp(startHeight, _targetWindowHeight, progress));
    };
    if (startHeight != _targetWindowHeight)
        co_await Animate(resize);
    // Animate stops before it passes a progress of 1, so the exact end height is set here, as the
    // full message is below.
    _messageObject.SetHeight(_targetWindowHeight);

    const std::vector<std::string> words = Strings::Split(_message, ' ');
    const std::function reveal = [&](float progress) {
        // With eight words, a progress of 0.5 shows four.
        const int count = RoundToInt(progress * static_cast<float>(words.size()));
        _messageText.SetText(FormatText(Strings::Join({words.begin(), words.begin() + count}, " ")));
    };
    if (Strings::Utf16Length(_message) >= ShortestRevealedText)
        co_await Animate(reveal);
    _messageText.SetText(_message);

    // Set before the hook, so that OnRevealed already finds the line completed.
    _isCompleted = true;
    OnRevealed();
}

// The step is taken by value, so the coroutine keeps its own copy while it is suspended.
Routine UiDialogBehaviour::Animate(std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < StageSeconds;) {
        step(elapsed / StageSeconds);
        elapsed += Clock::FixedDeltaTime * _timeMultiplier;
        co_await FixedStep();
    }
}

// Makes the beginning of a message displayable by closing the tags that it leaves open: "<b>Hello
// <i>big" becomes "<b>Hello <i>big</i></b>". Text between known tags goes through RemoveTags,
// while the tags themselves are kept as written.
std::string UiDialogBehaviour::FormatText(const std::string& text) {
    std::string shown;
    std::vector<std::string> open;
    size_t done = 0;
    for (size_t start = text.find('<'); start != std::string::npos; start = text.find('<', start + 1)) {
        const size_t end = text.find_first_of("<>", start + 1);
        // Another '<' or the end came before a '>', so this is no whole tag; it stays in the
        // pending text for RemoveTags.
        if (end == std::string::npos || text[end] != '>')
            continue;
        const std::string inside = text.substr(start + 1, end - start - 1);
        const std::string name = TagName(inside);
        const auto opener = std::find(open.rbegin(), open.rend(), name);
        // An unknown tag is not copied as a tag. As done does not move, RemoveTags later drops its
        // brackets and keeps the word inside.
        if (std::ranges::find(Tags, Strings::ToLower(name)) == Tags.end())
            continue;
        // The iterator opener is used only on the closing branch, because push_back may invalidate
        // it. The search ran backwards, so a closing tag ends the innermost open one of its name.
        if (!inside.starts_with('/'))
            open.push_back(name);
        else if (opener != open.rend())
            open.erase(std::next(opener).base());
        shown += RemoveTags(text.substr(done, start - done)) + "<" + inside + ">";
        done = end + 1;
    }
    shown += RemoveTags(text.substr(done));
    // Closed from the innermost outwards, so that the tags nest properly.
    for (auto name = open.rbegin(); name != open.rend(); ++name)
        shown += "</" + *name + ">";
    return shown;
}

std::string UiDialogBehaviour::RemoveTags(std::string text) {
    // Cuts off a known tag that is still unfinished: "Hi <color=red" becomes "Hi ". The beginning
    // of a name is enough, so "<col" goes too, and so does a lone '<' at the end.
    if (const size_t start = text.rfind('<'); start != std::string::npos) {
        const std::string name = Strings::ToLower(TagName(std::string_view(text).substr(start + 1)));
        if (std::ranges::any_of(Tags, [&](std::string_view tag) { return tag.starts_with(name); }))
            text.erase(start);
    }
    // Brackets that belong to no known tag go, square ones included, and the text around them
    // stays: "a [b] c" becomes "a b c".
    std::erase_if(text, [](char c) { return c == '<' || c == '>' || c == '[' || c == ']'; });
    return text;
}

} // namespace Fablekit

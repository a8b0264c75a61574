/*
 * Prepares a spoken line and its answers before the panel moves, then lets the base class drive
 * the timing. ShowDialogText fills in emotion, name, text and answers and calls Open; the base
 * class resizes the panel, reveals the text and calls OnRevealed, from which ShowOptions brings in
 * the buttons in turn. _offersOptions tells whether answers are on offer now, while _optionsCount
 * keeps its number after HideOptions, so that the next line can tell that it follows a choice.
 * Buttons stay in _options and are set up again for later choices.
 */
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tasks/ChoseOption.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Character/CharacterBehaviour.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/OptionComponent.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

constexpr float MakeRoomSeconds = 0.25f;

} // namespace

void HeroUiDialogBehaviour::Bind(Binder& view) {
    UiDialogBehaviour::Bind(view);
    view.Field("optionTemplate", _optionTemplate);
    view.Field("optionsParent", _optionsParent);
    view.Field("character", _characterBehaviour);
}

void HeroUiDialogBehaviour::ShowDialogText(const std::string& text, const std::string& actorName,
                                           const ChoseOptions& choses, EmotionType emotionType) {
    // With none the character is not touched, so the line leaves the last emotion as it was.
    if (emotionType != EmotionType::none)
        SetEmotion(emotionType);
    SetActorName(actorName);
    // After a choice the panel comes in anew, at the place that the new line needs.
    if (_optionsCount > 0)
        Close();
    // Setup comes after Close, which marks the line completed and the panel inactive; Setup clears
    // the first and starts an inactive panel at SmallestHeight. SetupOptions must follow Setup,
    // because it replaces the target height, and must precede Open, because it asks whether the
    // panel was already on screen.
    Setup(text);
    SetupOptions(choses);
    Open();
}

void HeroUiDialogBehaviour::Close() {
    HideOptions();
    UiDialogBehaviour::Close();
}

void HeroUiDialogBehaviour::InitPreset(const CharacterPreset& preset, const std::string& actorId) {
    _characterBehaviour->Init(preset);
    // A new speaker's panel has to come in afresh, while the same id leaves an open panel where it
    // is.
    if (ActorId != actorId)
        Close();
    ActorId = actorId;
    WasInit = true;
}

void HeroUiDialogBehaviour::ResetToDefault() {
    UiDialogBehaviour::ResetToDefault();
    _characterBehaviour->Clear();
    ActorId.clear();
    WasInit = false;
}

void HeroUiDialogBehaviour::SetEmotion(EmotionType emotionType) {
    _characterBehaviour->SetEmotion(emotionType, IsActive());
}

void HeroUiDialogBehaviour::ApplyState() { _characterBehaviour->ApplyState(); }

const CharacterPreset& HeroUiDialogBehaviour::GetCharacterPreset() const {
    return _characterBehaviour->GetCharacterPreset();
}

const CharacterBehaviour& HeroUiDialogBehaviour::Character() const { return *_characterBehaviour; }

void HeroUiDialogBehaviour::SetupOptions(const ChoseOptions& choses) {
    // Switches off the whole pool, not just the new count: after four answers, a line with two
    // must not keep the third and fourth.
    for (const auto& option : _options)
        option->Object().SetActive(false);
    _optionsCount = choses.size();
    _offersOptions = !choses.empty();
    MakeRoomForOptions();
    ShowFullscreenClick(!_offersOptions);
    if (!_offersOptions)
        return;
    // Overrides the height that Setup took from the text: five lines would have given
    // SmallestHeight + 225.
    _targetWindowHeight = SmallestHeight;
    SetOptions(choses);
}

// A panel that is on screen already glides up to its new place.
void HeroUiDialogBehaviour::MakeRoomForOptions() {
    const auto setRoom = [object = Object()](float share) { object.SetNumber("choosing", share); };
    // A glide still running would go on writing "choosing" over the value set below.
    _makingRoom.Kill();
    Object().SetNumber("optionsCount", static_cast<float>(_optionsCount));
    if (_offersOptions && IsActive())
        _makingRoom = Tweens::Value(Object(), 0, 1, MakeRoomSeconds, setRoom);
    else
        setRoom(_offersOptions ? 1 : 0);
}

void HeroUiDialogBehaviour::SetOptions(const ChoseOptions& choses) {
    const BookManager* book = BookManager::Instance();
    // The pool grows but does not shrink: with two buttons and three choices, one is added.
    while (_options.size() < choses.size())
        InstantiateNewOptionButton();

    bool hasPremium = false;
    for (size_t index = 0; index < choses.size(); ++index) {
        const std::shared_ptr<ChoseOption>& chose = choses[index];
        const std::string text = book->WithHeroName(chose->Text);
        // The copied shared_ptr keeps the choice alive for as long as the button holds this
        // action.
        const Action answer = [chose] { chose->Action(); };
        const ChoseOption::Type type = book->GetOptionType(chose->ChoseId);
        // Availability is checked before the kind, so an Ad or priced option that is already
        // available gets the free button and shows no cost.
        if (type == ChoseOption::Type::Free || book->OptionIsAvailable(chose->ChoseId)) {
            _options[index]->SetupFree(text, answer);
        } else if (type == ChoseOption::Type::Ad) {
            _options[index]->SetupAd(text, answer);
        } else {
            _options[index]->SetupPremium(text, answer, std::to_string(book->GetOptionCost(chose->ChoseId)));
            hasPremium = true;
        }
    }
    GUIController::Instance()->CurrencyWindow()->ShowCurrency(hasPremium);
    if (hasPremium)
        DialogSystem::Instance()->HideUIButtons();
}

void HeroUiDialogBehaviour::InstantiateNewOptionButton() {
    const auto option = _optionTemplate.Instantiate<OptionComponent>(_optionsParent);
    option->Object().SetName(Format("option_{0}", _options.size()));
    _options.push_back(option);
}

void HeroUiDialogBehaviour::OnRevealed() {
    // An entry left from an earlier reveal must not bring in buttons alongside the new one.
    _optionsEntry.Stop();
    if (_offersOptions)
        _optionsEntry = StartCoroutine(ShowOptions());
}

Routine HeroUiDialogBehaviour::ShowOptions() {
    // Counts to _optionsCount, since _options may hold more buttons than this choice uses. Each
    // Show is awaited to its end, so the second button starts after the first has come in.
    for (size_t index = 0; index < _optionsCount; ++index) {
        co_await _options[index]->Show();
        co_await NextFrame();
    }
}

void HeroUiDialogBehaviour::HideOptions() {
    // The exchange makes a second call do nothing, for example when Close follows HideOptions.
    if (!std::exchange(_offersOptions, false))
        return;
    // Stopped before the buttons are hidden, or the routine could still bring in the next one.
    _optionsEntry.Stop();
    for (size_t index = 0; index < _optionsCount; ++index)
        _options[index]->Hide();
}

} // namespace Fablekit

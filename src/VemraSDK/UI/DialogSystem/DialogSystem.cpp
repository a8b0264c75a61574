/*
 * Runs the story scene: tasks ask it for lines, dialogs, backgrounds and sounds, and a tap comes
 * back through Click as the next task or as a faster line. The element shown last is kept in
 * _lastDialog and closed by HideLastDialog when another takes its place, while _lastLine keeps the
 * last line so that it can be shown again. Taps depend on _lockClick: showing something locks it,
 * and a delayed unlock opens it unless a newer hold or an unanswered choice stands in the way.
 * ClearScene calls off what is pending when a book starts or closes.
 */
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

#include "Core/Base/BgAnimType.h"
#include "Core/BookManagement/BookManager.h"
#include "Core/Helpers/DateTimeHelper.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Background/BackgroundUIBehaviour.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Tutorial/TutorialController.h"
#include "VemraSDK/UI/DialogSystem/AudioMessageDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/AudioMessageDialogBehaviourFactory.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/InputTextUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/ItemUIDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/PhotoUIDialogBehaviour.h"
#include "VemraSDK/UI/MediaMessages/AvailableItemsCounter.h"
#include "VemraSDK/UI/MediaMessages/PhotoWindow.h"
#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeWindow.h"
#include "VemraSDK/Windows/BookPreloader.h"
#include "VemraSDK/Windows/BookWindow.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"

namespace Fablekit {
namespace {

constexpr const char* SoundPreference = "sound";
constexpr double UnlockDelay = 0.15;
constexpr double SpeakerChangeDelay = 0.23;
constexpr double BackgroundChangeDelay = 0.1;
constexpr double DelayedBackgroundDelay = 0.5;
constexpr double WardrobeReturnDelay = 1.3;
constexpr int64_t IdleSecondsBeforeHint = 5;

std::string RunningBookId() { return LibraryManager::Instance()->CurrentBookId; }

// Photos and the counter in the header go by this id, while audio message paths and hero presets
// go by the running one.
std::string BaseBookId() { return LibraryManager::Instance()->GetBaseBookId(RunningBookId()); }

void ShowCurrency(bool show) { GUIController::Instance()->CurrencyWindow()->ShowCurrency(show); }

/// The controller comes into being with its window.
Ref<WardrobeUIController> Wardrobe() {
    GUIController::Instance()->WardrobeWindow();
    return WardrobeUIController::Instance();
}

// An empty path means that the current character has no preset. ApplyCharacter then skips the
// load, while RequiredHeroPresetPath throws.
std::string HeroPresetPath() {
    const BookManager* book = BookManager::Instance();
    return book->StoryConfiguration.Characters.ValueOr(book->CurrentCharacterId());
}

std::string RequiredHeroPresetPath() {
    if (std::string path = HeroPresetPath(); !path.empty())
        return path;
    // The message names the ids that would have worked: heroes a and b are listed as "a", "b", and
    // a book without characters gives (none).
    const BookManager* book = BookManager::Instance();
    std::vector<std::string> heroes;
    for (const auto& [id, path] : book->StoryConfiguration.Characters)
        heroes.push_back("\"" + id + "\"");
    throw KeyNotFoundError(Format("Path to preset is null or empty: the hero \"{0}\" is not among the book's "
                                  "characters {1}",
                                  book->CurrentCharacterId(), heroes.empty() ? "(none)" : Strings::Join(heroes, ", ")));
}

void PlayClip(const AudioSource& source, const AudioClip& clip, bool loop) {
    if (source.Clip() != clip)
        source.SetClip(clip);
    source.SetLoop(loop);
    source.Play();
}

bool IsNarration(ActorType type) { return type == ActorType::Narrator || type == ActorType::Tutorial; }

} // namespace

void DialogSystem::Bind(Binder& view) {
    view.Field("bgAudioSource", _bgAudioSource);
    view.Field("sfxAudioSource", _sfxAudioSource);
    view.Field("uiAudioSource", _uiAudioSource);
    view.Field("background", BackgroundUiBehaviour);
    view.Field("heroDialog", HeroDialogBehaviour);
    view.Field("otherHeroDialog", OtherHeroDialogBehaviour);
    view.Field("narratorDialog", NarratorDialogBehaviour);
    view.Field("inputDialog", InputFieldDialogBehaviour);
    view.Field("itemDialog", ItemUiDialogBehaviour);
    view.Field("photoDialog", PhotoUiDialogBehaviour);
    view.Field("audioMessageFactory", AudioMessageFactory);
    view.Field("topGroup", _topGroup);
    view.Field("topGroupAnimator", _topGroupAnimator);
    view.Field("topClickPanel", _topClickPanel);
    view.Field("wardrobeButton", _wardrobeButton);
    view.Field("title", _title);
    view.Field("tapOnScreen", _tapOnScreen);
    view.Field("vipIcon", _isVipIcon);
    view.Field("availableItemsCounter", _availableItemsCounter);

    view.Action("Click", [this] { Click(); });
    view.Action<bool>("ShowHideTopGroup_GUIAction", [this](bool show) { ShowHideTopGroup_GUIAction(show); });
    view.Action("BackToStore_GUIAction", [this] { BackToStore_GUIAction(); });
    view.Action("SettingsClick_GUIAction", [this] { SettingsClick_GUIAction(); });
    view.Action("RewardsClick_GUIAction", [this] { RewardsClick_GUIAction(); });
    view.Action("PhotoLibraryClick_GUIAction", [this] { PhotoLibraryClick_GUIAction(); });
    view.Action("WardrobeClick_GUIAction", [this] { WardrobeClick_GUIAction(); });
    view.Action<std::string>("PlayOneShotSfxClip", [this](const std::string& clip) { PlayOneShotSfxClip(clip); });
    view.Action<std::string>("PlayOneShotUiClip", [this](const std::string& clip) { PlayOneShotUiClip(clip); });
}

void DialogSystem::Init() {
    // Comes first, so that nothing left by the last run can reach the new book. It leaves the tap
    // held until a line of the new book unlocks it.
    ClearScene();
    const auto library = LibraryManager::Instance();
    _title.SetText(library->MakeHeaderForCurrentBook());
    ShowUIButtons();
    const auto book = library->GetBook(BaseBookId());
    if (book)
        _availableItemsCounter->Init(book->PhotosPaths.Keys(), book->AudioMessagesPaths.Keys());
    // If the last book was handed an audio element, it is replaced here, ahead of the first
    // message that needs one.
    AudioMessageFactory->WarmUp();
    GUIController::Instance()->MakeWardrobeAhead();
    // While the chapter loads, so that the art of the viewer can be made ready before a photo shows in it.
    if (book && !book->PhotosPaths.empty())
        GUIController::Instance()->PhotoWindow();
}

void DialogSystem::CloseBook() {
    const auto gui = GUIController::Instance();
    gui->BookPreloader()->Hide();
    gui->MessagesWindow()->ErrorMessage_Close();
    BookManager::Instance()->CloseBook();
    ClearScene();
    gui->ShowStoreFromBook();
    BookManager::Instance()->Reset();
    // The store is already showing by now; the outcome of this check is just logged.
    PlayerManager::Instance()->CheckCurrency([] { VemraLogger::Log("DialogSystem BackToStore CheckCurrency ok"); },
                                             [] { VemraLogger::Log("DialogSystem BackToStore CheckCurrency failed"); });
}

// A reader who has not finished the tutorial is led into it instead of the popup, and isFromBook
// then has no effect.
void DialogSystem::CloseBookWithPopup(bool isFromBook) {
    CloseBook();
    if (PlayerManager::Instance()->IsTutorialComplete())
        GUIController::Instance()->ShowPopupWindow(isFromBook);
    else
        TutorialController::Instance()->StartTutorial();
}

void DialogSystem::ClearScene() {
    // Voids the callbacks wrapped by ForThisBook, such as the one that waits for a photo to load.
    ++_clearings;
    StopAllCoroutines();
    BackgroundUiBehaviour->StopAllCoroutines();
    GUIController::Instance()->BookWindow()->CancelBookRoutine();
    if (WardrobeUIController::InstanceExist())
        WardrobeUIController::Instance()->Abandon();
    // Has to run while _lastDialog is still set, as that is how the element on screen gets closed.
    MakeRoom();
    _lastDialog = nullptr;
    // The speaker is None again, so ShowLastDialog has no line of the old book to bring back.
    _lastLine = {};
    StopHistorySounds();
    HeroDialogBehaviour->ResetToDefault();
    OtherHeroDialogBehaviour->ResetToDefault();
    NarratorDialogBehaviour->ResetToDefault();
}

// A reader who has never touched the setting has sounds on, as the missing value reads as 1.
bool DialogSystem::IsSoundsEnabled() { return Preferences::GetInt(SoundPreference, 1) == 1; }

// Stores the choice and leaves the sources as they are. Mute is what silences them, and
// OnStartAction calls it with the stored value.
void DialogSystem::SetIsSoundsEnabled(bool enabled) { Preferences::SetInt(SoundPreference, enabled ? 1 : 0); }

void DialogSystem::Mute(bool mute) {
    for (const AudioSource& source : {_bgAudioSource, _sfxAudioSource, _uiAudioSource})
        source.SetMute(mute);
}

// An empty name leaves the current clip playing; stopping it is up to StopHistorySounds.
void DialogSystem::PlayBackgroundClip(const std::string& bookId, const std::string& clipName) {
    if (!clipName.empty())
        PlayClip(_bgAudioSource, ObjectLoader::LoadResourceFromBundle<AudioClip>(bookId, clipName), true);
}

void DialogSystem::PlayOneShotSfxClip(const std::string& clipName) {
    if (!clipName.empty())
        PlayClip(_sfxAudioSource, ObjectLoader::LoadResource<AudioClip>(clipName), false);
}

void DialogSystem::PlayOneShotUiClip(const std::string& clipName) {
    if (!clipName.empty())
        PlayClip(_uiAudioSource, ObjectLoader::LoadResource<AudioClip>(clipName), false);
}

// The interface source is not touched, so a sound started by PlayOneShotUiClip carries on.
void DialogSystem::StopHistorySounds() {
    _bgAudioSource.Stop();
    _sfxAudioSource.Stop();
}

// Leaves earlier unlocks pending: with a delay of 0.15, an unlock asked for 0.1 before this call
// still opens the tap 0.05 after it. HoldClickPanel is the lock that voids them.
void DialogSystem::LockClickPanel() {
    ShowMessageTapOnScreen(false);
    _lockClick = true;
    VemraLogger::Log(Format("<color=green><b>LockClickPanel _lockClick = {0}</b></color>", _lockClick));
}

void DialogSystem::HoldClickPanel() {
    ++_holds;
    LockClickPanel();
}

void DialogSystem::UnlockClickPanel() {
    // The hold count is copied now and compared when the delay ends. If it is 4 here and
    // PlayBgAnimation raises it to 5 meanwhile, this unlock does nothing and a later one has to
    // open the tap. _awaitsAnswer is read at the end of the delay, so a choice shown in the
    // meantime also keeps the tap locked.
    Delay(UnlockDelay, [this, holds = _holds] {
        if (holds != _holds || _awaitsAnswer)
            return;
        // Idle time counts from the moment the reader can tap, not from the tap that led here.
        RestartIdleTime();
        _lockClick = false;
        VemraLogger::Log(Format("<color=blue><b>UnlockClickPanel _lockClick = {0}</b></color>", _lockClick));
    });
}

// Asks for no unlock. The hold lasts until a later UnlockClickPanel, as a rule that of the next
// line.
void DialogSystem::MakeRoom() {
    HoldClickPanel();
    HideLastDialog();
}

void DialogSystem::RestartIdleTime() { _timeStampLastClick = DateTimeHelper::TotalSeconds(Clock::Now()); }

void DialogSystem::ShowMessageTapOnScreen(bool show) {
    _tapOnScreen.SetActive(show);
    if (!show)
        RestartIdleTime();
}

void DialogSystem::Update() {
    const bool showsLine = _lastActorType != ActorType::None && _lastActorType != ActorType::Wardrobe;
    // While a line is up the button works even with the tap locked, as it is during a choice.
    // Otherwise it follows the lock, for instance after MakeRoom. WardrobeClick_GUIAction decides
    // again whether the wardrobe may open.
    _wardrobeButton.SetInteractable(showsLine || !_lockClick);
    if (!_lastDialog || _lockClick || _tapOnScreen.ActiveInHierarchy() || GUIController::Instance()->WardrobeEnabled())
        return;
    // The comparison is strict: a difference of 5 does not bring up the hint, 6 does.
    if (DateTimeHelper::TotalSeconds(Clock::Now()) - _timeStampLastClick > IdleSecondsBeforeHint)
        ShowMessageTapOnScreen(true);
}

void DialogSystem::Click() {
    // Done before the lock is checked, so even a tap that leads nowhere hides the hint and
    // restarts the idle time.
    ShowMessageTapOnScreen(false);
    VemraLogger::Log(Format("<color=red><b>_lockClick = {0}</b></color>", _lockClick));
    if (_lockClick)
        return;
    // A tap during a line's animation speeds it up, and a tap after it runs the next task. When
    // the last element is not a line, there is nothing to speed up and the tap has no effect.
    if (IsUiAnimationComplete())
        BookManager::Instance()->RunNextTaskAuto();
    else if (const auto line = _lastDialog.As<UiDialogBehaviour>())
        line->SpeedupAnimation();
}

bool DialogSystem::IsUiAnimationComplete() const {
    return HeroDialogBehaviour->IsCompleted() && OtherHeroDialogBehaviour->IsCompleted() &&
           NarratorDialogBehaviour->IsCompleted();
}

void DialogSystem::ShowUIButtons() {
    ShowCurrency(false);
    _isVipIcon.SetActive(true);
    ShowMessageTapOnScreen(false);
    _topClickPanel.SetInteractable(false);
    // Asking again while the header rests on screen does not replay its entrance; HideUIButtons
    // has the same check for the hidden state.
    if (!_topGroupAnimator.IsInState("idle"))
        _topGroupAnimator.Play("appear");
}

void DialogSystem::HideUIButtons() {
    if (!_topGroupAnimator.IsInState("hidden_idle"))
        _topGroupAnimator.Play("hide");
    _topClickPanel.SetInteractable(true);
}

// ShowUIButtons is the way back: it hides the currency bar and brings the header in again.
void DialogSystem::ShowCurrencyForPurchase() {
    ShowCurrency(true);
    HideUIButtons();
}

void DialogSystem::ForeseeCurrencyForPurchase(ComingPictures& coming) const {
    coming.AddBuiltIn(GUIController::Instance()->CurrencyWindow()->Object());
}

void DialogSystem::ShowHideTopGroup_GUIAction(bool show) {
    if (show)
        ShowUIButtons();
    else
        HideUIButtons();
}

void DialogSystem::BackToStore_GUIAction() {
    // Sent before the book closes, while the running book's id is still the one being left.
    AnalyticsHelper::CloseBook(RunningBookId());
    CloseBookWithPopup(true);
}

void DialogSystem::SettingsClick_GUIAction() {
    ShowMessageTapOnScreen(false);
    GUIController::Instance()->SettingsClick();
}

void DialogSystem::RewardsClick_GUIAction() {
    ShowMessageTapOnScreen(false);
    GUIController::Instance()->RewardsClick();
}

void DialogSystem::PhotoLibraryClick_GUIAction() {
    ShowMessageTapOnScreen(false);
    ShowCurrencyForPurchase();
    // Closing the view undoes ShowCurrencyForPurchase, so the header returns in place of the
    // currency bar.
    GUIController::Instance()->OpenPhotoView(BaseBookId(), Guard([this] { ShowUIButtons(); }));
}

void DialogSystem::WardrobeClick_GUIAction() {
    // The way back shows the last line again, which is right only while the story is waiting on that line.
    if (_lockClick && !_awaitsAnswer)
        return;
    // This also drops _awaitsAnswer. A choice is not lost by it, since _lastLine keeps the answers
    // and ShowLastDialog passes them in again.
    MakeRoom();
    Wardrobe()->Open();
}

// The strings and answers are taken by value because ShowLastDialog passes the fields of _lastLine
// itself, which is overwritten here. A speaker of None or Wardrobe matches no branch, so the tap
// is locked and no new unlock is asked for.
void DialogSystem::ShowDialogText(ActorType actorType, EmotionType emotionType, std::string actorName, std::string text,
                                  ChoseOptions options) {
    LockClickPanel();
    _lastLine = {actorType, emotionType, std::move(actorName), std::move(text), std::move(options)};
    if (actorType == ActorType::Hero)
        ShowHeroLine();
    else if (actorType == ActorType::OtherHero)
        ShowOtherHeroLine();
    else if (IsNarration(actorType))
        ShowNarratorLine();
}

void DialogSystem::ShowLastDialog() {
    ShowDialogText(_lastLine.Speaker, _lastLine.Emotion, _lastLine.ActorName, _lastLine.Text, _lastLine.Answers);
}

void DialogSystem::ShowHeroLine() {
    // Two hero lines in a row keep the element open; only its content changes.
    if (_lastActorType != ActorType::Hero)
        HideLastDialog();
    _lastActorType = ActorType::Hero;
    MoveBackground(true);
    ApplyCharacter();
    HeroDialogBehaviour->ShowDialogText(_lastLine.Text, Text::Escape(_lastLine.ActorName), _lastLine.Answers,
                                        _lastLine.Emotion);
    _lastDialog = HeroDialogBehaviour;
    // With answers no unlock is asked for, and the flag also stops one that is still pending from
    // the line before. The reader goes on by an answer, not by a tap on the scene.
    _awaitsAnswer = !_lastLine.Answers.empty();
    if (!_awaitsAnswer)
        UnlockClickPanel();
}

void DialogSystem::AcceptAnswer() {
    _awaitsAnswer = false;
    // If the line is shown again after this, for example on the way back from the wardrobe, it
    // comes without the choice that has been made.
    _lastLine.Answers.clear();
    HeroDialogBehaviour->HideOptions();
}

void DialogSystem::ShowOtherHeroLine() {
    // Compared with the id the element still carries, not with the speaker before. If a narrator
    // speaks between two lines of one actor, the narrator's element is closed, yet the actor needs
    // no new portrait and speaks without the delay.
    const bool isSameActor = OtherHeroDialogBehaviour->ActorId == _lastLine.ActorName;
    if (_lastActorType != ActorType::OtherHero || !isSameActor)
        HideLastDialog();
    _lastActorType = ActorType::OtherHero;
    MoveBackground(false);

    // The line is copied, as it may be spoken after a delay, when _lastLine can already hold
    // another.
    const auto speak = [this, line = _lastLine](const std::string& shownName) {
        _lastDialog = OtherHeroDialogBehaviour;
        UnlockClickPanel();
        OtherHeroDialogBehaviour->ShowDialogText(line.Text, shownName, {}, line.Emotion);
    };
    // The name is left empty for an actor who is already in the element; IntroduceActor answered
    // it when she was put there.
    if (isSameActor)
        return speak({});
    // The unlock of the line before takes 0.15 and the change of speaker 0.23. Without a hold that
    // unlock could open the tap before the new actor has spoken.
    HoldClickPanel();
    Delay(SpeakerChangeDelay, [this, speak, actorId = _lastLine.ActorName] { speak(IntroduceActor(actorId)); });
}

// Bad content does not stop the story here: errors are logged and the line is still spoken. A
// preset that does not load leaves the last portrait, while an unknown actor or a thrown error
// resets the element.
std::string DialogSystem::IntroduceActor(const std::string& actorId) {
    const BookManager* book = BookManager::Instance();
    const auto* actor = book->StoryConfiguration.Actors.Find(actorId);
    try {
        // Thrown so that an unknown actor takes the same path as an error from the loader.
        if (!actor)
            throw KeyNotFoundError("the book has no such actor");
        if (const auto preset = ObjectLoader::LoadResource<CharacterPreset>(actor->CharacterPreset)) {
            OtherHeroDialogBehaviour->InitPreset(preset, actorId);
        } else {
            VemraLogger::LogError(Format("The preset of the actor \"{0}\" does not load; the last one stays", actorId));
            book->LogContentSlip(
                Format("the preset of the actor \"{0}\" does not load, and the last one stays", actorId));
            // The element speaks for her now, so that the actor before her is named again when she comes back.
            OtherHeroDialogBehaviour->ActorId = actorId;
        }
    } catch (const std::exception& error) {
        VemraLogger::LogError(Format("The actor \"{0}\" speaks without a portrait", actorId), error);
        book->LogContentSlip(Format("the actor \"{0}\" speaks without a portrait: {1}", actorId, error.what()));
        OtherHeroDialogBehaviour->ResetToDefault();
        // Set after the reset, so that her next line counts as the same speaker and does not try
        // the failed load again.
        OtherHeroDialogBehaviour->ActorId = actorId;
    }
    // An actor whose portrait failed is still named. The name is empty when the book lacks the
    // actor or has no text for the name.
    return actor ? book->GetLocaledText(actor->Name).value_or("") : std::string();
}

void DialogSystem::ShowNarratorLine() {
    // Narrator and Tutorial share one element. A Tutorial line after a Narrator line keeps it open
    // and leaves _lastActorType at Narrator, which makes no difference to the checks, as they
    // treat both alike.
    if (!IsNarration(_lastActorType)) {
        HideLastDialog();
        _lastActorType = _lastLine.Speaker;
    }
    NarratorDialogBehaviour->ShowDialogText(_lastLine.Text, _lastLine.ActorName);
    _lastDialog = NarratorDialogBehaviour;
    UnlockClickPanel();
}

// What is put into _lastDialog has to implement IDialogElement, since it is closed through that.
// The reference is kept afterwards, so IsLastDialogHeroText still answers for the closed element,
// and a second call closes it again.
void DialogSystem::HideLastDialog() {
    if (_lastDialog)
        _lastDialog.As<IDialogElement>()->Close();
    _lastActorType = ActorType::None;
    _awaitsAnswer = false;
}

// Also true for the other hero, whose element is of the same class.
bool DialogSystem::IsLastDialogHeroText() const { return static_cast<bool>(_lastDialog.As<HeroUiDialogBehaviour>()); }

void DialogSystem::ApplyCharacter() {
    const bool isStale = HeroDialogBehaviour->ActorId != BookManager::Instance()->CurrentCharacterId() ||
                         !HeroDialogBehaviour->GetCharacterPreset();
    // A character without a path is passed over here; ApplyHeroState throws for it only if the
    // element has never had a preset.
    if (const std::string path = HeroPresetPath(); isStale && !path.empty())
        LoadHeroPreset(path);
    ApplyHeroState();
}

void DialogSystem::ApplyHeroState() {
    if (!HeroDialogBehaviour->WasInit)
        LoadHeroPreset(RequiredHeroPresetPath());
    HeroDialogBehaviour->ApplyState();
}

// Loads the preset even when the element already shows the current character, which ApplyCharacter
// would skip.
void DialogSystem::InitCharacterPresetForced() {
    LoadHeroPreset(RequiredHeroPresetPath());
    ApplyHeroState();
}

void DialogSystem::LoadHeroPreset(const std::string& path) {
    const auto preset = ObjectLoader::LoadResourceFromBundle<CharacterPreset>(RunningBookId(), path);
    // When the load fails, the element and the book both keep the preset they had.
    if (!preset)
        return;
    BookManager* book = BookManager::Instance();
    HeroDialogBehaviour->InitPreset(preset, book->CurrentCharacterId());
    // The wardrobe previews this one, also after the story has swapped the hero.
    book->SetCharacterPreset(preset);
}

void DialogSystem::ShowNarratorInputDialog(const std::string& placeholder, const std::string& text, Action action) {
    // The tap is held from here, so the reader goes on through the given action and not by tapping
    // beside the field.
    MakeRoom();
    MoveBackground(true);
    InputFieldDialogBehaviour->ShowInputDialog(placeholder, text, std::move(action));
    _lastDialog = InputFieldDialogBehaviour;
}

std::string DialogSystem::GetInputFieldData() const { return InputFieldDialogBehaviour->GetInputFieldData(); }

void DialogSystem::ShowItemDialog(const std::string& text, const std::string& spriteAsset, Action action) {
    MakeRoom();
    ItemUiDialogBehaviour->Setup(ObjectLoader::LoadResource<Sprite>(spriteAsset), std::move(action), text);
    ItemUiDialogBehaviour->Open();
    // Assigned after MakeRoom, which needs the old value to close the element before this one.
    _lastDialog = ItemUiDialogBehaviour;
}

void DialogSystem::ShowPhotoDialog(const std::string& photoId, Action action) {
    const std::string bookId = BaseBookId();
    const BookEntity* book = LibraryManager::Instance()->GetBook(bookId);
    // Checked before anything changes on screen, so an unknown photo leaves the scene as it was.
    if (!book || !book->PhotosPaths.Contains(photoId))
        return PassUnknownMedia("photo", photoId, action);
    MakeRoom();
    _lastDialog = PhotoUiDialogBehaviour;
    if (PlayerManager::Instance()->GetPhotoStatus(photoId) != MediaStatus::open)
        ShowCurrencyForPurchase();
    PlayerManager::Instance()->DiscoverPhoto(photoId);
    // Both steps are tied to the running book: the viewer does not open if the scene was cleared
    // during the load, and the action does not run if it was cleared while the viewer was up.
    GameManager::Instance()->LoadPhoto(photoId, bookId, ForThisBook([bookId, photoId, onClose = ForThisBook(action)] {
                                           GUIController::Instance()->PhotoWindow()->Show(bookId, photoId, "dialog",
                                                                                          onClose);
                                       }));
}

// Neither the server nor a retry knows media that the book lacks: the story goes on without it.
void DialogSystem::PassUnknownMedia(const char* kind, const std::string& id, const Action& goOn) {
    BookManager::Instance()->LogContentSlip(
        Format("the {0} \"{1}\" is not among the book's, and the story goes on without it", kind, id));
    Invoke(goOn);
}

// Only a viewer that has been made is foreseen, as foreseeing changes nothing.
void DialogSystem::ForeseePhoto(ComingPictures& coming) const {
    if (const Ref<PhotoWindow> viewer = GUIController::Instance()->MadePhotoWindow())
        viewer->Foresee(coming);
    ForeseeCurrencyForPurchase(coming);
}

Action DialogSystem::ForThisBook(Action action) {
    // The count is copied when the callback is wrapped. One wrapped at 2 runs while _clearings is
    // 2; closing the book makes it 3, and the callback is dropped.
    return Guard([this, clearings = _clearings, action = std::move(action)] {
        if (clearings == _clearings)
            Invoke(action);
    });
}

void DialogSystem::ShowAudioMessage(const std::string& audioMessageId) {
    const auto book = LibraryManager::Instance()->GetBookVariantData(RunningBookId());
    const std::string* path = book ? book->AudioMessagesPaths.Find(audioMessageId) : nullptr;
    if (!path)
        return PassUnknownMedia("audio message", audioMessageId, [] { BookManager::Instance()->RunNextTaskAuto(); });
    // Has to come before Get, which destroys the element handed out last. With two messages in a
    // row that is the very one _lastDialog refers to.
    HideLastDialog();
    const auto element = AudioMessageFactory->Get();
    // Set before Setup, as is the hold below. Setup can run the next task itself, and doing either
    // afterwards would overwrite the element which that task shows or void its unlock.
    _lastDialog = element;
    PlayerManager::Instance()->DiscoverAudioMessage(audioMessageId);
    HoldClickPanel();
    if (PlayerManager::Instance()->GetAudioStatus(audioMessageId) != MediaStatus::open)
        ShowCurrencyForPurchase();
    if (element->Setup(*path, audioMessageId, *book))
        element->Open();
}

void DialogSystem::ForeseeAudioMessage(ComingPictures& coming) const {
    AudioMessageFactory->Foresee(coming);
    ForeseeCurrencyForPurchase(coming);
}

void DialogSystem::ShowCustomize(const std::vector<std::string>& customizeIds, const std::string& currentId,
                                 CustomizeType type) {
    if (customizeIds.empty())
        throw std::invalid_argument("A customize task has no candidates");
    MakeRoom();
    Wardrobe()->PartedSetup(customizeIds, currentId, type);
    // Set after MakeRoom, which puts it back to None. With this value Update takes no line to be
    // up, and the next line, whoever speaks it, goes through HideLastDialog.
    _lastActorType = ActorType::Wardrobe;
}

void DialogSystem::ReturnFromWardrobe(Action action) { Delay(WardrobeReturnDelay, std::move(action)); }

void DialogSystem::LockWardrobe(bool) { ShowMessageTapOnScreen(false); }

void DialogSystem::MoveBackground(bool toLeft) { BackgroundUiBehaviour->Move(toLeft); }

void DialogSystem::ChangeBackground(const std::string& id, Color color, BgAnimType animType) {
    MakeRoom();
    // The image is fetched when the delay ends, not when the change is asked for. A dissolve makes
    // no use of the colour.
    Delay(BackgroundChangeDelay, [this, id, color, animType] {
        if (animType == BgAnimType::disolve)
            BackgroundUiBehaviour->ChangeImageDisolve(GetImageById(id));
        else
            BackgroundUiBehaviour->ChangeImageAnimated(GetImageById(id), color);
    });
}

// Changes the picture at once and leaves the dialog and the tap alone, unlike
// SetBackgroundDelayed, which makes room first.
void DialogSystem::SetBackground(const std::string& id) { BackgroundUiBehaviour->SetImage(GetImageById(id)); }

void DialogSystem::SetBackgroundDelayed(const std::string& id) {
    MakeRoom();
    Delay(DelayedBackgroundDelay, [this, id] { SetBackground(id); });
}

Sprite DialogSystem::GetImageById(const std::string& id) const { return BookManager::Instance()->ChangeBgImage(id); }

// The line on screen stays, but its pending unlock is voided, so the tap remains locked until a
// later unlock.
void DialogSystem::PlayBgAnimation(const std::string& anim) {
    HoldClickPanel();
    BackgroundUiBehaviour->PlayAnimation(anim);
}

void DialogSystem::PlayFadeAnimation(const std::string& anim, Color color) {
    // Not a hold: the first screen fades in over its first line, whose unlock is still to come.
    LockClickPanel();
    BackgroundUiBehaviour->PlayFadeAnimation(anim, color);
}

} // namespace Fablekit

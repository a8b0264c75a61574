#pragma once

#include "Core/Tasks/ChoseOption.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Character/EmotionType.h"
#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/UI/DialogSystem/ActorType.h"

namespace Fablekit {

enum class BgAnimType;
enum class CustomizeType;
class AudioMessageDialogBehaviourFactory;
class AvailableItemsCounter;
class BackgroundUIBehaviour;
class HeroUiDialogBehaviour;
class InputTextUiDialogBehaviour;
class ItemUIDialogBehaviour;
class PhotoUIDialogBehaviour;
class UiDialogBehaviour;

/// The controller of the story scene: tasks put lines, backgrounds, sounds and dialogs on screen through it, and it
/// turns the reader's taps into the next task. It lives in the story window, so it exists once that window does.
/// Routines started on it are the running book's: they end when the book closes or starts again.
class DialogSystem : public GenericMBSingletone<DialogSystem> {
public:
    /// Prepares the scene for the book that is about to run.
    void Init();
    void CloseBook();
    void CloseBookWithPopup(bool isFromBook);

    static bool IsSoundsEnabled();
    static void SetIsSoundsEnabled(bool enabled);
    void Mute(bool mute);
    void PlayBackgroundClip(const std::string& bookId, const std::string& clipName);
    void PlayOneShotSfxClip(const std::string& clipName);
    void PlayOneShotUiClip(const std::string& clipName);
    void StopHistorySounds();

    void LockClickPanel();
    /// Takes effect a moment later, and never while a choice waits for its answer.
    void UnlockClickPanel();
    void ShowMessageTapOnScreen(bool show);
    void Click();
    bool IsUiAnimationComplete() const;

    void ShowUIButtons();
    void HideUIButtons();
    void ShowHideTopGroup_GUIAction(bool show);
    void BackToStore_GUIAction();
    void SettingsClick_GUIAction();
    void RewardsClick_GUIAction();
    void PhotoLibraryClick_GUIAction();
    void WardrobeClick_GUIAction();

    /// For `OtherHero`, `actorName` is the actor's id.
    void ShowDialogText(ActorType actorType, EmotionType emotionType, std::string actorName, std::string text,
                        ChoseOptions options = {});
    /// An answer calls this just before it runs its task: the choice is over and its buttons take no more taps.
    void AcceptAnswer();
    void ShowLastDialog();
    void HideLastDialog();
    bool IsLastDialogHeroText() const;
    void ApplyHeroState();
    void InitCharacterPresetForced();

    void ShowNarratorInputDialog(const std::string& placeholder, const std::string& text, Action action);
    /// What the reader has typed into the name input.
    std::string GetInputFieldData() const;
    void ShowItemDialog(const std::string& text, const std::string& spriteAsset, Action action);
    void ShowPhotoDialog(const std::string& photoId, Action action);
    void ShowAudioMessage(const std::string& audioMessageId);
    /// Add the art that a photo or an audio message would bring: its element's, and that of the currency bar, which
    /// may offer it for sale.
    void ForeseePhoto(ComingPictures& coming) const;
    void ForeseeAudioMessage(ComingPictures& coming) const;
    /// Adds the art of the story's header, which gives way to some dialogs and comes back after them.
    void ForeseeHeader(ComingPictures& coming) const { coming.AddBuiltIn(_topGroup); }

    /// Throws, leaving the scene as it is, when there are no candidates.
    void ShowCustomize(const std::vector<std::string>& customizeIds, const std::string& currentId, CustomizeType type);
    void ReturnFromWardrobe(Action action);
    void LockWardrobe(bool lockOn);

    void MoveBackground(bool toLeft);
    void ChangeBackground(const std::string& id, Color color, BgAnimType animType);
    void SetBackground(const std::string& id);
    void SetBackgroundDelayed(const std::string& id);
    void PlayBgAnimation(const std::string& anim);
    void PlayFadeAnimation(const std::string& anim, Color color);

    Ref<BackgroundUIBehaviour> BackgroundUiBehaviour;
    Ref<HeroUiDialogBehaviour> HeroDialogBehaviour;
    Ref<HeroUiDialogBehaviour> OtherHeroDialogBehaviour;
    Ref<UiDialogBehaviour> NarratorDialogBehaviour;
    Ref<InputTextUiDialogBehaviour> InputFieldDialogBehaviour;
    Ref<ItemUIDialogBehaviour> ItemUiDialogBehaviour;
    Ref<PhotoUIDialogBehaviour> PhotoUiDialogBehaviour;
    Ref<AudioMessageDialogBehaviourFactory> AudioMessageFactory;

protected:
    void Bind(Binder& view) override;
    void OnStartAction() override { Mute(!IsSoundsEnabled()); }
    void Update() override;

private:
    struct Line {
        ActorType Speaker = ActorType::None;
        EmotionType Emotion = EmotionType::none;
        std::string ActorName;
        std::string Text;
        ChoseOptions Answers;
    };

    /// Takes the last book's elements off the screen and calls off all that it left pending.
    void ClearScene();
    /// Wraps a callback so that it is dropped once the scene has been cleared.
    Action ForThisBook(Action action);
    /// Logs a photo or audio message that the book does not list, with its place, and goes on.
    static void PassUnknownMedia(const char* kind, const std::string& id, const Action& goOn);
    /// Locks the tap for something that goes on by itself or by its own controls: no earlier unlock may undo it.
    void HoldClickPanel();
    /// Gives way to an element that is not a line.
    void MakeRoom();
    void RestartIdleTime();
    /// Offers the currency bar beside something that may have to be bought.
    void ShowCurrencyForPurchase();
    void ForeseeCurrencyForPurchase(ComingPictures& coming) const;

    void ShowHeroLine();
    void ShowOtherHeroLine();
    void ShowNarratorLine();
    /// Puts another actor into the element, and answers the name to show.
    std::string IntroduceActor(const std::string& actorId);
    void ApplyCharacter();
    void LoadHeroPreset(const std::string& path);
    Sprite GetImageById(const std::string& id) const;

    AudioSource _bgAudioSource;
    AudioSource _sfxAudioSource;
    AudioSource _uiAudioSource;
    Animator _topGroupAnimator;
    SceneObject _topGroup;
    Button _topClickPanel;
    Button _wardrobeButton;
    Text _title;
    SceneObject _tapOnScreen;
    SceneObject _isVipIcon;
    Ref<AvailableItemsCounter> _availableItemsCounter;

    Ref<Component> _lastDialog;
    ActorType _lastActorType = ActorType::None;
    Line _lastLine;
    bool _lockClick = true;
    bool _awaitsAnswer = false;
    /// Counts the holds of the tap, each of which voids the unlocks asked for before it.
    int _holds = 0;
    int _clearings = 0;
    int64_t _timeStampLastClick = 0;
};

} // namespace Fablekit

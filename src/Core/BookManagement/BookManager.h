#pragma once

#include "Core/Base/CustomizeType.h"
#include "Core/Configuration/Entities/ChapterConfig.h"
#include "Core/Tasks/TaskType.h"
#include "Platform/Base/Event.h"
#include "VemraSDK/Character/CharacterPreset.h"
#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/Player/PlayerTypes.h"

namespace Fablekit {

class ITask;
class LocalizationManager;
class StoryBuilder;
struct ChapterScenario;
struct Part;

/// The story engine's runtime. It opens a book at a chapter, runs the chapter's tasks, keeps the reading position
/// in a working copy of the book's save, and answers the story scene's questions about the running book.
class BookManager : public SimpleSingletone<BookManager> {
public:
    /// What a reader can type, counted as the name field counts: a character beyond the first 65,536, such as an emoji,
    /// counts twice. A save from the server may hold a longer name, and goes back with every save.
    static constexpr int HeroNameLength = 24;

    /// Empty while no book is open.
    ChapterConfig StoryConfiguration;
    std::string CurrentHeroName;
    std::string DefaultHeroName;
    std::string Narrator;
    std::string Tutorial;
    TaskType PreviousTaskType{};
    CharacterPreset CurrentCharacterPreset;

    // Opening and closing

    /// With an empty chapter id, the save decides. It supersedes a book that is still being opened.
    void InitBook(const std::string& bookId, const std::string& chapterId);
    /// Reopens the running book after a change of language.
    void LoadLocalization();
    void CloseBook();
    /// Forgets the running chapter.
    void Reset();
    /// Outlives the run, so that the next launch resumes the book.
    bool IsBookActive() const;
    std::string GetChapterForRunning(const std::string& bookId) const;
    BookState CheckChapterCompleted(const std::string& bookId, const std::string& chapterId) const;
    /// The working copy; null while no book is open.
    const std::shared_ptr<StorySaveDataEntity>& SavedDataForBook() const { return _savedDataForBook; }
    const std::string& ToString() const { return _debugString; }

    // Reading

    /// The one way to go on with the story.
    void RunNextTaskAuto();
    /// Wraps the rest of a task that waits. It runs only if the story has neither moved on nor been closed meanwhile,
    /// and its failure is handled like the task's own.
    Action Continuation(Action rest);
    /// Runs the rest of a task after a wait on the story scene.
    void ContinueAfter(double seconds, Action rest);
    void ChangeCurrentPart(std::string part);
    /// In reading order; empty while no book is open.
    std::vector<std::string> GetParts() const;
    void CompleteChapter();
    /// Whether a record of what the story does, for the analytics service or a crash report, may be written. A run of
    /// tasks writes only its first few.
    bool AllowRecord();
    void Save();
    void LocalSave();

    // The hero. What reads or writes the working save throws while no book is open.

    std::string ClothId() const;
    void SetClothId(const std::string& id);
    std::string HeadId() const;
    void SetHeadId(const std::string& id);
    std::string CurrentCharacterId() const;
    void SetCurrentCharacterId(const std::string& id);
    /// The look to return to after a forced one. Only an owned item is kept; the chapter's default stands in.
    std::string HeadIdBeforeForce() const;
    void SetHeadIdBeforeForce(const std::string& id);
    std::string OutfitIdBeforeForce() const;
    void SetOutfitIdBeforeForce(const std::string& id);
    /// An empty name stands for the default one.
    void SetHeroName(const std::string& heroName);
    /// Puts the hero's name, as plain text, in place of every "PLAYER_NAME" of a rich text.
    std::string WithHeroName(const std::string& text) const;
    CharacterPreset GetCharacterPreset(const std::string& id) const;
    void SetCharacterPreset(CharacterPreset preset) { CurrentCharacterPreset = std::move(preset); }

    // The wardrobe

    /// The styles, cut down to the items on offer in the current part. The references last until the part changes.
    const ItemSets& FilteredOutfitsStyles();
    const ItemSets& FilteredHairsStyles();
    void ResetStylesCache();
    Sprite WardrobeBackground();
    /// What the reader pays: nothing in a mini-story.
    int GetCost(const std::string& customizeId, CustomizeType customizeType) const;
    /// Whether the item has a price other than 0, even in a mini-story.
    bool IsPremium(const std::string& customizeId, CustomizeType customizeType) const;
    /// Whether the price is above 0; `IsPremiumSetup` asks it of the outfit being worn.
    bool HeadIsPremium(const std::string& id) const;
    bool ClothIsPremium(const std::string& id) const;
    bool IsPremiumSetup() const;
    bool CustomizeIsAvailable(CustomizeType type, const std::string& customizeId) const;

    // Choices

    bool OptionIsAvailable(const std::string& id) const;
    int GetOptionCost(const std::string& id) const;
    ChoseOption::Type GetOptionType(const std::string& id) const;
    /// Whether the reader has chosen all of these.
    bool OptionsCheck(const std::vector<std::string>& requaredOptions) const;
    /// The story waits until one of these is taken.
    void OfferOptions(ChoseOptions options) { _offeredOptions = std::move(options); }
    bool IsOffered(const ChoseOption& option) const;
    /// Ends the choice, records the answer and runs its task.
    void TakeOption(const ChoseOption& option);

    // Story services

    std::optional<std::string> GetLocaledText(const std::string& key) const;
    /// Logs what the running task lacks in the content, with its place, so that its author sees it in any run.
    void LogContentSlip(const std::string& problem) const;
    /// "book B, chapter C, part P, task N", of the task that runs; tasks are counted from 1.
    std::string Place() const;
    /// Remembers the background in the save and gives its picture.
    Sprite ChangeBgImage(const std::string& id);
    std::string SoundId() const;
    void SetSoundId(const std::string& id);
    void PlaySound(const std::string& id);
    void StopHistorySounds();
    /// Goes on to the next task once the server has answered.
    void RewardPlayer(const std::string& id);
    void OpenGirl(const std::string& girlId);

private:
    struct TaskChain;

    /// Wraps a callback so that it is dropped once another task has started, or a book was opened or closed.
    template <class Fn> auto UnlessSuperseded(Fn callback) {
        return [this, turn = _turn, callback = std::move(callback)](const auto&... arguments) {
            if (turn == _turn)
                callback(arguments...);
        };
    }

    StorySaveDataEntity& WorkingSave() const;

    void StopReading();
    void LoadLastSave(const std::string& chapterId);
    void InitializeSavedDataForBook(bool isFirstLaunch, const Action& actionAfterInit);
    void CopyStoredSave();
    void MakeFirstSave();
    void FollowBookState(const std::string& chapterId);
    void PreRunChecking(std::string chapterId);
    void UpdateSave(const std::string& chapterId);
    void LoadChapterBundles(const std::string& chapterId, const char* step, const Action& loaded, const Action& retry);
    void BundleLoaded(const std::string& chapterId, const Action& retry);
    void SetLocalizationManager();
    void SetStoryConfiguration(const std::string& chapterId);
    void SetScenario(const std::string& chapterId);
    void SetUI();
    void InitializeBookAndRun();
    void CheckChapterWasReseted();
    void CheckLastStep();
    void RefreshProfileAndRun();
    void ShowBook();

    void RunTask();
    void RunInChain(const Action& step);
    void FinishChain(TaskChain& chain);
    /// Counts a task or a part of the run, and stops the story at a run that goes on too long.
    bool TakeStep();
    void StopRunaway(const std::string& problem, const char* error);
    /// The message of a start whose content does not read; its button leaves the story.
    static void ShowBrokenStory();
    void ProcessTask();
    void ExecuteNextTask();
    bool TryTaskStep(const Action& step);
    void FixBackgroundTask();
    void TrySafe(const ITask& task, bool needsServerSave);
    void ChangeToNextPart();
    void EnterPart(const std::string& part);
    void ChapterWasCompleted();
    void EnsureStoredSave();
    /// Has the pictures that the coming tasks may show decoded ahead, on frames with time to spare; none while no
    /// chapter is being read.
    void ForeseeComingTasks() const;
    ITask* CurrentTask() const;
    int CurrentPartIndex() const;
    void SendTaskError(int stepIndex, TaskType type, const char* text) const;
    void SendCurrentTaskError(const char* text) const;

    void UpdateStylesIfStale(const std::string& asker);
    int GetHeadCost(const std::string& id) const { return StoryConfiguration.Heads.ValueOr(id); }
    int GetClothCost(const std::string& id) const { return StoryConfiguration.Clothes.ValueOr(id); }
    int GetListedCost(const std::string& customizeId, CustomizeType customizeType) const;
    void RewardHandler(UnlockStatus status, int crystals);

    std::shared_ptr<StorySaveDataEntity> _savedDataForBook;
    std::shared_ptr<StoryBuilder> _storyBuilder;
    std::shared_ptr<LocalizationManager> _localizationManager;
    std::shared_ptr<ChapterScenario> _currentChapterScenario;
    /// Points into the scenario.
    Part* _currentPart = nullptr;
    /// True from a book's first screen until its chapter ends.
    bool _isReading = false;
    unsigned _turn = 0;
    std::shared_ptr<TaskChain> _chain;
    ChoseOptions _offeredOptions;
    std::string _debugString = "not loaded";

    ItemSets _filteredOutfitsStyles;
    ItemSets _filteredHairsStyles;
    /// The part for which the two were filtered.
    std::optional<std::string> _previousLevelAvailability;
    Sprite _wardrobeBackground;
};

} // namespace Fablekit

#pragma once

#include "Core/Base/CustomizeType.h"
#include "Core/Configuration/Entities/ChapterConfig.h"
#include "Core/Tasks/TaskType.h"
#include "Platform/Base/Event.h"
#include "VemraSDK/Character/CharacterPreset.h"
#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/Player/PlayerTypes.h"

namespace Fablekit {

/// The story engine's runtime. It opens a book at a chapter, runs the chapter's tasks, keeps the reading position
/// in a working copy of the book's save, and answers the story scene's questions about the running book.
class BookManager : public SimpleSingletone<BookManager> {
public:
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
    void ChangeCurrentPart(const std::string& part);
    /// In reading order; empty while no book is open.
    std::vector<std::string> GetParts() const;
    void CompleteChapter();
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
    /// Whether a choice is on the scene and has not had its answer yet.
    bool IsChoiceOpen() const { return !_offeredOptions.empty(); }

    // Story services

    std::optional<std::string> GetLocaledText(const std::string& key) const;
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
    std::shared_ptr<StorySaveDataEntity> _savedDataForBook;
    ChoseOptions _offeredOptions;
    std::string _debugString = "not loaded";
};

} // namespace Fablekit

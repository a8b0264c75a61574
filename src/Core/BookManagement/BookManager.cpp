/*
 * Takes a book from its save to a running story, and stops it again. InitBook leads to
 * LoadLastSave, which gets or makes the save; then the chapter is settled, its bundles loaded, its
 * texts, configuration and scenario built, the start reported, the profile refreshed and the scene
 * shown. Most of these steps continue in callbacks, and those that wait on other services go
 * through UnlessSuperseded. _savedDataForBook is the working copy that the steps share. A failed
 * step ends the chain with a message that offers a way on.
 */
#include "Core/BookManagement/BookManager.h"

#include "Core/BookManagement/BooksExceptionsHelper.h"
#include "Core/BookManagement/StoryBuilder.h"
#include "Core/Localizations/LocalizationManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Notification/LocalNotificationHandler.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Player/ProfileRequests.h"
#include "VemraSDK/Tasks/TaskBuilder.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/Windows/BookWindow.h"
#include "VemraSDK/Windows/DownloadProgressController.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MenuWindow.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"

namespace Fablekit {

namespace {

// Set to 1 when the story is shown and to 0 when the book is closed. IsBookActive reads this and
// not _isReading, so StopReading and Reset leave the book active.
constexpr const char* ActiveBookKey = "is_book_active";

/// What the reports call the steps of a start that can fail on bad content.
constexpr const char* FirstSaveStep = "Неудалось загрузить сохранение главы. Запуск 1 главы";
constexpr const char* TextsStep = "Неудалось запустить главу. Инициализация локализации";
constexpr const char* ConfigurationStep = "Неудалось запустить главу. Создание конфига";
constexpr const char* ScenarioStep = "Неудалось запустить главу. Создание сценария";

// Gives a reference to the library's current value, so code that runs later may see another book.
// Copy it where the id has to stay fixed.
const std::string& BookId() { return LibraryManager::Instance()->CurrentBookId; }

const InfoChapter* FindChapter(const std::string& chapterId) {
    return LibraryManager::Instance()->GetInfoChapter(BookId(), chapterId);
}

// For steps that cannot go on without the chapter: it throws where FindChapter gives null. Inside
// TryStartStep this becomes an error message with a retry.
InfoChapter RequireChapter(const std::string& chapterId) {
    const InfoChapter* chapter = FindChapter(chapterId);
    if (!chapter)
        throw BooksExceptionsHelper::ErrorInBooksList(BookId(), chapterId);
    return *chapter;
}

Sprite LoadingPicture() {
    const BookEntity* book = LibraryManager::Instance()->GetBook(BookId());
    return book ? ObjectLoader::LoadIcon(BookId(), book->Preloader()) : Sprite();
}

void LeaveStory() { DialogSystem::Instance()->CloseBook(); }

/// An action of an error message that stands over the main preloader: it takes both away and then runs `next`.
Action Dismissing(Action next) {
    // Both are taken away before `next` runs, because a retry may fail again and put up a new
    // message and preloader, which a later close would remove.
    return [next = std::move(next)] {
        GUIController::Instance()->MessagesWindow()->ErrorMessage_Close();
        GUIController::Instance()->MainPreloader()->Hide();
        next();
    };
}

void ShowStartError(const char* textKey, Action onButton, Action onClose = {}) {
    const auto gui = GUIController::Instance();
    gui->MainPreloader()->Show();
    // Without `onClose` an empty Action is passed, not a wrapped one, since a wrapper around
    // nothing would still count as an action.
    gui->MessagesWindow()->ErrorMessage_Setup({"network_error", textKey, "retry"}, Dismissing(std::move(onButton)),
                                              onClose ? Dismissing(std::move(onClose)) : Action());
    gui->MessagesWindow()->ErrorMessage_Open();
}

void ShowServerError() { ShowStartError("network_error_text", LeaveStory); }

/// Runs a step of a start. When it throws, the reader may try again or leave, and the answer is false.
bool TryStartStep(const char* name, const std::string& chapterId, const Action& retry, const Action& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("{0}: {1}", name, error.what()));
    }
    // This compares pointers, so callers must pass the constants above and not an equal text. A
    // failed first save is kept out of the book errors in the analytics, but the crash reporter
    // below still gets it.
    if (name != FirstSaveStep)
        AnalyticsHelper::SendBookError(BookId(), chapterId, name);
    Outside::CrashReporter().Log(
        Format("{0}. Книга: {1}, Глава: {2}, Язык: {3}", name, BookId(), chapterId, LanguageHelper::CurrentLanguage()));
    ShowStartError("bundles_error", retry, LeaveStory);
    return false;
}

// Tells CheckLastStep which tasks put something before the reader that is worth showing again
// after a break.
bool ShowsSomething(TaskType type) {
    using enum TaskType;
    return type == hero_dialog || type == narrator_dialog || type == tutorial_dialog || type == other_hero_dialog ||
           type == show_item || type == show_photo;
}

} // namespace

void BookManager::InitBook(const std::string& bookId, const std::string& chapterId) {
    VemraLogger::Log("InitBook call");
    // LoadLastSave below works on the library's CurrentBookId and not on `bookId`, so the caller
    // must have made this book the current one.
    ResetStylesCache();
    const LibraryManager* const library = LibraryManager::Instance();
    VemraLogger::Log(Format("Init {0} with {1} chapters", bookId, library->GetCountChaptersForBook(bookId)));
    LoadLastSave(chapterId);
    if (!library->IsBookMiniStory(bookId))
        LocalNotificationHandler::Instance()->RegisterBookPushNotification(bookId);
}

void BookManager::LoadLocalization() {
    // Without a save no book has been opened, so there are no texts to replace.
    if (!_savedDataForBook)
        return;
    const bool active = IsBookActive();
    // Keeps clicks from moving the story on while its texts are being exchanged.
    if (active)
        DialogSystem::Instance()->LockClickPanel();

    const InfoChapter* chapter = FindChapter(_savedDataForBook->LastChapterId);
    // A chapter that does not exist in the new language cannot be read on, so an open story is
    // left. A chapter that is not found passes this test; PreRunChecking deals with it.
    if (chapter && !chapter->HasLanguage(LanguageHelper::CurrentLanguage())) {
        if (active)
            LeaveStory();
        return;
    }
    SetLocalizationManager();
    // The tasks were built with the old texts, so the whole start runs again. The empty id means
    // the chapter of the save.
    if (active)
        LoadLastSave("");
}

void BookManager::ShowBrokenStory() { ShowStartError("bundles_error", LeaveStory); }

void BookManager::CloseBook() {
    Preferences::SetInt(ActiveBookKey, 0);
    if (!LibraryManager::Instance()->IsCurrentBookMiniStory())
        GUIController::Instance()->MenuWindow()->SetupIcon(BookId());
}

void BookManager::Reset() {
    // Reading is stopped before the save is dropped. Afterwards WorkingSave reports an error and
    // LoadLocalization does nothing until a book is loaded.
    StopReading();
    _debugString = "not loaded";
    _savedDataForBook = nullptr;
    StoryConfiguration = {};
    VemraLogger::Log("<b>Reset</b>");
}

void BookManager::StopReading() {
    // Marks a new turn before the rest is cleared, so that this start or stop can be told from
    // earlier ones.
    ++_turn;
    _isReading = false;
    _chain = nullptr;
    _offeredOptions.clear();
    PreviousTaskType = {};
    // _currentPart points into the scenario, so it is cleared before the scenario is let go.
    _currentPart = nullptr;
    _currentChapterScenario = nullptr;
    ForeseeComingTasks();
}

bool BookManager::IsBookActive() const { return Preferences::GetInt(ActiveBookKey) > 0; }

std::string BookManager::GetChapterForRunning(const std::string& bookId) const {
    const std::string chapterId = LibraryManager::Instance()->GetLastChapterIdForBook(bookId);
    // Only a finished chapter with another after it moves on. When the last chapter is finished
    // the state is BookComplete_IsLastChapter, and the same chapter is returned to be read again.
    if (CheckChapterCompleted(bookId, chapterId) == BookState::ChapterComplete)
        return LibraryManager::Instance()->GetNextChapterForBook(bookId);
    return chapterId;
}

BookState BookManager::CheckChapterCompleted(const std::string& bookId, const std::string& chapterId) const {
    return PlayerManager::Instance()->GetBookState(bookId, chapterId);
}

// The reference can be changed although the method is const. It is good only until
// _savedDataForBook is replaced, so do not hold it across CopyStoredSave or LoadLastSave.
StorySaveDataEntity& BookManager::WorkingSave() const {
    BooksExceptionsHelper::FatalErrorIfNull(_savedDataForBook.get(), "obj=_savedDataForBook");
    return *_savedDataForBook;
}

void BookManager::LoadLastSave(const std::string& chapterId) {
    // This comes first, so the callbacks wrapped further down are made after _turn has moved on.
    StopReading();
    GUIController::Instance()->BookWindow()->CancelBookRoutine();
    _savedDataForBook = nullptr;
    Tutorial = UiText("tutorial_key");

    const bool isFirstLaunch = PlayerManager::Instance()->IsFirstLaunchHistoryById(BookId());
    _debugString = Format("isFirstLaunch = {0}", isFirstLaunch);
    // The builder gets a lookup and not a table, because the chapter's texts are only loaded
    // later, in BundleLoaded.
    _storyBuilder = std::make_shared<StoryBuilder>(
        std::make_shared<TaskBuilder>([this](const std::string& key) { return GetLocaledText(key); }));
    InitializeSavedDataForBook(isFirstLaunch, [this, chapterId] { FollowBookState(chapterId); });
}

void BookManager::InitializeSavedDataForBook(bool isFirstLaunch, const Action& actionAfterInit) {
    VemraLogger::Log(Format("<b>InitializeSavedDataForBook: {0} </b>", isFirstLaunch));
    // A book that was opened before has a save to copy, and the start continues at once. On the
    // first launch the save has to be made from the story's configuration, which is in the bundles
    // of the first chapter, so these are loaded first.
    if (!isFirstLaunch) {
        CopyStoredSave();
        return actionAfterInit();
    }

    const std::string chapterId = LibraryManager::Instance()->GetFirstChapterIdForBook(BookId());
    const Action retry = [this, actionAfterInit] { InitializeSavedDataForBook(true, actionAfterInit); };
    const Action loaded = [=, this] {
        // The order matters: MakeFirstSave clones the default that SetStoryConfiguration has just
        // read. When either fails, TryStartStep has already shown the error and the start ends
        // here.
        if (TryStartStep(ConfigurationStep, chapterId, retry, [&] { SetStoryConfiguration(chapterId); }) &&
            TryStartStep(FirstSaveStep, chapterId, retry, [this] { MakeFirstSave(); }))
            actionAfterInit();
    };
    LoadChapterBundles(chapterId, "InitializeSavedDataForBook", loaded, retry);
}

void BookManager::CopyStoredSave() {
    const auto stored = PlayerManager::Instance()->GetBookSaveData(BookId());
    BooksExceptionsHelper::FatalErrorIfNull(stored.get(), "LoadLastSave: obj=_savedDataForBook");
    // The start changes its save, for example in UpdateSave and CheckLastStep. Working on a clone
    // keeps these changes apart from the stored one until it is saved.
    _savedDataForBook = stored->Clone();
}

void BookManager::MakeFirstSave() {
    _savedDataForBook = StoryConfiguration.Default->Clone();
    // The default holds a text key. Until the reader gives a name, the hero's follows the language.
    _savedDataForBook->HeroName.clear();
    PlayerManager::Instance()->MakeDefaultDataForBook(BookId(), *_savedDataForBook);
}

void BookManager::FollowBookState(const std::string& chapterId) {
    // An unfinished chapter is run as asked. For a finished book the empty id falls back to the
    // chapter in the save. A finished chapter with a successor is first marked complete, and only
    // then does the start go on.
    const BookState state = CheckChapterCompleted(BookId(), chapterId);
    if (state != BookState::ChapterComplete)
        return PreRunChecking(state == BookState::BookComplete_IsLastChapter ? "" : chapterId);

    const auto onMoved = [this] {
        // The working copy was taken before the chapter was marked complete, so it is copied anew;
        // the empty id then picks the chapter it names.
        CopyStoredSave();
        PreRunChecking("");
    };
    PlayerManager::Instance()->SaveChapterIsComplete(BookId(), UnlessSuperseded(onMoved), UnlessSuperseded(LeaveStory));
}

void BookManager::PreRunChecking(std::string chapterId) {
    if (chapterId.empty())
        chapterId = WorkingSave().LastChapterId;
    const InfoChapter* chapter = FindChapter(chapterId);
    const bool isReadable = chapter && chapter->HasLanguage(LanguageHelper::CurrentLanguage());
    // A chapter that is not in the list, or not in the current language, is replaced by the one
    // the library would run.
    if (!isReadable)
        chapterId = GetChapterForRunning(BookId());
    // The position is kept only when the chapter is readable and is the saved one. With a save at
    // step 12 of chapter A, asking for A resumes at 12, while asking for B starts B at 0.
    if (!isReadable || chapterId != WorkingSave().LastChapterId)
        UpdateSave(chapterId);

    // Captures the chapter that was settled on, not the one asked for. If it is readable, a retry
    // finds it in the save and does not reset the position again.
    const Action retry = [this, chapterId] { PreRunChecking(chapterId); };
    LoadChapterBundles(
        chapterId, "PreRunChecking", [=, this] { BundleLoaded(chapterId, retry); }, retry);
}

void BookManager::UpdateSave(const std::string& chapterId) {
    StorySaveDataEntity& save = WorkingSave();
    save.LastChapterId = chapterId;
    save.LastStepId = 0;
    // The chapter's real first part is unknown until the scenario is built. CheckChapterWasReseted
    // then replaces this mark, if no part has that id, and sets the progress, background and sound
    // too.
    save.LastPartId = save.ParentPartId = PlayerManager::PART_DEFAULT;
}

void BookManager::LoadChapterBundles(const std::string& chapterId, const char* step, const Action& loaded,
                                     const Action& retry) {
    // `step` is kept as a pointer until the request ends, so pass a string literal.
    const auto failed = [=](BundlesError error) {
        Outside::CrashReporter().Log(
            Format("Ошибка загрузки бандлов. Обработано. Ошибка {0}. {1} -> BundlesRequest {2}", NameOf(error), step,
                   chapterId));
        GUIController::Instance()->MessagesWindow()->ShowBundlesError(retry, error);
    };
    // The bar is hidden before the outcome runs, since the outcome may start another load that
    // shows it again. The hiding stands outside UnlessSuperseded and so does not depend on it. The
    // parameter pack lets one wrapper serve `loaded`, which takes nothing, and `failed`, which
    // takes the error.
    const auto hidingBar = [this](auto outcome) {
        return [outcome = UnlessSuperseded(std::move(outcome))](const auto&... error) {
            DownloadProgressController::Instance()->Hide();
            outcome(error...);
        };
    };

    GUIController::Instance()->BookWindow()->SetPreloader(LoadingPicture());
    DownloadProgressController::Instance()->Show();
    // Copies both ids, because the request calls this with a list of its own and the library's
    // current book may have changed by then.
    const auto select = [bookId = BookId(), chapterId](const BundlesList& list) {
        return list.GetChapterBundles(bookId, chapterId);
    };
    BundlesManager::Instance()->BundlesRequest(BundleType::Chapter, select, hidingBar(loaded), hidingBar(failed),
                                               DownloadProgressController::Follow);
}

void BookManager::BundleLoaded(const std::string& chapterId, const Action& retry) {
    const auto loadTexts = [this] {
        SetLocalizationManager();
        // The fall-back table is empty. On it every line would be skipped, and the chapter would count as read.
        if (_localizationManager->Localization.Count() == 0)
            throw FormatError("The book has no texts");
    };
    // The steps stop at the first failure, so only one message is shown. SetUI needs both the
    // texts and the configuration, and the scenario must be there before InitializeBookAndRun
    // looks up a part.
    if (!TryStartStep(TextsStep, chapterId, retry, loadTexts) ||
        !TryStartStep(ConfigurationStep, chapterId, retry, [&] { SetStoryConfiguration(chapterId); }) ||
        !TryStartStep(ScenarioStep, chapterId, retry, [&] { SetScenario(chapterId); }))
        return;
    SetUI();
    InitializeBookAndRun();
}

void BookManager::SetLocalizationManager() {
    _localizationManager = std::make_shared<LocalizationManager>();
    _localizationManager->InitBookLocalization(BookId(), "localization");
}

void BookManager::SetStoryConfiguration(const std::string& chapterId) {
    ObjectLoader::LoadCharacterItemsInfo(BookId());
    // Uses the builder made in LoadLastSave, so it cannot run before that.
    StoryConfiguration = _storyBuilder->CreateConfiguration(RequireChapter(chapterId));
}

void BookManager::SetScenario(const std::string& chapterId) {
    ChapterScenario scenario = _storyBuilder->CreateScenario(RequireChapter(chapterId).ScenarioPath, chapterId);
    // CheckChapterWasReseted takes the first part without looking, so an empty scenario has to be
    // refused here. The member is set only after this test.
    if (scenario.Parts.empty())
        throw FormatError("The scenario has no parts");
    _currentChapterScenario = std::make_shared<ChapterScenario>(std::move(scenario));
}

void BookManager::SetUI() {
    const std::string& nameKey = StoryConfiguration.Default->HeroName;
    // A reference, so the shortened name is written into the save itself.
    std::string& savedName = WorkingSave().HeroName;
    // The default is a key of the texts, which may be longer.
    if (savedName != nameKey)
        savedName = Strings::Utf16Left(savedName, HeroNameLength);
    DefaultHeroName = GetLocaledText(nameKey).value_or("");
    // A blank saved name, or one that is still the text key, shows the default in the current
    // language. A name the reader typed is used as it is, cut to HeroNameLength UTF-16 units
    // above.
    CurrentHeroName = !Strings::HasVisibleCharacter(savedName) || savedName == nameKey ? DefaultHeroName : savedName;
    Narrator = GetLocaledText(StoryConfiguration.NarratorName).value_or("");
    _wardrobeBackground = ObjectLoader::LoadResource<Sprite>(StoryConfiguration.WardrobeBackground);
}

void BookManager::InitializeBookAndRun() {
    VemraLogger::Log("<b>InitializeBookAndRun call</b>");
    // Has to run before the lookup below, as it makes sure that LastPartId is a part of this
    // scenario.
    CheckChapterWasReseted();
    StorySaveDataEntity& save = WorkingSave();
    VemraLogger::Log(Format("RUN _savedDataForBook.LastPartId={0} {1}", save.LastPartId, save.ToString()));
    _currentPart = &_currentChapterScenario->Parts.At(save.LastPartId);
    // A step equal to the number of tasks is allowed and means that the part has been read
    // through. With 8 tasks, 8 stays and 9 becomes 0. std::cmp_greater compares the signed step
    // with the unsigned size without converting it.
    if (save.LastStepId < 0 || std::cmp_greater(save.LastStepId, _currentPart->Tasks.size()))
        save.LastStepId = 0;

    VemraLogger::Log("<b>GetNextChapterForRun</b>: " + save.LastChapterId);
    const auto onFailure = [] {
        VemraLogger::LogWarning("LoadLastSave: error");
        ShowServerError();
    };
    PlayerManager::Instance()->StartBook(BookId(), save.LastChapterId,
                                         UnlessSuperseded([this] { RefreshProfileAndRun(); }),
                                         UnlessSuperseded(onFailure));
}

// Besides the mark of a chapter's start, this catches a part that updated content no longer has.
void BookManager::CheckChapterWasReseted() {
    StorySaveDataEntity& save = WorkingSave();
    const auto& parts = _currentChapterScenario->Parts;
    if (parts.Contains(save.LastPartId))
        return;
    const InfoChapter chapter = RequireChapter(save.LastChapterId);
    // The part is gone or was never set, so the old step means nothing: the chapter starts over at
    // its first part with its own background and sound.
    save.LastPartId = parts.begin()->first;
    save.LastStepId = 0;
    save.ChapterProgress = 0;
    save.LastBgImageId = chapter.DefaultBgImageId;
    save.LastSoundId = chapter.DefaultSoundId;
}

void BookManager::CheckLastStep() {
    int& step = WorkingSave().LastStepId;
    VemraLogger::Log(Format("lastStepId {0}", step));
    const ITask* const task = CurrentTask();
    // Goes back one step so that the reader sees the last line or picture again: a save at step 5
    // on a hero_dialog resumes at 4, while at step 1 it stays. Tasks that ask to run again on
    // resume go back at any step.
    if (task && (task->RunsAgainOnResume() || (step >= 2 && ShowsSomething(task->GetTaskType()))))
        --step;
}

void BookManager::RefreshProfileAndRun() {
    ProfileRequests::Instance()->UserGetInfo(UnlessSuperseded([this](ClientResult result, const JsonNode& player) {
        // Only a successful answer that PlayerManager can take in shows the book. A failed
        // request, or an answer it refuses, gives the server error. Other results show nothing
        // here.
        const bool answered = result == ClientResult::Success || result == ClientResult::Success_RegistrationComplete;
        if (answered && PlayerManager::Instance()->Initialize(player))
            ShowBook();
        else if (answered || result == ClientResult::Failed)
            ShowServerError();
    }));
}

void BookManager::ShowBook() {
    Preferences::SetInt(ActiveBookKey, 1);
    VemraLogger::Log("LoadLastSave: complete");
    StorySaveDataEntity& save = WorkingSave();
    LibraryManager* const library = LibraryManager::Instance();
    if (const BookData* data = library->BooksData.Find(BookId()))
        save.LastVersion = data->Version;
    // The profile that was just read holds the server's save, which may be older than the one being read from.
    LocalSave();
    // Follows LocalSave, so that the step taken back is not part of what was just saved. Otherwise
    // opening the book again and again could move the reader further back each time.
    CheckLastStep();

    CurrentCharacterPreset = GetCharacterPreset(save.LastHeroId);
    const auto scene = DialogSystem::Instance();
    scene->LockWardrobe(library->CheckWardrobeWasLockedInBook(BookId()));
    scene->Init();
    scene->SetBackground(std::string(save.LastBgImageId));
    PlaySound(SoundId());
    // Set only once the scene has its background and sound; the coming tasks are looked up and the
    // book's routine is started after it.
    _isReading = true;
    ForeseeComingTasks();
    GUIController::Instance()->BookWindow()->RunBookRoutine(LoadingPicture());
}

} // namespace Fablekit

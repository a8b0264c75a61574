/*
 * Turns what happens in the app into analytics events, adding the player's, the library's and the
 * running book's state where an event needs it. Public methods gather named values, and most pass
 * them to `SendCustomEvent`, which goes through `Send`; that is where the on/off switch, the book
 * manager's permission to record and the catching of failures sit. Small helpers supply the values
 * that several events share, joined with `+`. Values built before `Send` is entered are outside
 * its checks and its catch, so the managers they read must exist even when nothing is sent.
 */
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"

#include "Core/Base/CustomizeType.h"
#include "Core/BookManagement/BookManager.h"
#include "Core/Tasks/TaskType.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Authorization/UserSocialData.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotTypes.h"

namespace Fablekit {
namespace {

using Id = AnalyticsHelper::Id;
using Outside::Values;

// Names both the stored preference and the user value sent to the service.
constexpr const char* InstallAppKey = "install_app";
/// In the order of `InAppPurchasesType`.
constexpr std::array PurchaseCurrencies{"keys",     "keys",     "crystals", "crystals",
                                        "crystals", "crystals", "money",    "crystals"};

// Call it only when the player manager and its player exist, since both pointers are dereferenced
// at once.
const PlayerEntity& Player() { return *PlayerManager::Instance()->Player(); }

/// The caller never sees a failure of the service; it is logged under this label.
template <class Call> void Send(const std::string& label, Call call) {
    // Past this point `call` does not run at all, so side effects inside it, such as the
    // preference that `SetInstallApp` writes, are skipped too.
    if (!AnalyticsHelper::IsEnabled || !BookManager::Instance()->AllowRecord())
        return;
    try {
        call(Outside::Analytics());
    } catch (const std::exception& error) {
        VemraLogger::LogError(label, error);
    }
}

// The event name is part of the label, so a logged failure shows which event it was, as in
// "SendCustomEvent: help_click". `Send` runs the lambda before it returns, which is why capturing
// by reference is enough.
void SendCustomEvent(Id eventName, const Values& parameters = {}) {
    Send("SendCustomEvent: " + eventName,
         [&](Outside::IAnalytics& service) { service.CustomEvent(eventName, parameters); });
}

// Takes `first` by value, so neither operand changes and sums can be chained. The maps joined in
// this code have no names in common.
Values operator+(Values first, const Values& second) {
    for (const auto& [name, value] : second)
        first.Set(name, value);
    return first;
}

Values Language() { return {{"language", LanguageHelper::CurrentLanguage()}}; }
Values Chapter(Id bookId, Id chapterId) { return Values{{"book_id", bookId}, {"chapter_id", chapterId}} + Language(); }
Values CrystalsAvailable() { return {{"crystals_available", Player().Crystals}}; }

/// The profile's last book, and the place in it when there is a save.
Values LastBook() {
    const Values book = Values{{"current_book", Player().LastBookId}} + Language();
    const auto save = PlayerManager::Instance()->GetBookSaveData(Player().LastBookId);
    // Two values without a save, four with one.
    return save ? book + Values{{"current_chapter", save->LastChapterId}, {"current_part", save->LastPartId}} : book;
}

// Null when no book is active. The pointer does not own the save: use it within the event being
// built and do not keep it.
const StorySaveDataEntity* RunningSave() {
    const BookManager& books = *BookManager::Instance();
    return books.IsBookActive() ? books.SavedDataForBook().get() : nullptr;
}

// The three names are present even with no running save, then with empty text, so a caller can
// take one out without checking for it.
Values RunningBook() {
    const StorySaveDataEntity* save = RunningSave();
    return {{"book_id", save ? LibraryManager::Instance()->CurrentBookId : ""},
            {"chapter_id", save ? save->LastChapterId : ""},
            {"part_id", save ? save->LastPartId : ""}};
}

void SendAccrual(Id eventName, int amount, CurrencyAccrualType accrualType) {
    // `Send` tests the same switch, but testing it here as well keeps `LastBook` from looking up
    // the player and the save when analytics is off.
    if (AnalyticsHelper::IsEnabled)
        SendCustomEvent(eventName, Values{{"amount", amount}, {"accrual_type", NameOf(accrualType)}} + LastBook());
}

// The names here are written "bookId", not "book_id" as in `Chapter`. They reach the service as
// they stand, so changing one changes the event's data.
void SendRestart(Id eventName, Id bookId, Id lastChapterId, Id lastPartId) {
    SendCustomEvent(eventName, {{"bookId", bookId}, {"lastChapterId", lastChapterId}, {"lastPartId", lastPartId}});
}

} // namespace

void AnalyticsHelper::AccrualCrystals(int amount, CurrencyAccrualType accrualType) {
    SendAccrual("accrual_crystals", amount, accrualType);
}
void AnalyticsHelper::AccrualMoney(int amount, CurrencyAccrualType accrualType) {
    SendAccrual("accrual_money", amount, accrualType);
}
void AnalyticsHelper::AccrualEnergy(int amount, CurrencyAccrualType accrualType) {
    SendAccrual("accrual_energy", amount, accrualType);
}
void AnalyticsHelper::AccrualKeys(int amount, CurrencyAccrualType accrualType) {
    SendAccrual("accrual_keys", amount, accrualType);
}

void AnalyticsHelper::InAppPurchases(Id purchaseId, InAppPurchasesType type, int price) {
    // The type is the index into the currency table, so a new type needs its own entry there. With
    // eight entries, 6 gives "money", while 8 is dropped without an event; a negative value
    // becomes huge in the cast and is dropped too.
    if (static_cast<size_t>(type) >= PurchaseCurrencies.size())
        return;
    const std::string currency = PurchaseCurrencies[static_cast<size_t>(type)];
    Send("SendInAppPurchase",
         [&](Outside::IAnalytics& service) { service.InAppPurchase(purchaseId, NameOf(type), 1, price, currency); });
    // The same purchase again, as a custom event that also tells the last book. It has a `Send` of
    // its own, so that a failure of the first report does not stop this one.
    Send("CustomSendInAppPurchase", [&](Outside::IAnalytics& service) {
        // Amount and price go as text here, whereas the call above passes them as numbers.
        const Values purchase{{"purchaseId", purchaseId},
                              {"purchaseType", NameOf(type)},
                              {"purchaseAmount", "1"},
                              {"purchasePrice", Strings::From(price)},
                              {"purchaseCurrency", currency}};
        // `LastBook` is read inside the lambda, so it runs only when recording is allowed, and an
        // exception from it is logged.
        service.CustomEvent("ingame_purchases", purchase + LastBook());
    });
}

void AnalyticsHelper::LevelUp(int level, int keys, int crystals) {
    Send("SendLevelUp", [&](Outside::IAnalytics& service) {
        service.LevelUp(level, {{"keys", keys}, {"crystals", crystals}});
    });
}

void AnalyticsHelper::AuthorizationComplete(SocialType socialType, AuthorizationScreenType screen) {
    SendCustomEvent("authorization", {{"social_type", NameOf(socialType)}, {"screen", NameOf(screen)}});
}

// Reports the installer only when its name differs from the one stored last. Comparing and storing
// both happen inside `Send`, so a call made while recording is off stores nothing, and a later one
// can still report.
void AnalyticsHelper::SetInstallApp() {
    Send("SetInstallApp", [](Outside::IAnalytics& service) {
        const std::string installer = Outside::Device().InstallerName();
        if (Preferences::GetString(InstallAppKey) == installer)
            return;
        Preferences::SetString(InstallAppKey, installer);
        service.SetUserData(InstallAppKey, installer);
    });
}

void AnalyticsHelper::SendAbCohort(Id cohort) { SendCustomEvent("ab_cohort", {{"cohort", cohort}}); }
void AnalyticsHelper::NotificationOpened() { SendCustomEvent("notification_click"); }
void AnalyticsHelper::SendFirstBook(Id bookId) {
    SendCustomEvent("start_first_book", Values{{"book_id", bookId}} + Language());
}
void AnalyticsHelper::OpenBook(Id place, Id bookId) {
    SendCustomEvent("book_open", {{"place", place}, {"bookId", bookId}});
}
void AnalyticsHelper::OpenBookInfo(Id place, Id bookId) {
    SendCustomEvent("open_book_info", {{"place", place}, {"bookId", bookId}});
}
void AnalyticsHelper::CloseBook(Id bookId) { SendCustomEvent("book_closed", {{"bookId", bookId}}); }
void AnalyticsHelper::MinistoriesPopupClick() { SendCustomEvent("ministories_popup_click"); }
// The three answers share one event and are told apart only by the number: 0, 1 and 2.
void AnalyticsHelper::RateApp_Dislike() { SendCustomEvent("rate_app", {{"click", 0}}); }
void AnalyticsHelper::RateApp_Like() { SendCustomEvent("rate_app", {{"click", 1}}); }
void AnalyticsHelper::RateApp_Later() { SendCustomEvent("rate_app", {{"click", 2}}); }
void AnalyticsHelper::HelpClick() { SendCustomEvent("help_click"); }
void AnalyticsHelper::TermsOfServiceClick() { SendCustomEvent("terms_of_service_click"); }
void AnalyticsHelper::LanguageClick() { SendCustomEvent("language_click"); }
void AnalyticsHelper::LanguageChange(Id language) { SendCustomEvent("language_change", {{"language", language}}); }
void AnalyticsHelper::FreeGemsClick() { SendCustomEvent("free_gems_click"); }

void AnalyticsHelper::TutorialTypeComplete(TutorialType tutorialType) {
    SendCustomEvent("tutorial_scenario_complete", {{"tutoria_type", NameOf(tutorialType)}});
}

// Both forms are sent: the index follows the values of the enum and can shift when steps are
// inserted, while the name still tells the step.
void AnalyticsHelper::TutorialStepComplete(TutorialStep step) {
    SendCustomEvent("tutorial_step_complete", {{"step_index", static_cast<int>(step)}, {"step_name", NameOf(step)}});
}

void AnalyticsHelper::SaveExtendedEvent(Id bookId, Id chapterId, int completedChapters, int percent, int keys,
                                        int crystals) {
    const Values progress{
        {"completed_chapters", completedChapters}, {"percent", percent}, {"keys", keys}, {"crystals", crystals}};
    SendCustomEvent("save_extended", Chapter(bookId, chapterId) + progress);
}

void AnalyticsHelper::ChangeCustomizeEvent(Id bookId, Id chapterId, Id oldCustomizeId, Id newCustomizeId,
                                           CustomizeType customizeType) {
    const Values change{{"old_customize_id", oldCustomizeId},
                        {"new_customize_id", newCustomizeId},
                        {"customize_type", NameOf(customizeType)}};
    SendCustomEvent("change_customize", Chapter(bookId, chapterId) + change);
}

void AnalyticsHelper::ChapterStartEvent(Id bookId, Id chapterId) {
    SendCustomEvent("chapter_start", Chapter(bookId, chapterId));
}
void AnalyticsHelper::ChapterEndEvent(Id bookId, Id chapterId) {
    SendCustomEvent("chapter_end", Chapter(bookId, chapterId));
}
void AnalyticsHelper::RestartChapter(Id bookId, Id lastChapterId, Id lastPartId) {
    SendRestart("restart_chapter", bookId, lastChapterId, lastPartId);
}
void AnalyticsHelper::RestartBook(Id bookId, Id lastChapterId, Id lastPartId) {
    SendRestart("restart_book", bookId, lastChapterId, lastPartId);
}

void AnalyticsHelper::SendTaskInfo(Id bookId, Id chapterId, Id partId, Id parentPartId, int stepIndex,
                                   TaskType taskType) {
    const Values task{{"part_id", partId},
                      {"parent_part_id", parentPartId},
                      {"step_index", stepIndex},
                      {"task_type", NameOf(taskType)}};
    // `Chapter` brings the book, the chapter and the language, so the event carries seven values.
    SendCustomEvent("task_info", Chapter(bookId, chapterId) + task);
}

void AnalyticsHelper::SendPartChanged(Id lastPartId, Id newPartId, Id reason) {
    // Logged ahead of `Send`, so the line appears even when analytics is off.
    Log::Info(Format("SendPartChanged: lastPartId: {0}, newPartId: {1}, reason: {2}", lastPartId, newPartId, reason));
    const StorySaveDataEntity* save = RunningSave();
    // The step is one less than the saved `LastStepId`: 5 is sent as "4". It is made into text so
    // that it can be empty when no book is running, like the book id beside it.
    const Values change{{"book_id", RunningBook().At("book_id")},
                        {"last_part_id", lastPartId},
                        {"new_part_id", newPartId},
                        {"step_id", save ? Strings::From(save->LastStepId - 1) : ""},
                        {"reason", reason}};
    SendCustomEvent("part_changed", change + CrystalsAvailable());
}

// The three overloads send the same event. They differ in how closely the caller can place the
// error: down to the step, to the chapter, or only to the book.
void AnalyticsHelper::SendBookError(Id bookId, Id chapterId, Id partId, int stepIndex, TaskType taskType, Id error) {
    const Values failure{
        {"part_id", partId}, {"step_index", stepIndex}, {"task_type", NameOf(taskType)}, {"error", error}};
    SendCustomEvent("book_error", Chapter(bookId, chapterId) + failure);
}

void AnalyticsHelper::SendBookError(Id bookId, Id chapterId, Id error) {
    SendCustomEvent("book_error", Chapter(bookId, chapterId) + Values{{"error", error}});
}

void AnalyticsHelper::SendBookError(Id bookId, Id error) {
    // Puts the book and the language together itself, because `Chapter` would add a chapter id
    // that is not known here.
    SendCustomEvent("book_error", Values{{"book_id", bookId}} + Language() + Values{{"error", error}});
}

void AnalyticsHelper::OpenGirlWindow(Id girlId) { SendCustomEvent("open_girl_window", {{"girlId", girlId}}); }

void AnalyticsHelper::SendGirlUpgrade(const GirlRelationshipData& girl) {
    using enum GirlUpgradeRewardType;
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. The current level must be
    // at least 1 and within the list; this lookup comes before `Send` and is not covered by its
    // catch.
    const GirlLevelData& level = girl.Levels.at(girl.CurrentLevel - 1);
    // A gift is reported as no reward, and therefore without a reward id below. The other types
    // keep their name and bring the id along.
    const auto rewardType = level.RewardType == gift ? none : level.RewardType;
    Values upgrade{{"girl_id", girl.Id},
                   {"level", girl.CurrentLevel},
                   {"book_id", girl.BookId},
                   {"reward_type", NameOf(rewardType)}};
    if (rewardType != none)
        upgrade.Set("reward_id", level.RewardId);
    SendCustomEvent("girl_upgrade", upgrade);
}

void AnalyticsHelper::SlotMove(SlotRouletteResultType moveType, int reward, int multiplier) {
    // The roulette type is not passed in but read from the player, so it is the one that holds at
    // the time of this call.
    SendCustomEvent("roulette_move", {{"type", NameOf(moveType)},
                                      {"multiplier", multiplier},
                                      {"reward", reward},
                                      {"roulette_type", Player().RouletteType}});
}

void AnalyticsHelper::DiscoverPhoto(Id photoId, PhotoAccrualType accrualType) {
    SendCustomEvent("photo_obtain", {{"photo_id", photoId}, {"accrualType", NameOf(accrualType)}});
}

void AnalyticsHelper::DiscoverAudioMessage(Id id) {
    SendCustomEvent("audio_message_obtain", {{"audio_message_id", id}});
}

void AnalyticsHelper::SendMediaShowedResult(MediaMessageType type, Id id, MediaShowResult result) {
    // Only the result is put in lower case; the type and the id go as they are, unlike in
    // `OnMediaIsConsumed`.
    const Values shown{{"type", NameOf(type)}, {"id", id}, {"result", Strings::ToLower(NameOf(result))}};
    SendCustomEvent("media_showed_result", shown + CrystalsAvailable() + RunningBook());
}

void AnalyticsHelper::SendMediaPurchased(MediaMessageType type, Id id, Id location) {
    const Values purchase{{"type", NameOf(type)}, {"id", id}, {"location", location}};
    // The balance is read now, so whether the price has already been taken off depends on when the
    // caller sends this.
    SendCustomEvent("media_purchased", purchase + CrystalsAvailable() + RunningBook());
}

void AnalyticsHelper::SendMediaTabClosed(MediaMessageType type, const std::vector<std::string>& itemsBought) {
    // Any type other than a photo is handled as an audio message.
    const bool photos = type == MediaMessageType::Photo;
    const IdList& owned = photos ? Player().AvailablePhotos : Player().AvailableAudioMessages;
    // A copy, because the next step removes entries and the player's own list must stay whole.
    std::vector<std::string> discovered = photos ? Player().DiscoveredPhotos : Player().DiscoveredAudioMessages;
    // Leaves what was discovered but is not owned: with a, b and c discovered and b owned, the
    // event says "a, c".
    std::erase_if(discovered, [&](Id id) { return owned.Contains(id); });
    const Values tab{{"type", NameOf(type)},
                     {"items_bought", Strings::Join(itemsBought, ", ")},
                     {"items_discovered", Strings::Join(discovered, ", ")}};
    SendCustomEvent("media_tab_closed", tab + CrystalsAvailable());
}

void AnalyticsHelper::OnTabIsOpened(MediaMessageType tabType) {
    SendCustomEvent("tab_opening", {{"tab_type", Strings::ToLower(NameOf(tabType))}});
}

void AnalyticsHelper::OnMediaIsConsumed(MediaMessageType type, Id id, Id location) {
    using Strings::ToLower;
    // The id is lowered along with the names, so ids that differ only in case count as one here.
    SendCustomEvent("media_consuming",
                    {{"media_type", ToLower(NameOf(type))}, {"id", ToLower(id)}, {"location", ToLower(location)}});
}

} // namespace Fablekit

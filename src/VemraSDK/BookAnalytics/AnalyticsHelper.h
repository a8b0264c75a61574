/*
 * Declares the calls through which game code reports balance changes, sign-in, reading, slot moves
 * and media. The methods are static, so callers need no object, and the one piece of shared state
 * is the IsEnabled switch. The method picked tells what happened and its arguments tell the
 * circumstances, with the enums of AnalyticsTypes.h narrowing the arguments that have a fixed set
 * of values.
 */
#pragma once

#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/UI/MediaMessages/MediaMessageType.h"

namespace Fablekit {

// A scoped enum declared without its values has int underneath, which is enough to pass it by
// value here without including its header. The full definition must keep int, or the two
// declarations conflict.
enum class CustomizeType;
enum class SlotRouletteResultType;
enum class SocialType;
enum class TaskType;
struct GirlRelationshipData;

/// Turns what the reader does into events of the analytics service.
class AnalyticsHelper {
public:
    using Id = const std::string&;

    /// Until it is set, nothing is sent.
    static inline bool IsEnabled = false;

    // The four accrual calls differ in currency alone. The reason travels in accrualType, whose
    // list holds purchases such as BuyHair beside rewards such as Daily.
    static void AccrualCrystals(int amount, CurrencyAccrualType accrualType);
    static void AccrualMoney(int amount, CurrencyAccrualType accrualType);
    static void AccrualEnergy(int amount, CurrencyAccrualType accrualType);
    static void AccrualKeys(int amount, CurrencyAccrualType accrualType);
    static void InAppPurchases(Id purchaseId, InAppPurchasesType type, int price);
    static void LevelUp(int level, int keys, int crystals);

    static void AuthorizationComplete(SocialType socialType, AuthorizationScreenType screen);
    static void SetInstallApp();
    static void SendAbCohort(Id cohort);
    static void NotificationOpened();

    static void SendFirstBook(Id bookId);
    // Ids share one type, so swapped arguments still compile: here the place comes before the
    // book.
    static void OpenBook(Id place, Id bookId);
    static void OpenBookInfo(Id place, Id bookId);
    static void CloseBook(Id bookId);
    static void MinistoriesPopupClick();
    static void RateApp_Dislike();
    static void RateApp_Like();
    static void RateApp_Later();
    static void HelpClick();
    static void TermsOfServiceClick();
    static void LanguageClick();
    static void LanguageChange(Id language);
    static void FreeGemsClick();
    static void TutorialTypeComplete(TutorialType tutorialType);
    static void TutorialStepComplete(TutorialStep step);

    static void SaveExtendedEvent(Id bookId, Id chapterId, int completedChapters, int percent, int keys, int crystals);
    static void ChangeCustomizeEvent(Id bookId, Id chapterId, Id oldCustomizeId, Id newCustomizeId,
                                     CustomizeType customizeType);
    static void ChapterStartEvent(Id bookId, Id chapterId);
    static void ChapterEndEvent(Id bookId, Id chapterId);
    static void RestartChapter(Id bookId, Id lastChapterId, Id lastPartId);
    static void RestartBook(Id bookId, Id lastChapterId, Id lastPartId);
    static void SendTaskInfo(Id bookId, Id chapterId, Id partId, Id parentPartId, int stepIndex, TaskType taskType);
    static void SendPartChanged(Id lastPartId, Id newPartId, Id reason);
    // The three overloads are told apart by argument count: six for an error pinned to a step,
    // three for a chapter, two for a book. The error text comes last.
    static void SendBookError(Id bookId, Id chapterId, Id partId, int stepIndex, TaskType taskType, Id error);
    static void SendBookError(Id bookId, Id chapterId, Id error);
    static void SendBookError(Id bookId, Id error);

    static void OpenGirlWindow(Id girlId);
    static void SendGirlUpgrade(const GirlRelationshipData& girl);
    static void SlotMove(SlotRouletteResultType moveType, int reward, int multiplier);

    static void DiscoverPhoto(Id photoId, PhotoAccrualType accrualType);
    static void DiscoverAudioMessage(Id id);
    static void SendMediaShowedResult(MediaMessageType type, Id id, MediaShowResult result);
    static void SendMediaPurchased(MediaMessageType type, Id id, Id location);
    static void SendMediaTabClosed(MediaMessageType type, const std::vector<std::string>& itemsBought);
    static void OnTabIsOpened(MediaMessageType tabType);
    static void OnMediaIsConsumed(MediaMessageType type, Id id, Id location);
};

} // namespace Fablekit

/*
 * Carries a tap on an answer through to the book. A tap on an answer no longer offered ends at
 * once; one that is available or not premium is taken directly, and the rest go through a purchase
 * whose callback takes the answer.
 */
#include "Core/Tasks/ChoseOption.h"

#include "Core/BookManagement/BookManager.h"
#include "Platform/Base/Math.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"

namespace Fablekit {

namespace {

void ShowNotEnoughCrystals() { GUIController::Instance()->PopupsWindow()->PopupNotEnoughGems(true); }

} // namespace

void ChoseOption::Action() {
    const BookManager* const book = BookManager::Instance();
    if (!book->IsOffered(*this))
        return;
    // An `Ad` answer passes here too: only a premium one not yet available gets to the cost.
    if (book->OptionIsAvailable(ChoseId) || book->GetOptionType(ChoseId) != Type::Premium)
        return ExecuteOption();

    const int cost = book->GetOptionCost(ChoseId);
    if (PlayerManager::Instance()->Player()->Crystals < cost)
        ShowNotEnoughCrystals();
    else
        TryToUnlockOption(cost);
    GUIController::Instance()->CurrencyWindow()->ShowCurrency(false);
}

void ChoseOption::TryToUnlockOption(int cost) {
    // The callback holds `self`, so the answer outlives the choice that showed it.
    PlayerManager::Instance()->UnlockOption(ChoseId, [self = shared_from_this(), cost](UnlockStatus status) {
        if (status == UnlockStatus::NotEnoughCurrency)
            return ShowNotEnoughCrystals();
        // Only a new unlock is charged: `Already` takes the answer without touching the crystals.
        if (status == UnlockStatus::Success)
            PlayerManager::Instance()->IncrementCrystals(Negated(cost), CurrencyAccrualType::BuyOption);
        if (status == UnlockStatus::Success || status == UnlockStatus::Already)
            self->ExecuteOption();
    });
}

void ChoseOption::ExecuteOption() { BookManager::Instance()->TakeOption(*this); }

} // namespace Fablekit

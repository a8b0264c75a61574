/*
 * Fills a window with one book's girls, mini-stories and photos, and follows an upgrade bought in
 * a girl's row. Show copies the book's data first, because the lists and their callbacks read that
 * copy. A click on a row's upgrade switches off the buttons of all the met girls; a failure or the
 * end of the slider's run switches them on again and refreshes the lists. A gift is shown over the
 * row as soon as the upgrade succeeds, while a story or a photo opens only after the slider has
 * stopped.
 */
#include "VemraSDK/UI/BookGirlsWindow/BookGirlsWindow.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/BookGirlsWindow/GirlCell.h"
#include "VemraSDK/UI/GirlWindow/GirlWindow.h"
#include "VemraSDK/UI/Groups/GroupView.h"
#include "VemraSDK/UI/LibraryWindow/MinistoryCell.h"
#include "VemraSDK/UI/MediaMessages/PhotoLibraryCell.h"
#include "VemraSDK/UI/MediaMessages/PhotoWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

constexpr int PhotosInRow = 3;
constexpr float ScrollTime = 0.3f;

// Levels count from 1 and the list from 0: a CurrentLevel of 3 reads Levels[2]. A level of 0 has
// no entry, and at() throws for it.
const GirlLevelData& LevelReached(const GirlRelationshipData& girl) { return girl.Levels.at(girl.CurrentLevel - 1); }

int CountOf(const auto& items) { return static_cast<int>(items.size()); }

} // namespace

void BookGirlsWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    view.Field("scroll", _scroll);
    view.Field("girlGroup", _girlGroup);
    view.Field("lockedGirlGroup", _lockedGirGroup);
    view.Field("ministoriesGroup", _ministoriesGroup);
    view.Field("photoGroup", _photoGroup);
    view.Action("Close_GUIAction", [this] { Close_GUIAction(); });
    view.Action("OnEndHideAnimation", [this] { OnEndHideAnimation(); });
    view.Action("SetMainView", [this] { SetMainView(); });
    view.Action("SetStoryView", [this] { SetStoryView(); });
}

void BookGirlsWindow::Show(const std::string& bookId) {
    const BookEntity* book = LibraryManager::Instance()->GetBookVariantData(bookId);
    // Returning here leaves the window and the book it held before untouched.
    if (!book)
        return;
    _bookId = bookId;
    _bookData = *book;
    const PlayerManager& players = *PlayerManager::Instance();
    const bool hasGirls = players.IsAnyGirlAvailable();
    // While no girl is available the girls and the mini-stories get empty lists, which hides their
    // groups. The decltype only names the type of the empty list. Photos do not depend on this
    // test.
    InitGirlCells(hasGirls ? players.GetGirlsByBook(bookId) : decltype(players.GetGirlsByBook(bookId))());
    InitMinistories(hasGirls ? _bookData.Ministories : std::vector<std::string>());
    InitPhotosCells();
    BaseWindow::Show();
    _animator.PlayFromStart("appear");
    // Comes after the lists are filled, since ScrollTo measures their layout.
    SetMainView();
}

void BookGirlsWindow::InitGirlCells(const std::vector<std::shared_ptr<GirlRelationshipData>>& girls) {
    std::vector<std::shared_ptr<GirlRelationshipData>> met;
    std::vector<std::shared_ptr<GirlRelationshipData>> notMet;
    for (const auto& girl : girls)
        (girl->IsAvailable ? met : notMet).push_back(girl);

    // The titled group stays active if the book has any girl, even when none is met: with 0 met
    // and 2 not met, both groups are active and this one has no cells. The initialisers refer to
    // the local lists, so they are valid only until this method returns.
    _girlGroup->Object().SetActive(!girls.empty());
    _girlGroup->Init(UiText("girl_window_girls_header"), CountOf(met),
                     [&](int index, Ref<GroupCell> cell) { InitGirlCell(*cell.As<GirlCell>(), met[index]); });
    _lockedGirGroup->Object().SetActive(!notMet.empty());
    _lockedGirGroup->Init(CountOf(notMet), [&](int index, Ref<GroupCell> cell) {
        cell.As<LockedGirlCell>()->Init(_bookData.GirlsIconsPath.ValueOr(notMet[index]->Id));
    });
}

void BookGirlsWindow::InitGirlCell(GirlCell& cell, const std::shared_ptr<GirlRelationshipData>& girl) {
    cell.Init(girl, _bookData.GirlsIconsPath.ValueOr(girl->Id));
    // `raised` is the record that the cell holds after the upgrade, so LevelReached gives the
    // reward just earned. Other kinds of reward wait for OnGirlSliderEnd.
    cell.onGirlUpdate = [](Ref<GirlCell> row, const GirlRelationshipData& raised) {
        if (const GirlLevelData& level = LevelReached(raised); level.RewardType == GirlUpgradeRewardType::gift)
            row->ShowGiftAnimation(GameManager::Instance()->GetGirlGiftRewardIcon(level.RewardId));
    };
    cell.onSliderEnd = [this](Ref<GirlCell>, const GirlRelationshipData& raised) { OnGirlSliderEnd(raised); };
    // The buttons stay off until onUpgradeFailed or onSliderEnd, so each upgrade that gets this
    // far has to end in one of the two.
    cell.onClickUpgrade = [this] { SetUpgradesAllowed(false); };
    cell.onUpgradeFailed = [this] {
        SetUpgradesAllowed(true);
        // After a reply that was lost the server's profile is read, and her level there may have risen with its
        // reward, and the money left for the others.
        UpdateLists();
    };
    // Captures the id and not the record, which a profile read may replace while the row is shown.
    cell.onClickPortrait = [this, id = girl->Id] {
        GUIController::Instance()->GirlWindow()->Show(id, [this] { UpdateLists(); });
    };
}

void BookGirlsWindow::InitMinistories(const std::vector<std::string>& ids) {
    _ministoriesGroup->Object().SetActive(!ids.empty());
    _ministoriesGroup->Init(UiText("girl_window_books_header"), CountOf(ids), [&](int index, Ref<GroupCell> made) {
        const auto cell = made.As<MinistoryCell>();
        cell->Init(ids[index]);
        cell->onCellClick = [](const std::string& id) { GUIController::Instance()->ShowBookInfo(id); };
    });
}

void BookGirlsWindow::InitPhotosCells() {
    const std::vector<std::string> ids = _bookData.PhotosPaths.Keys();
    // Rounds up to whole rows: 7 photos give (7 + 2) / 3 * 3 = 9 cells, the last two closed, while
    // 6 stay 6 and 0 stays 0.
    const int fullRows = (CountOf(ids) + PhotosInRow - 1) / PhotosInRow * PhotosInRow;
    _photoGroup->Object().SetActive(!ids.empty());
    _photoGroup->Init(UiText("girl_window_photos_header"), fullRows, [&](int index, Ref<GroupCell> made) {
        const auto cell = made.As<PhotoLibraryCell>();
        // Moving each cell to the end keeps them on screen in the order in which they are
        // initialised.
        cell->Object().SetAsLastSibling();
        index < CountOf(ids) ? cell->Init(ids[index], _bookId) : cell->InitClosed();
        cell->onCellClick = [this](const std::string& photoId, const std::string&) {
            // The comparison relies on the order of MediaStatus: discovered and whatever ranks
            // above it may be opened.
            if (PlayerManager::Instance()->GetPhotoStatus(photoId) >= MediaStatus::discovered)
                ShowPhoto(photoId);
        };
    });
}

// Buttons and lists are brought up to date even if the window is disabled by now; only the reward
// is held back then. `girl` stays valid through UpdateLists because GirlCell::OnSliderEnd keeps
// its own pointer to the record.
void BookGirlsWindow::OnGirlSliderEnd(const GirlRelationshipData& girl) {
    SetUpgradesAllowed(true);
    UpdateLists();
    const GirlLevelData& level = LevelReached(girl);
    if (!IsEnabled())
        return;
    // A story's reward names a chapter, and the book's id is what remains without the suffix:
    // "tale_ch1" opens "tale". For a photo the id is copied into the callback, which may run after
    // this method has returned.
    if (level.RewardType == GirlUpgradeRewardType::story)
        GUIController::Instance()->ShowBookInfo(Strings::ReplaceAll(level.RewardId, "_ch1", ""));
    else if (level.RewardType == GirlUpgradeRewardType::photo)
        GameManager::Instance()->LoadPhoto(level.RewardId, _bookId, Guard([this, id = level.RewardId] {
                                               ShowPhoto(id);
                                               _photoGroup->UpdateView();
                                           }));
}

void BookGirlsWindow::SetUpgradesAllowed(bool allowed) {
    for (const auto& cell : _girlGroup->GetCells())
        allowed ? cell.As<GirlCell>()->ActivateUpgradeButton() : cell.As<GirlCell>()->DeactivateUpgradeButton();
}

void BookGirlsWindow::ShowPhoto(const std::string& photoId) {
    GUIController::Instance()->PhotoWindow()->Show(_bookId, photoId, "book_girls_window",
                                                   Guard([this] { _photoGroup->UpdateView(); }));
}

// The locked group is left out, as its cells have nothing to update. Girls are sorted into met and
// not met only in Show, so a refresh moves none between the groups.
void BookGirlsWindow::UpdateLists() {
    _girlGroup->UpdateView();
    _ministoriesGroup->UpdateView();
    _photoGroup->UpdateView();
}

void BookGirlsWindow::SetMainView() { ScrollTo(_girlGroup->Object()); }
void BookGirlsWindow::SetStoryView() { ScrollTo(_ministoriesGroup->Object()); }

void BookGirlsWindow::ScrollTo(const SceneObject& list) {
    // The sizes read below are right only once the layout includes the latest cells.
    _scroll.RebuildLayout();
    const float range = _scroll.Content().Size().y - _scroll.Size().y;
    // Position 1 is the top and 0 the bottom. With content of 2000 in a view of 800 the range is
    // 1200, and a list at y 300 gives 1 - 0.25 = 0.75. Content that fits, or a hidden list,
    // scrolls to the top.
    const float position = range > 0 && list.ActiveSelf() ? 1 - Clamp01(list.Number("y") / range) : 1;
    // Stops a scroll still under way, which would otherwise compete with the new one.
    Tweens::Kill(_scroll);
    Tweens::Scroll(_scroll, position, ScrollTime).SetEase(Ease::Linear);
}

} // namespace Fablekit

/*
 * Runs the wardrobe in both forms: it browses a list of item ids, tries the current one on the
 * hero and saves or buys the one taken. StartBrowsing sets the list, the index and the id; Browse
 * moves them and, after a delay, PreviewSetup dresses the hero and fills the panel. The panel's
 * button leads to TakeShownItem, which goes on to SaveLook and ApplyCustomize, by way of
 * UnlockCustomize when the item must be paid for. An empty _customizeIds means that nothing is
 * browsed, _isBusy blocks input, and _locksScreen also tells a purchase whether it was abandoned.
 */
#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Math.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Character/CharacterBehaviour.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/Layout/SwipeDetector.h"
#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeCurrentItemViewController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeItemsStylesViewController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeTogglesController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeWindow.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"

#include <algorithm>
#include <cmath>

namespace Fablekit {
namespace {

// The wait between a step and its preview. A further step restarts it, so quick browsing dresses
// the hero only in the item where it ends.
constexpr double BrowseDelay = 0.35;
// How long the saved look stays on show when one customize task directly follows another.
constexpr double PreviewDelayAfterCustomize = 1;

void ShowCurrency(bool show) { GUIController::Instance()->CurrencyWindow()->ShowCurrency(show); }

/// The id that the hero has now for a kind.
std::string WornId(CustomizeType type) {
    const BookManager* book = BookManager::Instance();
    if (type == CustomizeType::character)
        return book->CurrentCharacterId();
    return type == CustomizeType::outfit ? book->ClothId() : book->HeadId();
}

// A premium item makes the hero happy. A free one leaves the face neutral in a mini story and sad
// in other books.
EmotionType FaceForItem(bool premium) {
    if (premium)
        return EmotionType::happy;
    return LibraryManager::Instance()->IsCurrentBookMiniStory() ? EmotionType::neutral : EmotionType::sad;
}

/// What the preview wears.
struct Look {
    CharacterPreset Preset;
    std::string OutfitId;
    std::string HeadId;
    EmotionType Face = EmotionType::neutral;
    bool Premium = false;

    Sprite Outfit() const { return ObjectLoader::LoadCharacterItem(CustomizeType::outfit, OutfitId); }
    Sprite Head() const { return ObjectLoader::LoadCharacterItem(CustomizeType::head, HeadId); }
};

Look SavedLook() {
    const BookManager* book = BookManager::Instance();
    // Face and Premium keep their defaults, neutral and false.
    return {book->CurrentCharacterPreset, book->ClothId(), book->HeadId()};
}

/// The saved look with one item of a kind tried on.
Look TryingOn(CustomizeType type, const std::string& id) {
    const BookManager* book = BookManager::Instance();
    Look look = SavedLook();
    if (type == CustomizeType::outfit)
        look.Premium = book->ClothIsPremium(look.OutfitId = id);
    else if (type == CustomizeType::head)
        look.Premium = book->HeadIsPremium(look.HeadId = id);
    else
        look.Preset = book->GetCharacterPreset(id);
    // Trying on a character keeps the neutral face, because only outfits and heads are rated free
    // or premium here.
    if (type != CustomizeType::character)
        look.Face = FaceForItem(look.Premium);
    return look;
}

void Dress(CharacterBehaviour& preview, const Look& look) {
    preview.ForceSetup(look.Preset, look.Outfit(), look.Head(), look.Face);
}

/// Where browsing starts: at `firstId`, or at the first candidate when that is not among them.
int StartIndex(const std::vector<std::string>& ids, const std::string& firstId) {
    const auto first = std::ranges::find(ids, firstId);
    return first == ids.end() ? 0 : static_cast<int>(first - ids.begin());
}

/// A gap in a list of candidates shows the first one, and keeps its own place and dot.
const std::string& ShownAt(const std::vector<std::string>& ids, int index) {
    // In a list of a, gap, c, index 1 gives a. On an empty list at() throws, so callers check for
    // that first. The result can still be empty when the front is itself a gap.
    const std::string& id = ids.at(index);
    return id.empty() ? ids.front() : id;
}

} // namespace

void WardrobeUIController::Bind(Binder& view) {
    view.Field("preview", _preview);
    view.Field("stylesView", _stylesView);
    view.Field("currentItemView", _currentItemView);
    view.Field("toggles", _toggles);
    view.Field("premiumEffect", _premiumEffect);
    view.Field("background", _background);
    view.Action("LeftClick_GUIAction", [this] { LeftClick_GUIAction(); });
    view.Action("RightClick_GUIAction", [this] { RightClick_GUIAction(); });
    view.Action("HairStylesClick_GUIAction", [this] { HairStylesClick_GUIAction(); });
    view.Action("OutfitsStylesClick_GUIAction", [this] { OutfitsStylesClick_GUIAction(); });
    view.Action("ClickToStyleElement", [this] { ClickToStyleElement(); });
    view.Action("BackToStyles_GUIAction", [this] { BackToStyles_GUIAction(); });
    view.Action("BackToMainClick_GuiAction", [this] { BackToMainClick_GuiAction(); });
    view.Action("BackToStoryClick_GuiAction", [this] { BackToStoryClick_GuiAction(); });
    view.Action("BackToLibrary_GUIAction", [this] { BackToLibrary_GUIAction(); });
}

void WardrobeUIController::Open() {
    _isFullWardrobeMode = true;
    // Lifts the block that Abandon or the way back to the story leaves on, and listens for swipes
    // again.
    SetBusy(false);
    PreviewSavedLook();
    ShowCurrency(false);
    WardrobeAnimationController::Instance()->AppearMain();
    GUIController::Instance()->WardrobeWindow()->Show();
}

void WardrobeUIController::PartedSetup(std::vector<std::string> customizeIds, const std::string& currentId,
                                       CustomizeType customizeType) {
    // The form and the kind come first, because StartBrowsing picks the panel by the form and
    // PreviewSetup tries items on by the kind.
    _isFullWardrobeMode = false;
    _currentCustomizeType = customizeType;
    SetBusy(false);
    StartBrowsing(std::move(customizeIds), currentId);
    if (BookManager::Instance()->PreviousTaskType == TaskType::customize) {
        PreviewSavedLook();
        // Until this runs the panel stays blank, as StartBrowsing has cleared it. Browsing in the
        // meantime replaces this wait with the shorter one.
        _pendingPreview = Delay(PreviewDelayAfterCustomize, [this] { PreviewSetup(); });
    } else {
        PreviewSetup();
    }
    PartedOpen();
}

void WardrobeUIController::PartedOpen() {
    _currentItemView->Open();
    GUIController::Instance()->WardrobeWindow()->Show();
}

void WardrobeUIController::ForeseeParted(const std::vector<std::string>& customizeIds, const std::string& currentId,
                                         CustomizeType customizeType, ComingPictures& coming) const {
    if (customizeIds.empty())
        return;
    // Picks the item by the same rule as StartBrowsing but changes no state, so it can run before
    // the wardrobe is set up.
    const std::string& id = ShownAt(customizeIds, StartIndex(customizeIds, currentId));
    if (id.empty())
        return;
    const Look look = TryingOn(customizeType, id);
    coming.Add(_background, BookManager::Instance()->WardrobeBackground());
    _preview->ForeseeSetup(look.Preset, look.Outfit(), look.Head(), look.Face, coming);
    coming.AddBuiltIn(Object());
}

void WardrobeUIController::Abandon() {
    StopBrowsing();
    SetBusy(true);
    // Besides giving input back, this marks a purchase under way as abandoned: the answer in
    // UnlockCustomize looks at _locksScreen.
    LockScreen(false);
    GUIController::Instance()->WardrobeWindow()->Hide();
}

void WardrobeUIController::SetBusy(bool busy) {
    _isBusy = busy;
    Object().SetFlag("busy", busy);
    // Unsubscribes in both cases, so that calling SetBusy(false) twice does not leave two handlers
    // and move two items per swipe.
    SwipeDetector::OnSwipe.Unsubscribe(this);
    if (!busy)
        SwipeDetector::OnSwipe.Subscribe(this, [this](const SwipeData& swipe) { OnSwipe(swipe); });
}

void WardrobeUIController::LockScreen(bool lock) {
    // Acts only when the state changes, which keeps locks and unlocks paired. LockScreen(false)
    // without a lock held does nothing, so the free paths may call it too.
    if (std::exchange(_locksScreen, lock) != lock)
        lock ? GUIController::Instance()->RaycastLock() : GUIController::Instance()->RaycastUnlock();
}

void WardrobeUIController::SetBackground() { _background.SetSprite(BookManager::Instance()->WardrobeBackground()); }

void WardrobeUIController::BackgroundShowHide(bool show) { _background.SetActive(show); }

void WardrobeUIController::HairStylesClick_GUIAction() { OpenStyles(CustomizeType::head); }

void WardrobeUIController::OutfitsStylesClick_GUIAction() { OpenStyles(CustomizeType::outfit); }

void WardrobeUIController::OpenStyles(CustomizeType type) {
    // Remembered for the later steps: ShowCurrentItemFull looks the chosen style up under this
    // kind, and BackToStyles_GUIAction reopens its list.
    _currentCustomizeType = type;
    WardrobeAnimationController::Instance()->ChangeMainToStyles();
    _stylesView->OpenClose(true, type);
}

void WardrobeUIController::BackToMainClick_GuiAction() {
    VemraLogger::LogWarning("BackToMainClick_GuiAction call");
    _stylesView->OpenClose(false, _currentCustomizeType);
}

void WardrobeUIController::ClickToStyleElement() { _stylesView->ChangeStylesToFullItem(); }

void WardrobeUIController::ShowCurrentItemFull(const std::string& styleId) {
    _isFullWardrobeMode = true;
    StartBrowsing(WardrobeItemsStylesViewController::StylesOf(_currentCustomizeType).ValueOr(styleId), {});
    PreviewSetup();
    _currentItemView->Open();
}

void WardrobeUIController::BackToStyles_GUIAction() {
    // Must come before the saved look is put back, or a delayed preview could dress the hero in
    // the browsed item again.
    StopBrowsing();
    PreviewSavedLook();
    _currentItemView->Close();
    _stylesView->OpenClose(true, _currentCustomizeType);
}

void WardrobeUIController::BackToStoryClick_GuiAction() {
    if (_isBusy)
        return;
    // Makes a second click return early. It stays on until Open or PartedSetup turns it off.
    SetBusy(true);
    StopBrowsing();
    ShowCurrency(false);
    WardrobeAnimationController::Instance()->CloseMain();
    DialogSystem::Instance()->ReturnFromWardrobe([] {
        DialogSystem::Instance()->UnlockClickPanel();
        DialogSystem::Instance()->ShowLastDialog();
    });
}

void WardrobeUIController::BackToLibrary_GUIAction() {
    if (!_isBusy)
        DialogSystem::Instance()->BackToStore_GUIAction();
}

void WardrobeUIController::StartBrowsing(std::vector<std::string> ids, const std::string& firstId) {
    // Cancels the delayed preview of the former list before the new one takes its place.
    StopBrowsing();
    _customizeIds = std::move(ids);
    _currentListIndex = StartIndex(_customizeIds, firstId);
    // An empty list leaves the id empty, and PreviewSetup then shows nothing.
    _currentId = _customizeIds.empty() ? std::string() : ItemAt(_currentListIndex);
    _toggles->Init(static_cast<int>(_customizeIds.size()), _currentListIndex);
    _currentItemView->Clear(_isFullWardrobeMode);
}

void WardrobeUIController::StopBrowsing() {
    _pendingPreview.Stop();
    // The empty list is what makes Browse, PreviewSetup and TakeShownItem return early from now
    // on.
    _customizeIds.clear();
    _premiumEffect.Stop();
}

void WardrobeUIController::OnSwipe(const SwipeData& swipe) {
    if (swipe.Direction == SwipeDirection::Left || swipe.Direction == SwipeDirection::Right)
        Browse(swipe.EndPosition.x < swipe.StartPosition.x ? 1 : -1);
}

void WardrobeUIController::Browse(int step) {
    const int count = static_cast<int>(_customizeIds.size());
    if (_isBusy || count == 0)
        return;
    const auto animations = WardrobeAnimationController::Instance();
    step < 0 ? animations->LeftClick() : animations->RightClick();
    // Adding count keeps the sum from going negative: among 3 items, a step of -1 from 0 gives (0
    // - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 0.
    _currentListIndex = (_currentListIndex + step + count) % count;
    // The index and the id move at once, while the hero, the dots and the panel follow only in
    // PreviewSetup. In between, the panel still offers the former item.
    _currentId = ItemAt(_currentListIndex);
    _pendingPreview.Stop();
    _pendingPreview = Delay(BrowseDelay, [this] { PreviewSetup(); });
}

void WardrobeUIController::PreviewSavedLook() { Dress(*_preview, SavedLook()); }

const std::string& WardrobeUIController::ItemAt(int index) const { return ShownAt(_customizeIds, index); }

void WardrobeUIController::PreviewSetup() {
    if (_customizeIds.empty() || _currentId.empty())
        return;
    const Look look = TryingOn(_currentCustomizeType, _currentId);
    Dress(*_preview, look);
    look.Premium ? _premiumEffect.Play() : _premiumEffect.Stop();
    _toggles->ActivateToggleById(_currentListIndex);
    ShowChoseCustomize();
}

void WardrobeUIController::ShowChoseCustomize() {
    const BookManager* book = BookManager::Instance();
    const std::string& id = _currentId;
    // An item that the reader may already use costs 0 here, so even a premium one gets the free
    // button once it is owned.
    const int cost =
        book->CustomizeIsAvailable(_currentCustomizeType, id) ? 0 : book->GetCost(id, _currentCustomizeType);
    // The action keeps its own copies of the index and the id, so a press takes the item that the
    // panel describes even after Browse has moved on. A missing text becomes an empty one.
    const WardrobeOffer offer{
        .Header = book->GetLocaledText(id).value_or(""),
        .Description = book->GetLocaledText(id + "_descr").value_or(""),
        .ApplyButtonText = UiText(cost > 0 ? "buy_premium_btn_text" : "apply_free_btn_text"),
        .BackToStyles = UiText("back_to") + WardrobeItemsStylesViewController::TitleOf(_currentCustomizeType),
        .OnApply = [this, index = _currentListIndex, id] { TakeShownItem(index, id); },
    };
    if (cost > 0)
        _currentItemView->ShowPremium(_isFullWardrobeMode, offer, std::to_string(cost));
    else
        _currentItemView->ShowFree(_isFullWardrobeMode, offer);
    ShowCurrency(cost > 0);
}

void WardrobeUIController::TakeShownItem(int index, const std::string& id) {
    if (_isBusy || _customizeIds.empty())
        return;
    // Without this, the preview of an item browsed to after the shown one could still appear while
    // the shown one is being taken.
    _pendingPreview.Stop();
    // Goes back to the panel's item: if an arrow has moved from 1 to 2 and the panel still shows
    // 1, then 1 is taken.
    _currentListIndex = index;
    _currentId = id;
    const BookManager* book = BookManager::Instance();
    if (book->CustomizeIsAvailable(_currentCustomizeType, _currentId)) {
        SaveLook();
        return ApplyCustomize();
    }

    // Stays on while the popup or the purchase is open, so that the current id cannot change under
    // them. The popup's callback or the unlock's answer turns it off.
    SetBusy(true);
    const int cost = book->GetCost(_currentId, _currentCustomizeType);
    if (PlayerManager::Instance()->Player()->Crystals < cost)
        GUIController::Instance()->PopupsWindow()->PopupNotEnoughGems(true, Guard([this] { SetBusy(false); }));
    else
        UnlockCustomize(cost);
}

void WardrobeUIController::UnlockCustomize(int cost) {
    LockScreen(true);
    const bool isOutfit = _currentCustomizeType == CustomizeType::outfit;
    const auto onAnswer = Guard([this, cost, isOutfit](UnlockStatus status) {
        // UnlockCustomize raised the lock, so finding it down here means that Abandon ran while
        // the answer was awaited.
        const bool isAbandoned = !_locksScreen;
        // Already counts as owned: the item is saved and applied, but no crystals are taken for
        // it.
        const bool isOwned = status == UnlockStatus::Success || status == UnlockStatus::Already;
        if (isOwned && !isAbandoned)
            SaveLook();
        // A successful unlock is charged even after Abandon, although the look is then not saved.
        if (status == UnlockStatus::Success)
            PlayerManager::Instance()->IncrementCrystals(Negated(cost), isOutfit ? CurrencyAccrualType::BuyOutfit
                                                                                 : CurrencyAccrualType::BuyHair);
        if (isAbandoned)
            return;
        // Must come before ApplyCustomize, because the parted form turns busy on again and needs
        // it to stay on. ApplyCustomize also releases the screen lock itself.
        SetBusy(false);
        isOwned ? ApplyCustomize() : LockScreen(false);
    });
    if (isOutfit)
        PlayerManager::Instance()->UnlockOutfit(_currentId, onAnswer);
    else
        PlayerManager::Instance()->UnlockHair(_currentId, onAnswer);
}

void WardrobeUIController::SaveLook() {
    BookManager* book = BookManager::Instance();
    const std::string id = _currentId;
    // Read before the setters below overwrite it, since the analytics event reports both the old
    // and the new id.
    const std::string oldId = WornId(_currentCustomizeType);
    if (_currentCustomizeType == CustomizeType::outfit) {
        book->SetClothId(id);
    } else if (_currentCustomizeType == CustomizeType::head) {
        book->SetHeadId(id);
    } else {
        book->SetCharacterPreset(book->GetCharacterPreset(id));
        book->SetCurrentCharacterId(id);
    }
    book->LocalSave();

    const auto library = LibraryManager::Instance();
    const std::string bookId = library->CurrentBookId;
    AnalyticsHelper::ChangeCustomizeEvent(bookId, library->GetLastChapterIdForBook(bookId), oldId, id,
                                          _currentCustomizeType);
}

void WardrobeUIController::ApplyCustomize() {
    const bool premium = BookManager::Instance()->IsPremium(_currentId, _currentCustomizeType);
    _premiumEffect.Stop();
    _isFullWardrobeMode ? ApplyCustomize_FullItem(premium) : ApplyCustomize_PartedItem(premium);
}

void WardrobeUIController::ApplyCustomize_FullItem(bool premium) {
    // SaveLook has already run, so this shows the item as worn, with a neutral face instead of the
    // one for trying on.
    PreviewSavedLook();
    // An item that was just bought must not go on showing its price.
    ShowChoseCustomize();
    _currentItemView->Apply(premium);
    LockScreen(false);
}

void WardrobeUIController::ApplyCustomize_PartedItem(bool premium) {
    SetBusy(true);
    // Drops the delayed preview and the candidates, so nothing redraws the panel while the story
    // comes back.
    StopBrowsing();
    _currentItemView->Apply(premium);
    DialogSystem::Instance()->ReturnFromWardrobe([this] {
        ShowCurrency(false);
        // A lock taken for a purchase is held until the return is over, and is lifted just before
        // the next task runs.
        LockScreen(false);
        BookManager::Instance()->RunNextTaskAuto();
    });
}

} // namespace Fablekit

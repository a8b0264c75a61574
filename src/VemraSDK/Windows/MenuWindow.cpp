/*
 * Brings the library on and off the screen, with a fade each way, and keeps its tab pages and
 * banner in step with the player's books. A showing passes through Init, which does the one-time
 * work, and then ShowWindow, which refreshes the pages and banner on each call. Foresee can have
 * MakeReady do the page setup and a refresh beforehand; a showing stops that routine and takes
 * over from it. _arePagesInit and _isInit record how much of the one-time work is done. Within a
 * refresh, UpdateBooksOrder runs before UpdateView.
 */
#include "VemraSDK/Windows/MenuWindow.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/LibraryWindow/AnimatedClosedBook.h"
#include "VemraSDK/UI/Menu/DatingStoriesPage.h"
#include "VemraSDK/UI/Menu/PagesSwitcher.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/RewardWindow.h"

#include <limits>

namespace Fablekit {
namespace {

constexpr float FadeInSeconds = 0.15f;
constexpr float FadeOutSeconds = 0.3f;

} // namespace

void MenuWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("mainCanvasGroup", _mainCanvasGroup);
    view.Field("additionalCanvases", _adittionalCanvases);
    view.Field("pages", _pages);
    view.Field("bookBanner", _bookBanner);
    view.Field("pagesSwitcher", _pagesSwitcher);
    view.Field("animatedBook", _animatedBook);
    view.Action("GUIAction_SettingsClick", [this] { GUIAction_SettingsClick(); });
    view.Action("GUIAction_RewardsClick", [this] { GUIAction_RewardsClick(); });
}

void MenuWindow::Show(int pageIndex) {
    Init(pageIndex);
    ShowWindow();
}

// After the first showing this only switches the tab. On the first showing the pages may already
// have been set up by MakeReady, with page 0: Init(2) then calls OpenPage(2), while Init(0) leaves
// the switcher as it is. Otherwise InitPages passes the requested page straight to the switcher.
void MenuWindow::Init(int pageIndex) {
    if (_isInit)
        return _pagesSwitcher->OpenPage(pageIndex);
    if (!_arePagesInit)
        InitPages(pageIndex);
    else if (pageIndex != 0)
        _pagesSwitcher->OpenPage(pageIndex);
    // With the frame that first shows the library, which has much to do already, rather than on a tap; its pages may
    // have been set up while a chapter ended.
    GUIController::Instance()->MakeBookInfo();
    _animatedBook->Init();
    _isInit = true;
}

// Must run once, as a second run would subscribe to the pages again; both callers test
// _arePagesInit first. The subscriptions come before the switcher's Init, so a size change raised
// during it is already handled.
void MenuWindow::InitPages(int pageIndex) {
    for (const auto& page : _pages) {
        page->PageSizeChanged.Subscribe(this, [this](PageSizeChangeReason reason) { OnPageSizeChanged(reason); });
        page->Object().SetActive(false);
    }
    _pagesSwitcher->Init(pageIndex);
    _arePagesInit = true;
}

void MenuWindow::ShowWindow() {
    // MakeReady tests _arePagesInit before it waits, so if it went on after this showing it could
    // call InitPages a second time. Clearing the flag below lets the next Foresee prepare the
    // library anew.
    _makingReady.Stop();
    _isMadeReady = false;
    BaseWindow::Show();
    // A fade-out that is still running would otherwise reach its callback and hide the window that
    // has just been shown.
    _fade.Kill();
    _fade = Tweens::Fade(_mainCanvasGroup, 1, FadeInSeconds);
    EnableCanvases(true);
    SubscribeToPlayerEvents();
    GUIController::Instance()->CheckSubscriptionReward({});
    UpdateBooksOrder();
    UpdateView();
    ForeseeOtherPages();
    GUIController::Instance()->CurrencyWindow()->ShowCurrency(true);
}

void MenuWindow::Hide() {
    _foreseeing.Stop();
    _fade.Kill();
    // The window and its additional canvases stay on until the fade has ended, as switching them
    // off now would cut it short.
    _fade = Tweens::Fade(_mainCanvasGroup, 0, FadeOutSeconds).OnComplete([this] {
        BaseWindow::Hide();
        EnableCanvases(false);
    });
}

void MenuWindow::EnableCanvases(bool enabled) const {
    for (const Canvas& canvas : _adittionalCanvases)
        canvas.SetEnabled(enabled);
}

void MenuWindow::InitLocalizations() {
    BaseWindow::InitLocalizations();
    for (const auto& page : _pages)
        page->UpdateLocalization();
    // New texts can change the height of the open page. This is done here too because
    // RefreshIfShown returns early while the window is hidden.
    _pagesSwitcher->UpdateCurrentPageSize();
    // Each language has its own books and titles.
    RefreshIfShown();
}

// A hidden library can skip the refresh, since ShowWindow runs the same three steps when it is
// next shown.
void MenuWindow::RefreshIfShown() {
    if (!IsEnabled() || !PlayerManager::Instance()->HasPlayer())
        return;
    UpdateBooksOrder();
    UpdateView();
    ForeseeOtherPages();
}

// Restarts the wait, so a series of refreshes leaves one pending routine, and it works with the
// latest books.
void MenuWindow::ForeseeOtherPages() {
    _foreseeing.Stop();
    _foreseeing = StartCoroutine(ExpectOtherPages());
}

// The pictures that a tap on a tab brings on screen with its page are made on quiet frames.
Routine MenuWindow::ExpectOtherPages() {
    co_await AtRest();
    // Gathered after the wait, so the page left out is the one that is active by then, even if the
    // tab has changed meanwhile.
    ComingPictures coming;
    for (const auto& page : _pages)
        if (!page->Object().ActiveSelf())
            coming.AddSlidingIn(page->Object(), PagesSwitcher::SlideDistance(page->Object()));
    // The banner, the library's largest book, opens the card of its book.
    if (const auto banner = LibraryManager::Instance()->GetTopBook(std::numeric_limits<int>::max()))
        GUIController::Instance()->ForeseeBookInfo(*banner, coming);
    coming.Expect();
}

void MenuWindow::UpdateBooksOrder() {
    for (const auto& page : _pages)
        page->Init();
    UpdateBanner();
}

void MenuWindow::UpdateView() {
    for (const auto& page : _pages)
        page->UpdateView();
    _bookBanner->UpdateView();
    _pagesSwitcher->UpdateCurrentPageSize();
}

// Without a top book the banner is switched off and its Init is skipped, as that needs a book to
// show.
void MenuWindow::UpdateBanner() {
    const auto topBook = LibraryManager::Instance()->GetTopBook(std::numeric_limits<int>::max());
    _bookBanner->Object().SetActive(topBook.has_value());
    if (topBook)
        _bookBanner->Init(*topBook, [](const std::string& bookId) { GUIController::Instance()->ShowBookInfo(bookId); });
}

void MenuWindow::OnPageSizeChanged(PageSizeChangeReason reason) {
    if (reason == PageSizeChangeReason::OpenLocalizationInfo)
        _pagesSwitcher->ScrollToBottom();
    else
        _pagesSwitcher->UpdateCurrentPageSize();
}

// Runs on every showing, as a new login drops the profile's listeners.
void MenuWindow::SubscribeToPlayerEvents() {
    // Dropping the old listener first keeps one per event however often the library is shown;
    // otherwise one change of the books could refresh it several times.
    const auto listen = [this](Event<>& event, Action listener) {
        event.Unsubscribe(this);
        event.Subscribe(this, std::move(listener));
    };
    PlayerManager* player = PlayerManager::Instance();
    listen(player->PlayerVipStatusWasChanged, [] { GUIController::Instance()->RewardWindow()->SetupCounts(); });
    listen(player->PlayerBooksDataWasChanged, [this] { RefreshIfShown(); });
}

Ref<DatingStoriesPage> MenuWindow::GetDatingPage() const {
    for (const auto& page : _pages)
        if (const auto dating = page.As<DatingStoriesPage>())
            return dating;
    throw KeyNotFoundError("The library has no dating page");
}

void MenuWindow::SetupIcon(const std::string& bookId) { _animatedBook->SetupIcon(bookId); }

void MenuWindow::CloseBook() { _animatedBook->Show(); }

void MenuWindow::Foresee(const std::string& bookId, ComingPictures& coming) {
    if (IsEnabled() || !PlayerManager::Instance()->HasPlayer())
        return;
    // The flight plays only in a library that has been seen.
    if (_isInit)
        _animatedBook->Foresee(bookId, coming);
    // The exchange sets the flag and tests its old value in one step, so repeated calls start one
    // routine until a showing clears the flag. The animated book above is still told of the book
    // on each call.
    if (!std::exchange(_isMadeReady, true))
        _makingReady = StartCoroutine(MakeReady());
}

// Showing the library opens its first page.
Routine MenuWindow::MakeReady() {
    // Each stage waits for its own quiet frame, which spreads the work out. ShowWindow may stop
    // the routine at any of these waits without loss: Init sets up the pages if that is still to
    // do, and ShowWindow repeats both updates.
    if (!_arePagesInit) {
        co_await AtRest();
        InitPages(0);
    }
    co_await AtRest();
    UpdateBooksOrder();
    co_await AtRest();
    UpdateView();
    PaintAhead(Object());
    PaintAhead(GUIController::Instance()->CurrencyWindow()->Object());
}

void MenuWindow::GUIAction_SettingsClick() { GUIController::Instance()->SettingsClick(); }

void MenuWindow::GUIAction_RewardsClick() { GUIController::Instance()->RewardsClick(); }

} // namespace Fablekit

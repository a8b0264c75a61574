/*
 * Makes windows from their templates when they are first asked for, keeps them by key, and moves
 * the app between library and story by showing and hiding them. A request looks among the windows
 * in use, then among those made ahead, and only then instantiates a template. Start-up ends in
 * `LoadUpdatedMenu`, which picks the starter book, the last book or the library; both book paths
 * reach `LoadStory` through a callback of the library manager. Two coroutines take work off busy
 * frames: one prepares templates, the other makes whole windows outside the tree.
 */
#include "VemraSDK/Windows/GUIController.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Container.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotWindow.h"
#include "VemraSDK/Tutorial/TutorialController.h"
#include "VemraSDK/UI/BookGirlsWindow/BookGirlsWindow.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/GirlWindow/GirlWindow.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesWindow.h"
#include "VemraSDK/UI/MediaMessages/PhotoWindow.h"
#include "VemraSDK/UI/Wardrobe/WardrobeWindow.h"
#include "VemraSDK/Windows/BookInfoView.h"
#include "VemraSDK/Windows/BookPreloader.h"
#include "VemraSDK/Windows/BookWindow.h"
#include "VemraSDK/Windows/BooksOpeningProgressWindow.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/DeleteAccountPopup.h"
#include "VemraSDK/Windows/MenuWindow.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/MinistoriesPopupWindow.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"
#include "VemraSDK/Windows/PreloaderWindow.h"
#include "VemraSDK/Windows/RewardWindow.h"
#include "VemraSDK/Windows/SettingsWindow.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

#include <algorithm>
#include <limits>

namespace Fablekit {
namespace {

constexpr const char* LaunchDateKey = "launch_date";
// Turned into ticks before it is compared, since both the clock and the stored launch date count
// ticks.
constexpr double HoursBeforePopup = 8;
// A template's name is also its window's key in `_loadedWindows` and `_windowsAhead`, so
// `MadeWindow` finds a window only when it is given the very string that `GetWindow` was. Sharing
// the constants keeps the two in step.
constexpr const char* PhotoWindowName = "Media/PhotoWindow";
constexpr const char* MenuWindowName = "Library/MenuWindow";
constexpr const char* SettingsWindowName = "Shell/SettingsWindow";
constexpr const char* BookInfoViewName = "Library/BookInfoView";
constexpr const char* GirlWindowName = "Girls/GirlWindow";
constexpr const char* WardrobeWindowName = "Wardrobe/WardrobeWindow";
constexpr const char* RewardWindowName = "Shell/RewardWindow";
constexpr const char* CurrencyWindowName = "Shell/CurrencyBottomWindow";
constexpr const char* BookGirlsWindowName = "Girls/BookGirlsWindow";
/// The library or the story that start-up ends in comes to rest before the windows' templates are compiled.
constexpr double FirstScreenSettles = 2;

/// The windows' templates, those that a new reader meets first, on the way to the story and out of it, first; with
/// them the audio message's, whose element the story makes as it opens.
constexpr const char* WindowTemplates[] = {"Startup/BookPreloader",
                                           "Media/AudioMessageDialog",
                                           MenuWindowName,
                                           GirlWindowName,
                                           BookGirlsWindowName,
                                           WardrobeWindowName,
                                           PhotoWindowName,
                                           CurrencyWindowName,
                                           "Startup/WebRequestLoader",
                                           BookInfoViewName,
                                           RewardWindowName,
                                           "Slots/SlotWindow",
                                           "Media/MediaMessagesWindow",
                                           SettingsWindowName,
                                           "Library/MinistoriesPopupWindow",
                                           "Library/BooksOpeningProgressWindow",
                                           "Shell/DeleteAccountPopup"};

/// The book card, the galleries and the girls' windows show the profile and the story as they were when they opened.
void DismissIfOutdated(const Ref<BaseWindow>& window) {
    // `As` gives an empty reference for a window of another type, so the tests select by type. The
    // photo viewer is closed through its own `Dismiss`, and windows of types not named here stay
    // as they are.
    if (const auto viewer = window.As<PhotoWindow>())
        viewer->Dismiss();
    else if (window.As<MediaMessagesWindow>() || window.As<GirlWindow>() || window.As<BookGirlsWindow>() ||
             window.As<BookInfoView>())
        window->Hide();
}

} // namespace

// These two windows come from the container and not from a template, so they are not in
// `_loadedWindows`, and whatever goes through that map has to deal with them separately.
void GUIController::Inject(const Container& container) {
    Construct(container.Resolve<PreloaderWindow>(), container.Resolve<Fablekit::MessagesWindow>());
}

void GUIController::Construct(Ref<PreloaderWindow> mainPreloader, Ref<Fablekit::MessagesWindow> messagesWindow) {
    _mainPreloader = std::move(mainPreloader);
    _messagesWindow = std::move(messagesWindow);
}

// Both windows are asked for only so that they get made; the references can be dropped because
// `_loadedWindows` keeps the windows.
void GUIController::OnStartAction() {
    PopupsWindow();
    // The story window brings the dialog system, which others reach as a singleton.
    BookWindow();
}

// Looks a window up without making it. The result is empty when nothing is in use under the key,
// and also when the window there is not a `T`; callers that do not care about the type ask for
// `BaseWindow`. Windows still waiting in `_windowsAhead` are not found.
template <class T> Ref<T> GUIController::MadeWindow(const std::string& key) const {
    const Ref<BaseWindow>* known = _loadedWindows.Find(key);
    return known ? known->As<T>() : Ref<T>();
}

// The key is the template's name followed by the copy's name, so
// "Library/BooksOpeningProgressWindow" with "medium" and with "all" gives two keys and two
// separate windows from one template. Without a copy name the key is the template's name alone.
template <class T> Ref<T> GUIController::GetWindow(const std::string& templateName, const std::string& copyName) {
    const std::string key = templateName + copyName;
    if (const Ref<T> known = MadeWindow<T>(key))
        return known;
    // A window made ahead already has its texts and only has to join the tree. The reference is
    // copied out before `Remove`, because `ahead` points into the entry that is being removed.
    if (const Ref<BaseWindow>* ahead = _windowsAhead.Find(key); ahead && ahead->As<T>()) {
        const Ref<T> window = ahead->As<T>();
        _windowsAhead.Remove(key);
        window->Object().SetParent(Object());
        _loadedWindows.Add(key, window);
        return window;
    }
    // The window is registered before its texts are set, so a request for the same key from within
    // `InitLocalizations` finds it and does not make a second one.
    const Ref<T> window = Template(templateName).Instantiate<T>(Object());
    _loadedWindows.Add(key, window);
    window->InitLocalizations();
    return window;
}

// In this class the getters have the names of the window types and hide them, hence the
// `Fablekit::` in the template arguments. Any of these getters may instantiate a template; code
// that only wants to act on an existing window uses `MadeWindow`.
Ref<BookPreloader> GUIController::BookPreloader() {
    return GetWindow<Fablekit::BookPreloader>("Startup/BookPreloader");
}
Ref<BookWindow> GUIController::BookWindow() { return GetWindow<Fablekit::BookWindow>("Story/BookWindow"); }
Ref<MenuWindow> GUIController::MenuWindow() { return GetWindow<Fablekit::MenuWindow>(MenuWindowName); }
Ref<SettingsWindow> GUIController::SettingsLanguage() { return GetWindow<SettingsWindow>(SettingsWindowName); }
Ref<RewardWindow> GUIController::RewardWindow() { return GetWindow<Fablekit::RewardWindow>(RewardWindowName); }
Ref<SlotWindow> GUIController::SlotWindow() { return GetWindow<Fablekit::SlotWindow>("Slots/SlotWindow"); }
Ref<BookInfoView> GUIController::BookInfoView() { return GetWindow<Fablekit::BookInfoView>(BookInfoViewName); }
Ref<GirlWindow> GUIController::GirlWindow() { return GetWindow<Fablekit::GirlWindow>(GirlWindowName); }
Ref<BookGirlsWindow> GUIController::BookGirlsWindow() {
    return GetWindow<Fablekit::BookGirlsWindow>(BookGirlsWindowName);
}
Ref<PhotoWindow> GUIController::PhotoWindow() { return GetWindow<Fablekit::PhotoWindow>(PhotoWindowName); }
Ref<PhotoWindow> GUIController::MadePhotoWindow() const { return MadeWindow<Fablekit::PhotoWindow>(PhotoWindowName); }

Ref<WebRequestLoader> GUIController::WebRequestLoader() {
    return GetWindow<Fablekit::WebRequestLoader>("Startup/WebRequestLoader");
}

Ref<WardrobeWindow> GUIController::WardrobeWindow() { return GetWindow<Fablekit::WardrobeWindow>(WardrobeWindowName); }

Ref<CurrencyBottomWindow> GUIController::CurrencyWindow() {
    return GetWindow<CurrencyBottomWindow>(CurrencyWindowName);
}

Ref<MediaMessagesWindow> GUIController::MediaMessagesWindow() {
    return GetWindow<Fablekit::MediaMessagesWindow>("Media/MediaMessagesWindow");
}

Ref<MinistoriesPopupWindow> GUIController::MinistoriesPopupWindow() {
    return GetWindow<Fablekit::MinistoriesPopupWindow>("Library/MinistoriesPopupWindow");
}

Ref<PopupsWindowContainer> GUIController::PopupsWindow() {
    return GetWindow<PopupsWindowContainer>("Popups/PopupsWindowContainer");
}

Ref<BooksOpeningProgressWindow> GUIController::MediumBooksProgressWindow() {
    return GetWindow<BooksOpeningProgressWindow>("Library/BooksOpeningProgressWindow", "medium");
}

Ref<BooksOpeningProgressWindow> GUIController::AllBooksProgressWindow() {
    return GetWindow<BooksOpeningProgressWindow>("Library/BooksOpeningProgressWindow", "all");
}

Ref<DeleteAccountPopup> GUIController::DeleteAccountPopup() {
    return GetWindow<Fablekit::DeleteAccountPopup>("Shell/DeleteAccountPopup");
}

// Asking must not make the wardrobe, so one that is not made, or is made ahead but not yet asked
// for, counts as not enabled.
bool GUIController::WardrobeEnabled() {
    const auto wardrobe = MadeWindow<Fablekit::WardrobeWindow>(WardrobeWindowName);
    return wardrobe && wardrobe->IsEnabled();
}

// `exchange` sets the flag and returns its old value, so only the first call starts the coroutine
// and only its delay counts: after a call with 0, the 2 seconds that `LoadUpdatedMenu` passes have
// no effect.
void GUIController::PrepareWindows(double afterSeconds) {
    if (!std::exchange(_arePreparing, true))
        StartCoroutine(PrepareTemplates(afterSeconds));
}

Routine GUIController::PrepareTemplates(double afterSeconds) {
    co_await Seconds(afterSeconds);
    // Rest is awaited again before each template, so the 17 are not tied to one quiet moment: if
    // the screen gets busy in between, the remaining ones wait.
    for (const char* name : WindowTemplates) {
        co_await AtRest();
        Template(name).Prepare();
    }
}

void GUIController::MakeWardrobeAhead() { MakeWindowAhead(WardrobeWindowName); }

void GUIController::MakeStartingWindowsAhead() {
    for (const char* name : {MenuWindowName, RewardWindowName, CurrencyWindowName})
        MakeWindowAhead(name);
}

// Spares a coroutine when the window is already there. It cannot rule out a second one for the
// same name while the first still waits; the check in `MakeAhead` does that.
void GUIController::MakeWindowAhead(const std::string& templateName) {
    if (!MadeWindow<BaseWindow>(templateName) && !_windowsAhead.Find(templateName))
        StartCoroutine(MakeAhead(templateName));
}

// The name is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle once the first wait suspends it.
Routine GUIController::MakeAhead(std::string templateName) {
    co_await AtRest();
    // During the wait `GetWindow` may have made the window, or another coroutine for the same name
    // may have finished. Without this second check there would be two windows for one key.
    if (MadeWindow<BaseWindow>(templateName) || _windowsAhead.Find(templateName))
        co_return;
    // One parent, made on first need, holds all the windows made ahead until `GetWindow` moves
    // them under this object.
    if (!_ahead)
        _ahead = SceneObject::CreateApart(Object(), "windows made ahead");
    const Ref<BaseWindow> window = Template(templateName).Instantiate<BaseWindow>(_ahead);
    // The texts are set here because `GetWindow` hands over a window made ahead without setting
    // them.
    window->InitLocalizations();
    _windowsAhead.Add(templateName, window);
}

// The library's texts are loaded before any window is told to take its own. The two injected
// windows are handled by name, the others through both maps, so that a window made ahead does not
// turn up later in the former language.
void GUIController::SetUILocalizations() {
    LibraryManager::Instance()->LoadLocalizaiton();
    _mainPreloader->InitLocalizations();
    _messagesWindow->InitLocalizations();
    // By key, since a window may ask for another one that does not exist yet.
    for (const std::string& key : _loadedWindows.Keys())
        _loadedWindows.ValueOr(key)->InitLocalizations();
    // A window that is asked for while texts are being set moves out of this map, so a key may
    // have no entry left by the time its turn comes.
    for (const std::string& key : _windowsAhead.Keys())
        if (const Ref<BaseWindow>* window = _windowsAhead.Find(key))
            (*window)->InitLocalizations();
}

void GUIController::LoadStory() {
    CurrencyWindow()->ShowCurrency(false);
    MainPreloader()->Hide();
    BookPreloader()->Show();
    BookWindow()->Show();
    // A window not yet made starts hidden: making it only to hide it would cost the story's first frame.
    for (const char* girls : {GirlWindowName, BookGirlsWindowName})
        if (const auto window = MadeWindow<BaseWindow>(girls))
            window->Hide();
    MenuWindow()->Hide();
    // Comes after `BookWindow()`, since the dialog system is part of the story window. The setting
    // is inverted: with sounds enabled the call is `Mute(false)`.
    DialogSystem::Instance()->Mute(!DialogSystem::IsSoundsEnabled());
}

// The first case that applies wins: the starter book on a first launch, then the last book if it
// can be resumed, then the library. In the library an unfinished tutorial takes the place of the
// crystals' offer, which is made only to players who have completed it.
void GUIController::LoadUpdatedMenu() {
    PrepareWindows(FirstScreenSettles);
    // A server error that reran the start-up has cut off any opening that was waiting for the profile.
    _isSlotWindowOpenActive = false;
    // Windows made ahead need no such treatment, as they have not been shown yet.
    for (const auto& [key, window] : _loadedWindows)
        DismissIfOutdated(window);
    if (GameManager::IsFirstLaunch())
        return StartDefaultBook();
    if (CanResumeLastBook())
        return LoadLastBook();

    ShowLibrary();
    if (!PlayerManager::Instance()->IsTutorialComplete())
        return TutorialController::Instance()->StartTutorial();
    CheckSubscriptionCrystalReward([this] { CheckLaunchDate(); });
}

// The counterpart of `LoadStory`: the currency bar and the library come up, while both preloaders
// and the story go away.
void GUIController::ShowLibrary() {
    CurrencyWindow()->ShowCurrency(true);
    MainPreloader()->Hide();
    BookPreloader()->Hide();
    BookWindow()->Hide();
    MenuWindow()->Show();
}

void GUIController::StartDefaultBook() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!LibraryManager::Instance()->GetBook(game->GetStarterBook(game->StarterBook))) {
        // The flag has to be cleared before the retry. Otherwise `LoadUpdatedMenu` would take its
        // first-launch branch again and the two methods would call each other without end. With
        // the flag cleared, the retry goes on to the last book or the library.
        GameManager::SetIsFirstLaunch(false);
        return LoadUpdatedMenu();
    }
    // Written only when the starter book is really started, not on the way out above.
    Preferences::SetFloat(LaunchDateKey, static_cast<float>(Clock::UtcNow().Ticks()));
    LibraryManager::Instance()->RunDefaultBook([this] { LoadStory(); });
}

// The book must be active and also still be in the library's list; the range from 0 to the largest
// `int` leaves out no priority from 0 up. A last book that is no longer listed sends the reader to
// the library. The player must already be loaded, since it is read without a check.
bool GUIController::CanResumeLastBook() {
    if (!BookManager::Instance()->IsBookActive())
        return false;
    const auto books = LibraryManager::Instance()->GetBooksInPriority(0, std::numeric_limits<int>::max());
    return std::ranges::count(books, PlayerManager::Instance()->Player()->LastBookId) > 0;
}

void GUIController::LoadLastBook() {
    // The screen switches only in the callback, so whatever was showing stays until the library
    // manager calls back. The crystals are offered after `LoadStory`, on top of the story.
    LibraryManager::Instance()->RunBook(PlayerManager::Instance()->Player()->LastBookId, [this] {
        CurrencyWindow()->ShowCurrency(true);
        LoadStory();
        CheckSubscriptionCrystalReward([this] { CheckLaunchDate(); });
    });
}

void GUIController::CheckLaunchDate() {
    const double ticksSinceLaunch = static_cast<double>(Clock::UtcNow().Ticks()) - Preferences::GetFloat(LaunchDateKey);
    if (ticksSinceLaunch > HoursBeforePopup * TimeSpan::TicksPerHour)
        ShowPopupWindow(false);
}

// With no crystals pending, `onEnd` runs at once, before this method returns. Otherwise it runs
// only after the popup's callback has sent the request and the request has called back, so callers
// must not count on either timing.
void GUIController::CheckSubscriptionCrystalReward(Action onEnd) {
    const int crystals = PlayerManager::Instance()->Player()->SubscriptionCrystals;
    if (crystals <= 0)
        return Invoke(onEnd);

    // Passed as both callbacks of the request, so whichever is called, the loader goes, the popup
    // closes and the caller's flow continues. `onEnd` is captured by value because it is needed
    // after this method has returned.
    const Action finish = [this, onEnd] {
        WebRequestLoader()->Hide();
        PopupsWindow()->RewardPopupClose();
        Invoke(onEnd);
    };
    VemraLogger::Log(Format("Show SubscriptionCrystalsPopupOpen {0}", crystals));
    PopupsWindow()->SubscriptionCrystalsPopupOpen(crystals, [this, finish] {
        WebRequestLoader()->Show();
        PlayerManager::Instance()->CheckSubscriptionCrystalReward(finish, finish);
    });
}

// Goes straight to the library, whereas `ShowStore` runs `LoadUpdatedMenu`, which could open the
// last book again. The settings are hidden only if they were ever made.
void GUIController::ShowStoreFromBook() {
    if (const auto settings = MadeWindow<SettingsWindow>(SettingsWindowName))
        settings->Hide();
    ShowLibrary();
    MenuWindow()->UpdateView();
}

void GUIController::ForeseeChapterEnd(const std::string& bookId, ComingPictures& coming) {
    PopupsWindow()->ForeseeCompletion(bookId, coming);
    // The library makes the book card as it first shows.
    MakeWindowAhead(BookInfoViewName);
    // Only a library already in use is asked; one that is absent or still waiting among the
    // windows made ahead adds no pictures.
    if (const auto library = MadeWindow<Fablekit::MenuWindow>(MenuWindowName))
        library->Foresee(bookId, coming);
}

// The library, the currency bar, the girls' windows and the book card are left as they are; a
// caller that wants them gone has to hide them itself.
void GUIController::CloseAllWindows() {
    BookWindow()->Hide();
    SlotWindow()->Hide();
    MinistoriesPopupWindow()->Hide();
    MediaMessagesWindow()->Hide();
    WardrobeWindow()->Hide();
    RewardWindow()->Hide();
    SettingsLanguage()->Hide();
    PopupsWindow()->CloseChapterComplete();
}

void GUIController::ShowPopupWindow(bool isFromBook) {
    if (isFromBook)
        ShowCloseBook();
}

void GUIController::ShowCloseBook() { MenuWindow()->CloseBook(); }

void GUIController::ShowBookInfo(const std::string& bookId) { BookInfoView()->Show(bookId); }

// A card waiting in `_windowsAhead` does not count as made here: `BookInfoView()` moves it into
// the tree, and it is then painted like a new one.
void GUIController::MakeBookInfo() {
    if (!MadeWindow<Fablekit::BookInfoView>(BookInfoViewName))
        PaintAhead(BookInfoView()->Object());
}

void GUIController::ForeseeBookInfo(const std::string& bookId, ComingPictures& coming) const {
    if (const auto card = MadeWindow<Fablekit::BookInfoView>(BookInfoViewName))
        card->Foresee(bookId, coming);
}

void GUIController::OpenPhotoView(const std::string& bookId) {
    MediaMessagesWindow()->Show(bookId, MediaMessageType::Photo);
}

// The callback is a static member, so it replaces any earlier one, and it is set before the window
// shows. The overload without a callback leaves the member untouched.
void GUIController::OpenPhotoView(const std::string& bookId, Action onWindowCloseEvent) {
    Fablekit::MediaMessagesWindow::onWindowClose = std::move(onWindowCloseEvent);
    OpenPhotoView(bookId);
}

void GUIController::ShowSlotWindow(Action onWindowClose) {
    // The order of the tests matters: without a player the flag is not touched, so a later call
    // can still succeed. Were the flag set first, a call refused for want of a player would block
    // the ones after it. The `onWindowClose` of a dropped call is not called.
    if (!PlayerManager::Instance()->HasPlayer() || std::exchange(_isSlotWindowOpenActive, true))
        return;
    GameManager::Instance()->PlayerUpdateDataSilent([this, onWindowClose] {
        // Cleared as soon as the profile has arrived, so the slot window can be asked for again.
        // `LoadUpdatedMenu` clears it too, for a refresh that never calls back.
        _isSlotWindowOpenActive = false;
        if (MenuWindow()->IsEnabled())
            MenuWindow()->Hide();
        SlotWindow()->Show(onWindowClose);
    });
}

void GUIController::SettingsClick() { SettingsLanguage()->Show(); }

void GUIController::RewardsClick() { RewardWindow()->Show(); }

void GUIController::RaycastLock() { MessagesWindow()->RaycastLock(); }

void GUIController::RaycastUnlock() { MessagesWindow()->RaycastUnlock(); }

} // namespace Fablekit

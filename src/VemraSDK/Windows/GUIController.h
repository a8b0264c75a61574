#pragma once

#include "Platform/Base/OrderedMap.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

class BaseWindow;
class BookGirlsWindow;
class BookInfoView;
class BookPreloader;
class BooksOpeningProgressWindow;
class BookWindow;
class ComingPictures;
class CurrencyBottomWindow;
class DeleteAccountPopup;
class GirlWindow;
class MediaMessagesWindow;
class MenuWindow;
class MessagesWindow;
class MinistoriesPopupWindow;
class PhotoWindow;
class PopupsWindowContainer;
class PreloaderWindow;
class RewardWindow;
class SettingsWindow;
class SlotWindow;
class WardrobeWindow;
class WebRequestLoader;

/// Owns the main scene's windows, each made from its template on first use and kept, and moves the app between the
/// library, a book and the windows around them.
class GUIController : public GenericMBSingletone<GUIController> {
public:
    void Construct(Ref<PreloaderWindow> mainPreloader, Ref<Fablekit::MessagesWindow> messagesWindow);

    Ref<PreloaderWindow> MainPreloader() const { return _mainPreloader; }
    Ref<Fablekit::MessagesWindow> MessagesWindow() const { return _messagesWindow; }
    Ref<Fablekit::BookPreloader> BookPreloader();
    Ref<Fablekit::BookWindow> BookWindow();
    Ref<Fablekit::MenuWindow> MenuWindow();
    Ref<Fablekit::WebRequestLoader> WebRequestLoader();
    Ref<Fablekit::RewardWindow> RewardWindow();
    Ref<Fablekit::WardrobeWindow> WardrobeWindow();
    Ref<CurrencyBottomWindow> CurrencyWindow();
    Ref<Fablekit::MediaMessagesWindow> MediaMessagesWindow();
    Ref<Fablekit::SlotWindow> SlotWindow();
    Ref<PopupsWindowContainer> PopupsWindow();
    Ref<BooksOpeningProgressWindow> MediumBooksProgressWindow();
    Ref<BooksOpeningProgressWindow> AllBooksProgressWindow();
    Ref<Fablekit::GirlWindow> GirlWindow();
    Ref<Fablekit::BookGirlsWindow> BookGirlsWindow();
    Ref<Fablekit::PhotoWindow> PhotoWindow();
    /// Absent until the photo viewer is first asked for.
    Ref<Fablekit::PhotoWindow> MadePhotoWindow() const;
    Ref<Fablekit::DeleteAccountPopup> DeleteAccountPopup();

    bool WardrobeEnabled();

    /// Switches the screen to reading.
    void LoadStory();
    /// The end of start-up: opens the starter book, the book that was being read, or the library.
    void LoadUpdatedMenu();
    void ShowStore() { LoadUpdatedMenu(); }
    void ShowStoreFromBook();
    /// What the end of the running chapter will show: the view of its completion, the library and the book card.
    void ForeseeChapterEnd(const std::string& bookId, ComingPictures& coming);
    void CloseAllWindows();

    void ShowPopupWindow(bool isFromBook);
    void ShowCloseBook();
    void ShowBookInfo(const std::string& bookId);
    /// Makes the book card, unless it is made, so that the first tap on a book need not; what of it shows for every
    /// book is painted on a coming frame that changes nothing on screen.
    void MakeBookInfo();
    /// The art that the book card would show for the book, once the card is made.
    void ForeseeBookInfo(const std::string& bookId, ComingPictures& coming) const;
    void OpenPhotoView(const std::string& bookId);
    void OpenPhotoView(const std::string& bookId, Action onWindowCloseEvent);
    /// Refreshes the profile first; further calls are dropped until the window is up.
    void ShowSlotWindow(Action onWindowClose);
    /// Dates do not start from the library, so this has no effect.
    void ShowGirlWindow(const std::string& /*girlId*/) {}
    void SettingsClick();
    void RewardsClick();

    /// From the first screen on, the templates of the windows are compiled on frames that change nothing on screen,
    /// so that the frame that first makes a window need not; after so long, when the screen is still settling. Later
    /// calls do nothing.
    void PrepareWindows(double afterSeconds = 0);

    /// The wardrobe is made on a coming frame that changes nothing on screen, so that the story's first frame need
    /// not make it, and its art can be made ready before its first opening.
    void MakeWardrobeAhead();
    /// The library, the rewards' window and the currency bar, which the first screen after start-up makes, are made
    /// on quiet frames while the profile's books load.
    void MakeStartingWindowsAhead();

    /// Gives every window made so far the texts of the current language.
    void SetUILocalizations();

    /// Offers the subscriber's pending crystals, if there are any, and then calls `onEnd`.
    void CheckSubscriptionCrystalReward(Action onEnd);
    void CheckSubscriptionReward(Action onEnd) { CheckSubscriptionCrystalReward(std::move(onEnd)); }

    /// Keeps every press from the whole screen.
    void RaycastLock();
    void RaycastUnlock();

protected:
    void Inject(const Container& container) override;
    void OnStartAction() override;

private:
    /// `copyName` tells apart windows that are made from the same template.
    template <class T> Ref<T> GetWindow(const std::string& templateName, const std::string& copyName = "");
    template <class T> Ref<T> MadeWindow(const std::string& key) const;
    Ref<SettingsWindow> SettingsLanguage();
    Ref<Fablekit::MinistoriesPopupWindow> MinistoriesPopupWindow();
    Ref<Fablekit::BookInfoView> BookInfoView();

    void ShowLibrary();
    void StartDefaultBook();
    static bool CanResumeLastBook();
    void LoadLastBook();
    void CheckLaunchDate();
    Routine PrepareTemplates(double afterSeconds);

    Ref<PreloaderWindow> _mainPreloader;
    Ref<Fablekit::MessagesWindow> _messagesWindow;
    /// Makes a window on a coming frame that changes nothing on screen, out of the window's tree, so that neither
    /// making it nor having it draws anything; it joins the tree when it is first asked for.
    void MakeWindowAhead(const std::string& templateName);
    Routine MakeAhead(std::string templateName);

    OrderedMap<Ref<BaseWindow>> _loadedWindows;
    /// Made ahead, and not yet asked for.
    OrderedMap<Ref<BaseWindow>> _windowsAhead;
    SceneObject _ahead;
    bool _isSlotWindowOpenActive = false;
    bool _arePreparing = false;
};

} // namespace Fablekit

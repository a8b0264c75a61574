#pragma once

#include "Platform/Ui/Tween.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class AnimatedClosedBook;
class BannerCell;
class DatingStoriesPage;
class MenuPage;
class PagesSwitcher;
enum class PageSizeChangeReason;

/// The library: the top book's banner over three tab pages.
class MenuWindow : public BaseWindow {
public:
    void Show() override { Show(0); }
    void Show(int pageIndex);
    void Hide() override;
    void InitLocalizations() override;

    Ref<Fablekit::PagesSwitcher> PagesSwitcher() const { return _pagesSwitcher; }
    /// Throws when the library has no such page.
    Ref<DatingStoriesPage> GetDatingPage() const;

    void UpdateBooksOrder();
    void UpdateView();
    /// Chooses the picture for `CloseBook`.
    void SetupIcon(const std::string& bookId);
    /// The reader is about to come back from a book. The library gets its books and pictures ready, once, on frames
    /// that change nothing on screen, so that the frame that shows it has less to do; showing it still refreshes
    /// every book.
    void Foresee(const std::string& bookId, ComingPictures& coming);
    void CloseBook();

    void GUIAction_SettingsClick();
    void GUIAction_RewardsClick();

protected:
    void Bind(Binder& view) override;

private:
    void Init(int pageIndex);
    void InitPages(int pageIndex);
    void ShowWindow();
    void EnableCanvases(bool enabled) const;
    void UpdateBanner();
    void RefreshIfShown();
    void OnPageSizeChanged(PageSizeChangeReason reason);
    void SubscribeToPlayerEvents();
    Routine MakeReady();
    void ForeseeOtherPages();
    Routine ExpectOtherPages();

    SceneObject _mainCanvasGroup;
    std::vector<Canvas> _adittionalCanvases;
    std::vector<Ref<MenuPage>> _pages;
    Ref<BannerCell> _bookBanner;
    Ref<Fablekit::PagesSwitcher> _pagesSwitcher;
    Ref<AnimatedClosedBook> _animatedBook;
    Tween _fade;
    RoutineHandle _makingReady;
    RoutineHandle _foreseeing;
    bool _isMadeReady = false;
    bool _arePagesInit = false;
    bool _isInit = false;
};

} // namespace Fablekit

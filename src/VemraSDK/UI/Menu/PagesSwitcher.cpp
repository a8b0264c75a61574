/*
 * Switches pages when a tab button calls SelectPage, which ends any running slide and has
 * ChangePage start the next. The end callback of the slide makes the new page current.
 * `_currentPage` thus changes at the end of a slide but `_targetPageRect` at its start, so the
 * heights already follow the page that is coming in.
 */
#include "VemraSDK/UI/Menu/PagesSwitcher.h"

#include "VemraSDK/UI/Menu/MenuPage.h"
#include "VemraSDK/UI/Menu/PageButton.h"

namespace Fablekit {
namespace {

/// How far a page slides, in page widths.
constexpr float SlideWidths = 2;

} // namespace

void PagesSwitcher::Bind(Binder& view) {
    view.Field("buttonBackground", _buttonBackground);
    view.Field("pageButtons", _pageButtons);
    view.Field("pagesMain", _pagesMainTransform);
    view.Field("buttonsGroupSize", _buttonsGroupSize);
    view.Field("scrollContent", _windowMainScrollTransform);
    view.Field("scroll", _scroll);
}

void PagesSwitcher::Init(int startPageIndex) {
    // The buttons get their action first, because InstantSelect opens the start page through it.
    for (int index = 0; index < std::ssize(_pageButtons); ++index)
        _pageButtons[index]->Init(index, _buttonBackground,
                                  [this](int buttonIndex, Ref<MenuPage> page) { SelectPage(buttonIndex, page); });
    _pageButtons.at(startPageIndex)->InstantSelect();
}

void PagesSwitcher::OpenPage(int index) { _pageButtons.at(index)->SelectButton(); }

void PagesSwitcher::SelectPage(int buttonIndex, Ref<MenuPage> selectedPage) {
    selectedPage->UpdateView();
    // Killing a slide runs its end callback, so this must precede the comparison. A click on page
    // 2 while page 1 slides in makes page 1 current, then slides from 1 to 2; a second click on
    // page 1 just puts it in place.
    _animationProcess.Kill();
    if (selectedPage == _currentPage)
        return;
    _animationProcess = ChangePage(buttonIndex, selectedPage->Object(), [this, buttonIndex, selectedPage] {
        if (_currentPage)
            _currentPage->Object().SetActive(false);
        // An interrupted slide must not leave its page halfway.
        selectedPage->Object().SetAnchoredPosition({});
        _currentPage = selectedPage;
        _currentPageIndex = buttonIndex;
    });
}

Tween PagesSwitcher::ChangePage(int nextPageIndex, const SceneObject& nextPageRect, const Action& onEnd) {
    nextPageRect.SetActive(true);
    _targetPageRect = nextPageRect;
    UpdateCurrentPageSize();
    // The first page has nothing to slide against, so it becomes current at once.
    if (!_currentPage) {
        onEnd();
        return {};
    }
    const SceneObject currentRect = _currentPage->Object();
    // A page 1000 wide gives a distance of 2000, with its sign taken from the order of the tabs.
    const float distance = SlideDistance(currentRect) * (nextPageIndex > _currentPageIndex ? 1 : -1);
    _pageButtons[_currentPageIndex]->UnselectButton();
    nextPageRect.SetAnchoredPosition({-distance, 0});
    return Sequence(Object())
        .Append(Tweens::MoveX(currentRect, distance, SwitchSeconds).SetEase(Ease::OutCubic))
        .Join(Tweens::MoveX(nextPageRect, 0, SwitchSeconds).SetEase(Ease::OutCubic))
        .OnKill(onEnd);
}

float PagesSwitcher::SlideDistance(const SceneObject& page) { return page.Size().x * SlideWidths; }

void PagesSwitcher::UpdateCurrentPageSize() {
    if (_targetPageRect)
        StartCoroutine(UpdatePageSize({}));
}

void PagesSwitcher::ScrollToBottom() {
    // The scroll starts only after the new heights are set, or it would aim at the old bottom.
    if (_targetPageRect)
        StartCoroutine(UpdatePageSize([this] { Tweens::Scroll(_scroll, 0, SwitchSeconds); }));
}

Routine PagesSwitcher::UpdatePageSize(Action onEnd) {
    // `_targetPageRect` is read after the wait, so a page chosen in the meantime is the one
    // measured.
    co_await EndOfFrame();
    _targetPageRect.RebuildLayout();
    const float height = _buttonsGroupSize + _targetPageRect.Size().y;
    _pagesMainTransform.SetHeight(height);
    // Read each time: it changes when the banner comes or goes.
    _windowMainScrollTransform.SetHeight(height + Object().Number("baseWindowScrollHeight"));
    Invoke(onEnd);
}

} // namespace Fablekit

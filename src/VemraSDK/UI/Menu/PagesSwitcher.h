#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {

class MenuPage;
class PageButton;

/// Slides the library's pages in and out, and keeps the scroll area as tall as the page in it.
class PagesSwitcher : public Component {
public:
    static constexpr float SwitchSeconds = 0.5f;

    const std::vector<Ref<PageButton>>& Buttons() const { return _pageButtons; }
    int CurrentPageIndex() const { return _currentPageIndex; }

    void Init(int startPageIndex);
    void OpenPage(int index);
    void UpdateCurrentPageSize();
    void ScrollToBottom();
    /// How far a page slides as it comes in or goes out.
    static float SlideDistance(const SceneObject& page);

protected:
    void Bind(Binder& view) override;

private:
    void SelectPage(int buttonIndex, Ref<MenuPage> selectedPage);
    Tween ChangePage(int nextPageIndex, const SceneObject& nextPageRect, const Action& onEnd);
    Routine UpdatePageSize(Action onEnd);

    SceneObject _buttonBackground;
    std::vector<Ref<PageButton>> _pageButtons;
    SceneObject _pagesMainTransform;
    float _buttonsGroupSize = 0;
    SceneObject _windowMainScrollTransform;
    ScrollView _scroll;
    int _currentPageIndex = 0;
    Ref<MenuPage> _currentPage;
    /// The current page, or the one that is sliding in.
    SceneObject _targetPageRect;
    Tween _animationProcess;
};

} // namespace Fablekit

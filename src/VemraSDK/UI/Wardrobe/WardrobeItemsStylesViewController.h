#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Base/OrderedMap.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

enum class CustomizeType;
class StylesPageElement;

/// The wardrobe's list of styles, in pages.
class WardrobeItemsStylesViewController : public Component, public IDialogElement {
public:
    /// The styles of a kind that the reader has reached in the running book, each with its items.
    static OrderedMap<std::vector<std::string>> StylesOf(CustomizeType type);
    /// The interface's word for a kind's styles; empty for a kind without styles.
    static std::string TitleOf(CustomizeType type);

    /// Opens on the first page.
    void OpenClose(bool show, CustomizeType type);
    void Open() override;
    void Close() override;
    void ShowHide();
    void ChangeStylesToFullItem();
    void MoreClick_GUIAction();

protected:
    void Bind(Binder& view) override;

private:
    static constexpr int MAX_ELEMENTS_ON_PAGE = 4;

    void BuildFirst(CustomizeType type);
    void BuildElementsForPage(int pageIndex);
    void BuildPage(int firstIndex, int count);

    std::vector<Ref<StylesPageElement>> _elements;
    SceneObject _moreButton;
    Text _moreText;
    Text _headerText;
    std::vector<std::string> _styles;
    int _pagesCount = 0;
    int _currentPageIndex = 0;
};

} // namespace Fablekit

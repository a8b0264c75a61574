/*
 * Lists the styles of hair or outfits in pages and plays the list's animations. OpenClose sets the
 * title, lets BuildFirst fetch the style names and count the pages, and then opens the list.
 * BuildFirst and the more button both go through BuildElementsForPage, which works out the slice
 * that BuildPage puts into the elements. The names stay in _styles, so turning a page does not ask
 * the book again.
 */
#include "VemraSDK/UI/Wardrobe/WardrobeItemsStylesViewController.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/UI/Wardrobe/StylesPageElement.h"
#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"

#include <algorithm>

namespace Fablekit {

OrderedMap<std::vector<std::string>> WardrobeItemsStylesViewController::StylesOf(CustomizeType type) {
    if (type == CustomizeType::outfit)
        return BookManager::Instance()->FilteredOutfitsStyles();
    if (type == CustomizeType::head)
        return BookManager::Instance()->FilteredHairsStyles();
    // Other kinds have no styles, which BuildFirst turns into an empty list with no pages.
    return {};
}

std::string WardrobeItemsStylesViewController::TitleOf(CustomizeType type) {
    if (type == CustomizeType::outfit)
        return UiText("outfitstyles");
    return type == CustomizeType::head ? UiText("hairstyles") : std::string();
}

void WardrobeItemsStylesViewController::Bind(Binder& view) {
    view.Field("elements", _elements);
    view.Field("moreButton", _moreButton);
    view.Field("moreText", _moreText);
    view.Field("headerText", _headerText);
    view.Action("ShowHide", [this] { ShowHide(); });
    view.Action("MoreClick_GUIAction", [this] { MoreClick_GUIAction(); });
}

void WardrobeItemsStylesViewController::OpenClose(bool show, CustomizeType type) {
    if (!show)
        return Close();
    _headerText.SetText(TitleOf(type));
    BuildFirst(type);
    Open();
}

void WardrobeItemsStylesViewController::Open() { WardrobeAnimationController::Instance()->AppearStyles(); }

void WardrobeItemsStylesViewController::Close() {
    WardrobeAnimationController::Instance()->CloseStyles();
    // BuildFirst and BuildPage switch on again what the next opening needs.
    _moreButton.SetActive(false);
    for (const auto& element : _elements)
        element->Object().SetActive(false);
}

void WardrobeItemsStylesViewController::ShowHide() { WardrobeAnimationController::Instance()->ChangeStateStyles(); }

void WardrobeItemsStylesViewController::ChangeStylesToFullItem() {
    WardrobeAnimationController::Instance()->ChangeStylesToFullItem();
}

void WardrobeItemsStylesViewController::MoreClick_GUIAction() {
    WardrobeAnimationController::Instance()->ChangeStylesPage();
    // Wraps round after the last page: with 3 pages, index 2 fails 2 + 1 < 3 and goes to 0.
    BuildElementsForPage(_currentPageIndex + 1 < _pagesCount ? _currentPageIndex + 1 : 0);
}

void WardrobeItemsStylesViewController::BuildFirst(CustomizeType type) {
    try {
        _styles = StylesOf(type).Keys();
    } catch (const std::exception&) {
        Outside::CrashReporter().Log("Не удалось создать список доступных стилей. Обработано");
        // Drops the names of the kind shown before, so a failure opens an empty list instead of
        // the wrong one.
        _styles.clear();
    }
    // Rounds up: 9 styles give (9 + 3) / 4 = 3 pages, 4 give 1 and none give 0.
    _pagesCount = (static_cast<int>(_styles.size()) + MAX_ELEMENTS_ON_PAGE - 1) / MAX_ELEMENTS_ON_PAGE;
    _moreButton.SetActive(_pagesCount > 1);
    Object().SetFlag("empty", _styles.empty());
    BuildElementsForPage(0);
}

void WardrobeItemsStylesViewController::BuildElementsForPage(int pageIndex) {
    VemraLogger::Log(Format("<color=green><b>WARDROBE BuildElementsForPage pageIndex={0} _pagesCount={1}</b></color>",
                            pageIndex, _pagesCount));
    _currentPageIndex = pageIndex;
    const int first = pageIndex * MAX_ELEMENTS_ON_PAGE;
    // The last page may be short: with 9 styles, page 2 starts at 8 and holds min(1, 4) = 1.
    BuildPage(first, std::min(static_cast<int>(_styles.size()) - first, MAX_ELEMENTS_ON_PAGE));
    _moreText.SetText(Format("{0}/{1}", pageIndex + 1, _pagesCount));
}

void WardrobeItemsStylesViewController::BuildPage(int firstIndex, int count) {
    VemraLogger::Log(
        Format("<color=green><b>WARDROBE BuildPage firstIndex={0} count={1}</b></color>", firstIndex, count));
    // Visits the elements beyond count too, to hide what a fuller page left. Those skip Init,
    // since _styles may have no entry for them.
    for (int index = 0; index < std::ssize(_elements); ++index) {
        if (index < count)
            _elements[index]->Init(_styles[firstIndex + index]);
        _elements[index]->Object().SetActive(index < count);
    }
}

} // namespace Fablekit

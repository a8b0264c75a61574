/*
 * Groups mini-stories by book, taking the available books from GameManager and their data from
 * LibraryManager. Init restarts the count of shown groups, AddGroup takes the next group from the
 * pool in `_groups`, and UpdateView and GetFirstBookCell look only at the shown ones. Until Init
 * has run, those two find nothing to work on.
 */
#include "VemraSDK/UI/Menu/DatingStoriesPage.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

// The book's own `Ministories` serve only when it has no girls: with two girls the result is their
// two ids, whatever that list holds.
std::vector<std::string> MinistoriesOf(const BookEntity& book) {
    std::vector<std::string> ids;
    for (const auto& [girlId, girl] : book.Girls)
        ids.push_back(girl.MinistoryId);
    return ids.empty() ? book.Ministories : ids;
}

} // namespace

void DatingStoriesPage::Bind(Binder& view) {
    view.Field("groupTemplate", _groupTemplate);
    view.Field("groups", _groupsParent);
    view.Field("emptyCell", _emptyCell);
}

// Each refill, as every showing of the library makes, gives the groups that it has their books anew and makes only
// those that it lacks, so that a library made ready ahead keeps what it painted.
void DatingStoriesPage::Init() {
    for (const auto& group : _groups)
        group->Object().SetActive(false);
    _shownGroups = 0;
    const IdList available = GameManager::Instance()->GetAvailableBooks();
    for (const auto& [bookId, book] : LibraryManager::Instance()->BooksBundleData)
        if (available.Contains(bookId))
            AddGroup(bookId);
    // Groups made during this refill may have landed behind the cell, so it is moved to the end
    // again.
    _emptyCell.SetAsLastSibling();
}

void DatingStoriesPage::AddGroup(const std::string& bookId) {
    const LibraryManager* library = LibraryManager::Instance();
    const BookEntity* book = library->GetBookVariantData(bookId);
    const BookIds ministories = book ? InCatalogue(MinistoriesOf(*book)) : BookIds();
    // No group is shown without a book, which is why GetFirstBookCell can take the front cell
    // unchecked.
    if (ministories.empty())
        return;
    // With three groups in the pool, a fourth book makes a new one, while a refill for two books
    // reuses the first two.
    if (_shownGroups == std::ssize(_groups))
        _groups.push_back(_groupTemplate.Instantiate<TitledGroupView>(_groupsParent));
    const Ref<TitledGroupView> group = _groups[_shownGroups++];
    group->Object().SetActive(true);
    group->Init(library->GetStoriesListLocaledText(book->Id), static_cast<int>(ministories.size()),
                BookCells(ministories, OnDateClick));
}

void DatingStoriesPage::UpdateView() {
    for (int index = 0; index < _shownGroups; ++index)
        _groups[index]->UpdateView();
}

Ref<GroupCell> DatingStoriesPage::GetFirstBookCell() const {
    return _shownGroups == 0 ? nullptr : _groups.front()->GetCells().front();
}

void DatingStoriesPage::OnDateClick(const std::string& bookId) {
    if (PlayerManager::Instance()->Player()->RouletteType != 0)
        GUIController::Instance()->ShowGirlWindow(LibraryManager::Instance()->GetGirlByMinistoryId(bookId));
    else
        ShowBookInfo(bookId);
}

} // namespace Fablekit

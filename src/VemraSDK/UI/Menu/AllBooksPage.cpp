/*
 * Fills two shelves from the lists that GameManager answers, with ShowBookInfo as the click action
 * of both. UpdateView also sets the header through UpdateLocalization, so Init alone leaves that
 * text as it was.
 */
#include "VemraSDK/UI/Menu/AllBooksPage.h"

#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

void AllBooksPage::Bind(Binder& view) {
    view.Field("mediumBooksHeader", _mediumBooksHeader);
    view.Field("topBooksGroup", _topBooksGroup);
    view.Field("mediumBooksGroup", _mediumBooksGroup);
}

void AllBooksPage::Init() {
    FillShelf(*_topBooksGroup, GameManager::Instance()->GetBooksForFirstShelf(), ShowBookInfo);
    _mediumBooksGroup->Object().SetActive(true);
    FillShelf(*_mediumBooksGroup, GameManager::Instance()->GetBooksForSecondShelf(), ShowBookInfo);
}

void AllBooksPage::UpdateView() {
    _topBooksGroup->UpdateView();
    _mediumBooksGroup->UpdateView();
    UpdateLocalization();
}

void AllBooksPage::UpdateLocalization() {
    // Without a player the header keeps the text that it already has.
    if (PlayerManager::Instance()->HasPlayer())
        _mediumBooksHeader.SetText(UiText("library_mediam_books_unlocked_header"));
}

} // namespace Fablekit

/*
 * Fills a dating-page cell in one of two layouts. UpdateView finds the girl tied to the book and
 * picks the girl or the book layout; the chosen method first has SwitchView show its own widgets
 * and hide the other layout's, then fills in the texts. Visibility is set anew on each update, so
 * a cell can change from one layout to the other.
 */
#include "VemraSDK/UI/LibraryWindow/DatingBookCell.h"

#include "Core/BookManagement/BookManager.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/GirlWindow/GirlOpeners.h"
#include "VemraSDK/UI/LibraryWindow/BookArt.h"

namespace Fablekit {

void DatingBookCell::Bind(Binder& view) {
    BookCell::Bind(view);
    view.Field("description", _description);
    view.Field("girlText", _girlText);
    view.Field("price", _price);
    view.Field("girlButton", _girlButton);
    view.Field("playButton", _playButton);
    view.Field("girlNameTexts", _girlNameTexts);
}

void DatingBookCell::SetIcon() { _icon.SetSprite(LoadBookArt(BookId(), BookArt::ChapterIcon)); }

void DatingBookCell::UpdateView() {
    _girlButton->Init(BookId());
    const std::string girlId = LibraryManager::Instance()->GetGirlByMinistoryId(BookId());
    const std::string girlName = girlId.empty() ? "" : Strings::ToUpper(UiText(girlId));
    // Both conditions are needed: a book without a girl falls back to the book layout even when
    // RouletteType is above zero.
    if (PlayerManager::Instance()->Player()->RouletteType > 0 && !girlId.empty())
        ShowGirlView(girlName);
    else
        ShowBookView(girlName);
}

void DatingBookCell::ShowGirlView(const std::string& girlName) {
    SwitchView(true);
    // SwitchView leaves the price alone, so each layout sets it itself.
    _price.SetActive(false);
    _girlText.SetText(girlName);
    _description.SetText(LibraryManager::Instance()->GetStoriesListLocaledText(BookId()));
}

void DatingBookCell::ShowBookView(const std::string& girlName) {
    const PlayerManager* player = PlayerManager::Instance();
    SwitchView(false);
    _title.SetText(Strings::ToUpper(LibraryManager::Instance()->GetStoriesListLocaledText(BookId())));
    // The price shows only while the chapter that would run next is not available to the player.
    _price.SetActive(!player->ChapterIsAvailable(BookManager::Instance()->GetChapterForRunning(BookId())));
    _price.SetText(Strings::From(player->Player()->MinistoriesCost));
    for (const Text& text : _girlNameTexts)
        text.SetText(girlName.empty() ? "" : "#" + girlName);
}

void DatingBookCell::SwitchView(bool asGirl) const {
    _girlText.SetActive(asGirl);
    _description.SetActive(asGirl);
    _playButton.SetActive(!asGirl);
    _title.SetActive(!asGirl);
    for (const Text& text : _girlNameTexts)
        text.SetActive(!asGirl);
}

} // namespace Fablekit

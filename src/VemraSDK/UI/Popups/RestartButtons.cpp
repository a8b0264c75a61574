/*
 * Finds the two forms of the restart button in a view and shows exactly one of them, chosen by
 * whether the book's last chapter must be bought.
 */
#include "VemraSDK/UI/Popups/RestartButtons.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {

void RestartButtons::Bind(Binder& view) {
    SceneObject buttons;
    view.Field("restartButtons", buttons);
    // The remaining fields are looked up through a second binder made from the nested object, so
    // that object must be bound first.
    const Binder fields(buttons);
    fields.Field("freeButton", _freeButton);
    fields.Field("freeText", _freeText);
    fields.Field("keyButton", _keyButton);
    fields.Field("keyText", _keyText);
    fields.Field("costText", _costText);
}

bool RestartButtons::Show(const std::string& bookId, const std::string& chapterTitle) const {
    const LibraryManager* library = LibraryManager::Instance();
    const bool needBuy = library->GetNeedBuyChapter(bookId, library->GetLastChapterIdForBook(bookId));
    // If the chapter must be bought, the key button is on, the free one off, and the title goes to
    // the key text.
    _freeButton.SetActive(!needBuy);
    _keyButton.SetActive(needBuy);
    (needBuy ? _keyText : _freeText).SetText(Format("{0} {1}", UiText("restart"), chapterTitle));
    _costText.SetText(UiText("resume_button_cost_text"));
    return needBuy;
}

} // namespace Fablekit

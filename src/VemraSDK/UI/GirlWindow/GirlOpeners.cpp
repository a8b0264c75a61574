/*
 * Two buttons that decide in Init whether they are shown, and open a window when tapped. Init also
 * stores the id that the tap uses, so it must run first. The slot machine is checked only there,
 * so a change shows after the next Init.
 */
#include "VemraSDK/UI/GirlWindow/GirlOpeners.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/BookGirlsWindow/BookGirlsWindow.h"
#include "VemraSDK/UI/GirlWindow/GirlWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

bool HasSlotMachine() { return PlayerManager::Instance()->Player()->RouletteType != 0; }

} // namespace

void BookGirlsButton::Bind(Binder& view) {
    view.Action("Open", [this] {
        Invoke(_onOpen);
        GUIController::Instance()->BookGirlsWindow()->Show(_bookId);
    });
}

void BookGirlsButton::Init(const std::string& bookId, Action onOpen) {
    _onOpen = std::move(onOpen);
    _bookId = bookId;
    const BookEntity* book = LibraryManager::Instance()->GetBookVariantData(bookId);
    // The book is checked for null before its girls are read, so an unknown id hides the button.
    Object().SetActive(HasSlotMachine() && book && !book->Girls.empty());
}

void GirlButton::Bind(Binder& view) {
    view.Field("notMetMark", _notMetMark);
    view.Field("notMetAnimator", _notMetAnimator);
    view.Action("Open", [this] { Open(); });
}

void GirlButton::Init(const std::string& ministoryId) {
    _girlId = LibraryManager::Instance()->GetGirlByMinistoryId(ministoryId);
    Object().SetName("girl_" + _girlId);
    // An empty girl id hides the button.
    Object().SetActive(HasSlotMachine() && !_girlId.empty());
    _notMetMark.SetActive(!PlayerManager::Instance()->IsGirlOpenned(_girlId));
}

void GirlButton::Open() {
    // Asked again at the tap, so a girl met since Init opens her window.
    if (PlayerManager::Instance()->IsGirlOpenned(_girlId))
        GUIController::Instance()->GirlWindow()->Show(_girlId, nullptr);
    else
        _notMetAnimator.PlayFromStart("nudge");
}

} // namespace Fablekit

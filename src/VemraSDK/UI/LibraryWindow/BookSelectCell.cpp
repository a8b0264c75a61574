/*
 * Fills a cover cell from a book's id and passes taps to the handler its owner has set. The
 * must-play variant adds a countdown, which `Init` starts and `FixedUpdate` writes out. The
 * countdown only changes the text; nothing else here happens when it runs out.
 */
#include "VemraSDK/UI/LibraryWindow/BookSelectCell.h"

#include "Core/Helpers/DateTimeHelper.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/UI/LibraryWindow/BookArt.h"

namespace Fablekit {
namespace {

constexpr double MustPlayMinutes = 15;

} // namespace

void BookSelectCell::Bind(Binder& view) {
    view.Field("bookIcon", _bookIcon);
    view.Field("title", _title);
    view.Field("aspectRatioFitter", _aspectRatioFitter);
    view.Field("updatedIconRatio", _updatedIconRation);
    view.Field("oldBorder", _oldBorder);
    view.Field("updatedBorder", _updatedBorder);
    view.Action("CellClick_GUIAction", [this] { CellClick_GUIAction(); });
}

void BookSelectCell::Init(const std::string& bookId) {
    _bookId = bookId;
    Object().SetName(bookId);
    _aspectRatioFitter.SetRatio(_updatedIconRation);
    // The template carries both borders, so one has to be turned off as the other is turned on.
    _oldBorder.SetActive(false);
    _updatedBorder.SetActive(true);
    _bookIcon.SetSprite(LoadBookArt(bookId, BookArt::Icon));
    _title.SetText(LibraryManager::Instance()->GetStoriesListLocaledText(bookId));
}

// Passes a copy of the id, which stays intact if the handler gives this cell another book.
void BookSelectCell::CellClick_GUIAction() { Invoke(onCellClick, std::string(_bookId)); }

void BookMustPlayCell::Bind(Binder& view) {
    BookSelectCell::Bind(view);
    view.Field("timeText", _timeText);
}

void BookMustPlayCell::Init(const std::string& bookId) {
    BookSelectCell::Init(bookId);
    // Keeps the moment of the end and not the time left, so a pause in the updates does not slow
    // the countdown. Each `Init` starts a full 15 minutes again.
    _endTime = Clock::UtcNow() + TimeSpan::FromMinutes(MustPlayMinutes);
    _wasInit = true;
}

void BookMustPlayCell::FixedUpdate() {
    // Before `Init` there is no end time to count to. Once the time is up, the last text stays.
    if (const TimeSpan left = _endTime - Clock::UtcNow(); _wasInit && left > TimeSpan())
        _timeText.SetText(DateTimeHelper::ToStringMM_SS(left));
}

} // namespace Fablekit

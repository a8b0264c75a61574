/*
 * Flies a book's picture from one point to another, once for each `SetupIcon`. `SetupIcon` loads
 * the picture and rewinds it to the start, enabled but transparent; `Show` makes it visible and
 * runs the flight, whose end disables the image. The image's enabled flag thus marks a flight that
 * is still due, and a further `Show` does nothing until the next setup.
 */
#include "VemraSDK/UI/LibraryWindow/AnimatedClosedBook.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/LibraryWindow/BookArt.h"

namespace Fablekit {
namespace {

constexpr float StartDelay = 0.25f;
constexpr float FlightSeconds = 0.7f;
constexpr float NarrowSeconds = 0.5f;
constexpr float EndScale = 0.2f;
constexpr float HopDelay = 0.5f;
constexpr float HopSeconds = 0.2f;
constexpr float HopHeight = 40;

} // namespace

void AnimatedClosedBook::Bind(Binder& view) {
    view.Field("bookIcon", _bookIcon);
    view.Field("textTransform", _textTransform);
    view.Field("startPosition", _startPosition);
    view.Field("endPosition", _endPosition);
}

void AnimatedClosedBook::Init() { Rewind(false); }

void AnimatedClosedBook::SetupIcon(const std::string& bookId) {
    _bookIcon.SetSprite(LoadBookArt(bookId, BookArt::Banner));
    _bookIcon.SetColor(Color::White());
    Rewind(true);
}

void AnimatedClosedBook::Foresee(const std::string& bookId, ComingPictures& coming) const {
    // Has to name the same art as `SetupIcon`, or the wrong picture would be announced.
    coming.Add(_bookIcon, LoadBookArt(bookId, BookArt::Banner));
}

void AnimatedClosedBook::Rewind(bool visible) {
    // Comes first, or a running flight would go on moving the icon after the reset and disable it
    // at its end.
    _flight.Kill();
    _bookIcon.SetAnchoredPosition(_startPosition);
    _bookIcon.SetScale(1);
    _bookIcon.SetEnabled(visible);
    // Not every return to the library plays the flight, and a waiting picture would cover the banner.
    Object().SetAlpha(0);
}

void AnimatedClosedBook::Show() {
    // A disabled image means that nothing was set up or that the flight is over; an active flight
    // must not be started twice.
    if (!_bookIcon.IsEnabled() || _flight.IsActive())
        return;
    Object().SetAlpha(1);
    // The text rises while the book arrives: the delays of 0.25 and 0.5 and the rise of 0.2 end at
    // 0.95 seconds, as do the delay of 0.25 and the flight of 0.7. The way back is a tween of its
    // own, outside `_flight`, and takes 0 as the text's resting height.
    const Tween hop = Tweens::MoveY(_textTransform, HopHeight, HopSeconds).SetDelay(HopDelay).OnComplete([this] {
        Tweens::MoveY(_textTransform, 0, HopSeconds).SetEase(Ease::OutBack);
    });
    // The width shrinks in 0.5 seconds and the height in 0.7, so the book looks narrower on its
    // way.
    _flight = Sequence(Object())
                  .AppendInterval(StartDelay)
                  .Append(Tweens::Move(_bookIcon, _endPosition, FlightSeconds).SetEase(Ease::InCubic))
                  .Join(Tweens::ScaleX(_bookIcon, EndScale, NarrowSeconds))
                  .Join(Tweens::ScaleY(_bookIcon, EndScale, FlightSeconds))
                  .Join(hop)
                  .OnComplete([this] { _bookIcon.SetEnabled(false); });
}

} // namespace Fablekit

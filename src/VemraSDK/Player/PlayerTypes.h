#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// How a purchase, an unlock or a reward claim ended.
enum class UnlockStatus { None, Already, Success, Failure, NotEnoughCurrency, SuccessFree };

constexpr auto NameTable(UnlockStatus) {
    using enum UnlockStatus;
    return std::to_array<EnumName<UnlockStatus>>({{None, "None"},
                                                  {Already, "Already"},
                                                  {Success, "Success"},
                                                  {Failure, "Failure"},
                                                  {NotEnoughCurrency, "NotEnoughCurrency"},
                                                  {SuccessFree, "SuccessFree"}});
}

/// What the player has of a photo or an audio message: `discovered` is met in a story, `open` is owned.
enum class MediaStatus { none, locked, discovered, open };

/// How far the player is with a book and one of its chapters.
enum class BookState { BookNotStarted, ChapterNotComplete, ChapterComplete, BookComplete_IsLastChapter };

constexpr auto NameTable(BookState) {
    using enum BookState;
    return std::to_array<EnumName<BookState>>({{BookNotStarted, "BookNotStarted"},
                                               {ChapterNotComplete, "ChapterNotComplete"},
                                               {ChapterComplete, "ChapterComplete"},
                                               {BookComplete_IsLastChapter, "BookComplete_IsLastChapter"}});
}

} // namespace Fablekit

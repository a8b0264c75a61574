#pragma once

namespace Fablekit {

/// How far the reader is in a book, seen from one of its chapters.
enum class BookState { BookNotStarted, ChapterNotComplete, ChapterComplete, BookComplete_IsLastChapter };

} // namespace Fablekit

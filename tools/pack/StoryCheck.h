#pragma once

#include "Bundle.h"

namespace Fablekit::Pack {

struct ChapterFiles {
    Path scenario;
    Path bookConfig;
    /// The text table of each language that the chapter is published in.
    std::vector<Path> texts;
};

/// Throws when a chapter names a text, a part or anything else that its book lacks. The app would skip such a task
/// without telling the reader. `book` is the book's catalogue entry.
void CheckStory(const ChapterFiles& files, const Json& book, const Bundle& bundle);

} // namespace Fablekit::Pack

#pragma once

#include "Bundle.h"

#include <map>
#include <set>

namespace Fablekit::Pack {

/// What the chapters of one book may name across each other: a branch requires answers of earlier chapters, and the
/// book's configuration prices answers and names parts of any chapter.
struct BookIds {
    std::set<std::string> parts;
    std::set<std::string> answers;
};

/// Adds the parts and answers of a scenario.
void AddIds(const Path& scenario, BookIds& ids);

struct ChapterFiles {
    Path catalogue;
    std::string chapterId;
    /// The chapter's entry in the catalogue.
    Json chapter;
    Path scenario;
    /// The save that a new reader starts from.
    Path chapterConfig;
    Path bookConfig;
    Path characterItems;
    /// The text table of each language that the chapter is published in.
    std::vector<Path> texts;
    /// The chapter's number, which its parts' ids and its answers' ids carry.
    int index = 0;
    /// The character presets of the book's actors, by the actor's id.
    std::map<std::string, Json> actors;
    BookIds book;
    /// The chapter that pays each reward of the library, which a reader takes once.
    std::map<std::string, std::string>* rewards = nullptr;
};

/// Throws when a book's configuration names answers or parts that none of the book's chapters has. Comes after the
/// chapters' own checks, so that an answer of the wrong form is told of in its own place first.
void CheckNamesAcrossChapters(const Path& bookConfig, const BookIds& ids);

/// Throws when a chapter holds what the app would drop, skip or misread: a text, part, picture or anything else that
/// its book lacks, a task or emotion that the app does not know, an id of the wrong form, a part that runs into the
/// next. Adds to `warnings` what the app shows with a stand-in. `book` is the book's catalogue entry.
void CheckStory(const ChapterFiles& files, const Json& book, const Bundle& bundle, Warnings& warnings);

} // namespace Fablekit::Pack

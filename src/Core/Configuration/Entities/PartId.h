#pragma once

#include "Platform/Base/Strings.h"

#include <optional>
#include <utility>

/// A part's id ends in "_CHAPTER_PART", and an answer's id holds "_chCHAPTER_". The packer checks content by these
/// same rules.
namespace Fablekit::PartId {

/// The part's number within its chapter; 0 when the id does not end in one.
inline int Number(const std::string& partId) {
    return Strings::ParseInt(Strings::Split(partId, '_').back()).value_or(0);
}

/// The chapter's number and the part's, from the two numbers that end the id; none when it does not end in two.
inline std::optional<std::pair<int, int>> Place(const std::string& partId) {
    const std::vector<std::string> pieces = Strings::Split(partId, '_');
    if (pieces.size() < 3)
        return std::nullopt;
    const auto chapter = Strings::ParseInt(pieces[pieces.size() - 2]);
    const auto part = Strings::ParseInt(pieces.back());
    if (!chapter || !part)
        return std::nullopt;
    return std::pair(*chapter, *part);
}

/// What the ids of a chapter's answers hold, so that restarting the chapter forgets them.
inline std::string OptionMark(int chapterIndex) { return "_ch" + std::to_string(chapterIndex) + "_"; }

} // namespace Fablekit::PartId

#pragma once

#include "Platform/Base/Strings.h"

/// A part's id ends in "_CHAPTER_PART".
namespace Fablekit::PartId {

/// The part's number within its chapter; 0 when the id does not end in one.
inline int Number(const std::string& partId) {
    return Strings::ParseInt(Strings::Split(partId, '_').back()).value_or(0);
}

} // namespace Fablekit::PartId

#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Fablekit {

/// Ids in the order in which they were added.
class IdList : public std::vector<std::string> {
public:
    using vector::vector;
    IdList(std::vector<std::string> ids) : vector(std::move(ids)) {}

    bool Contains(const std::string& id) const { return std::find(begin(), end(), id) != end(); }

    /// Answers false, and adds nothing, when the id is already there.
    bool TryAdd(const std::string& id) {
        if (Contains(id))
            return false;
        push_back(id);
        return true;
    }
};

} // namespace Fablekit

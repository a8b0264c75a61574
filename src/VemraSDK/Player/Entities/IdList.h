#pragma once

#include "Platform/Base/KeyHash.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Fablekit {

/// Ids in the order in which they were added. A server sends lists of any length, and a save's may be checked
/// against a book's of any length, so a long list is looked up through a set, kept up to date as it is asked.
class IdList {
public:
    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;

    IdList() = default;
    IdList(std::vector<std::string> ids) : _ids(std::move(ids)) {}
    IdList(std::initializer_list<std::string> ids) : _ids(ids) {}

    operator const std::vector<std::string>&() const { return _ids; }
    bool operator==(const IdList& other) const { return _ids == other._ids; }

    bool Contains(const std::string& id) const;

    /// Answers false, and adds nothing, when the id is already there.
    bool TryAdd(const std::string& id) {
        if (Contains(id))
            return false;
        push_back(id);
        return true;
    }

    void push_back(std::string id) { _ids.push_back(std::move(id)); }
    /// The number of ids erased.
    template <class Predicate> size_t EraseIf(Predicate&& predicate) {
        const size_t erased = std::erase_if(_ids, predicate);
        if (erased > 0)
            Unindex();
        return erased;
    }
    void Erase(const std::string& id) {
        EraseIf([&](const std::string& held) { return held == id; });
    }
    void clear() { _ids.clear(), Unindex(); }
    void KeepFirst(size_t count) {
        if (count < _ids.size())
            _ids.resize(count), Unindex();
    }

    size_t size() const { return _ids.size(); }
    bool empty() const { return _ids.empty(); }
    const std::string& operator[](size_t index) const { return _ids[index]; }
    auto begin() const { return _ids.begin(); }
    auto end() const { return _ids.end(); }

private:
    void Unindex() {
        _index.clear();
        _indexed = 0;
    }

    std::vector<std::string> _ids;
    mutable std::unordered_set<std::string, KeyHash::Hasher, std::equal_to<>> _index;
    /// How many of the ids, from the first, the index holds.
    mutable size_t _indexed = 0;
};

} // namespace Fablekit

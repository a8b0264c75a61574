#pragma once

#include "Platform/Base/Errors.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Fablekit {

/// A hash map from texts that keeps the order in which its keys were added.
/// Like a vector's, its references do not survive an addition.
template <class Value> class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    /// Keeps an earlier value of the key and answers false then.
    bool TryAdd(const std::string& key, Value value) {
        const bool added = _places.try_emplace(key, _entries.size()).second;
        if (added)
            _entries.emplace_back(key, std::move(value));
        return added;
    }

    /// Throws when the key is already there.
    void Add(const std::string& key, Value value) {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("The key \"" + key + "\" was already added");
    }

    /// A key that is already there keeps its place.
    void Set(const std::string& key, Value value) {
        if (Value* known = Find(key))
            *known = std::move(value);
        else
            TryAdd(key, std::move(value));
    }

    bool Remove(const std::string& key) {
        const auto node = _places.extract(key);
        if (!node)
            return false;
        _entries.erase(_entries.begin() + node.mapped());
        for (size_t place = node.mapped(); place < _entries.size(); ++place)
            _places[_entries[place].first] = place;
        return true;
    }

    void Clear() { *this = {}; }

    const Value* Find(const std::string& key) const {
        const auto place = _places.find(key);
        return place == _places.end() ? nullptr : &_entries[place->second].second;
    }
    Value* Find(const std::string& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const std::string& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw KeyNotFoundError("The key \"" + key + "\" is not present");
    }
    Value& At(const std::string& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value ValueOr(const std::string& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    bool Contains(const std::string& key) const { return _places.contains(key); }

    /// The key's place in the order; -1 when it is not there.
    int IndexOf(const std::string& key) const {
        const auto place = _places.find(key);
        return place == _places.end() ? -1 : static_cast<int>(place->second);
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _places;
};

} // namespace Fablekit

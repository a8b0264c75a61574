#pragma once

#include "Platform/Base/Errors.h"
#include "Platform/Base/KeyHash.h"

#include <string>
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
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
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
            Append(key, std::move(value));
    }

    bool Remove(const std::string& key) {
        const int place = IndexOf(key);
        if (place < 0)
            return false;
        _entries.erase(_entries.begin() + place);
        Reindex();
        return true;
    }

    void Clear() { *this = {}; }

    const Value* Find(const std::string& key) const {
        const int place = IndexOf(key);
        return place < 0 ? nullptr : &_entries[place].second;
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

    bool Contains(const std::string& key) const { return IndexOf(key) >= 0; }

    /// The key's place in the order; -1 when it is not there.
    int IndexOf(const std::string& key) const {
        if (!_slots.empty())
            return _slots[SlotOf(key, HashOf(key))].place;
        for (size_t place = 0; place < _entries.size(); ++place)
            if (_entries[place].first == key)
                return static_cast<int>(place);
        return -1;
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

    /// The index's hash of a key. Keyed, since a server chooses the keys: with a hash that it could compute, keys that
    /// share their slot would make each lookup a search of them all.
    static unsigned HashOf(const std::string& key) { return static_cast<unsigned>(KeyHash::Of(key)); }

private:
    struct Slot {
        unsigned hash = 0;
        int place = -1;
    };

    /// Content is mostly small objects by the thousand. They are searched in a row and need no index.
    static constexpr size_t MostWithoutIndex = 8;
    static constexpr size_t FirstCapacity = 4;

    /// The slot that holds the key, or the free one where it belongs.
    size_t SlotOf(const std::string& key, unsigned hash) const {
        for (size_t at = hash % _slots.size();; at = (at + 1) % _slots.size()) {
            const Slot& slot = _slots[at];
            if (slot.place < 0 || (slot.hash == hash && _entries[slot.place].first == key))
                return at;
        }
    }

    void Append(const std::string& key, Value value) {
        _entries.reserve(FirstCapacity);
        _entries.emplace_back(key, std::move(value));
        if (_entries.size() * 2 > _slots.size())
            Reindex();
        else
            Index(_entries.size() - 1);
    }

    void Index(size_t place) {
        const unsigned hash = HashOf(_entries[place].first);
        _slots[SlotOf(_entries[place].first, hash)] = {hash, static_cast<int>(place)};
    }

    void Reindex() {
        _slots.assign(_entries.size() > MostWithoutIndex ? _entries.size() * 4 : 0, Slot());
        for (size_t place = 0; !_slots.empty() && place < _entries.size(); ++place)
            Index(place);
    }

    std::vector<Entry> _entries;
    /// An open-addressed index of the entries, at most half full.
    std::vector<Slot> _slots;
};

} // namespace Fablekit

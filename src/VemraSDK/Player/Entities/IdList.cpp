#include "VemraSDK/Player/Entities/IdList.h"

#include <algorithm>

namespace Fablekit {
namespace {

/// Most lists are a few ids, which a search in a row finds as fast.
constexpr size_t MostWithoutIndex = 16;

} // namespace

bool IdList::Contains(const std::string& id) const {
    if (_ids.size() <= MostWithoutIndex)
        return std::ranges::find(_ids, id) != _ids.end();
    for (; _indexed < _ids.size(); ++_indexed)
        _index.insert(_ids[_indexed]);
    return _index.contains(id);
}

} // namespace Fablekit

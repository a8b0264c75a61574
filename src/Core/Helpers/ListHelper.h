/*
 * Shuffles an indexable list in place.
 */
#pragma once

#include "Platform/Base/Random.h"

#include <utility>

namespace Fablekit {

class ListHelper {
public:
    template <class List> static void Shuffle(List& list) {
        // Each round swaps a random element into the last unsettled place, then shrinks the range.
        // Lists of zero or one element stay as they are.
        for (int count = static_cast<int>(list.size()); count > 1; --count)
            std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
};

} // namespace Fablekit

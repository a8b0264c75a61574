#pragma once

namespace Fablekit {

/// The limits of the library's shelves.
struct LibraryConfiguration {
    int TopBooksCount = 0;
    int MediumBooksCount = 0;
    int MediumBooksPriority = 0;
    int AllBooksPriority = 0;
    int StartedBooksMaxCount = 0;
    int StartedBooksForEmptyCell = 0;
};

} // namespace Fablekit

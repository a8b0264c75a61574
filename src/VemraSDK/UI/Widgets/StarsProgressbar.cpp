/*
 * Lights the stars whose index is below the progress: 2 lights the first two, zero or less none.
 */
#include "VemraSDK/UI/Widgets/StarsProgressbar.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void StarsProgressbar::Bind(Binder& view) { view.Field("stars", _stars); }

void StarsProgressbar::SetProgress(int progress) {
    for (int index = 0; index < std::ssize(_stars); ++index)
        _stars[index].SetEnabled(index < progress);
}

} // namespace Fablekit

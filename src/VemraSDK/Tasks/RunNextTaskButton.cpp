/*
 * Adds one listener when bound and lets taps through only while the component is enabled.
 */
#include "VemraSDK/Tasks/RunNextTaskButton.h"

#include "Core/BookManagement/BookManager.h"
#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void RunNextTaskButton::Bind(Binder& view) {
    view.Field("button", _button);
    _button.AddListener(Guard([this] {
        if (_listening)
            BookManager::Instance()->RunNextTaskAuto();
    }));
}

} // namespace Fablekit

/*
 * Hands a text to the application's clipboard as it is.
 */
#pragma once

#include "Platform/Runtime/Application.h"

namespace Fablekit {

class ClipboardHelper {
public:
    static void CopyToClipboard(const std::string& text) { Application::SetClipboardText(text); }
};

} // namespace Fablekit

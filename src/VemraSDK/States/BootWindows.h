#pragma once

#include "Platform/Runtime/Ref.h"

namespace Fablekit {

class DownloadProgressController;
class MessagesWindow;
class PreloaderWindow;

/// The windows of the start-up scene, through which the boot states show their downloads.
struct BootWindows {
    Ref<PreloaderWindow> MainPreloader;
    Ref<DownloadProgressController> DownloadProgress;
    Ref<MessagesWindow> Messages;
};

} // namespace Fablekit

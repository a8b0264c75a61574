#pragma once

#include "Platform/Base/Event.h"
#include "Platform/Base/Math.h"

#include <string>

namespace Fablekit {

enum class RuntimePlatform { Android, IPhone, Mac, WebGL };

/// How the runtime is set up for one run.
struct RuntimeSettings {
    std::string Title;
    std::string DataFolder;
    /// The distribution platform's user; one is made and kept when this is empty.
    std::string UserId;
    int Width = 540;
    int Height = 960;
};

/// The running program and the device under it.
namespace Application {

/// Opens the window, calls `start`, and runs frames until the window closes. Answers the exit status.
int Run(const RuntimeSettings& settings, const Action& start);
/// Loads a scene at once. The start of a run calls it for the first scene.
void LoadScene(const std::string& name);

/// Asks the program to end once the present frame or event is over.
void Quit();
bool IsQuitting();

const RuntimeSettings& Settings();
const std::string& DataFolder();
/// The folder in which this system keeps a user's data for the named app.
std::string DefaultDataFolder(const std::string& appName);

/// Android unless it was set otherwise.
RuntimePlatform Platform();
void SetPlatform(RuntimePlatform platform);
/// The language's English name, as in "Russian".
std::string SystemLanguage();

void SetTargetFrameRate(int framesPerSecond);
/// A desktop has no such switch, so the wish is only logged.
void SetScreenNeverSleeps();
/// Drops the decoded pictures that nothing shows, and what was painted ahead of showing.
void ReleaseUnusedAssets();

/// The window, in pixels.
Vector2 ScreenSize();

/// Hands the address to the system's browser, and notes it in the "device" records. The driver only notes it.
void OpenUrl(const std::string& url);
void SetClipboardText(const std::string& text);
std::string ClipboardText();

} // namespace Application

/// The finger, for what must see every press whichever control takes it.
namespace Pointer {

bool WentDownThisFrame();
bool WentUpThisFrame();
/// In design units from the bottom left corner.
Vector2 Position();
/// Whether the last press landed on a button or another control.
bool HasSelection();

} // namespace Pointer

} // namespace Fablekit

#pragma once

#include <functional>

/// The frame's side of the HTTP client.
namespace Fablekit::Transfers {

/// Ends the requests whose replies have arrived or whose connections have been silent for too long.
void Collect();

/// Gives each request under way up to `graceSeconds` of real time, once. `knownHeld` may tell how many of them the
/// server is keeping back on purpose; those are not waited for.
void AwaitReplies(double graceSeconds, const std::function<int()>& knownHeld = {});
/// For the driver, once a frame after `AwaitReplies`: while a request is still under way past its grace, the frame
/// lasts at least `frameSeconds` of real time, so that game time runs no faster than the server sends and a slow
/// reply is judged by its limits as on a phone. Those that `knownHeld` counts do not hold the pace.
void KeepPace(double frameSeconds, const std::function<int()>& knownHeld = {});

void Shutdown();
/// For the driver: a request that starts from now on takes at least this much game time.
void SetLag(double seconds);

} // namespace Fablekit::Transfers

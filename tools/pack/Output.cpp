#include "Output.h"

namespace Fablekit::Pack {
namespace {

constexpr const char* ListFile = "bundles_list.json";
/// Every platform gets the same bundles, so the other folders are links to this one.
constexpr const char* MainPlatform = "android";
constexpr const char* Platforms[] = {MainPlatform, "ios", "webgl"};

/// The app only asks whether the version differs from its own, and keeps 0 and -1 for "none".
int VersionOf(const std::string& list) { return std::stoi(Md5(list).substr(0, 7), nullptr, 16) + 1; }

} // namespace

void WriteLibrary(const Library& library, const Path& folder) {
    const Path live = folder / MainPlatform;
    if (exists(live) && !exists(live / ListFile))
        throw FileError(live, "this is not an earlier output, and is left as it is");

    const Path staging = folder / ".staging";
    const std::string list = library.list.dump(2) + "\n";
    remove_all(staging);
    for (const auto& [name, bytes] : library.bundles)
        WriteFile(staging / name, bytes);
    WriteFile(staging / ListFile, list);
    remove_all(live);
    std::filesystem::rename(staging, live);

    Json versions;
    for (const std::string platform : Platforms) {
        if (!exists(folder / platform))
            std::filesystem::create_directory_symlink(MainPlatform, folder / platform);
        versions["current_version_" + platform] = VersionOf(list);
    }
    WriteFile(folder / "info_version.json", versions.dump(2) + "\n");
}

} // namespace Fablekit::Pack

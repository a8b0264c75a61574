/*
 * Puts changed content on the test server and announces it to the app. Serving a bundle first
 * writes its MD5 into the list held in `_list`, then sends the bundle, the list and a raised
 * version number through `ServeUpdate`. Edits to the list stay in `_list` and so add up over a
 * test, while a text given to `ServeList` goes out without being kept there.
 */
#include "Support/ContentUpdateTest.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"

#include <zip.h>

namespace Fablekit {
namespace {

const std::string BundleFolder = "/content/android/";

// Walks the whole tree, since a bundle may be named at several depths. The node comes by value,
// and the edits reach the caller's list because copies of a node share its data.
void SetHash(JsonNode node, const std::string& bundle, const std::string& hash) {
    if (node["bundle"].Value() == bundle)
        node.Set("hash", hash);
    for (const JsonNode& child : node.Children())
        SetHash(child, bundle, hash);
}

} // namespace

void ContentUpdateTest::Publish(const std::string& bundle, const OrderedMap<std::string>& entries) {
    Serve(bundle, Zip(entries));
}

std::string ContentUpdateTest::Zip(const OrderedMap<std::string>& entries) const {
    const std::string path = temp / "bundle.zip";
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // A fixed date, so that the same entries make the same bytes, and so the same hash, whenever they are zipped.
    for (const auto& [name, bytes] : entries) {
        // The source neither copies nor frees the bytes, and libzip reads them only in
        // `zip_close`, so `entries` must stay alive and unchanged until then.
        const zip_int64_t added =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(added), 0, 0);
    }
    zip_close(zip);
    return Files::Read(path);
}

void ContentUpdateTest::Restore(const std::string& bundle) {
    Serve(bundle, Files::Read(SampleContent() + "/android/" + bundle));
}

void ContentUpdateTest::EditList(const std::string& from, const std::string& to) {
    _list = JsonNode::Parse(Strings::ReplaceAll(List().ToString(), from, to));
    ServeUpdate({});
}

void ContentUpdateTest::ServeList(const std::string& text) { ServeUpdate({}, text); }

void ContentUpdateTest::Serve(const std::string& bundle, const std::string& bytes) {
    SetHash(List(), bundle, Crypto::Md5Hex(bytes));
    ServeUpdate({{"android/" + bundle, bytes}});
}

JsonNode& ContentUpdateTest::List() {
    if (_list.IsMissing())
        _list = JsonNode::Parse(Files::Read(SampleContent() + "/android/bundles_list.json"));
    return _list;
}

void ContentUpdateTest::ServeUpdate(OrderedMap<std::string> files, const std::optional<std::string>& list) {
    // The new version comes last, so that whatever it announces is there.
    files.Add("bundles_list.json", list.value_or(List().ToString()));
    // Counts from 1 and grows with each call, so that two updates never carry the same version.
    files.Add("info_version.json", JsonObject({{"current_version_android", ++_version}}).ToString());
    for (const auto& [path, body] : files) {
        server.Release(path);
        server.Replace(path, 200, body, TestServer::Always);
    }
}

void ContentUpdateTest::LaunchToConsent() {
    Launch();
    reader.Await(StoryReader::ControlShows("consent_toggle"));
    driver.Wait(1);
}

std::vector<std::string> ContentUpdateTest::Downloads(size_t first) const {
    const std::vector<Server::Request> requests = server.Requests();
    std::vector<std::string> bundles;
    // Turns "/content/android/a.zip" into "a.zip", and leaves out the lists, which end in ".json".
    for (size_t index = first; index < requests.size(); ++index)
        if (const std::string& path = requests[index].Path; path.starts_with(BundleFolder) && !path.ends_with(".json"))
            bundles.push_back(path.substr(BundleFolder.size()));
    return bundles;
}

} // namespace Fablekit

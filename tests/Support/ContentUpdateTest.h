#pragma once

#include "Support/AppTest.h"

namespace Fablekit {

/// The whole app on a content server whose bundles the test can replace.
class ContentUpdateTest : public AppTest {
protected:
    /// Serves a bundle of these entries under a new content version. The bundle list gives the new hash wherever it
    /// names the bundle.
    void Publish(const std::string& bundle, const OrderedMap<std::string>& entries);
    /// Serves the sample's own bundle again, under a new content version.
    void Restore(const std::string& bundle);
    /// Serves the bundle list with a text replaced, as written without spaces, under a new content version.
    void EditList(const std::string& from, const std::string& to);
    /// Serves this text as the bundle list, under a new content version.
    void ServeList(const std::string& text);

    /// The bytes of a bundle of these entries.
    std::string Zip(const OrderedMap<std::string>& entries) const;

    /// Runs the boot until the app rests at the consent prompt with the text tables loaded.
    void LaunchToConsent();
    /// The bundles that were asked of the server from the `first` request on.
    std::vector<std::string> Downloads(size_t first = 0) const;

private:
    void Serve(const std::string& bundle, const std::string& bytes);
    JsonNode& List();
    /// With the list, or this text in its place, under a new content version.
    void ServeUpdate(OrderedMap<std::string> files, const std::optional<std::string>& list = std::nullopt);

    JsonNode _list;
    int _version = 0;
};

} // namespace Fablekit

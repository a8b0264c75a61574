/*
 * Reads the confirmed values from one configuration shared by the whole program, and flattens
 * grouped JSON into the kind of map that it is built from.
 */
#include "Services/CorvaneSDKWrapper.h"

#include "Platform/Base/Strings.h"

namespace Fablekit {

std::string CorvaneSDKWrapper::GetRemoteConfigString(const std::string& key) {
    if (!_localConfig)
        throw KeyNotFoundError("There is no remote configuration yet to hold " + key);
    return (*_localConfig)[key];
}

int CorvaneSDKWrapper::GetRemoteConfigInt(const std::string& key) {
    return Strings::ParseInt(GetRemoteConfigString(key)).value_or(0);
}

// Group names are dropped: children {"a": "1"} and {"a": "2", "b": "3"} give a = 2, b = 3.
OrderedMap<std::string> JsonTreeExtensions::AsDictionary(const JsonNode& node) {
    OrderedMap<std::string> values;
    for (const JsonNode& group : node.Children())
        for (const auto& [key, value] : group.Members())
            values.Set(key, value.Value());
    return values;
}

} // namespace Fablekit

#pragma once

#include <nlohmann/json.hpp>

namespace Fablekit::Server {

using Json = nlohmann::ordered_json;

/// A struct that names its JSON members once, in a static `Fields(self, visit)`, for both reading and writing.
template <class T>
concept Record = requires(T& record) {
    T::Fields(record, [](const char*, auto&) {});
};

template <Record T> void to_json(Json& json, const T& record) {
    json = Json::object();
    T::Fields(record, [&](const char* name, const auto& field) { json[name] = field; });
}

/// Members that are left out keep their values. An unknown member is an error, so that a misspelling shows.
template <Record T> void from_json(const Json& json, T& record) {
    if (!json.is_object())
        throw std::invalid_argument("expected a JSON object");
    Json unknown = json;
    T::Fields(record, [&](const char* name, auto& field) {
        if (unknown.erase(name) > 0)
            json.at(name).get_to(field);
    });
    if (!unknown.empty())
        throw std::invalid_argument("unknown member \"" + unknown.begin().key() + "\"");
}

} // namespace Fablekit::Server

/*
 * Reads and checks the input of a request for the rules, throwing `BadRequest` at the first thing
 * that is missing or of the wrong kind, and builds their replies.
 */
#include "server/Call.h"

namespace Fablekit::Server {
namespace {

/// Copying and writing a tree recurse, so its depth has a bound.
constexpr int DeepestNesting = 16;

} // namespace

std::string Call::Field(const std::string& name) const {
    const std::string value = request.Field(name);
    if (value.empty())
        throw BadRequest("the form field \"" + name + "\" is missing");
    return value;
}

Json Call::Body() const {
    Json body = Parse(request.Body);
    if (!body.is_object())
        throw BadRequest("the body must be a JSON object");
    return body;
}

Json Call::Parse(const std::string& text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting)
            throw BadRequest("the JSON is nested too deeply");
        return true;
    };
    // With exceptions off, malformed text yields a discarded value, tested below; the callback's
    // `BadRequest` still passes through.
    Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded())
        throw BadRequest("the JSON is malformed");
    return json;
}

std::string Call::Text(const Json& object, const std::string& name) {
    if (!object.contains(name) || !object[name].is_string())
        throw BadRequest("\"" + name + "\" must be a text");
    return object[name];
}

int Call::Integer(const Json& object, const std::string& name) {
    // The comparison refuses what an `int` cannot hold: 4294967297 would be cut to 1, which
    // differs from it.
    if (!object.contains(name) || !object[name].is_number_integer() || object[name] != object[name].get<int>())
        throw BadRequest("\"" + name + "\" must be a whole number");
    return object[name];
}

bool Pay(int& balance, int price) {
    // A price equal to the balance is accepted and leaves 0; a refused one leaves the balance
    // untouched.
    if (balance < price)
        return false;
    balance -= price;
    return true;
}

Json Result(int code, Json payload) {
    payload["result"] = code;
    return payload;
}

} // namespace Fablekit::Server

/*
 * Parses JSON text into trees of shared nodes, reads them leniently and writes them back as text.
 * Parsing runs through `Builder`, which takes the parser's events in order and keeps a stack of
 * the containers still open; an object or array joins its parent when it opens and is filled
 * afterwards through the shared pointer. The readers fall back to a shared missing node or a
 * static empty container, so lookups can be chained without checks, while `Set` and `Add` throw on
 * a node of the wrong kind.
 */
#include "Platform/Base/JsonNode.h"

#include "Platform/Base/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fablekit {

struct JsonNode::Object {
    OrderedMap<JsonNode> members;
    bool hasRepeatedKeys = false;
};

/// Builds the tree from the parser's events.
class JsonNode::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    static JsonNode Build(std::string_view text, bool strict, MemberVisitor visit = {}) {
        Builder builder;
        builder._visit = std::move(visit);
        nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, strict);
        return std::move(builder._root);
    }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    // Integers become doubles here, so those beyond 2^53 may lose their last digits:
    // 9007199254740993 is kept as 9007199254740992.
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(JsonObject()); }
    bool start_array(size_t) override { return Open(JsonArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        _key = key;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw FormatError(Format("Malformed JSON at byte {0}", position));
    }

private:
    /// Writing and destroying a tree recurse, so its depth is bounded.
    static constexpr size_t MaxDepth = 256;

    // The first value is the root; later ones go into the innermost open container, under the last
    // key read if that is an object.
    bool Put(JsonNode node) {
        if (_open.empty()) {
            _root = std::move(node);
        } else if (IsAtVisitedMember()) {
            // Keys inside the member's own value will overwrite `_key`, so the name is saved until
            // `Close` hands over the finished container. A scalar is complete already and goes out
            // at once.
            _visitedKey = _key;
            if (!node.IsObject() && !node.IsArray())
                _visit(_visitedKey, node);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(node));
        } else {
            Object& object = *std::get<std::shared_ptr<Object>>(_open.back()._value);
            // An unchanged size means that the key was there and its value was replaced:
            // {"a":1,"a":2} ends with one member, 2, and the flag set.
            const size_t before = object.members.size();
            object.members.Set(_key, std::move(node));
            object.hasRepeatedKeys |= object.members.size() == before;
        }
        return true;
    }

    // The parent's node and the stack's entry share one content, so what is later put into the
    // entry also appears in the parent. With 256 containers open, the next one throws.
    bool Open(const JsonNode& container) {
        if (_open.size() >= MaxDepth)
            throw FormatError("JSON is nested too deeply");
        Put(container);
        _open.push_back(container);
        return true;
    }

    bool Close() {
        const JsonNode closed = std::move(_open.back());
        // Popped before the test, so that a closing member of the root finds just the root on the
        // stack. When the root itself closes, the stack is empty and nothing is visited.
        _open.pop_back();
        if (IsAtVisitedMember())
            _visit(_visitedKey, closed);
        return true;
    }

    // A root array has no members to visit: it is built whole, even with a visitor.
    bool IsAtVisitedMember() const { return _visit && _open.size() == 1 && _root.IsObject(); }

    JsonNode _root;
    std::vector<JsonNode> _open;
    std::string _key;
    MemberVisitor _visit;
    std::string _visitedKey;
};

namespace {

const JsonNode MissingNode;

template <class Integer> Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // The largest int64_t rounds up to 2^63 as a double, so `>=` also stops that value, whose
    // conversion would be undefined. For an int, 3e9 gives 2147483647; NaN fails both comparisons
    // and gives the least value.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value > static_cast<double>(Limits::min()) ? static_cast<Integer>(value) : Limits::min();
}

std::string Quote(const std::string& text) {
    // Bytes that are not UTF-8 become the replacement character; by default the library would
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ScalarText(const JsonNode& node) {
    if (node.IsString())
        return Quote(node.Value());
    if (node.IsBool())
        return node.AsBool() ? "true" : "false";
    // JSON has no infinity or NaN, so these are written as null, as are missing nodes.
    return node.IsNumber() && std::isfinite(node.AsDouble()) ? node.Value() : "null";
}

/// `newLine` is what starts a line at this depth; it is empty for minified text.
void Write(const JsonNode& node, const std::string& newLine, std::string& out) {
    if (!node.IsObject() && !node.IsArray()) {
        out += ScalarText(node);
        return;
    }
    const std::string inner = newLine.empty() ? "" : newLine + "  ";
    // Empty before the first item and a comma from then on, because each use exchanges it.
    const char* separator = "";
    out += node.IsObject() ? '{' : '[';
    for (const auto& [key, value] : node.Members()) {
        out += std::exchange(separator, ",") + inner + Quote(key) + (newLine.empty() ? ":" : ": ");
        Write(value, inner, out);
    }
    for (const JsonNode& element : node.Elements()) {
        out += std::exchange(separator, ",") + inner;
        Write(element, inner, out);
    }
    if (node.Count() > 0)
        out += newLine;
    out += node.IsObject() ? '}' : ']';
}

} // namespace

JsonNode JsonNode::Parse(std::string_view text) { return Builder::Build(text, true); }
JsonNode JsonNode::ParseLeading(std::string_view text) { return Builder::Build(text, false); }

JsonNode JsonNode::ParseByMember(std::string_view text, const MemberVisitor& visit) {
    return Builder::Build(text, true, visit);
}

double JsonNode::AsDouble() const {
    if (const auto* text = std::get_if<std::string>(&_value))
        return Strings::ParseDouble(*text).value_or(0);
    return IsNumber() ? std::get<double>(_value) : 0;
}

float JsonNode::AsFloat() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -Largest, Largest));
}

int JsonNode::AsInt() const { return Saturate<int>(AsDouble()); }

int64_t JsonNode::AsInt64() const {
    // A text is tried as an integer first, since a double holds only 53 bits exactly; if that
    // fails, it is read as a double and saturated.
    const auto exact = IsString() ? Strings::ParseInt64(Value()) : std::nullopt;
    return exact ? *exact : Saturate<int64_t>(AsDouble());
}

bool JsonNode::AsBool() const {
    if (IsBool())
        return std::get<bool>(_value);
    if (IsNumber())
        return AsDouble() != 0;
    // The text "0" is true, unlike the number 0.
    if (IsString())
        return !Value().empty() && Strings::ToLower(Strings::Trim(Value())) != "false";
    return !IsNull();
}

std::string JsonNode::Value() const {
    if (IsString())
        return std::get<std::string>(_value);
    if (IsNumber())
        return Strings::From(AsDouble());
    if (IsBool())
        return Strings::From(AsBool());
    return IsNull() && !IsMissing() ? "null" : "";
}

std::optional<std::string> JsonNode::AsOptionalString() const {
    return IsNull() ? std::nullopt : std::optional(Value());
}

std::vector<std::string> JsonNode::AsStringList() const {
    std::vector<std::string> texts;
    for (const JsonNode& element : Elements())
        if (!element.IsNull())
            texts.push_back(element.Value());
    return texts;
}

const JsonNode& JsonNode::operator[](const std::string& key) const {
    // The reference points into the object's own storage, so adding a member may leave it
    // dangling.
    const JsonNode* member = Members().Find(key);
    return member ? *member : MissingNode;
}

const JsonNode& JsonNode::operator[](size_t index) const {
    return index < Elements().size() ? Elements()[index] : MissingNode;
}

int JsonNode::Count() const { return static_cast<int>(Members().size() + Elements().size()); }

const OrderedMap<JsonNode>& JsonNode::Members() const {
    static const OrderedMap<JsonNode> none;
    return IsObject() ? std::get<std::shared_ptr<Object>>(_value)->members : none;
}

const std::vector<JsonNode>& JsonNode::Elements() const {
    static const Array none;
    return IsArray() ? *std::get<std::shared_ptr<Array>>(_value) : none;
}

std::vector<JsonNode> JsonNode::Children() const {
    std::vector<JsonNode> children = Elements();
    for (const auto& member : Members())
        children.push_back(member.second);
    return children;
}

bool JsonNode::HasRepeatedKeys() const {
    return IsObject() && std::get<std::shared_ptr<Object>>(_value)->hasRepeatedKeys;
}

void JsonNode::Set(const std::string& key, JsonNode value) {
    if (!IsObject())
        throw InvalidCastError("The JSON node is not an object");
    std::get<std::shared_ptr<Object>>(_value)->members.Set(key, std::move(value));
}

void JsonNode::Add(JsonNode element) {
    if (!IsArray())
        throw InvalidCastError("The JSON node is not an array");
    std::get<std::shared_ptr<Array>>(_value)->push_back(std::move(element));
}

std::string JsonNode::ToString() const {
    std::string text;
    Write(*this, "", text);
    return text;
}

std::string JsonNode::ToFormattedString() const {
    std::string text;
    Write(*this, "\n", text);
    return text;
}

JsonObject::JsonObject() { _value = std::make_shared<Object>(); }

JsonObject::JsonObject(std::initializer_list<std::pair<std::string, JsonNode>> members) : JsonObject() {
    // As this goes through `Set`, a key given twice keeps its first place and its last value.
    for (const auto& [key, value] : members)
        Set(key, value);
}

JsonArray::JsonArray() { _value = std::make_shared<Array>(); }

} // namespace Fablekit

#pragma once

#include "Platform/Base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Fablekit {

/// A node of a JSON tree. Reading never fails: a missing key gives a missing node, and a node of the wrong kind reads
/// as 0, false or empty. Objects keep the order of their keys. Copies of an object or array share its content.
class JsonNode {
public:
    /// A missing node.
    JsonNode() = default;
    JsonNode(std::nullptr_t) : _value(nullptr) {}
    JsonNode(std::string text) : _value(std::move(text)) {}
    JsonNode(const char* text) : _value(std::string(text)) {}
    template <std::same_as<bool> Bool> JsonNode(Bool flag) : _value(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) JsonNode(Number number)
        : _value(static_cast<double>(number)) {}

    /// Throws `FormatError` for a text that is malformed, not UTF-8 or nested too deeply.
    static JsonNode Parse(std::string_view text);
    /// As `Parse`, but whatever follows the first value is ignored.
    static JsonNode ParseLeading(std::string_view text);
    /// As `Parse`, but the members of a root object are handed over one by one and not kept, so that a large file is
    /// never in memory as a whole tree.
    using MemberVisitor = std::function<void(const std::string& key, const JsonNode& value)>;
    static JsonNode ParseByMember(std::string_view text, const MemberVisitor& visit);

    bool IsMissing() const { return std::holds_alternative<std::monostate>(_value); }
    /// Missing, or JSON's null.
    bool IsNull() const { return IsMissing() || std::holds_alternative<std::nullptr_t>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsNumber() const { return std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<std::shared_ptr<Array>>(_value); }
    bool IsObject() const { return std::holds_alternative<std::shared_ptr<Object>>(_value); }

    /// A number, or a text that holds one; anything else is 0.
    double AsDouble() const;
    float AsFloat() const;
    /// As `AsDouble`, truncated and clamped.
    int AsInt() const;
    /// As `AsInt`; a text of digits loses none of them.
    int64_t AsInt64() const;
    /// True and false, also as texts in any case. Missing, null, 0 and the empty text are false; all else is true.
    bool AsBool() const;
    /// A text; a number's digits; "True" or "False"; "null" for null; empty when missing, an object or an array.
    std::string Value() const;
    /// As `Value`, but absent when missing or null.
    std::optional<std::string> AsOptionalString() const;
    /// The `Value` of each element of an array, nulls left out.
    std::vector<std::string> AsStringList() const;

    const JsonNode& operator[](const std::string& key) const;
    const JsonNode& operator[](size_t index) const;
    bool HasKey(const std::string& key) const { return Members().Contains(key); }
    /// The number of members or elements.
    int Count() const;
    /// Empty unless this is an object.
    const OrderedMap<JsonNode>& Members() const;
    /// Empty unless this is an array.
    const std::vector<JsonNode>& Elements() const;
    /// The values of an object or the elements of an array.
    std::vector<JsonNode> Children() const;
    /// Whether the parsed text gave a key of this object twice. The last value is the one kept.
    bool HasRepeatedKeys() const;

    /// Sets a member of an object.
    void Set(const std::string& key, JsonNode value);
    /// Appends to an array.
    void Add(JsonNode element);

    /// Minified.
    std::string ToString() const;
    std::string ToFormattedString() const;

protected:
    using Array = std::vector<JsonNode>;
    struct Object;

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        _value;

private:
    class Builder;
};

/// Makes an object: `JsonObject({{"id", id}, {"count", 3}})`.
class JsonObject : public JsonNode {
public:
    JsonObject();
    explicit JsonObject(std::initializer_list<std::pair<std::string, JsonNode>> members);
};

/// Makes an array, empty or of the items of a collection.
class JsonArray : public JsonNode {
public:
    JsonArray();

    template <class Items> static JsonArray Of(const Items& items) {
        JsonArray array;
        for (const auto& item : items)
            array.Add(item);
        return array;
    }
};

} // namespace Fablekit

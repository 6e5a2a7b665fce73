#pragma once
// Reading JSON answers of outside services without ever throwing.
//
// A JsonValue is either a node of a parsed document or an error. Reading a
// member of an error, or a member that is missing, gives another error, so a
// whole path can be read first and checked once at the end:
//
//     JsonValue answer = JsonValue::Parse(request->body());
//     JsonValue values = answer.Member("values");
//     std::string id = values.At(0).Text().ValueOr("");
//     if (!values.ok()) Log::Warning(values.error());
//
// Error texts name the path and the fault ("values[3]: not a string") but
// never quote the answer itself, which may hold a token.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A value read from a JsonValue, or why it could not be read.
template <class T>
class JsonResult {
public:
    JsonResult(T value) : value_(std::move(value)) {}
    static JsonResult Failure(std::string error) {
        JsonResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const { return *value_; }
    T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    // Empty when ok().
    const std::string& error() const { return error_; }

private:
    JsonResult() = default;
    std::optional<T> value_;
    std::string error_;
};

enum class JsonType : std::uint8_t { Invalid, Null, Bool, Integer, Float, String, Array, Object };

struct JsonLimits {
    std::size_t maxBytes = 4u * 1024u * 1024u;  // the HTTP client's answer limit
    int maxDepth = 64;                          // arrays and objects inside each other
};

class JsonValue {
public:
    // An error value ("no value").
    JsonValue();

    // Parses a whole text: anything but exactly one JSON value (with white
    // space around it) is an error, and so are texts over the limits,
    // numbers out of the double range and invalid UTF-8.
    static JsonValue Parse(std::string_view text, const JsonLimits& limits = {});

    bool ok() const { return node_ != nullptr; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }
    // Where this value sits in the document ("values[2]"); "" for the root.
    const std::string& path() const { return path_; }

    JsonType type() const;
    bool IsNull() const { return type() == JsonType::Null; }
    bool IsArray() const { return type() == JsonType::Array; }
    bool IsObject() const { return type() == JsonType::Object; }
    bool IsString() const { return type() == JsonType::String; }
    bool IsNumber() const { return type() == JsonType::Integer || type() == JsonType::Float; }

    // Members of an object, elements of an array. Anything else is an error.
    JsonValue Member(std::string_view name) const;
    bool Has(std::string_view name) const;
    JsonValue At(std::size_t index) const;
    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Size() const;

    JsonResult<std::string> String() const;  // strings only
    // Strings as they are, integers in decimal, other numbers in their JSON
    // spelling, booleans as "true"/"false"; null, arrays and objects are errors.
    JsonResult<std::string> Text() const;
    JsonResult<std::int64_t> Int() const;  // integers that fit in 64 bits; 1.5 and 1e30 are errors
    JsonResult<double> Number() const;     // any number
    JsonResult<bool> Bool() const;

private:
    JsonValue(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node, std::string path);
    static JsonValue Failure(std::string path, std::string_view fault);
    template <class T> JsonResult<T> Fail(std::string_view fault) const;

    std::shared_ptr<const nlohmann::json> document_;  // keeps node_ alive
    const nlohmann::json* node_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace engine

/*
 * Checks a text's size and nesting, parses it with nlohmann::json and hands out nodes of the tree
 * as values that carry either a node or an error text. Library exceptions are turned into errors
 * inside Parse. Member and At step to a child that shares ownership of the document and extends
 * the path, while the readers test the node's type and copy the content out. A failed value passes
 * its first error through each later step, so one check at the end of a chain is enough.
 */
#include "engine/platform/Json.h"

#include <limits>
#include <new>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// An empty path stands for the root, which is shown as "answer", so a fault there reads "answer:
// malformed JSON".
std::string Describe(const std::string& path, std::string_view fault) {
    std::string text = path.empty() ? std::string("answer") : path;
    text += ": ";
    text += fault;
    return text;
}

// Nesting depth of arrays and objects, outside strings. Parsing itself would
// cope, but a document a million levels deep costs memory and time to build
// and tear down for an answer that is wrong anyway.
bool DeeperThan(std::string_view text, int maxDepth) {
    // Counts open brackets in one pass, without recursion. With maxDepth 64, the 64th nested
    // bracket passes and the 65th returns true.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields just the next character: in "a\"[" the inner quote does not end
            // the string, so the bracket after it is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            // Unmatched closers can take depth below zero; such a text is malformed and the parser
            // turns it down afterwards.
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonValue::JsonValue() : error_("answer: no value") {}

JsonValue::JsonValue(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node, std::string path)
    : document_(std::move(document)), node_(node), path_(std::move(path)) {}

// node_ stays null here, and that is what makes ok() false. The text is built before path is moved
// from.
JsonValue JsonValue::Failure(std::string path, std::string_view fault) {
    JsonValue v;
    v.error_ = Describe(path, fault);
    v.path_ = std::move(path);
    return v;
}

// An error value answers with its own earlier error and ignores `fault`, so readers may test ok()
// and the type in one condition and still report the first cause.
template <class T>
JsonResult<T> JsonValue::Fail(std::string_view fault) const {
    if (!ok()) return JsonResult<T>::Failure(error_);
    return JsonResult<T>::Failure(Describe(path_, fault));
}

JsonValue JsonValue::Parse(std::string_view text, const JsonLimits& limits) {
    // The size test comes first because it costs nothing and bounds the scan that follows. A text
    // of exactly maxBytes passes.
    if (text.size() > limits.maxBytes)
        return Failure({}, "longer than " + std::to_string(limits.maxBytes) + " bytes");
    if (DeeperThan(text, limits.maxDepth))
        return Failure({}, "nested deeper than " + std::to_string(limits.maxDepth) + " levels");

    // The library reports faults by exception; none leaves this function.
    // Its messages quote the text around the fault, so only the position is kept.
    try {
        auto document = std::make_shared<const Json>(Json::parse(text.begin(), text.end()));
        // Taken before the move below, which may leave `document` empty by the time the other
        // arguments are read.
        const Json* root = document.get();
        return JsonValue(std::move(document), root, {});
    } catch (const Json::parse_error& e) {
        // The specific exception types must stand before Json::exception, their base, or their
        // handlers would not be reached.
        return Failure({}, "malformed JSON at byte " + std::to_string(e.byte));
    } catch (const Json::out_of_range&) {
        return Failure({}, "number out of range");
    } catch (const Json::exception&) {
        return Failure({}, "malformed JSON");
    } catch (const std::bad_alloc&) {
        return Failure({}, "out of memory");
    } catch (...) {
        return Failure({}, "unreadable");
    }
}

JsonType JsonValue::type() const {
    if (!node_) return JsonType::Invalid;
    switch (node_->type()) {
        case Json::value_t::null: return JsonType::Null;
        case Json::value_t::boolean: return JsonType::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return JsonType::Integer;
        case Json::value_t::number_float: return JsonType::Float;
        case Json::value_t::string: return JsonType::String;
        case Json::value_t::array: return JsonType::Array;
        case Json::value_t::object: return JsonType::Object;
        default: return JsonType::Invalid;  // binary and discarded never come from Parse
    }
}

JsonValue JsonValue::Member(std::string_view name) const {
    // Returning the same error keeps the first fault: with no member "a", Member("a").At(2) still
    // says "a: missing".
    if (!ok()) return *this;
    std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    if (!node_->is_object()) return Failure(std::move(path), "parent is not an object");
    auto it = node_->find(name);
    if (it == node_->end()) return Failure(std::move(path), "missing");
    // The child points into the shared tree and holds document_, so it may outlive the value it
    // came from.
    return JsonValue(document_, &*it, std::move(path));
}

// A member whose value is null counts as present.
bool JsonValue::Has(std::string_view name) const { return ok() && node_->is_object() && node_->contains(name); }

JsonValue JsonValue::At(std::size_t index) const {
    if (!ok()) return *this;
    std::string path = path_ + "[" + std::to_string(index) + "]";
    if (!node_->is_array()) return Failure(std::move(path), "parent is not an array");
    // The library's const operator[] does not check the index, so this must. With 3 entries, index
    // 2 is the last that passes.
    if (index >= node_->size())
        return Failure(std::move(path), "past the end (" + std::to_string(node_->size()) + " entries)");
    return JsonValue(document_, &(*node_)[index], std::move(path));
}

std::size_t JsonValue::Size() const {
    // The library reports size 1 for a plain number or string, hence the type test first.
    if (!ok() || !(node_->is_array() || node_->is_object())) return 0;
    return node_->size();
}

JsonResult<std::string> JsonValue::String() const {
    if (!ok() || !node_->is_string()) return Fail<std::string>("not a string");
    return node_->get_ref<const std::string&>();
}

JsonResult<std::string> JsonValue::Text() const {
    // Needed before node_ is dereferenced below; the empty fault is not shown, as Fail returns
    // error_ here.
    if (!ok()) return Fail<std::string>("");
    switch (node_->type()) {
        case Json::value_t::string: return node_->get_ref<const std::string&>();
        case Json::value_t::number_integer: return std::to_string(node_->get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(node_->get<std::uint64_t>());
        // dump() gives the short form "1.5", where std::to_string would give "1.500000".
        case Json::value_t::number_float: return node_->dump();
        case Json::value_t::boolean: return std::string(node_->get<bool>() ? "true" : "false");
        default: return Fail<std::string>("not a text, number or boolean");
    }
}

JsonResult<std::int64_t> JsonValue::Int() const {
    if (!ok()) return Fail<std::int64_t>("");
    // The parser stores non-negative integers as unsigned, and is_number_integer() is true for
    // those too, so this branch must come first. 9223372036854775808, one above the int64 maximum,
    // is refused here; -5 takes the signed branch below.
    if (node_->is_number_unsigned()) {
        const auto u = node_->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Fail<std::int64_t>("integer out of range");
        return static_cast<std::int64_t>(u);
    }
    if (node_->is_number_integer()) return node_->get<std::int64_t>();
    // The parser turns integers too big for 64 bits into floats, so they end up here together with
    // fractions. 2.0 is a float as well and is refused.
    return Fail<std::int64_t>(node_->is_number_float() ? "not a whole number within 64 bits" : "not an integer");
}

JsonResult<double> JsonValue::Number() const {
    // Integers are accepted too, but above 2^53 they may round: 9007199254740993 reads as
    // 9007199254740992.
    if (!ok() || !node_->is_number()) return Fail<double>("not a number");
    return node_->get<double>();
}

JsonResult<bool> JsonValue::Bool() const {
    if (!ok() || !node_->is_boolean()) return Fail<bool>("not a boolean");
    return node_->get<bool>();
}

}  // namespace engine

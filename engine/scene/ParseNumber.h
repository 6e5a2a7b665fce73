#pragma once
#include <charconv>
#include <string_view>

namespace engine {

// Whole-string number parsing for command lines and settings: "12x" or ""
// are refused rather than read as 12 or 0.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace engine

/*
 * Carries numbers between doubles and JSON, keeping NaN and infinities out in both directions. The
 * tolerant reader hands JSON numbers to the strict one and parses texts itself.
 */
#include "base/jsonvalue.h"

#include <cmath>
#include <cstdlib>

#include "base/utf16.h"

namespace kalidora {

Json jsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    // The limit is 2^53: whole doubles below it convert exactly to a 64-bit integer, and larger
    // ones stay doubles.
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0) {
        if (value == 0) return 0; // -0 prints as 0
        return static_cast<std::int64_t>(value);
    }
    return value;
}

std::optional<double> readStrictNumber(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<double> readNumber(const Json& value) {
    if (value.is_number()) return readStrictNumber(value);
    if (!value.is_string()) return std::nullopt;
    // A script's Number(text): surrounding white space allowed, empty text is 0.
    const std::string& s = value.get_ref<const std::string&>();
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r' || s[b] == '\f' || s[b] == '\v')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r' || s[e - 1] == '\f' || s[e - 1] == '\v')) --e;
    if (b == e) return 0.0;
    std::string t = s.substr(b, e - b);
    // "0x10" reads as 16. A bare "0x" is too short for this branch and is refused below for its
    // 'x'.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        char* end = nullptr;
        const unsigned long long v = std::strtoull(t.c_str() + 2, &end, 16);
        if (*end != '\0') return std::nullopt;
        return static_cast<double>(v);
    }
    // Only decimal literals: reject "inf", "nan" and hex floats that strtod would take.
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(t.c_str(), &end);
    // The character filter lets through texts such as "1-2" or "1e", where strtod stops early;
    // "1e999" overflows to infinity. All three are refused here.
    if (end != t.c_str() + t.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::string dumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace kalidora

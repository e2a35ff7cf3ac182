/*
 * Turns numbers into text: doubles by taking the shortest round-trip digits from to_chars and
 * placing the decimal point anew, integers by repeated division.
 */
#include "base/numeric.h"

#include <charconv>
#include <cstdlib>

namespace kalidora {

std::string shortestNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0"; // also -0

    // Shortest round-trip digits in scientific form: d.ddddde±x
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::string out;
    std::size_t pos = 0;
    if (sci[0] == '-') {
        out.push_back('-');
        pos = 1;
    }
    std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i)
        if (sci[i] != '.') digits.push_back(sci[i]);
    int exp10 = std::atoi(sci.c_str() + ePos + 1);
    const int k = static_cast<int>(digits.size());
    // 1200 arrives as "1.2e+03", so the digits are "12", k = 2 and n = 4; the first branch then
    // appends n - k = 2 zeros.
    const int n = exp10 + 1; // position of the decimal point relative to the digits

    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // Here k > n, so the fraction is never empty: 12.5 has digits "125" and n = 2.
        out += digits.substr(0, static_cast<std::size_t>(n));
        out.push_back('.');
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.00085 has digits "85" and n = -3, hence three zeros after the point.
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out += digits.substr(1);
        }
        out.push_back('e');
        out.push_back(n - 1 >= 0 ? '+' : '-');
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string toBase(unsigned long long value, int base) {
    static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (value == 0) return "0";
    std::string out;
    while (value > 0) {
        // Remainders come lowest digit first, so each goes to the front. The base must stay within
        // 2 to 36: base 1 would never shrink the value, and a larger one would index past the
        // digits.
        out.insert(out.begin(), digits[value % static_cast<unsigned>(base)]);
        value /= static_cast<unsigned>(base);
    }
    return out;
}

} // namespace kalidora

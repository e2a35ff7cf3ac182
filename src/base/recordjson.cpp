/*
 * Separates the members a record names from the rest, and reads single members with a fallback.
 * The readers rely on member() returning null both for a missing key and for a value that is not
 * an object.
 */
#include "base/recordjson.h"

#include <algorithm>

namespace kalidora::recordjson {

Json extraMembers(const Json& o, std::initializer_list<std::string_view> named) {
    Json extra = Json::object();
    if (!o.is_object()) return extra;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (std::find(named.begin(), named.end(), it.key()) == named.end()) extra[it.key()] = it.value();
    return extra;
}

void appendExtra(Json& out, const Json& extra) {
    if (!extra.is_object()) return;
    for (auto it = extra.begin(); it != extra.end(); ++it)
        if (!out.contains(it.key())) out[it.key()] = it.value();
}

std::string textOr(const Json& o, std::string_view key, const std::string& fallback) {
    const Json* v = member(o, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double numberOr(const Json& o, std::string_view key, double fallback) {
    const Json* v = member(o, key);
    return v ? readNumber(*v).value_or(fallback) : fallback;
}

// Text that reads as 0, the empty one included, also takes the fallback; negative numbers pass
// through unchanged.
double sizeOr(const Json& o, std::string_view key, double fallback) {
    const double v = numberOr(o, key, fallback);
    return v == 0 ? fallback : v;
}

std::optional<double> strictNumber(const Json& o, std::string_view key) {
    const Json* v = member(o, key);
    return v ? readStrictNumber(*v) : std::nullopt;
}

} // namespace kalidora::recordjson

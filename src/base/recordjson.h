#pragma once
// How plain records travel to and from JSON, for the map file and the world file alike. Readers are
// tolerant: a member that is missing or of the wrong kind keeps the record's default. Writers put
// the named members in the record's order, then the members a reader found that the record does
// not name (kept in its `extra`, when it has one). Optional members without a value are left out.
//
// A record takes part through `Json toJson(const R&)` and `bool fromJson(const Json&, R&)`, found
// next to the record; false means the record is unusable and a list drops it. The macros below
// write both from the list of members.

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/jsonvalue.h"
#include "base/numeric.h"

namespace kalidora::recordjson {

inline const Json* member(const Json& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// Everything of `o` whose key is not among `named`.
Json extraMembers(const Json& o, std::initializer_list<std::string_view> named);
// Appends the extra members whose keys are not written already: a member that repeats a named key
// never overrides it.
void appendExtra(Json& out, const Json& extra);

// Members read by rules of their own, for the checks that follow a record's plain read.
// A text member, or `fallback` when it is missing or not a text.
std::string textOr(const Json& o, std::string_view key, const std::string& fallback);
// A number from a JSON number or numeric text; `fallback` when missing or unreadable.
double numberOr(const Json& o, std::string_view key, double fallback);
// As numberOr, but a stored 0 also takes the fallback: how sizes are read.
double sizeOr(const Json& o, std::string_view key, double fallback);
// A finite JSON number (texts refused); nothing when missing.
std::optional<double> strictNumber(const Json& o, std::string_view key);

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T> struct IsVector<std::vector<T>> : std::true_type {};
template <typename T> struct IsArray : std::false_type {};
template <typename T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

template <typename T> Json write(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, Json>)
        return value;
    else if constexpr (std::is_arithmetic_v<T>)
        return jsonNumber(static_cast<double>(value));
    else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        Json a = Json::array();
        for (const auto& v : value)
            a.push_back(write(v));
        return a;
    } else
        return toJson(value);
}

// Reads `value` into `out`; false (and `out` untouched) when it cannot be read as T.
template <typename T> bool read(const Json& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_integral_v<T>) {
        // Whole numbers round half up and stay inside the type: a huge stored value is the largest.
        const auto v = readNumber(value);
        if (!v) return false;
        const double whole = roundHalfUp(*v);
        if (whole <= static_cast<double>(std::numeric_limits<T>::min()))
            out = std::numeric_limits<T>::min();
        else if (whole >= static_cast<double>(std::numeric_limits<T>::max()))
            out = std::numeric_limits<T>::max();
        else
            out = static_cast<T>(whole);
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto v = readNumber(value);
        if (!v) return false;
        out = static_cast<T>(*v);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return false;
        T list;
        list.reserve(value.size());
        for (const Json& e : value) {
            typename T::value_type v{};
            if (read(e, v)) list.push_back(std::move(v));
        }
        out = std::move(list);
    } else if constexpr (IsArray<T>::value) {
        // Fixed lists: each entry that is there and readable; the others keep their default.
        if (!value.is_array()) return false;
        for (std::size_t i = 0; i < out.size() && i < value.size(); ++i)
            read(value[i], out[i]);
    } else {
        if (!value.is_object()) return false;
        T r{};
        if (!fromJson(value, r)) return false;
        out = std::move(r);
    }
    return true;
}

template <typename T> void writeMember(Json& out, const char* key, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (value) out[key] = write(*value);
    } else if constexpr (std::is_same_v<T, Json>) {
        if (!value.is_null()) out[key] = value; // a member without a value is left out
    } else {
        out[key] = write(value);
    }
}

template <typename T> void readMember(const Json& in, const char* key, T& out) {
    const Json* v = member(in, key);
    if (!v) return;
    if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        if (read(*v, inner)) out = std::move(inner);
    } else {
        read(*v, out);
    }
}

template <typename R> void writeExtra(Json& out, const R& r) {
    if constexpr (requires { r.extra; }) appendExtra(out, r.extra);
}

template <typename R> void readExtra(const Json& in, R& r, std::initializer_list<std::string_view> named) {
    if constexpr (requires { r.extra; }) r.extra = extraMembers(in, named);
}

} // namespace kalidora::recordjson

// Declares the JSON functions of a record type.
#define KALIDORA_RECORD_DECLARE(Type)                                                                        \
    Json toJson(const Type& r);                                                                              \
    bool fromJson(const Json& in, Type& r);

#define KALIDORA_RECORD_WRITE_(m) ::kalidora::recordjson::writeMember(out, #m, r.m);
#define KALIDORA_RECORD_READ_(m) ::kalidora::recordjson::readMember(in, #m, r.m);
#define KALIDORA_RECORD_NAME_(m) #m,

#define KALIDORA_RECORD_WRITER_(Type, ...)                                                                   \
    Json toJson(const Type& r) {                                                                             \
        Json out = Json::object();                                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KALIDORA_RECORD_WRITE_, __VA_ARGS__))                       \
        ::kalidora::recordjson::writeExtra(out, r);                                                          \
        return out;                                                                                          \
    }

#define KALIDORA_RECORD_PLAIN_READ_(Type, ...)                                                               \
    r = Type();                                                                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KALIDORA_RECORD_READ_, __VA_ARGS__))                            \
    ::kalidora::recordjson::readExtra(                                                                       \
        in, r, {NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KALIDORA_RECORD_NAME_, __VA_ARGS__))});

// Defines them: the listed members in order, then `extra`.
#define KALIDORA_RECORD_DEFINE(Type, ...)                                                                    \
    KALIDORA_RECORD_WRITER_(Type, __VA_ARGS__)                                                               \
    bool fromJson(const Json& in, Type& r) {                                                                 \
        KALIDORA_RECORD_PLAIN_READ_(Type, __VA_ARGS__)                                                       \
        return true;                                                                                         \
    }

// As KALIDORA_RECORD_DEFINE, for records whose file gives some members rules of their own: after the
// plain read, `bool check(const Json& in, Type& r)` applies them and answers whether the record is
// usable at all.
#define KALIDORA_RECORD_DEFINE_CHECKED(Type, check, ...)                                                     \
    KALIDORA_RECORD_WRITER_(Type, __VA_ARGS__)                                                               \
    bool fromJson(const Json& in, Type& r) {                                                                 \
        KALIDORA_RECORD_PLAIN_READ_(Type, __VA_ARGS__)                                                       \
        return check(in, r);                                                                                 \
    }

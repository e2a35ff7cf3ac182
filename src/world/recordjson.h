#pragma once
// How the world's plain records travel to and from JSON. Readers are tolerant: a member that is
// missing or of the wrong kind keeps the record's default. Writers put the named members in the
// record's order, then the members a reader found that the record does not name. Optional members
// without a value are left out.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/jsonvalue.h"
#include "document/mapdocument.h"
#include "document/mapfile.h"

namespace kalidora::recordjson {

inline const Json* member(const Json& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// Everything of `o` whose key is not among `named`.
Json extraMembers(const Json& o, std::initializer_list<std::string_view> named);
// Appends the extra members whose keys are not written already.
void appendExtra(Json& out, const Json& extra);
// Removes every member named "artPng", at any depth.
void stripArtPng(Json& value);

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T> struct IsVector<std::vector<T>> : std::true_type {};

// Records take part by declaring `Json toJson(const R&)` and `void fromJson(const Json&, R&)`.
template <typename T> Json write(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, Json>)
        return value;
    else if constexpr (std::is_arithmetic_v<T>)
        return jsonNumber(static_cast<double>(value));
    else if constexpr (std::is_same_v<T, Point>)
        return Json{{"x", jsonNumber(value.x)}, {"y", jsonNumber(value.y)}};
    else if constexpr (std::is_same_v<T, ArtImage>)
        return kalidora::toJson(value);
    else if constexpr (IsVector<T>::value) {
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
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto v = readNumber(value);
        if (!v) return false;
        out = static_cast<T>(*v);
    } else if constexpr (std::is_same_v<T, Point>) {
        if (!value.is_object()) return false;
        Point p;
        // A coordinate that is not a finite number stays NaN so that checks can see it.
        const Json* x = member(value, "x");
        const Json* y = member(value, "y");
        p.x = x ? readStrictNumber(*x).value_or(NAN) : NAN;
        p.y = y ? readStrictNumber(*y).value_or(NAN) : NAN;
        out = p;
    } else if constexpr (std::is_same_v<T, ArtImage>) {
        auto art = artFromJson(value);
        if (!art) return false;
        out = std::move(*art);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return false;
        T list;
        list.reserve(value.size());
        for (const Json& e : value) {
            typename T::value_type v{};
            if (read(e, v)) list.push_back(std::move(v));
        }
        out = std::move(list);
    } else {
        if (!value.is_object()) return false;
        T r{};
        fromJson(value, r);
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

} // namespace kalidora::recordjson

// Declares the JSON functions of a record type with an `extra` member.
#define KALIDORA_RECORD_DECLARE(Type)                                                                        \
    Json toJson(const Type& r);                                                                              \
    void fromJson(const Json& in, Type& r);

#define KALIDORA_RECORD_WRITE_(m) ::kalidora::recordjson::writeMember(out, #m, r.m);
#define KALIDORA_RECORD_READ_(m) ::kalidora::recordjson::readMember(in, #m, r.m);
#define KALIDORA_RECORD_NAME_(m) #m,

// Defines them: the listed members in order, then `extra`.
#define KALIDORA_RECORD_DEFINE(Type, ...)                                                                    \
    Json toJson(const Type& r) {                                                                             \
        Json out = Json::object();                                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KALIDORA_RECORD_WRITE_, __VA_ARGS__))                       \
        ::kalidora::recordjson::appendExtra(out, r.extra);                                                   \
        return out;                                                                                          \
    }                                                                                                        \
    void fromJson(const Json& in, Type& r) {                                                                 \
        r = Type{};                                                                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KALIDORA_RECORD_READ_, __VA_ARGS__))                        \
        r.extra = ::kalidora::recordjson::extraMembers(                                                      \
            in, {NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KALIDORA_RECORD_NAME_, __VA_ARGS__))});            \
    }

#pragma once
// How numbers travel in our JSON: integral values are written without a decimal point, and
// readers accept a number or a text holding one, the way stored files have always been read.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kalidora {

using Json = nlohmann::ordered_json;

// A JSON number for the value: an integer when it has no fraction (1200, not 1200.0).
// NaN and infinities become null, as a script engine writes them.
Json jsonNumber(double value);

// A finite number from a JSON number, or from text that holds one; nothing otherwise.
std::optional<double> readNumber(const Json& value);
// A finite JSON number only (texts refused).
std::optional<double> readStrictNumber(const Json& value);

// Compact text of a JSON value; invalid UTF-8 in strings is replaced, never thrown on.
std::string dumpCompact(const Json& value);

} // namespace kalidora

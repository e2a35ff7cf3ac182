/*
 * Fills named brace placeholders in one left-to-right pass over the text, so braces inside an
 * inserted value are never read as placeholders themselves.
 */
#include "world/worldmessage.h"

namespace kalidora {

std::string fillPlaceholders(const std::string& text, const MessageValues& values) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto open = text.find('{', i);
        if (open == std::string::npos) break;
        const auto close = text.find('}', open + 1);
        if (close == std::string::npos) break;
        out.append(text, i, open - i);
        const std::string name = text.substr(open + 1, close - open - 1);
        const std::string* value = nullptr;
        // The loop runs on after a match, so when a name is repeated in the values the last one
        // wins.
        for (const auto& [k, v] : values)
            if (k == name) value = &v;
        if (value)
            out += *value;
        else
            out.append(text, open, close - open + 1);
        i = close + 1;
    }
    out.append(text, i, std::string::npos);
    return out;
}

} // namespace kalidora

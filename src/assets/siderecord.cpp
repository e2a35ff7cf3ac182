/*
 * Turns the text of a side record into an AssetMeta, one member at a time. Text that does not
 * parse or is not an object gives the default record, while a member of the wrong kind loses only
 * its own value.
 */
#include "assets/assetcatalog.h"

namespace kalidora {

AssetMeta parseSideRecord(const std::string& text) {
    AssetMeta meta;
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return meta;
    if (auto it = json.find("name"); it != json.end() && it->is_string()) meta.name = it->get<std::string>();
    if (auto it = json.find("tags"); it != json.end() && it->is_array()) {
        std::vector<std::string> tags;
        for (const auto& t : *it)
            if (t.is_string()) tags.push_back(t.get<std::string>());
        meta.tags = std::move(tags);
    }
    if (auto it = json.find("anchor"); it != json.end() && it->is_array() && it->size() == 2) {
        // Both entries must be finite JSON numbers: [0.5, "1"] leaves the anchor as it was.
        const auto a = readStrictNumber((*it)[0]);
        const auto b = readStrictNumber((*it)[1]);
        if (a && b) meta.anchor = std::array<double, 2>{*a, *b};
    }
    if (auto it = json.find("scale"); it != json.end()) {
        if (auto s = readStrictNumber(*it)) meta.scale = *s;
    }
    if (auto it = json.find("keyWhite"); it != json.end() && it->is_boolean())
        meta.keyWhite = it->get<bool>();
    return meta;
}

} // namespace kalidora

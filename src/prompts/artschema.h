#pragma once
// The art schema: what a scene background must look like for an outside image generator, and where
// its ground, doors, ledges, coins, enemies, rooms, spawn point and free zones lie. Every position
// is a percentage of the canvas, so one schema fits any picture size.
//
// Every schema made or changed here is normalised: numbers rounded to one decimal and kept within
// their ranges, unknown words replaced by the family's defaults, lists cut to their limits.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/jsonvalue.h"

namespace kalidora {

struct ArtZone { // a reserved area that the art must leave free
    double x = 0, y = 0, w = 10, h = 10;
    std::string reason;
    bool operator==(const ArtZone&) const = default;
};

struct ArtDoorSlot {
    double x = 0, w = 4;
    std::string label;
    bool operator==(const ArtDoorSlot&) const = default;
};

struct ArtPlatformSlot {
    double x = 0, y = 0, w = 10, h = 3;
    bool operator==(const ArtPlatformSlot&) const = default;
};

struct ArtCoinArc {
    double x = 50, y = 50;
    int count = 3;
    bool operator==(const ArtCoinArc&) const = default;
};

struct ArtPoint {
    double x = 50, y = 50;
    bool operator==(const ArtPoint&) const = default;
};

struct ArtRoomSlot {
    double x = 0, y = 0, w = 20, h = 20;
    std::string label;
    bool operator==(const ArtRoomSlot&) const = default;
};

struct ArtRestrictions {
    bool noText = true, noPeople = true, noWatermark = true;
    bool operator==(const ArtRestrictions&) const = default;
};

using ArtBand = std::array<double, 2>; // start and end, per cent of the height

struct ArtOptions {
    std::string sizeId;
    int width = 0, height = 0; // the canvas in pixels
    std::string style, theme, ambient, harmony;
    std::vector<std::string> colors; // 2 or 3 "#" colours
    std::vector<std::string> materials;
    int propDensity = 2; // 0 … 3
    ArtBand groundBand{0, 100};
    double horizon = 0;
    std::vector<ArtZone> reserved;
    ArtRestrictions restrictions;
    std::string negative;
    bool operator==(const ArtOptions&) const = default;
};

struct ArtSlots {
    ArtBand groundBand{0, 100};    // always the options' band
    std::vector<ArtZone> reserved; // always the options' zones
    std::vector<ArtDoorSlot> doorSlots;
    std::vector<ArtPlatformSlot> platformSlots;
    std::vector<ArtCoinArc> coinArcs;
    std::vector<ArtPoint> enemySlots;
    ArtPoint spawn;
    std::vector<ArtRoomSlot> roomSlots;
    bool operator==(const ArtSlots&) const = default;
};

struct ArtSchema {
    std::string id; // "art-" and the key in lower case
    std::string key;
    std::string name;
    std::string family;
    int version = 1;
    ArtOptions options;
    ArtSlots slotLayout;        // "slots" in the file (the word is taken by Qt)
    std::string createdAt;      // ISO 8601
    Json rest = Json::object(); // members this version does not name, kept as they came
    bool operator==(const ArtSchema&) const = default;
};

// The reproducible key of a schema: the family's prefix, "-" and four characters of a hash of the
// family and the seed text, never 0, 1, I, L or O so that people can read it back.
std::string artKey(std::string_view family, std::string_view seed);
// Two to four letters or digits, "-", three to six letters or digits.
bool isStoredArtKey(std::string_view key);

struct NewArtSchema {
    std::string family = "platform";
    std::string name;
    Json options = Json::object();        // merged over the family's defaults
    Json slotLayout = Json::object();     // "slots": merged over the family's default slots
    std::optional<std::string> keySeed;   // default: family, the time in base 36 and six random characters
    std::optional<std::string> createdAt; // default: now
};

ArtSchema createArtSchema(const NewArtSchema& request);

// The options merged, the canvas taken from the size again, then normalised.
ArtSchema updateArtOptions(const ArtSchema& schema, const Json& changes);

// A schema whose canvas is a picture's size, each side rounded and kept within 640 … 4096.
ArtSchema artSchemaForImage(std::string_view family, std::string_view name, double imageWidth,
                            double imageHeight, std::optional<std::string> keySeed = std::nullopt);

// The schema as JSON, keys in their order; and back, tolerant of anything missing or wrong.
Json artSchemaToJson(const ArtSchema& schema);
ArtSchema artSchemaFromJson(const Json& json);

// Now as an ISO 8601 text ("2024-05-01T10:00:00.000Z").
std::string artTimestampNow();

// One decimal, the way every per-cent value is kept and written.
double roundArtPercent(double value);
// The number as prompts and summaries write it: one decimal, none when whole ("12", "12.3").
std::string artNumber(double value);

} // namespace kalidora

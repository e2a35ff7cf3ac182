#include "document/mapfile.h"

#include <QString>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/base64.h"
#include "base/numeric.h"

namespace kalidora {

// nlohmann's messages begin with "[json.exception.parse_error.101] "; the rest is what a person reads.
std::string jsonReaderMessage(const std::exception& e) {
    std::string_view m = e.what();
    if (!m.empty() && m.front() == '[') {
        const auto close = m.find("] ");
        if (close != std::string_view::npos) m.remove_prefix(close + 2);
    }
    // "last read" quotes the token the parser stopped in: for a truncated file that is the rest of
    // a megabyte string, which no message should carry.
    constexpr std::string_view kLastRead = "last read: '";
    constexpr std::size_t kQuoted = 40;
    const auto quote = m.find(kLastRead);
    if (quote != std::string_view::npos && m.size() > quote + kLastRead.size() + kQuoted + 1) {
        std::size_t end = quote + kLastRead.size() + kQuoted;
        while (end > quote + kLastRead.size() && (static_cast<unsigned char>(m[end]) & 0xC0) == 0x80)
            --end; // never split a UTF-8 sequence
        return std::string(m.substr(0, end)) + "…'";
    }
    return std::string(m);
}

namespace {

constexpr int kVersion = 1;

const Json* field(const Json& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// A number from a JSON number or numeric text; `fallback` when missing or unreadable.
double numberOr(const Json& o, std::string_view key, double fallback) {
    const Json* v = field(o, key);
    if (!v) return fallback;
    return readNumber(*v).value_or(fallback);
}

// As numberOr, but a stored 0 also takes the fallback: how the document's own sizes are read.
double sizeOr(const Json& o, std::string_view key, double fallback) {
    const double v = numberOr(o, key, fallback);
    return v == 0 ? fallback : v;
}

std::optional<double> optionalNumber(const Json& o, std::string_view key) {
    const Json* v = field(o, key);
    return v ? readNumber(*v) : std::nullopt;
}

std::optional<double> strictNumber(const Json& o, std::string_view key) {
    const Json* v = field(o, key);
    return v ? readStrictNumber(*v) : std::nullopt;
}

std::string textOr(const Json& o, std::string_view key, const std::string& fallback) {
    const Json* v = field(o, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

// Switches that are on unless stored as exactly false, and off unless stored as exactly true.
bool unlessFalse(const Json& o, std::string_view key) {
    const Json* v = field(o, key);
    return !(v && v->is_boolean() && !v->get<bool>());
}
bool onlyIfTrue(const Json& o, std::string_view key) {
    const Json* v = field(o, key);
    return v && v->is_boolean() && v->get<bool>();
}

Json extraMembers(const Json& o, std::initializer_list<std::string_view> named) {
    Json extra = Json::object();
    if (!o.is_object()) return extra;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(named.begin(), named.end(), key) == named.end()) extra[key] = it.value();
    }
    return extra;
}

// Unknown members go after the named ones; a member that repeats a named key never overrides it.
void appendExtra(Json& out, const Json& extra) {
    if (!extra.is_object()) return;
    for (auto it = extra.begin(); it != extra.end(); ++it)
        if (!out.contains(it.key())) out[it.key()] = it.value();
}

int clampedInt(double v, int lo, int hi) {
    return static_cast<int>(clampValue(v, lo, hi));
}

Json jsonArray(const auto& records) {
    Json a = Json::array();
    for (const auto& r : records)
        a.push_back(toJson(r));
    return a;
}

Json docToJson(const MapDocument& doc, const std::vector<MapObject>& objects) {
    Json d = Json::object();
    d["width"] = doc.width;
    d["height"] = doc.height;
    d["projection"] = doc.projection;
    d["grid"] = toJson(doc.grid);
    d["materialScale"] = Json::array({jsonNumber(doc.materialScale[0]), jsonNumber(doc.materialScale[1]),
                                      jsonNumber(doc.materialScale[2])});
    d["maskW"] = doc.maskW;
    d["maskH"] = doc.maskH;
    d["objects"] = jsonArray(objects);
    d["walls"] = jsonArray(doc.walls);
    d["floors"] = jsonArray(doc.floors);
    d["roofs"] = jsonArray(doc.roofs);
    d["lights"] = jsonArray(doc.lights);
    d["ambient"] = jsonNumber(doc.ambient);
    d["showRoofs"] = doc.showRoofs;
    d["depth25"] = doc.depth25;
    d["shadows"] = doc.shadows;
    if (doc.art) d["art"] = toJson(*doc.art);
    appendExtra(d, doc.extra);
    return d;
}

// The three masks end to end as one zlib stream, fed mask by mask so the 12 MB of a large map are
// never joined into a copy. A mask shorter than maskW × maskH is padded with zeros.
std::string deflateMasks(const MapDocument& doc) {
    const std::size_t cells =
        static_cast<std::size_t>(std::max(doc.maskW, 0)) * static_cast<std::size_t>(std::max(doc.maskH, 0));
    z_stream zs{};
    deflateInit(&zs, 6);
    std::string out;
    out.resize(deflateBound(&zs, static_cast<uLong>(std::min<std::size_t>(cells * 3, ULONG_MAX))) + 64);
    std::size_t produced = 0;
    static const std::vector<std::uint8_t> zeros(1 << 16, 0);
    auto feed = [&](const std::uint8_t* data, std::size_t size, int flush) {
        std::size_t left = size;
        do {
            const uInt chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
            zs.next_in = const_cast<Bytef*>(data);
            zs.avail_in = chunk;
            data += chunk;
            left -= chunk;
            const int mode = left == 0 ? flush : Z_NO_FLUSH;
            int rc;
            do {
                if (out.size() - produced < 4096) out.resize(out.size() * 2);
                zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
                const std::size_t room = std::min<std::size_t>(out.size() - produced, 1u << 30);
                zs.avail_out = static_cast<uInt>(room);
                rc = deflate(&zs, mode);
                produced += room - zs.avail_out;
            } while (mode == Z_FINISH ? rc != Z_STREAM_END && rc != Z_STREAM_ERROR : zs.avail_out == 0);
        } while (left > 0);
    };
    for (int k = 0; k < 3; ++k) {
        const auto& mask = doc.masks[static_cast<std::size_t>(k)];
        const std::size_t have = std::min(mask.size(), cells);
        feed(mask.data(), have, Z_NO_FLUSH);
        for (std::size_t pad = cells - have; pad > 0;) {
            const std::size_t n = std::min(pad, zeros.size());
            feed(zeros.data(), n, Z_NO_FLUSH);
            pad -= n;
        }
    }
    feed(nullptr, 0, Z_FINISH);
    deflateEnd(&zs);
    out.resize(produced);
    return out;
}

std::string writeMapText(const MapDocument& doc, const std::vector<MapObject>& objects,
                         const std::string& name) {
    Json top = Json::object();
    top["app"] = kMapAppId;
    top["version"] = kVersion;
    top["name"] = name;
    top["doc"] = docToJson(doc, objects);
    std::string text = dumpCompact(top);
    // The masks are appended as text: base64 needs no escaping, and this spares the JSON
    // writer a pass over megabytes.
    const std::string packed = deflateMasks(doc);
    static constexpr std::string_view kKey = ",\"masks\":\"";
    text.pop_back(); // the closing brace
    const std::size_t b64Size = (packed.size() + 2) / 3 * 4;
    text.reserve(text.size() + kKey.size() + b64Size + 2);
    text += kKey;
    text += base64Encode(reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size());
    text += "\"}";
    return text;
}

struct ReadDoc {
    MapDocument doc;
    bool masksUsable = true; // false when maskW × maskH cannot belong to this map
};

ReadDoc readDoc(const Json& d, bool fillGrass) {
    ReadDoc out;
    MapDocument& doc = out.doc;
    doc.width = clampedInt(roundHalfUp(sizeOr(d, "width", 1600)), 64, 8192);
    doc.height = clampedInt(roundHalfUp(sizeOr(d, "height", 1100)), 64, 8192);
    const int ownW = (doc.width + 1) / 2, ownH = (doc.height + 1) / 2;
    const double maskW = std::max(1.0, roundHalfUp(sizeOr(d, "maskW", ownW)));
    const double maskH = std::max(1.0, roundHalfUp(sizeOr(d, "maskH", ownH)));
    if (maskW > ownW || maskH > ownH) {
        // Masks larger than the map cannot be its masks (and would cost unbounded memory).
        doc.maskW = ownW;
        doc.maskH = ownH;
        out.masksUsable = false;
    } else {
        doc.maskW = static_cast<int>(maskW);
        doc.maskH = static_cast<int>(maskH);
    }
    const Json* grid = field(d, "grid");
    doc.grid = gridFromJson(grid ? *grid : Json());

    static constexpr std::array<double, 3> kStoredScales{230, 250, 260};
    doc.materialScale = kStoredScales;
    if (const Json* ms = field(d, "materialScale"); ms && ms->is_array()) {
        for (std::size_t k = 0; k < 3 && k < ms->size(); ++k) {
            const double v = readNumber((*ms)[k]).value_or(0);
            if (v != 0) doc.materialScale[k] = v;
        }
    }
    doc.projection = textOr(d, "projection", "") == "top" ? "top" : "iso";

    if (const Json* a = field(d, "objects"); a && a->is_array())
        for (const Json& o : *a)
            if (o.is_object()) doc.objects.push_back(mapObjectFromJson(o));
    auto readList = [&](std::string_view key, auto& list, auto reader) {
        if (const Json* a = field(d, key); a && a->is_array())
            for (const Json& r : *a)
                if (auto rec = reader(r)) list.push_back(std::move(*rec));
    };
    readList("walls", doc.walls, wallFromJson);
    readList("floors", doc.floors, floorFromJson);
    readList("roofs", doc.roofs, roofFromJson);
    readList("lights", doc.lights, lightFromJson);

    const auto ambient = strictNumber(d, "ambient");
    doc.ambient = ambient ? clampValue(*ambient, 0, 0.92) : 0.25;
    doc.showRoofs = unlessFalse(d, "showRoofs");
    doc.shadows = unlessFalse(d, "shadows");
    doc.depth25 = onlyIfTrue(d, "depth25");
    if (const Json* art = field(d, "art")) doc.art = artFromJson(*art);
    doc.extra = extraMembers(d, {"width", "height", "projection", "grid", "materialScale", "maskW", "maskH",
                                 "objects", "walls", "floors", "roofs", "lights", "ambient", "showRoofs",
                                 "depth25", "shadows", "art"});

    const std::size_t cells = static_cast<std::size_t>(doc.maskW) * static_cast<std::size_t>(doc.maskH);
    if (fillGrass) {
        doc.masks[0].assign(cells, 255);
        doc.masks[1].assign(cells, 0);
        doc.masks[2].assign(cells, 0);
    }
    return out;
}

std::string parserMessage(const std::exception& e) {
    return jsonReaderMessage(e);
}

// Builds the tree as the plain reader does, refusing anything nested deeper than the limit. nlohmann's
// parse-with-callback would check depth too, but it rescans the parent container after every
// object, which makes an array of a million small records take hours.
class DepthLimitedSax {
public:
    explicit DepthLimitedSax(Json& root) : dom_(root, true) {}

    bool null() { return check() && dom_.null(); }
    bool boolean(bool v) { return check() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return check() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return check() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return check() && dom_.number_float(v, s);
    }
    bool string(Json::string_t& v) { return check() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return check() && dom_.binary(v); }
    bool start_object(std::size_t n) {
        check();
        ++depth_;
        return dom_.start_object(n);
    }
    bool key(Json::string_t& v) { return check() && dom_.key(v); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        check();
        ++depth_;
        return dom_.start_array(n);
    }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        return dom_.parse_error(position, token, e);
    }

private:
    // A value or a key inside more containers than the limit.
    bool check() const {
        if (depth_ > kMapJsonDepthLimit) throw KalidoraError("El archivo tiene demasiados niveles anidados");
        return true;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
};

} // namespace

Json parseFileJson(std::string_view text) {
    try {
        Json root;
        DepthLimitedSax sax(root);
        Json::sax_parse(text, &sax);
        return root;
    } catch (const Json::exception& e) {
        throw KalidoraError(parserMessage(e));
    }
}

namespace {

Json parseJson(const std::string& text) {
    return parseFileJson(text);
}

// The content offsets of the masks text when the file ends with `,"masks":"…"}` (white space
// allowed between tokens). Then that string is certainly the last member of the top-level object:
// the final quote closes a string, and the quotes before it are preceded by ':' and ',' or '{',
// so none of them is escaped.
std::optional<std::pair<std::size_t, std::size_t>> trailingMasks(std::string_view t) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t e = t.size();
    auto skipSpace = [&] {
        while (e > 0 && space(t[e - 1]))
            --e;
    };
    auto take = [&](char c) {
        if (e == 0 || t[e - 1] != c) return false;
        --e;
        return true;
    };
    skipSpace();
    if (!take('}')) return std::nullopt;
    skipSpace();
    if (!take('"')) return std::nullopt;
    const std::size_t end = e;
    const auto open = t.substr(0, end).rfind('"');
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t begin = open + 1;
    e = open;
    skipSpace();
    if (!take(':')) return std::nullopt;
    skipSpace();
    static constexpr std::string_view kKey = "\"masks\"";
    if (e < kKey.size() || t.substr(e - kKey.size(), kKey.size()) != kKey) return std::nullopt;
    e -= kKey.size();
    skipSpace();
    if (e == 0 || (t[e - 1] != ',' && t[e - 1] != '{')) return std::nullopt;
    return std::pair{begin, end};
}

// Inflates straight into the three masks, stopping once they are full. False with `error` set for
// a damaged stream, false with `error` empty when the stream holds fewer bytes than the masks.
bool inflateIntoMasks(std::string_view stream, std::array<std::vector<std::uint8_t>, 3>& masks,
                      std::size_t cells, std::string* error) {
    error->clear();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        *error = "zlib: no se pudo iniciar";
        return false;
    }
    std::size_t inputLeft = stream.size();
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    auto refill = [&] {
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(inputLeft, 1u << 30));
        zs.avail_in = chunk;
        inputLeft -= chunk;
    };
    refill();
    bool ended = false;
    for (auto& mask : masks) {
        std::size_t done = 0;
        while (done < cells) {
            if (ended) {
                inflateEnd(&zs);
                return false; // the stream ended early: too few bytes
            }
            if (zs.avail_in == 0 && inputLeft > 0) refill();
            const std::size_t room = std::min<std::size_t>(cells - done, 1u << 30);
            zs.next_out = mask.data() + done;
            zs.avail_out = static_cast<uInt>(room);
            const int rc = inflate(&zs, Z_NO_FLUSH);
            done += room - zs.avail_out;
            if (rc == Z_STREAM_END) {
                ended = true;
            } else if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inputLeft == 0) {
                *error = "zlib: datos comprimidos incompletos";
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                *error = std::string("zlib: ") + (zs.msg ? zs.msg : "datos comprimidos no válidos");
            }
            if (!error->empty()) {
                inflateEnd(&zs);
                return false;
            }
        }
    }
    inflateEnd(&zs);
    return true;
}

bool isJsSpace(char16_t c) {
    switch (c) {
    case u' ':
    case u'\t':
    case u'\n':
    case 0x0B:
    case u'\f':
    case u'\r':
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::string foldCase(const std::string& s) {
    return QString::fromStdString(s).toCaseFolded().toStdString();
}

} // namespace

// ---- records -------------------------------------------------------------------------------------

Json toJson(const AssetRef& ref) {
    return Json{{"kind", ref.kind}, {"path", ref.path}};
}

AssetRef assetRefFromJson(const Json& value) {
    return {textOr(value, "kind", ""), textOr(value, "path", "")};
}

Json toJson(const Grid& g) {
    Json o = Json::object();
    o["tileW"] = jsonNumber(g.tileW);
    o["tileH"] = jsonNumber(g.tileH);
    o["originX"] = jsonNumber(g.originX);
    o["originY"] = jsonNumber(g.originY);
    o["visible"] = g.visible;
    o["snap"] = g.snap;
    appendExtra(o, g.extra);
    return o;
}

Grid gridFromJson(const Json& value) {
    Grid g;
    g.tileW = std::max(8.0, roundHalfUp(sizeOr(value, "tileW", 64)));
    g.tileH = std::max(8.0, roundHalfUp(sizeOr(value, "tileH", 32)));
    g.originX = numberOr(value, "originX", 0);
    g.originY = numberOr(value, "originY", 0);
    g.visible = unlessFalse(value, "visible");
    g.snap = unlessFalse(value, "snap");
    g.extra = extraMembers(value, {"tileW", "tileH", "originX", "originY", "visible", "snap"});
    return g;
}

Json toJson(const MapObject& m) {
    Json o = Json::object();
    o["id"] = m.id;
    o["name"] = m.name;
    o["ref"] = toJson(m.ref);
    o["key"] = m.key;
    o["x"] = jsonNumber(m.x);
    o["y"] = jsonNumber(m.y);
    o["scale"] = jsonNumber(m.scale);
    o["rot"] = jsonNumber(m.rot);
    o["flipX"] = m.flipX;
    o["opacity"] = jsonNumber(m.opacity);
    o["visible"] = m.visible;
    o["w"] = jsonNumber(m.w);
    o["h"] = jsonNumber(m.h);
    o["anchor"] = Json::array({jsonNumber(m.anchor[0]), jsonNumber(m.anchor[1])});
    if (m.tint) o["tint"] = *m.tint;
    if (m.tintAmt) o["tintAmt"] = jsonNumber(*m.tintAmt);
    appendExtra(o, m.extra);
    return o;
}

MapObject mapObjectFromJson(const Json& value) {
    MapObject m;
    m.id = textOr(value, "id", "");
    m.name = textOr(value, "name", "");
    const Json* ref = field(value, "ref");
    m.key = textOr(value, "key", "");
    if (ref && ref->is_object()) {
        m.ref = assetRefFromJson(*ref);
    } else if (const auto colon = m.key.find(':'); colon != std::string::npos) {
        // A record without its reference still names its image through the key.
        m.ref = {m.key.substr(0, colon), m.key.substr(colon + 1)};
    }
    if (!field(value, "key") && !(m.ref.kind.empty() && m.ref.path.empty())) m.key = m.ref.key();
    m.x = numberOr(value, "x", 0);
    m.y = numberOr(value, "y", 0);
    m.scale = numberOr(value, "scale", 1);
    m.rot = numberOr(value, "rot", 0);
    if (const Json* v = field(value, "flipX"); v && v->is_boolean()) m.flipX = v->get<bool>();
    m.opacity = numberOr(value, "opacity", 1);
    m.visible = unlessFalse(value, "visible");
    m.w = numberOr(value, "w", 1);
    m.h = numberOr(value, "h", 1);
    if (const Json* a = field(value, "anchor"); a && a->is_array()) {
        if (a->size() > 0) m.anchor[0] = readNumber((*a)[0]).value_or(0.5);
        if (a->size() > 1) m.anchor[1] = readNumber((*a)[1]).value_or(0.5);
    }
    if (const Json* t = field(value, "tint"); t && t->is_string()) m.tint = t->get<std::string>();
    m.tintAmt = optionalNumber(value, "tintAmt");
    m.extra = extraMembers(value, {"id", "name", "ref", "key", "x", "y", "scale", "rot", "flipX", "opacity",
                                   "visible", "w", "h", "anchor", "tint", "tintAmt"});
    return m;
}

Json toJson(const Wall& w) {
    Json o = Json::object();
    o["id"] = w.id;
    o["x1"] = jsonNumber(w.x1);
    o["y1"] = jsonNumber(w.y1);
    o["x2"] = jsonNumber(w.x2);
    o["y2"] = jsonNumber(w.y2);
    o["thickness"] = jsonNumber(w.thickness);
    o["kind"] = w.kind;
    o["material"] = w.material;
    appendExtra(o, w.extra);
    return o;
}

std::optional<Wall> wallFromJson(const Json& value) {
    const auto x1 = strictNumber(value, "x1"), y1 = strictNumber(value, "y1");
    if (!x1 || !y1) return std::nullopt;
    Wall w;
    w.id = textOr(value, "id", "");
    w.x1 = *x1;
    w.y1 = *y1;
    // A wall without an end collapses onto its start rather than running to the map's corner.
    w.x2 = numberOr(value, "x2", *x1);
    w.y2 = numberOr(value, "y2", *y1);
    w.thickness = numberOr(value, "thickness", 18);
    w.kind = textOr(value, "kind", "wall");
    w.material = textOr(value, "material", "stone");
    w.extra = extraMembers(value, {"id", "x1", "y1", "x2", "y2", "thickness", "kind", "material"});
    return w;
}

Json toJson(const Floor& f) {
    Json o = Json::object();
    o["id"] = f.id;
    o["x"] = jsonNumber(f.x);
    o["y"] = jsonNumber(f.y);
    o["w"] = jsonNumber(f.w);
    o["h"] = jsonNumber(f.h);
    o["material"] = f.material;
    if (f.rot) o["rot"] = jsonNumber(*f.rot);
    appendExtra(o, f.extra);
    return o;
}

std::optional<Floor> floorFromJson(const Json& value) {
    const auto x = strictNumber(value, "x"), y = strictNumber(value, "y");
    if (!x || !y) return std::nullopt;
    Floor f;
    f.id = textOr(value, "id", "");
    f.x = *x;
    f.y = *y;
    f.w = numberOr(value, "w", 0);
    f.h = numberOr(value, "h", 0);
    f.material = textOr(value, "material", "wood");
    f.rot = optionalNumber(value, "rot");
    f.extra = extraMembers(value, {"id", "x", "y", "w", "h", "material", "rot"});
    return f;
}

Json toJson(const Roof& r) {
    Json o = Json::object();
    o["id"] = r.id;
    o["x"] = jsonNumber(r.x);
    o["y"] = jsonNumber(r.y);
    o["w"] = jsonNumber(r.w);
    o["h"] = jsonNumber(r.h);
    o["style"] = r.style;
    o["visible"] = r.visible;
    if (r.rot) o["rot"] = jsonNumber(*r.rot);
    appendExtra(o, r.extra);
    return o;
}

std::optional<Roof> roofFromJson(const Json& value) {
    const auto x = strictNumber(value, "x"), y = strictNumber(value, "y");
    if (!x || !y) return std::nullopt;
    Roof r;
    r.id = textOr(value, "id", "");
    r.x = *x;
    r.y = *y;
    r.w = numberOr(value, "w", 0);
    r.h = numberOr(value, "h", 0);
    r.style = textOr(value, "style", "tiles");
    r.visible = unlessFalse(value, "visible");
    r.rot = optionalNumber(value, "rot");
    r.extra = extraMembers(value, {"id", "x", "y", "w", "h", "style", "visible", "rot"});
    return r;
}

Json toJson(const Light& l) {
    Json o = Json::object();
    o["id"] = l.id;
    o["x"] = jsonNumber(l.x);
    o["y"] = jsonNumber(l.y);
    o["radius"] = jsonNumber(l.radius);
    o["color"] = l.color;
    o["intensity"] = jsonNumber(l.intensity);
    o["shadows"] = l.shadows;
    appendExtra(o, l.extra);
    return o;
}

std::optional<Light> lightFromJson(const Json& value) {
    const auto x = strictNumber(value, "x"), y = strictNumber(value, "y");
    if (!x || !y) return std::nullopt;
    Light l;
    l.id = textOr(value, "id", "");
    l.x = *x;
    l.y = *y;
    l.radius = numberOr(value, "radius", 240);
    l.color = textOr(value, "color", "#ffb45e");
    l.intensity = numberOr(value, "intensity", 0.9);
    l.shadows = unlessFalse(value, "shadows");
    l.extra = extraMembers(value, {"id", "x", "y", "radius", "color", "intensity", "shadows"});
    return l;
}

Json toJson(const ArtImage& a) {
    Json o = Json::object();
    o["key"] = a.key;
    o["name"] = a.name;
    o["w"] = a.w;
    o["h"] = a.h;
    o["b64"] = a.b64;
    if (a.mime) o["mime"] = *a.mime;
    appendExtra(o, a.extra);
    return o;
}

std::optional<ArtImage> artFromJson(const Json& value) {
    const Json* b64 = field(value, "b64");
    if (!b64 || !b64->is_string()) return std::nullopt;
    const auto& text = b64->get_ref<const std::string&>();
    if (text.empty() || text.size() > kArtBase64Limit) return std::nullopt;
    ArtImage a;
    a.b64 = text;
    const std::string key = textOr(value, "key", "");
    const std::string name = textOr(value, "name", "");
    if (!key.empty()) a.key = key;
    if (!name.empty()) a.name = name;
    auto side = [&](std::string_view k) {
        const auto v = optionalNumber(value, k);
        return v ? clampedInt(std::max(1.0, roundHalfUp(*v)), 1, INT_MAX) : 1;
    };
    a.w = side("w");
    a.h = side("h");
    const std::string mime = textOr(value, "mime", "");
    if (mime.rfind("image/", 0) == 0) a.mime = mime;
    a.extra = extraMembers(value, {"key", "name", "w", "h", "b64", "mime"});
    return a;
}

// ---- documents and files ---------------------------------------------------------------------------

Json mapDocToJson(const MapDocument& doc) {
    return docToJson(doc, doc.objects);
}

MapDocument mapDocFromJson(const Json& doc) {
    return readDoc(doc, true).doc;
}

std::string serializeMap(const MapDocument& doc, const std::string& name) {
    return writeMapText(doc, doc.objects, name);
}

ParsedMap parseMap(const std::string& text) {
    // The writer puts the masks last. When a file ends that way the JSON reader is given the text
    // without them, so it never walks their megabytes; the masks are decoded from the text itself.
    // Any doubt (a failed read, identity or decode) falls back to reading the whole text, so the
    // messages are those of a plain read.
    Json root;
    std::optional<std::string_view> masksView;
    bool fast = false;
    if (const auto span = trailingMasks(text)) {
        std::string rest;
        rest.reserve(text.size() - (span->second - span->first));
        rest.append(text, 0, span->first);
        rest.append(text, span->second, std::string::npos);
        try {
            root = parseJson(rest);
            fast = true;
            if (span->second > span->first)
                masksView = std::string_view(text).substr(span->first, span->second - span->first);
        } catch (const KalidoraError&) {
        }
    }
    if (!fast) root = parseJson(text);
    auto fail = [&](const std::string& message) {
        if (fast) parseJson(text); // a damaged file reports the reader's message first
        throw KalidoraError(message);
    };

    const Json* app = field(root, "app");
    const Json* version = field(root, "version");
    const Json* docJson = field(root, "doc");
    if (!app || !app->is_string() || app->get_ref<const std::string&>() != kMapAppId || !version ||
        !version->is_number() || version->get<double>() != kVersion || !docJson || !docJson->is_object())
        fail(kNotAMapMessage);

    if (!fast) {
        if (const Json* masks = field(root, "masks"); masks && !masks->is_null()) {
            if (!masks->is_string()) fail("base64: se esperaba un texto");
            if (!masks->get_ref<const std::string&>().empty())
                masksView = masks->get_ref<const std::string&>();
        }
    }
    ReadDoc read = readDoc(*docJson, !masksView);
    MapDocument& doc = read.doc;

    if (masksView) {
        std::string error;
        const auto packed = base64Decode(*masksView, &error);
        if (!packed) fail("base64: " + error);
        const std::size_t cells = static_cast<std::size_t>(doc.maskW) * static_cast<std::size_t>(doc.maskH);
        for (auto& mask : doc.masks)
            mask.assign(cells, 0);
        // Only the bytes the masks need are inflated: a small stream cannot balloon.
        if (read.masksUsable && !inflateIntoMasks(*packed, doc.masks, cells, &error)) {
            if (!error.empty()) fail(error);
            for (auto& mask : doc.masks)
                std::fill(mask.begin(), mask.end(), 0);
        }
    }

    ParsedMap out;
    out.doc = std::move(doc);
    const Json* name = field(root, "name");
    out.name = name && name->is_string() ? name->get<std::string>() : "Mapa";
    return out;
}

std::string cleanAssetFileName(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
    if (last.empty()) last = "asset.png";
    const QString in = QString::fromStdString(last);
    QString out;
    out.reserve(in.size());
    bool inSpace = false;
    for (const QChar qc : in) {
        const char16_t c = qc.unicode();
        if (c < 0x20 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'/' || c == u'\\' ||
            c == u'|' || c == u'?' || c == u'*') {
            out += QChar(u'_');
            inSpace = false;
        } else if (isJsSpace(c)) {
            if (!inSpace) out += QChar(u' ');
            inSpace = true;
        } else {
            out += qc;
            inSpace = false;
        }
    }
    // Every run of white space is one plain space by now; only those are trimmed.
    qsizetype from = 0, to = out.size();
    while (from < to && out[from] == u' ')
        ++from;
    while (to > from && out[to - 1] == u' ')
        --to;
    return from == to ? std::string("asset") : out.mid(from, to - from).toStdString();
}

PreparedMapSave prepareMapSave(const MapDocument& doc, const std::string& name) {
    PreparedMapSave prepared;
    std::vector<MapObject> objects = doc.objects;
    std::unordered_map<std::string, std::string> relBySource;
    std::unordered_set<std::string>
        taken; // case-folded: Windows and macOS treat Tree.png and tree.png as one file
    for (MapObject& o : objects) {
        if (o.ref.kind != "file") continue;
        auto found = relBySource.find(o.ref.path);
        if (found == relBySource.end()) {
            const std::string file = cleanAssetFileName(o.ref.path);
            std::string rel = "assets/" + file;
            if (taken.count(foldCase(rel))) {
                const auto dot = file.rfind('.');
                const bool split = dot != std::string::npos && dot > 0;
                const std::string stem = split ? file.substr(0, dot) : file;
                const std::string ext = split ? file.substr(dot) : std::string();
                for (int n = 2;; ++n) {
                    rel = "assets/" + stem + "-" + std::to_string(n) + ext;
                    if (!taken.count(foldCase(rel))) break;
                }
            }
            taken.insert(foldCase(rel));
            prepared.copies.push_back({o.ref.path, rel});
            found = relBySource.emplace(o.ref.path, rel).first;
        }
        o.ref = {"project", found->second};
        o.key = "project:" + found->second;
    }
    prepared.text = writeMapText(doc, objects, name);
    return prepared;
}

std::vector<AssetRef> resolveMapRefs(MapDocument& doc, const std::string& folder) {
    std::string base = folder;
    while (!base.empty() && (base.back() == '/' || base.back() == '\\'))
        base.pop_back();
    const char sep = folder.find('\\') != std::string::npos ? '\\' : '/';
    std::vector<AssetRef> files;
    for (MapObject& o : doc.objects) {
        if (o.ref.kind == "project") {
            std::string path = o.ref.path;
            if (!folder.empty()) {
                std::replace(path.begin(), path.end(), '/', sep);
                path = base + sep + path;
            }
            o.ref = {"file", path};
        }
        if (o.ref.kind == "file") {
            o.key = "file:" + o.ref.path;
            files.push_back(o.ref);
        }
    }
    return files;
}

bool looksLikeWorldFile(const std::string& path, const std::string& text) {
    static constexpr std::string_view kExt = ".kmundo";
    if (path.size() >= kExt.size()) {
        bool same = true;
        for (std::size_t i = 0; i < kExt.size(); ++i) {
            const char c = path[path.size() - kExt.size() + i];
            if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kExt[i]) same = false;
        }
        if (same) return true;
    }
    return text.find("\"kalidora-maps-world\"") != std::string::npos;
}

bool isNetworkPath(const std::string& path) {
    if (path.rfind("\\\\", 0) == 0 || path.rfind("//", 0) == 0) return true;
    // A URL: a scheme of two or more letters (so "C:" stays a drive), then "://".
    std::size_t i = 0;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (path.empty() || !alpha(path[0])) return false;
    while (i < path.size() && (alpha(path[i]) || (path[i] >= '0' && path[i] <= '9') || path[i] == '+' ||
                               path[i] == '-' || path[i] == '.'))
        ++i;
    return i >= 2 && path.compare(i, 3, "://") == 0;
}

} // namespace kalidora

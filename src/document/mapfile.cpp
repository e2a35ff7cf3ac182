#include "document/mapfile.h"

#include <QString>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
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

using recordjson::member;
using recordjson::numberOr;
using recordjson::sizeOr;
using recordjson::strictNumber;
using recordjson::textOr;

int clampedInt(double v, int lo, int hi) {
    return static_cast<int>(clampValue(v, lo, hi));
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
    for (MaskChannel c : kMaskChannels) {
        const auto& mask = doc.mask(c);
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

// `docJson` is the document's `doc` object; the masks come from `doc`.
std::string writeMapText(Json docJson, const MapDocument& doc, const std::string& name) {
    Json top = Json::object();
    top["app"] = kMapAppId;
    top["version"] = kVersion;
    top["name"] = name;
    top["doc"] = std::move(docJson);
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

// The mask side a file states; masks larger than the map cannot be its masks (and would cost
// unbounded memory).
double statedMaskSide(const Json& d, std::string_view key, int own) {
    return std::max(1.0, roundHalfUp(sizeOr(d, key, own)));
}

ReadDoc readDoc(const Json& d, bool fillGrass) {
    ReadDoc out;
    MapDocument& doc = out.doc;
    fromJson(d, doc);
    out.masksUsable = statedMaskSide(d, "maskW", (doc.width + 1) / 2) <= doc.maskW &&
                      statedMaskSide(d, "maskH", (doc.height + 1) / 2) <= doc.maskH;
    if (fillGrass) fillWithMaterial(doc, MaskChannel::Grass);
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

namespace {

// A tile side is whole and at least 8; the file's tile height defaults to 32, not to a new grid's.
bool checkGrid(const Json& in, Grid& g) {
    g.tileW = std::max(8.0, roundHalfUp(sizeOr(in, "tileW", 64)));
    g.tileH = std::max(8.0, roundHalfUp(sizeOr(in, "tileH", 32)));
    return true;
}

// A record without its reference still names its image through the key, and one without a key
// through its reference.
bool checkMapObject(const Json& in, MapObject& m) {
    const Json* ref = member(in, "ref");
    if (!(ref && ref->is_object())) {
        m.ref = {};
        if (const auto colon = m.key.find(':'); colon != std::string::npos)
            m.ref = {m.key.substr(0, colon), m.key.substr(colon + 1)};
    }
    if (!member(in, "key") && !(m.ref.kind.empty() && m.ref.path.empty())) m.key = m.ref.key();
    return true;
}

// A wall needs a finite start; one without an end collapses onto its start rather than running to
// the map's corner.
bool checkWall(const Json& in, Wall& w) {
    if (!strictNumber(in, "x1") || !strictNumber(in, "y1")) return false;
    w.x2 = numberOr(in, "x2", w.x1);
    w.y2 = numberOr(in, "y2", w.y1);
    return true;
}

// Floors, roofs and lights need a finite position.
bool hasPosition(const Json& in) {
    return strictNumber(in, "x") && strictNumber(in, "y");
}
bool checkFloor(const Json& in, Floor&) {
    return hasPosition(in);
}
bool checkRoof(const Json& in, Roof&) {
    return hasPosition(in);
}
bool checkLight(const Json& in, Light&) {
    return hasPosition(in);
}

// Art needs its image text, no larger than any map image; empty names and odd media types fall
// back to the defaults.
bool checkArt(const Json&, ArtImage& a) {
    if (a.b64.empty() || a.b64.size() > kArtBase64Limit) return false;
    if (a.key.empty()) a.key = ArtImage{}.key;
    if (a.name.empty()) a.name = ArtImage{}.name;
    a.w = std::max(1, a.w);
    a.h = std::max(1, a.h);
    if (a.mime && a.mime->rfind("image/", 0) != 0) a.mime.reset();
    return true;
}

// The document's own rules: sizes of 0 take the defaults and stay in range, masks no larger than
// the map, stored material scales fall back to the old defaults (not a new map's), any projection
// other than "top" is "iso", and the ambient darkness is a number in range.
bool checkDocument(const Json& d, MapDocument& doc) {
    doc.width = clampedInt(roundHalfUp(sizeOr(d, "width", 1600)), 64, 8192);
    doc.height = clampedInt(roundHalfUp(sizeOr(d, "height", 1100)), 64, 8192);
    const int ownW = (doc.width + 1) / 2, ownH = (doc.height + 1) / 2;
    const double maskW = statedMaskSide(d, "maskW", ownW), maskH = statedMaskSide(d, "maskH", ownH);
    const bool fits = maskW <= ownW && maskH <= ownH;
    doc.maskW = fits ? static_cast<int>(maskW) : ownW;
    doc.maskH = fits ? static_cast<int>(maskH) : ownH;
    if (const Json* grid = member(d, "grid"); !(grid && grid->is_object()))
        fromJson(Json::object(), doc.grid);

    static constexpr std::array<double, 3> kStoredScales{230, 250, 260};
    doc.materialScale = kStoredScales;
    if (const Json* ms = member(d, "materialScale"); ms && ms->is_array()) {
        for (std::size_t k = 0; k < 3 && k < ms->size(); ++k) {
            const double v = readNumber((*ms)[k]).value_or(0);
            if (v != 0) doc.materialScale[k] = v;
        }
    }
    doc.projection = textOr(d, "projection", "") == "top" ? "top" : "iso";
    const auto ambient = strictNumber(d, "ambient");
    doc.ambient = ambient ? clampValue(*ambient, 0, 0.92) : 0.25;
    return true;
}

} // namespace

Json toJson(const Point& p) {
    return Json{{"x", jsonNumber(p.x)}, {"y", jsonNumber(p.y)}};
}

bool fromJson(const Json& in, Point& p) {
    // A coordinate that is not a finite number stays NaN so that checks can see it.
    p.x = strictNumber(in, "x").value_or(NAN);
    p.y = strictNumber(in, "y").value_or(NAN);
    return true;
}

KALIDORA_RECORD_DEFINE(AssetRef, kind, path)
KALIDORA_RECORD_DEFINE_CHECKED(Grid, checkGrid, tileW, tileH, originX, originY, visible, snap)
KALIDORA_RECORD_DEFINE_CHECKED(MapObject, checkMapObject, id, name, ref, key, x, y, scale, rot, flipX,
                               opacity, visible, w, h, anchor, tint, tintAmt)
KALIDORA_RECORD_DEFINE_CHECKED(Wall, checkWall, id, x1, y1, x2, y2, thickness, kind, material)
KALIDORA_RECORD_DEFINE_CHECKED(Floor, checkFloor, id, x, y, w, h, material, rot)
KALIDORA_RECORD_DEFINE_CHECKED(Roof, checkRoof, id, x, y, w, h, style, visible, rot)
KALIDORA_RECORD_DEFINE_CHECKED(Light, checkLight, id, x, y, radius, color, intensity, shadows)
KALIDORA_RECORD_DEFINE_CHECKED(ArtImage, checkArt, key, name, w, h, b64, mime)
KALIDORA_RECORD_DEFINE_CHECKED(MapDocument, checkDocument, width, height, projection, grid, materialScale,
                               maskW, maskH, objects, walls, floors, roofs, lights, ambient, showRoofs,
                               depth25, shadows, art)

// ---- documents and files ---------------------------------------------------------------------------

Json mapDocToJson(const MapDocument& doc) {
    return toJson(doc);
}

MapDocument mapDocFromJson(const Json& doc) {
    return readDoc(doc, true).doc;
}

std::string serializeMap(const MapDocument& doc, const std::string& name) {
    return writeMapText(toJson(doc), doc, name);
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

    const Json* app = member(root, "app");
    const Json* version = member(root, "version");
    const Json* docJson = member(root, "doc");
    if (!app || !app->is_string() || app->get_ref<const std::string&>() != kMapAppId || !version ||
        !version->is_number() || version->get<double>() != kVersion || !docJson || !docJson->is_object())
        fail(kNotAMapMessage);

    if (!fast) {
        if (const Json* masks = member(root, "masks"); masks && !masks->is_null()) {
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
    const Json* name = member(root, "name");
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
    Json docJson = toJson(doc);
    docJson["objects"] = recordjson::write(objects);
    prepared.text = writeMapText(std::move(docJson), doc, name);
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

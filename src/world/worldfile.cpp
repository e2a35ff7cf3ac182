/*
 * Writes a world as JSON text and reads it back, arranged so that embedded map texts of megabytes
 * stay cheap. Writing joins a head, the fields of each scene with its escaped map text, and a tail
 * as plain text. Reading cuts long strings out, parses the short rest, puts the strings back, then
 * builds and normalises the scenes and checks the world as a whole. SceneTextCache lets repeated
 * writes reuse the map text of documents that are still the same object.
 */
#include "world/worldfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "base/utf16.h"
#include "document/mapfile.h"
#include "world/tracklinks.h"
#include "world/worldvalidation.h"

namespace kalidora {

namespace {

constexpr int kWorldVersion = 1;

// Strings this long are cut out of the text before the JSON reader sees it: the embedded map texts
// and art images are megabytes that the reader would otherwise walk byte by byte.
constexpr std::size_t kBigString = 32 * 1024;

// The map reader's JSON parse: linear in the text, with the same nesting limit and messages.
Json parseJson(std::string_view text) {
    return parseFileJson(text);
}

// Encodes a code point in one to four bytes: 0xE9 becomes C3 A9. Nothing is checked here, because
// unescapeJsonString refuses lone surrogates and a surrogate pair reaches 0x10FFFF at most.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> hex4(std::string_view s, std::size_t at) {
    if (at + 4 > s.size()) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int h = hexValue(s[at + i]);
        if (h < 0) return std::nullopt;
        v = v * 16 + std::uint32_t(h);
    }
    return v;
}

// Multiplying kOnes by a byte repeats it in all eight bytes of a word, and kHighs picks the top
// bit of each. With them (x - kOnes) & ~x & kHighs is nonzero exactly when some byte of x is zero.
// A borrow may also mark a byte above a real hit, so the result says that a word has a hit, not
// where.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Length of the leading run of printable ASCII other than the backslash, eight bytes at a time.
std::size_t plainRun(const char* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        // Nonzero when some byte is below 0x20. Bytes of 0x80 and more are masked out by ~w and
        // caught by `w & kHighs` in the condition.
        const std::uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;
        // The XOR turns each backslash into a zero byte, which the next line looks for.
        const std::uint64_t b = w ^ (kOnes * '\\');
        const std::uint64_t backslash = (b - kOnes) & ~b & kHighs;
        if ((w & kHighs) | control | backslash) break;
    }
    // Finds the exact stop within the word that ended the fast loop, and covers the last bytes
    // when fewer than eight remain. A backslash at offset 3 of a word adds 3 to the run here.
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c >= 0x80 || c == '\\') break;
        ++i;
    }
    return i;
}

// The content of a JSON string (without its quotes) decoded; nothing when a plain read would refuse it
// (a bad escape, a raw control character or bytes that are not UTF-8).
std::optional<std::string> unescapeJsonString(std::string_view s) {
    std::string out;
    // Decoding never makes the text longer: a six-byte escape gives at most three bytes and a
    // twelve-byte pair gives four, so this one allocation is enough.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // Quotes do not end a run; cutBigStrings has already ended the content at the first quote
        // that is not escaped.
        const std::size_t run = plainRun(s.data() + i, s.size() - i);
        out.append(s.data() + i, run);
        i += run;
        if (i == s.size()) break;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // A run of non-ASCII bytes holds whole sequences: check it as one.
            std::size_t end = i;
            while (end < s.size() && static_cast<unsigned char>(s[end]) >= 0x80)
                ++end;
            if (!isValidUtf8(s.substr(i, end - i))) return std::nullopt;
            out.append(s.data() + i, end - i);
            i = end;
            continue;
        }
        // A backslash as the last byte is refused here too, which keeps the read of s[i + 1] in
        // range.
        if (c != '\\' || i + 1 >= s.size()) return std::nullopt; // raw control character
        const char e = s[i + 1];
        i += 2;
        switch (e) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '/':
            out += '/';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            auto cp = hex4(s, i);
            if (!cp) return std::nullopt;
            i += 4;
            if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                // A high surrogate must be followed at once by an escaped low one, six more
                // characters. D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return std::nullopt;
                const auto low = hex4(s, i + 2);
                if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                i += 6;
                *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
            } else if (*cp >= 0xDC00 && *cp <= 0xDFFF) {
                return std::nullopt;
            }
            appendUtf8(out, *cp);
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The text with every long string value replaced by a short marker, and the decoded strings.
struct CutText {
    std::string text;
    std::vector<std::string> strings;
    std::string marker; // "\x01" + a token not in the file; then the index
};

// Goes through the text from string to string, so every quote found from `pos` has to be an
// opening one. Nothing is answered both when no string is long enough and when one cannot be cut;
// readWorldJson then parses the full text, and any error message comes from there.
std::optional<CutText> cutBigStrings(const std::string& text) {
    CutText cut;
    cut.marker = std::string("\x01kbig-") + randomBase36(10) + "-";
    std::size_t pos = 0, copied = 0;
    const std::size_t n = text.size();
    while (true) {
        const std::size_t q = text.find('"', pos);
        if (q == std::string::npos) break;
        // The closing quote is the first one preceded by an even number of backslashes.
        std::size_t i = q + 1;
        while (true) {
            i = text.find('"', i);
            if (i == std::string::npos) return std::nullopt; // unterminated: a plain read gives the message
            // Two backslashes before the quote are one escaped backslash, so the quote closes the
            // string; with one or three the quote itself is escaped and the search goes on. The
            // bound keeps the count inside this string.
            std::size_t slashes = 0;
            while (i - slashes > q + 1 && text[i - slashes - 1] == '\\')
                ++slashes;
            if (slashes % 2 == 0) break;
            ++i;
        }
        const std::size_t begin = q + 1, end = i;
        // Moved on before any `continue`, so the next search starts behind this string whether or
        // not it is cut.
        pos = end + 1;
        if (end - begin < kBigString) continue;
        // Looks past white space for a colon, which marks a member name. restoreBigStrings visits
        // values only, so a name that was cut would never come back.
        std::size_t after = pos;
        while (after < n &&
               (text[after] == ' ' || text[after] == '\t' || text[after] == '\n' || text[after] == '\r'))
            ++after;
        if (after < n && text[after] == ':') continue; // a member name stays where it is
        auto decoded = unescapeJsonString(std::string_view(text).substr(begin, end - begin));
        if (!decoded) return std::nullopt;
        if (cut.strings.empty()) cut.text.reserve(4096);
        cut.text.append(text, copied, begin - copied);
        // The control character is written as an escape because JSON does not allow it raw; the
        // parser decodes it, so restoreBigStrings compares with the raw marker. The opening quote
        // is already copied, and the closing one starts the next stretch, as `copied` is set to
        // `end`.
        cut.text += "\\u0001" + cut.marker.substr(1) + std::to_string(cut.strings.size());
        cut.strings.push_back(std::move(*decoded));
        copied = end;
    }
    if (cut.strings.empty()) return std::nullopt;
    cut.text.append(text, copied, std::string::npos);
    return cut;
}

// Puts the cut strings back; false when a marker names no string (then the cut is not trusted).
bool restoreBigStrings(Json& value, CutText& cut) {
    if (value.is_string()) {
        auto& s = value.get_ref<std::string&>();
        // The string must be longer than the marker, so at least one digit of the index follows
        // it.
        if (s.size() > cut.marker.size() && s[0] == '\x01' &&
            s.compare(0, cut.marker.size(), cut.marker) == 0) {
            const std::string index = s.substr(cut.marker.size());
            std::size_t k = 0;
            for (char c : index) {
                if (c < '0' || c > '9') return false;
                k = k * 10 + std::size_t(c - '0');
            }
            if (k >= cut.strings.size()) return false;
            // The string is moved, not copied, so a CutText can be restored only once. That is
            // enough, since cutBigStrings writes each index a single time.
            s = std::move(cut.strings[k]);
        }
    } else if (value.is_structured()) {
        for (auto& v : value)
            if (!restoreBigStrings(v, cut)) return false;
    }
    return true;
}

Json readWorldJson(const std::string& text) {
    // A parse error in the shortened text or a marker that does not resolve is not reported. The
    // full text is parsed again instead, so a message refers to the real file and not to the text
    // with markers.
    if (auto cut = cutBigStrings(text)) {
        try {
            Json root = parseJson(cut->text);
            if (restoreBigStrings(root, *cut)) return root;
        } catch (const KalidoraError&) {
        }
    }
    return parseJson(text);
}

using recordjson::textOr;

// Removes every member named "artPng", at any depth: rasterised copies never reach a file.
void stripArtPng(Json& value) {
    if (value.is_object()) {
        // Erased before the descent, so no time goes into walking what is dropped.
        value.erase("artPng");
        for (auto& v : value)
            stripArtPng(v);
    } else if (value.is_array()) {
        for (auto& v : value)
            stripArtPng(v);
    }
}

double clampRound(double v, double lo, double hi) {
    return clampValue(roundHalfUp(v), lo, hi);
}

} // namespace

// ---- writing -----------------------------------------------------------------------------------------

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Leaves room for both quotes and about one extra byte in 32 for escapes. Text with more
    // escapes just makes the string grow again.
    out.reserve(out.size() + text.size() + text.size() / 32 + 16);
    out += '"';
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // Runs without quotes, backslashes or control characters, eight bytes at a time.
        std::size_t run = i;
        for (; run + 8 <= n; run += 8) {
            std::uint64_t w;
            std::memcpy(&w, text.data() + run, 8);
            // The same word test as in plainRun, except that quotes also stop the run and bytes of
            // 0x80 and more pass. JSON needs no escape for them, so UTF-8 text is copied as it is.
            const std::uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;
            const std::uint64_t q = w ^ (kOnes * '"'), b = w ^ (kOnes * '\\');
            const std::uint64_t special = ((q - kOnes) & ~q) | ((b - kOnes) & ~b);
            if ((control | special) & kHighs) break;
        }
        while (run < n) {
            const unsigned char c = static_cast<unsigned char>(text[run]);
            if (c < 0x20 || c == '"' || c == '\\') break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i == n) break;
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Only control characters without a short form get here, so the first two digits are
            // always zeros: 0x1F ends in "001f".
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out += '"';
}

std::shared_ptr<const std::string>
SceneTextCache::quotedMapText(const std::shared_ptr<const MapDocument>& doc, const std::string& name) {
    {
        // The lock is held for the lookup and later for the store, but not while the map is
        // serialised, so other users of the cache do not wait for that. Two threads that miss
        // together both do the work, and the later entry stays.
        std::lock_guard lock(mutex_);
        auto it = entries_.find(doc.get());
        // Documents are compared by identity, so a changed document has to arrive as a new object.
        // The entry shares ownership, which keeps the address used as key from being taken by
        // another document. The name counts as well, because it is passed into the serialised map
        // text.
        if (it != entries_.end() && it->second.doc == doc && it->second.name == name) {
            it->second.used = true;
            return it->second.text;
        }
    }
    auto quoted = std::make_shared<std::string>();
    appendJsonString(*quoted, serializeMap(*doc, name));
    std::lock_guard lock(mutex_);
    entries_[doc.get()] = Entry{doc, name, quoted, true};
    ++serialised_;
    return quoted;
}

void SceneTextCache::beginWrite() {
    std::lock_guard lock(mutex_);
    // The first half of a sweep: quotedMapText marks the entries a write asks for, and endWrite
    // drops the others. Texts of deleted scenes and replaced documents are let go this way, along
    // with the cache's hold on those documents.
    for (auto& [key, entry] : entries_)
        entry.used = false;
}

void SceneTextCache::endWrite() {
    std::lock_guard lock(mutex_);
    // A text in use by a running write survives its removal here, because the caller holds a
    // shared pointer to it.
    std::erase_if(entries_, [](const auto& kv) { return !kv.second.used; });
}

std::size_t SceneTextCache::serialisedCount() const {
    std::lock_guard lock(mutex_);
    return serialised_;
}

std::string serializeWorld(const WorldProject& project, const std::optional<std::string>& sceneId,
                           const std::vector<std::string>& openSceneIds, SceneTextCache* cache) {
    Json head = Json::object();
    head["app"] = kWorldAppId;
    head["version"] = kWorldVersion;
    head["name"] = project.name;
    head["seed"] = project.seed;
    head["family"] = project.family;
    head["ambient"] = project.ambient;
    head["theme"] = project.theme;
    head["sceneId"] = sceneId ? Json(*sceneId) : Json(nullptr);
    head["openSceneIds"] = openSceneIds;
    std::string out = dumpCompact(head);
    // Takes off the closing brace so that the scenes and the tail can follow as text in the same
    // object.
    out.pop_back();

    // Each scene's records, then (top-down) its map text as a JSON string. The texts are gathered
    // first so the output is allocated once: a world of large maps is tens of megabytes.
    struct Piece {
        std::string fields;
        std::shared_ptr<const std::string> quoted;
    };
    std::vector<Piece> pieces;
    pieces.reserve(project.scenes.size());
    std::size_t total = out.size();
    if (cache) cache->beginWrite();
    for (const Scene& scene : project.scenes) {
        Json fields = sceneToJsonWithoutDoc(scene);
        stripArtPng(fields);
        Piece piece{dumpCompact(fields), nullptr};
        if (const auto& doc = scene.doc()) {
            // The map text is escaped straight into a string: no JSON tree of it is ever built.
            piece.fields.pop_back();
            // The closing brace was just removed, so a size of 1 means a lone "{" and no comma is
            // due. The brace is put back after the map text in the final loop.
            piece.fields += piece.fields.size() > 1 ? ",\"doc\":" : "\"doc\":";
            if (cache) {
                piece.quoted = cache->quotedMapText(doc, scene.name);
            } else {
                auto quoted = std::make_shared<std::string>();
                appendJsonString(*quoted, serializeMap(*doc, scene.name));
                piece.quoted = std::move(quoted);
            }
            // The extra byte is for the scene's closing brace; the one added below is for the
            // comma between scenes.
            total += piece.quoted->size() + 1;
        }
        total += piece.fields.size() + 1;
        pieces.push_back(std::move(piece));
    }
    if (cache) cache->endWrite();
    Json tail = Json::object();
    Json portals = Json::array();
    for (const Portal& p : project.portals)
        portals.push_back(toJson(p));
    tail["portals"] = std::move(portals);
    tail["story"] = toJson(project.story);
    recordjson::appendExtra(tail, project.extra);
    // `extra` may carry a member that the head or the scene list already writes; left in the tail,
    // it would appear twice in the object. "portals" and "story" are not listed because the tail
    // is where they are written.
    for (const char* named : {"app", "version", "format", "name", "seed", "family", "ambient", "theme",
                              "sceneId", "openSceneIds", "scenes"})
        tail.erase(named);
    stripArtPng(tail);
    const std::string rest = dumpCompact(tail);
    // The 16 spare bytes cover the 13 characters that open and close the scene list.
    out.reserve(total + rest.size() + 16);
    out += ",\"scenes\":[";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += ',';
        out += pieces[i].fields;
        if (pieces[i].quoted) {
            out += *pieces[i].quoted;
            out += '}';
        }
    }
    out += "],";
    // Skips the tail's opening brace, while its closing brace ends the whole object. The tail
    // holds at least "portals" and "story", so a member always follows the comma written before
    // it.
    out.append(rest, 1, std::string::npos);
    return out;
}

// ---- reading -----------------------------------------------------------------------------------------

void normalizeFall(FallRecord& fall, double width, double height) {
    // The grid comes first because every limit below is derived from it.
    fall.columns = clampRound(fall.columns, 4, 24);
    fall.rows = clampRound(fall.rows, 6, 40);
    fall.cell = clampRound(fall.cell, 12, 96);
    const double boardW = fall.columns * fall.cell, boardH = fall.rows * fall.cell;
    if (fall.board && std::isfinite(fall.board->x) && std::isfinite(fall.board->y)) {
        // The inner max keeps the upper limit from going below 0 when the board is wider than the
        // scene. Ten columns of 32 make 320, so in a width of 400 x ends between 0 and 80.
        fall.board->x = clampRound(fall.board->x, 0, std::max(0.0, roundHalfUp(width - boardW)));
        fall.board->y = clampRound(fall.board->y, 0, std::max(0.0, roundHalfUp(height - boardH)));
    } else {
        // A missing or non-finite position is replaced by the middle: a 320 wide board in a width
        // of 400 gets x 40.
        Point centred{roundHalfUp((width - boardW) / 2), roundHalfUp((height - boardH) / 2)};
        fall.board = centred;
    }
    // Columns and rows count from 0. Without stored values, 10 columns and 20 rows give spawn
    // column 5 and goal row 17.
    fall.spawnCol = clampRound(fall.spawnCol.value_or(std::floor(fall.columns / 2)), 0, fall.columns - 1);
    fall.goalRow = clampRound(fall.goalRow.value_or(std::max(0.0, fall.rows - 3)), 0, fall.rows - 1);
    std::vector<FallPiece> kept;
    for (FallPiece p : fall.pieces) {
        // Sizes are settled before positions, whose limits depend on them: in 10 columns a piece 4
        // wide at column 8 moves to column 6.
        p.w = clampRound(p.w, 1, fall.columns);
        p.h = clampRound(p.h, 1, fall.rows);
        p.col = clampRound(p.col, 0, fall.columns - p.w);
        p.row = clampRound(p.row, 0, fall.rows - p.h);
        p.kind = p.kind == "hazard" ? "hazard" : "platform";
        // Comparisons with NaN are false, so a piece whose size or position is still NaN after the
        // clamps is dropped here.
        const bool fits = std::isfinite(p.col) && std::isfinite(p.row) && p.col >= 0 && p.row >= 0 &&
                          p.col + p.w <= fall.columns && p.row + p.h <= fall.rows;
        if (fits) kept.push_back(std::move(p));
    }
    fall.pieces = std::move(kept);
}

// Throws instead of answering a partial world: WorldError when the text is not a world or the
// finished world has a problem, and KalidoraError when a top-down scene's document has the wrong
// kind. Errors from parsing the JSON or an embedded map pass through to the caller.
ParsedWorld parseWorld(const std::string& text) {
    Json root = readWorldJson(text);
    const Json* app = recordjson::member(root, "app");
    const Json* version = recordjson::member(root, "version");
    // Not const, because the map texts are moved out of this tree further down. The `contains`
    // test comes first since operator[] would add a missing member.
    Json* scenes = root.is_object() && root.contains("scenes") ? &root["scenes"] : nullptr;
    // The version is compared as a double, so 1 and 1.0 both pass and any other number is refused.
    if (!app || !app->is_string() || app->get_ref<const std::string&>() != kWorldAppId || !version ||
        !version->is_number() || version->get<double>() != kWorldVersion || !scenes || !scenes->is_array())
        throw WorldError({kNotAWorldMessage, {}});

    ParsedWorld parsed;
    WorldProject& w = parsed.project;
    for (Json& s : *scenes) {
        // A top-down scene's map text is taken out first, so the scene's other members are read
        // without copying megabytes.
        std::optional<Json> doc;
        if (s.is_object() && textOr(s, "family", "") == "topdown" && s.contains("doc")) {
            doc = std::move(s["doc"]);
            s.erase("doc");
        }
        Scene scene = sceneFromJsonWithoutDoc(s);
        if (TopdownScene* topdown = scene.as<TopdownScene>()) {
            if (doc && (doc->is_string() || doc->is_object())) {
                // A document stored as an object is turned into text first, so both forms go
                // through the same parseMap. A string is moved out, which is fine as the tree is
                // not asked for it again.
                const std::string mapText =
                    doc->is_string() ? std::move(doc->get_ref<std::string&>()) : dumpCompact(*doc);
                ParsedMap map = parseMap(mapText);
                topdown->doc = std::make_shared<const MapDocument>(std::move(map.doc));
            } else if (doc && !doc->is_null()) {
                throw KalidoraError(kNotAMapMessage);
            }
        } else if (FallScene* fall = scene.as<FallScene>();
                   fall && fall->board && fall->board->kind == "fall" && fall->board->fall) {
            // A missing width or height counts as 0, which places a board that has a finite
            // position at 0 on that axis.
            normalizeFall(*fall->board->fall, fall->width.value_or(0), fall->height.value_or(0));
        }
        if (Board* board = scene.board(); board && board->track) normalizeTrackLinks(*board->track);
        w.scenes.push_back(std::move(scene));
    }

    const std::string fileName = textOr(root, "name", "");
    w.name = fileName.empty() ? "Mundo" : fileName;
    w.seed = textOr(root, "seed", "");
    w.family = textOr(root, "family", "mixed");
    w.ambient = textOr(root, "ambient", "dia");
    w.theme = textOr(root, "theme", "aldea");
    // Tolerant by element: an entry that is not an object is skipped and the rest of the list is
    // kept.
    if (const Json* portals = recordjson::member(root, "portals"); portals && portals->is_array())
        recordjson::read(*portals, w.portals);
    if (const Json* story = recordjson::member(root, "story"); story && story->is_object()) {
        fromJson(*story, w.story);
    } else {
        // Reads the raw name again because w.name has already replaced an empty one: a file with
        // an empty name gets the world name "Mundo" but an empty story title.
        const Json* name = recordjson::member(root, "name");
        w.story = Story{};
        w.story.title = name && name->is_string() ? name->get<std::string>() : "Mundo";
    }
    w.format = kWorldAppId;
    w.version = kWorldVersion;
    // Members not named here are kept and written back by serializeWorld. A member that gets its
    // own field must be added to this list, or it would be held in `extra` as well.
    w.extra =
        recordjson::extraMembers(root, {"app", "version", "format", "name", "seed", "family", "ambient",
                                        "theme", "sceneId", "openSceneIds", "scenes", "portals", "story"});

    // A world without scenes skips the check; otherwise only the first problem is reported.
    if (!w.scenes.empty()) {
        const auto problems = worldProblems(w);
        if (!problems.empty()) throw WorldError(problems.front());
    }

    // Tabs whose scene does not exist are dropped. `sceneId` below is passed on as the file has
    // it, without a lookup, so it may name no scene.
    if (const Json* open = recordjson::member(root, "openSceneIds"); open && open->is_array())
        for (const Json& id : *open)
            if (id.is_string() && w.findScene(id.get<std::string>()))
                parsed.openSceneIds.push_back(id.get<std::string>());
    if (const Json* id = recordjson::member(root, "sceneId"); id && id->is_string())
        parsed.sceneId = id->get<std::string>();
    return parsed;
}

} // namespace kalidora

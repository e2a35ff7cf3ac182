/*
 * Collects what is wrong with a world as a list of messages, leaving the world unchanged and going
 * on after each problem so that one call reports them together. worldProblems walks the scenes
 * first, handing platform and chess scenes to their own checkers, then the portals, which it
 * compares with the scene ids gathered on the way. validateWorld runs the same pass and turns each
 * message into text. Arena rules come from a callback shared by the whole program and set through
 * setArenaCheck.
 */
#include "world/worldvalidation.h"

#include <cmath>
#include <set>

#include "world/chessfen.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

using Problems = std::vector<WorldMessage>;

// A function-local static is built on first use, so a check can be registered even during another
// file's static initialisation. It starts empty, which tests as false.
ArenaCheck& arenaCheck() {
    static ArenaCheck check;
    return check;
}

void checkPlatform(const Scene& s, Problems& out) {
    static const PlatformLevel kNone;
    // A scene without a level is checked as an empty one, so it reports both missing platforms and
    // missing doors.
    const PlatformLevel& level = s.platform() ? *s.platform() : kNone;
    const bool bodies = !level.platforms.empty();
    const bool art = level.art.has_value();
    if (!bodies && !art) out.push_back({ktr("La escena {name} no tiene plataformas"), {{"name", s.name}}});
    // Doors are excused only for a level that has art and no bodies; art with even one body still
    // needs a door.
    if (level.doors.empty() && !(art && !bodies))
        out.push_back({ktr("La escena {name} no tiene puertas"), {{"name", s.name}}});
    if (s.crashers() && arenaCheck())
        for (const std::string& m : arenaCheck()(s))
            out.push_back({ktr("La arena {name}: {m}"), {{"name", s.name}, {"m", m}}});
}

void checkChess(const Scene& s, Problems& out) {
    const Board* board = s.board();
    if (!board || board->kind != "chess" || !board->chess) {
        out.push_back({ktr("La escena {name} no tiene un tablero de ajedrez válido"), {{"name", s.name}}});
        return;
    }
    const ChessRecord& c = *board->chess;
    if (c.squares != 8)
        out.push_back({ktr("El tablero de {name} debe tener 8 escaques por lado"), {{"name", s.name}}});
    // Written as a negation so that NaN is reported along with zero and negatives.
    if (!(c.cell > 0))
        out.push_back({ktr("El tablero de {name} no tiene tamaño de escaque"), {{"name", s.name}}});
    if (const auto m = checkFen(c.fen))
        out.push_back({ktr("La escena {name} tiene una FEN inválida: {m}"), {{"name", s.name}, {"m", *m}}});
    // With cell 60 the side is 480: at x = 20 a width of 500 just fits, 499 is reported.
    const double side = 8 * c.cell;
    if (!(c.board.x >= 0) || !(c.board.y >= 0) || c.board.x + side > c.width || c.board.y + side > c.height)
        out.push_back({ktr("El tablero de {name} se sale de la escena"), {{"name", s.name}}});
}

} // namespace

void setArenaCheck(ArenaCheck check) {
    arenaCheck() = std::move(check);
}

std::vector<std::string> validateWorld(const WorldProject& project) {
    std::vector<std::string> texts;
    for (const WorldMessage& m : worldProblems(project))
        texts.push_back(m.text());
    return texts;
}

std::vector<WorldMessage> worldProblems(const WorldProject& project) {
    Problems out;
    std::set<std::string> ids;
    for (const Scene& s : project.scenes) {
        // An empty id is never inserted, so a portal naming it is also reported below.
        if (s.id.empty() || !ids.insert(s.id).second)
            out.push_back({ktr("Escena duplicada o sin id: {id}"), {{"id", s.id}}});
        if (s.is<TopdownScene>()) {
            bool terrain = s.doc() != nullptr;
            if (terrain)
                for (const auto& mask : s.doc()->masks)
                    terrain = terrain && !mask.empty();
            if (!terrain) out.push_back({ktr("La escena {name} no tiene terreno"), {{"name", s.name}}});
        } else if (s.is<PlatformScene>()) {
            checkPlatform(s, out);
        } else if (s.is<ChessScene>()) {
            checkChess(s, out);
        }
    }
    bool start = false;
    for (const Scene& s : project.scenes)
        start = start || s.start;
    if (!start) out.push_back({ktr("El mundo no tiene escena inicial"), {}});
    std::set<std::string> portalIds;
    for (const Portal& p : project.portals) {
        // The portal tests are independent: a portal from an unknown scene to itself yields three
        // messages.
        if (!portalIds.insert(p.id).second) out.push_back({ktr("Portal duplicado: {id}"), {{"id", p.id}}});
        if (!ids.count(p.fromSceneId))
            out.push_back({ktr("Portal {id}: origen inexistente"), {{"id", p.id}}});
        if (!ids.count(p.toSceneId)) out.push_back({ktr("Portal {id}: destino inexistente"), {{"id", p.id}}});
        if (p.fromSceneId == p.toSceneId)
            out.push_back({ktr("Portal {id}: enlaza consigo mismo"), {{"id", p.id}}});
        if (!std::isfinite(p.target.x) || !std::isfinite(p.target.y))
            out.push_back({ktr("Portal {id}: entrada inválida"), {{"id", p.id}}});
    }
    return out;
}

} // namespace kalidora

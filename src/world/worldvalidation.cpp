#include "world/worldvalidation.h"

#include <cmath>
#include <set>

namespace kalidora {

namespace {

FenCheck& fenCheck() {
    static FenCheck check;
    return check;
}

ArenaCheck& arenaCheck() {
    static ArenaCheck check;
    return check;
}

void checkPlatform(const Scene& s, std::vector<std::string>& out) {
    static const PlatformLevel kNone;
    const PlatformLevel& level = s.platform ? *s.platform : kNone;
    const bool bodies = !level.platforms.empty();
    const bool art = level.art.has_value();
    if (!bodies && !art) out.push_back("La escena " + s.name + " no tiene plataformas");
    if (level.doors.empty() && !(art && !bodies)) out.push_back("La escena " + s.name + " no tiene puertas");
    if (s.crashers && arenaCheck())
        for (const std::string& m : arenaCheck()(s))
            out.push_back("La arena " + s.name + ": " + m);
}

void checkChess(const Scene& s, std::vector<std::string>& out) {
    if (!s.board || s.board->kind != "chess" || !s.board->chess) {
        out.push_back("La escena " + s.name + " no tiene un tablero de ajedrez válido");
        return;
    }
    const ChessRecord& c = *s.board->chess;
    if (c.squares != 8) out.push_back("El tablero de " + s.name + " debe tener 8 escaques por lado");
    if (!(c.cell > 0)) out.push_back("El tablero de " + s.name + " no tiene tamaño de escaque");
    if (fenCheck())
        if (const auto m = fenCheck()(c.fen))
            out.push_back("La escena " + s.name + " tiene una FEN inválida: " + *m);
    const double side = 8 * c.cell;
    if (!(c.board.x >= 0) || !(c.board.y >= 0) || c.board.x + side > c.width || c.board.y + side > c.height)
        out.push_back("El tablero de " + s.name + " se sale de la escena");
}

} // namespace

void setFenCheck(FenCheck check) {
    fenCheck() = std::move(check);
}

void setArenaCheck(ArenaCheck check) {
    arenaCheck() = std::move(check);
}

std::vector<std::string> validateWorld(const WorldProject& project) {
    std::vector<std::string> out;
    std::set<std::string> ids;
    for (const Scene& s : project.scenes) {
        if (s.id.empty() || !ids.insert(s.id).second) out.push_back("Escena duplicada o sin id: " + s.id);
        if (s.family == "topdown") {
            bool terrain = s.doc != nullptr;
            if (terrain)
                for (const auto& mask : s.doc->masks)
                    terrain = terrain && !mask.empty();
            if (!terrain) out.push_back("La escena " + s.name + " no tiene terreno");
        } else if (s.family == "platform") {
            checkPlatform(s, out);
        } else if (s.family == "chess") {
            checkChess(s, out);
        }
    }
    bool start = false;
    for (const Scene& s : project.scenes)
        start = start || s.start;
    if (!start) out.push_back("El mundo no tiene escena inicial");
    std::set<std::string> portalIds;
    for (const Portal& p : project.portals) {
        if (!portalIds.insert(p.id).second) out.push_back("Portal duplicado: " + p.id);
        if (!ids.count(p.fromSceneId)) out.push_back("Portal " + p.id + ": origen inexistente");
        if (!ids.count(p.toSceneId)) out.push_back("Portal " + p.id + ": destino inexistente");
        if (p.fromSceneId == p.toSceneId) out.push_back("Portal " + p.id + ": enlaza consigo mismo");
        if (!std::isfinite(p.target.x) || !std::isfinite(p.target.y))
            out.push_back("Portal " + p.id + ": entrada inválida");
    }
    return out;
}

} // namespace kalidora

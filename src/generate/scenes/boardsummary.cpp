/*
 * Reads a board scene into a flat JSON object, trying a track first and then a chess board. The
 * counts are worked out from the cells or the FEN on each call, while the other values are copied
 * from the records.
 */
#include "generate/scenes/boardsummary.h"

#include "generate/scenes/boardatoms.h"
#include "world/chessfen.h"
#include "world/tracklinks.h"

namespace kalidora {

Json boardSceneSummary(const Scene& s) {
    Json j = Json::object();
    if (const TrackRecord* t = sceneTrack(s)) {
        std::size_t links = 0;
        Json types = Json::object();
        for (std::size_t i = 0; i < t->cells.size(); ++i) {
            links += trackLinkTarget(t->cells, i) ? 1 : 0;
            // Starts a missing type at 0, so two "neutral" cells and one "reward" give 2 and 1.
            // Types without cells do not appear.
            types[t->cells[i].type] = types.value(t->cells[i].type, 0) + 1;
        }
        // A size set on the scene wins over the one in the track record.
        j["width"] = jsonNumber(s.boardScene()->width.value_or(t->width));
        j["height"] = jsonNumber(s.boardScene()->height.value_or(t->height));
        j["mode"] = t->mode;
        j["cells"] = t->cells.size();
        j["links"] = links;
        j["players"] = jsonNumber(t->players);
        j["dice"] = jsonNumber(t->dice);
        j["diceFaces"] = jsonNumber(t->diceFaces);
        j["laps"] = jsonNumber(t->laps);
        j["types"] = std::move(types);
    } else if (const ChessRecord* c = sceneChess(s)) {
        const auto position = readFen(c->fen);
        std::size_t white = 0, black = 0;
        // An unreadable FEN leaves both counts at 0 and the turn null, yet the summary is still
        // returned.
        if (position)
            for (const FenPiece& p : position->pieces)
                ++(isWhitePiece(p.piece) ? white : black);
        j["width"] = jsonNumber(s.boardScene()->width.value_or(c->width));
        j["height"] = jsonNumber(s.boardScene()->height.value_or(c->height));
        j["squares"] = jsonNumber(c->squares);
        j["cell"] = jsonNumber(c->cell);
        j["theme"] = c->theme;
        j["fen"] = c->fen;
        j["pieces"] = white + black;
        j["white"] = white;
        j["black"] = black;
        j["turn"] = position ? Json(position->turn) : Json();
    }
    return j;
}

} // namespace kalidora

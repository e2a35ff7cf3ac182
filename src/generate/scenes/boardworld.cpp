/*
 * Builds a whole world around a single board scene, from preset to story. The preset picks the
 * path: chess makes a chess record, "caida" is refused, and the rest go to the track generator.
 * Both working paths then do the same steps: wrap the record in a Board, fill the world's
 * settings, add the scene and write one story act. The act refers to the scene through the shared
 * id kBoardSceneId.
 */
#include "generate/scenes/boardworld.h"

#include "generate/scenes/boardpresets.h"
#include "generate/scenes/chessrecord.h"
#include "generate/scenes/trackscene.h"
#include "generate/stableids.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// Fills only the settings; scenes and story are added by the caller. The seed is stored as given,
// even when empty.
WorldProject boardWorld(const BoardWorldInput& input, const std::string& name, const std::string& family) {
    WorldProject w = emptyWorld(name);
    w.seed = input.seed;
    w.family = family;
    w.ambient = input.ambient.empty() ? "dia" : input.ambient;
    w.theme = input.theme.empty() ? "aldea" : input.theme;
    return w;
}

// The family chooses the scene variant, and a family other than "chess" or "fall" becomes a track.
// The scene is marked as the start because it is the world's only one.
Scene boardScene(const std::string& name, const std::string& family, double width, double height,
                 Board board) {
    BoardScene data;
    data.width = width;
    data.height = height;
    data.board = std::move(board);
    SceneData variant;
    if (family == "chess")
        variant = ChessScene{data};
    else if (family == "fall")
        variant = FallScene{data};
    else
        variant = TrackScene{data};
    Scene s(kBoardSceneId, name, std::move(variant));
    s.start = true;
    s.storyRole = "hub";
    return s;
}

StoryAct firstAct(const char* title, const char* goal) {
    StoryAct act;
    act.title = title;
    act.goal = goal;
    // Must match the id given to the scene in boardScene, or the act would point at nothing.
    act.scenes = {kBoardSceneId};
    return act;
}

} // namespace

WorldProject generateBoardWorld(const BoardWorldInput& input) {
    // A name made only of blanks counts as empty and gets the preset's default name.
    const std::string trimmed = trimText(input.name);
    if (input.preset == "chess") {
        ChessRecordInput in;
        in.width = input.width;
        in.height = input.height;
        in.fen = input.fen;
        in.cell = input.cell;
        in.chessTheme = input.chessTheme;
        Board board;
        board.kind = "chess";
        board.chess = makeChessRecord(in);
        const std::string name = trimmed.empty() ? "Ajedrez" : trimmed;
        WorldProject w = boardWorld(input, name, "chess");
        // Copied out before the call below, because the board is moved in that call and must not
        // be read afterwards.
        const double width = board.chess->width, height = board.chess->height;
        w.scenes.push_back(boardScene(name, "chess", width, height, std::move(board)));
        w.story.premise =
            "Un tablero de ajedrez 8 × 8 con piezas dibujadas por código y la posición inicial en FEN.";
        w.story.acts.push_back(
            firstAct("Acto I · La partida", "Juega la partida; el jaque mate cierra el desafío."));
        return w;
    }
    // Has to come before the preset lookup: "caida" is in the preset table, so it would otherwise
    // be found and handed to the track generator.
    if (input.preset == "caida") throw WorldError({ktr("Este tipo de escena todavía no se puede crear"), {}});

    // An id missing from the table does not stop the build; the label becomes "Tablero" and the id
    // still reaches the generator.
    const BoardPreset* preset = findBoardPreset(input.preset);
    const std::string label = preset ? preset->label : "Tablero";
    TrackSceneInput in;
    in.preset = input.preset;
    in.seed = input.seed;
    in.theme = input.theme.empty() ? "aldea" : input.theme;
    in.ambient = input.ambient.empty() ? "dia" : input.ambient;
    // Without a requested size, the default already held by the generator's input is kept.
    in.width = input.width.value_or(in.width);
    in.height = input.height.value_or(in.height);
    in.players = input.players;
    const std::string name = trimmed.empty() ? label : trimmed;
    in.name = name;
    Board board;
    board.kind = "track";
    board.track = generateTrackScene(in);
    WorldProject w = boardWorld(input, name, "track");
    // The size is read from the finished record, not from the request, and before the board is
    // moved.
    const double width = board.track->width, height = board.track->height;
    w.scenes.push_back(boardScene(name, "track", width, height, std::move(board)));
    w.story.premise = fillPlaceholders("Un tablero de turnos ({label}) con casillas, enlaces y efectos ya "
                                       "escritos sobre el contrato del motor.",
                                       {{"label", label}});
    w.story.acts.push_back(
        firstAct("Acto I · La partida",
                 "Abre la escena en Studio, personaliza casillas y mazos, y publica el juego."));
    return w;
}

} // namespace kalidora

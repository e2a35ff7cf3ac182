/*
 * Runs the commands that write a new board world or add a board scene, for tracks and chess. Both
 * read their words through readBoardOptions, which reports mistakes itself and fills BoardOptions,
 * and then copy the values into the generator's input. World generation and scene generation
 * signal failure with WorldError, turned here into a message and status 1. Nothing is saved before
 * generation has succeeded.
 */
#include "generate/scenes/boardcommands.h"

#include <ostream>

#include "base/commandoptions.h"
#include "base/jsonvalue.h"
#include "generate/generatecommand.h"
#include "generate/scenes/boardpresets.h"
#include "generate/scenes/boardworld.h"
#include "generate/scenes/newboardscene.h"
#include "generate/scenes/scenecommands.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

int usage(const std::string& message, std::ostream& err) {
    return usageFailure(message, kSceneGenerateUsage, err);
}

// The defaults stand when an option is left out. The 0 in `players` is not passed on: both
// commands forward it only when the option was given.
struct BoardOptions {
    LevelOptions level;
    std::string preset = "oca";
    std::string name, fen, chessTheme = "wood";
    double players = 0;
};

// Reads the options of a board command; a nonzero status (already reported) when they are wrong.
int readBoardOptions(const std::vector<std::string>& words, bool chess, bool into, CommandOptions& p,
                     BoardOptions& o, std::ostream& err) {
    // A copy, since the shared list of level options must not gain the board ones. "--kind" is
    // accepted for both commands; the scene command rejects it later with its own message.
    std::vector<std::string> valued = kLevelOptions;
    valued.insert(valued.end(), {"--kind", "--preset", "--fen", "--chess-theme", "--players", "--name"});
    if (into) valued.push_back("--into");
    std::string error;
    if (!p.parse(words, {.valued = valued, .flags = {}, .aliases = {{"-o", "--output"}}, .maxPositional = 0},
                 &error))
        return usage(error, err);
    // Options of the other board type are an error rather than ignored, so a "--fen" given for a
    // track is reported.
    for (const char* option : chess ? std::vector<const char*>{"--preset", "--players"}
                                    : std::vector<const char*>{"--fen", "--chess-theme"})
        if (p.has(option))
            return usage(std::string(option) + " no es para " +
                             (chess ? "el ajedrez" : "un tablero de casillas"),
                         err);
    if (!readLevelOptions(p, o.level, err)) return 2;
    if (p.has("--preset")) {
        o.preset = p.value("--preset");
        // Checked here so that a wrong name is wrong use, status 2, and not a generation failure,
        // status 1.
        if (o.preset != "oca" && o.preset != "serpientes" && o.preset != "circuito") {
            err << "Tablero desconocido: " << o.preset << " (oca, serpientes o circuito)\n";
            return 2;
        }
    }
    if (p.has("--chess-theme")) {
        o.chessTheme = p.value("--chess-theme");
        if (!findChessTheme(o.chessTheme)) {
            err << "Tema de ajedrez desconocido: " << o.chessTheme << " (wood, marble o neon)\n";
            return 2;
        }
    }
    if (!p.number("--players", &o.players, &error)) {
        err << error << "\n";
        return 2;
    }
    o.fen = p.value("--fen");
    o.name = p.value("--name");
    return 0;
}

} // namespace

int runBoardWorldCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The kind is looked up before the real parse because it decides which options that parse
    // accepts. Any value but "chess" takes the track path here.
    const bool chess = optionValue(args, "--kind") == "chess";
    CommandOptions p;
    BoardOptions o;
    // Skips the leading "world", so `args` must hold at least that word.
    if (const int status = readBoardOptions({args.begin() + 1, args.end()}, chess, false, p, o, err))
        return status;
    BoardWorldInput in;
    in.preset = chess ? "chess" : o.preset;
    in.name = o.name;
    in.seed = o.level.seed;
    in.theme = o.level.theme;
    in.ambient = o.level.ambient;
    // Sizes and players are copied only when given; otherwise the input keeps its own defaults.
    if (p.has("--width")) in.width = o.level.width;
    if (p.has("--height")) in.height = o.level.height;
    if (p.has("--players")) in.players = o.players;
    in.fen = o.fen;
    in.chessTheme = o.chessTheme;
    WorldProject world;
    try {
        world = generateBoardWorld(in);
    } catch (const WorldError& e) {
        err << e.what() << "\n";
        return 1;
    }
    // A nonzero status returns before the summary line, so `out` describes only worlds that were
    // saved. front() needs the generated world to have a scene.
    if (const int failed =
            saveGeneratedWorld(p.value("--output"), world, world.scenes.front().id, firstTabs(world), err))
        return failed;
    Json line = Json::object();
    line["seed"] = world.seed;
    line["name"] = world.name;
    line["family"] = world.family;
    line["scene"] = world.scenes.front().id;
    line["scenes"] = world.scenes.size();
    line["portals"] = world.portals.size();
    out << dumpCompact(line) << std::endl;
    return 0;
}

int runBoardSceneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The board type is the second word here, not an option.
    const bool chess = args.size() >= 2 && args[1] == "chess";
    CommandOptions p;
    BoardOptions o;
    // Skips "scene" and the type word; `args` must hold both, or the range would start past its
    // end.
    if (const int status = readBoardOptions({args.begin() + 2, args.end()}, chess, true, p, o, err))
        return status;
    if (p.has("--kind")) return usage("--kind es para generate world", err);
    std::optional<ParsedWorld> into;
    // The target world is read before generation, so a failure there ends the command early.
    // Without "--into" the scene is generated with no target project.
    if (const int failed = readIntoWorld(p, into, err)) return failed;
    NewSceneOptions options;
    options.name = o.name;
    options.seed = o.level.seed;
    options.theme = o.level.theme;
    options.ambient = o.level.ambient;
    // Dereferenced without a test: both "chess" and "board" must stay in the list of scene kinds.
    const NewSceneKind& kind = *findNewSceneKind(chess ? "chess" : "board");
    // The kind's own size fills in for a missing option, each side separately.
    options.width = p.has("--width") ? o.level.width : kind.width;
    options.height = p.has("--height") ? o.level.height : kind.height;
    options.chessTheme = o.chessTheme;
    NewBoardOptions board;
    board.preset = o.preset;
    if (p.has("--players")) board.players = o.players;
    board.fen = o.fen;
    WorldProject incoming;
    try {
        // The generator only borrows the target project through a pointer, so `into` must stay
        // intact until this call ends; it is moved away afterwards.
        incoming =
            newBoardSceneWorld(chess ? "chess" : "board", options, board, into ? &into->project : nullptr);
    } catch (const WorldError& e) {
        err << e.what() << "\n";
        return 1;
    }
    return writeNewScene(p.value("--output"), o.level.seed, std::move(incoming), std::move(into), out, err);
}

} // namespace kalidora

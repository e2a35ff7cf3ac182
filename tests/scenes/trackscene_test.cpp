// Track boards from a seed: the goose table, snakes and ladders over many seeds, the circuit's ring at
// every size, board worlds and chess records, and the same seed giving the same file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>

#include "generate/scenes/boardatoms.h"
#include "generate/scenes/boardworld.h"
#include "generate/scenes/chessrecord.h"
#include "generate/scenes/trackscene.h"
#include "world/chessfen.h"
#include "world/tracklinks.h"
#include "world/worldfile.h"
#include "world/worldvalidation.h"

using namespace kalidora;

namespace {

// Builds one board through the scene generator. The width and height default to 1600 by 1200, and
// the player count keeps the input's own default. A test that needs to know how many links were
// left out passes `stats`; the others leave it null.
TrackRecord track(const std::string& preset, const std::string& seed, double w = 1600, double h = 1200,
                  TrackStats* stats = nullptr) {
    TrackSceneInput in;
    in.preset = preset;
    in.seed = seed;
    in.width = w;
    in.height = h;
    return generateTrackScene(in, stats);
}

// The comparisons are strict, so boxes that merely share an edge do not count as overlapping: with
// x 0 and width 10 beside x 10, the test 10 < 10 fails.
bool overlap(const AtomRect& a, const AtomRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The first pair of cells that overlap, as "i/j", or "".
std::string overlapping(const TrackRecord& t) {
    // Compares each pair once, with j starting after i. The work grows with the square of the cell
    // count: 28 cells take 378 comparisons and 63 take 1953.
    for (std::size_t i = 0; i < t.cells.size(); ++i)
        for (std::size_t j = i + 1; j < t.cells.size(); ++j)
            if (overlap(cellBox(t.cells[i]), cellBox(t.cells[j])))
                return std::to_string(i) + "/" + std::to_string(j);
    // Callers compare with the empty string, so a failing expectation prints the offending pair.
    return "";
}

} // namespace

TEST(GooseTrack, TheTableOfSpecialCells) {
    const TrackRecord t = track("oca", "ganso");
    ASSERT_EQ(t.cells.size(), 63u);
    EXPECT_EQ(t.mode, "linear");
    EXPECT_EQ(t.dice, 1);
    EXPECT_EQ(t.laps, 0);
    struct Case {
        int number;
        const char* type;
        const char* label;
        const char* message;
    };
    // The numbers are chosen where rules collide, to pin which one wins: 63 is divisible by both 9
    // and 7 yet is the goal, 45 goes to the goose rule and 35 to the well. The numbers count from
    // 1, as a player reads them.
    const Case cases[] = {
        {1, "start", "Salida", "Tira el dado para empezar."},
        {9, "chance", "Oca 9", "¡De oca a oca! Avanzas 3."},
        {45, "chance", "Oca 45", "¡De oca a oca! Avanzas 3."}, // divisible by 9 before 5
        {63, "goal", "Meta", nullptr},
        {35, "penalty", "Pozo 35", "Pozo: pierdes un turno."}, // divisible by 7 before 5
        {14, "penalty", "Pozo 14", "Pozo: pierdes un turno."},
        {10, "reward", "Premio 10", "Casilla de premio: repites tirada."},
        {2, nullptr, "Casilla 2", nullptr},
    };
    for (const Case& c : cases) {
        const TrackCell& cell = t.cells[static_cast<std::size_t>(c.number - 1)];
        SCOPED_TRACE(c.number);
        // A null type or message means "not checked here". Cell 2 is plain, so a draw decides
        // whether it is chance or neutral, but its label is the same either way.
        if (c.type) {
            EXPECT_EQ(cell.type, c.type);
        }
        EXPECT_EQ(cell.label, c.label);
        EXPECT_EQ(cell.id, "c" + std::to_string(c.number));
        if (c.message) {
            EXPECT_EQ(cell.message, c.message);
        }
    }
    // The effect carries its own text, shorter than the cell's message, and the three steps that
    // the message announces. Cell 45 sits at index 44 and the goal, 63, at index 62.
    EXPECT_EQ(dumpCompact(*t.cells[44].effect),
              R"([{"op":"message","text":"De oca a oca…"},{"op":"move","steps":3}])");
    EXPECT_EQ(dumpCompact(*t.cells[62].effect), R"([{"op":"finishGame"}])");
    // Plain cells draw once each: a few become chance cells, the rest neutral.
    int chance = 0, neutral = 0;
    for (int i = 2; i <= 62; ++i) {
        // Leaves out the cells with a fixed rule. Of the 61 numbers from 2 to 62, 6 divide by 9, 8
        // by 7 and 12 by 5, with 45 and 35 counted twice: 61 − (26 − 2) = 37 plain cells.
        if (i % 9 == 0 || i % 7 == 0 || i % 5 == 0) continue;
        const TrackCell& cell = t.cells[static_cast<std::size_t>(i - 1)];
        if (cell.type == "chance") {
            ++chance;
            EXPECT_EQ(cell.message, "Casilla de suerte.");
        } else {
            ++neutral;
        }
    }
    EXPECT_EQ(chance + neutral, 37);
    // Checks a tendency and not an exact split: with 37 plain cells, at least 19 must stay neutral
    // for this seed.
    EXPECT_GT(neutral, chance);
}

TEST(GooseTrack, SerpentineGrid) {
    // The 192 is a margin of 96 on both sides and the 126 is seven gaps of 18. Neighbouring cells
    // therefore start 160 + 18 = 178 apart across and 110 + 18 = 128 apart down.
    const TrackRecord t = track("oca", "ganso", 1600, 1200);
    // 8 rows of 8: width floor((1600 − 192 − 126) / 8) = 160, height floor((1200 − 192 − 126) / 8) = 110.
    EXPECT_EQ(t.cells[0].poly, (std::vector<double>{96, 96, 256, 96, 256, 206, 96, 206}));
    // The first row ends at x = 96 + 1246 = 1342. The next cell lies straight below it at y = 224,
    // so the path turns without a jump, and index 15 brings it back to the left margin.
    EXPECT_EQ(cellBox(t.cells[7]).x, 96 + 7 * 178);
    EXPECT_EQ(cellBox(t.cells[8]).x, 96 + 7 * 178); // the second row runs back
    EXPECT_EQ(cellBox(t.cells[8]).y, 96 + 128);
    EXPECT_EQ(cellBox(t.cells[15]).x, 96);
    EXPECT_EQ(overlapping(t), "");
}

// The cell a player comes to rest on after landing on `from`, or none when the links loop.
std::optional<std::size_t> restingCell(const TrackRecord& t, std::size_t from) {
    // Follows link after link, because one link may lead onto another. In the golden list for seed
    // "s1" further down, landing on 71 leads to 55 and from there to 84, where the player rests.
    std::size_t at = from;
    // A walk that never repeats a cell follows fewer links than there are cells. Still finding a
    // link after this many lookups, 101 on a board of 100, proves that the walk goes round in a
    // loop.
    for (std::size_t steps = 0; steps <= t.cells.size(); ++steps) {
        const auto next = trackLinkTarget(t.cells, at);
        // A cell that leads nowhere is the resting place. That can be the starting cell itself.
        if (!next) return at;
        at = *next;
    }
    return std::nullopt;
}

// Goes through whole boards, not single links, since a loop needs at least two links to meet. The
// ASSERT checks end the test at the first bad board and name its seed, so that board can be built
// again alone.
TEST(SnakesAndLadders, TwentyThousandSeedsKeepEndsOffTheProtectedCellsAndNeverLoop) {
    // These are indexes from 0, so they stand for the first three and last three cells, numbered 1
    // to 3 and 98 to 100. A link ending there could send a player almost home or right back to the
    // start.
    const std::set<std::size_t> protectedCells = {0, 1, 2, 97, 98, 99};
    int links = 0, droppedProtected = 0, droppedChains = 0, boardsWithChains = 0;
    for (int n = 0; n < 20000; ++n) {
        // Fresh for every seed, so that the sums below add each board's counts once.
        TrackStats stats;
        const TrackRecord t = track("serpientes", "s" + std::to_string(n), 1600, 1200, &stats);
        ASSERT_EQ(t.cells.size(), 100u);
        for (std::size_t i = 0; i < t.cells.size(); ++i) {
            if (!t.cells[i].linkTo) continue;
            // The target comes back as an optional, so it must be seen to hold a value before the
            // lines below dereference it.
            const auto to = trackLinkTarget(t.cells, i);
            ASSERT_TRUE(to) << n << ": cell " << i;
            ASSERT_FALSE(protectedCells.count(*to)) << n << ": " << i << " → " << *to;
            // The stored kind has to agree with the indexes: a target above its start is a ladder,
            // any other a snake.
            EXPECT_EQ(t.cells[i].linkKind, *to > i ? "up" : "down");
            ASSERT_TRUE(restingCell(t, i)) << "seed s" << n << " loops from cell " << i + 1;
            ++links;
        }
        droppedProtected += stats.droppedProtected;
        droppedChains += stats.droppedChains;
        // The comparison adds 1 for a board that lost at least one link this way, however many it
        // lost.
        boardsWithChains += stats.droppedChains > 0;
    }
    std::printf(
        "snakes and ladders over 20000 seeds: %d links; dropped %d that ended on a protected cell and "
        "%d that ended on another link's start (%d boards)\n",
        links, droppedProtected, droppedChains, boardsWithChains);
    // Shows that the sample reached the case at all. If no seed ever dropped such a link, the loop
    // check above would say little about that rule.
    EXPECT_GT(droppedChains, 0);
}

TEST(SnakesAndLadders, TheLadderOntoItsOwnSnakeIsDropped) {
    // Seed "s394" drew a ladder from index 16 up to 40 and a snake from 40 down to 16: the game looped
    // for ever. The ladder ends on the snake's start and is left out; the snake stays.
    TrackStats stats;
    const TrackRecord t = track("serpientes", "s394", 1600, 1200, &stats);
    EXPECT_EQ(stats.droppedChains, 1);
    const TrackCell& head = t.cells[40];
    ASSERT_EQ(head.linkKind, "down");
    // The link holds an index counted from 0, while labels and messages count from 1. Index 16 is
    // therefore square 17 in the message, and the snake at index 40 is labelled 41.
    EXPECT_EQ(head.linkTo, 16);
    EXPECT_EQ(head.label, "Serpiente 41");
    EXPECT_EQ(head.message, "La serpiente te baja a la casilla 17.");
    // Dropping a link has to leave an ordinary cell behind: no target, neutral type and its bare
    // number as the label, with no trace of the ladder.
    EXPECT_FALSE(t.cells[16].linkTo) << "the ladder at 17 is gone";
    EXPECT_EQ(t.cells[16].type, "neutral");
    EXPECT_EQ(t.cells[16].label, "17");
}

// Index, direction and target of every link, "16^40 40v16 ".
std::string linkList(const TrackRecord& t) {
    // Walks the cells in index order, so the text does not depend on the order in which the links
    // were drawn. Every entry ends in a space, the last one too.
    std::string links;
    for (std::size_t i = 0; i < t.cells.size(); ++i)
        if (t.cells[i].linkTo)
            links += std::to_string(i) + (*t.cells[i].linkKind == "up" ? "^" : "v") +
                     std::to_string(static_cast<int>(*t.cells[i].linkTo)) + " ";
    return links;
}

TEST(SnakesAndLadders, BoardsWithoutDroppedLinksAreTheDrawsAsEver) {
    // Golden: with nothing dropped, the five snakes and five ladders are exactly the draws, so a
    // change of draw order or of the formulas shows here.
    TrackStats stats;
    const TrackRecord t = track("serpientes", "s1", 1600, 1200, &stats);
    // Both counts must be zero for the golden text to stand for all ten draws. A dropped link
    // would be missing from the list without showing which draw it came from.
    EXPECT_EQ(stats.droppedChains + stats.droppedProtected, 0);
    EXPECT_EQ(linkList(t), "14^43 24^37 36^68 39^50 45v27 55^84 56v41 64v27 69v43 71v55 ");
}

TEST(Circuit, ARingOf2048By1536HasTwelveByNinePlaces) {
    // A ring of 12 by 9 places has 2 × (12 + 9) − 4 = 38 of them, and the 28 cells fill only part
    // of it: 12 along the bottom, 8 up the right side, and 8 along the top.
    const TrackRecord t = track("circuito", "vuelta", 2048, 1536);
    ASSERT_EQ(t.cells.size(), 28u);
    EXPECT_EQ(t.mode, "circuit");
    EXPECT_EQ(t.dice, 2);
    EXPECT_EQ(t.laps, 2);
    // Bottom row left to right (12), right column up (8), then the top row from the right (8 of 11).
    const double bottom = 1536 - 238, right = 2048 - 238;
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(cellBox(t.cells[static_cast<std::size_t>(k)]).y, bottom) << k;
    EXPECT_EQ(cellBox(t.cells[0]).x, 110);
    EXPECT_EQ(cellBox(t.cells[11]).x, right);
    // The bottom right corner already belongs to the first run, so the column adds 9 − 1 = 8
    // cells. Index 19 is the top right corner, and the top row goes on from its left.
    for (int k = 12; k < 20; ++k)
        EXPECT_EQ(cellBox(t.cells[static_cast<std::size_t>(k)]).x, right) << k;
    for (int k = 20; k < 28; ++k)
        EXPECT_EQ(cellBox(t.cells[static_cast<std::size_t>(k)]).y, 110) << k;
    EXPECT_EQ(t.cells[0].type, "start");
    EXPECT_EQ(t.cells[0].label, "Salida");
    EXPECT_EQ(t.cells[27].type, "jail");
    // The positions 7 and 5 are indexes from 0 here, unlike the goose table above, where numbers
    // from 1 decide.
    EXPECT_EQ(t.cells[7].type, "chance"); // 7 before 5
    EXPECT_EQ(t.cells[5].type, "reward");
    EXPECT_EQ(t.cells[5].label, "Bono");
    // Goes by the type found, so it does not fix which places are properties and which are stops.
    for (const TrackCell& c : t.cells) {
        if (c.type == "property") {
            EXPECT_EQ(c.message, "Propiedad del circuito.");
        } else if (c.type == "neutral") {
            // Searching backwards from position 0 can match only at the very beginning, so this is
            // a "starts with" test.
            EXPECT_EQ(c.label.rfind("Parada ", 0), 0u);
        }
    }
}

TEST(Circuit, EverySizeGetsItsTwentyEightDistinctCells) {
    // The smallest boards have room on the formula's ring for only 24 or 26 cells; each side takes
    // another cell where it has room, so the ring is laid in one pass and never overlaps.
    const auto start = std::chrono::steady_clock::now();
    const TrackRecord smallest = track("circuito", "c", 1536, 1024);
    const TrackRecord other = track("circuito", "c", 1600, 1200);
    // The time is printed for information and no limit is set on it, so a slow machine cannot fail
    // the test.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("circuits at 1536 × 1024 and 1600 × 1200 in %.2f ms\n", ms);
    for (const TrackRecord* t : {&smallest, &other}) {
        EXPECT_EQ(t->cells.size(), 28u);
        EXPECT_EQ(overlapping(*t), "");
    }
    // The whole band where the ring came up short, every size; elsewhere a coarse sweep.
    int sizes = 0;
    // Even widths walk all 213 heights and odd widths every seventh, 31 of them: 118 × 213 + 117 ×
    // 31 = 28761 boards.
    for (int w = 1536; w <= 1770; ++w)
        for (int h = 1024; h <= 1236; h += (w % 2 ? 7 : 1)) {
            const TrackRecord t = track("circuito", "c", w, h);
            ASSERT_EQ(t.cells.size(), 28u) << w << "x" << h;
            ASSERT_EQ(overlapping(t), "") << w << "x" << h;
            ++sizes;
        }
    // Steps of 97 and 89 give 27 widths and 35 heights, another 945 boards, up to the largest
    // height the clamp allows.
    for (int w = 1536; w <= 4096; w += 97)
        for (int h = 1024; h <= 4096; h += 89) {
            const TrackRecord t = track("circuito", "c", w, h);
            ASSERT_EQ(t.cells.size(), 28u) << w << "x" << h;
            ASSERT_EQ(overlapping(t), "") << w << "x" << h;
            ++sizes;
        }
    std::printf("circuit rings checked at %d sizes\n", sizes);
}

TEST(TrackScene, SizesAndPlayersAreClamped) {
    TrackSceneInput in;
    in.seed = "x";
    // Width falls below its range while height and players lie above theirs, so one call shows
    // both ends of the clamping.
    in.width = 100;
    in.height = 1e9;
    in.players = 9;
    const TrackRecord t = generateTrackScene(in);
    EXPECT_EQ(t.width, 1536);
    EXPECT_EQ(t.height, 4096);
    EXPECT_EQ(t.players, 4);
    // NaN compares false with everything, so a plain pair of "too small" and "too large" tests
    // would let it through. It has to come out as the minimum width.
    in.width = NAN;
    in.players = -3;
    EXPECT_EQ(generateTrackScene(in).width, 1536);
    EXPECT_EQ(generateTrackScene(in).players, 2);
    // The seed string carries the clamped size: 100 wide is the same board as 1536 wide.
    in.width = 100;
    in.height = 1024;
    // The copy differs only in its width, and the two whole records are compared, seed included.
    // Hashing the raw width before clamping it would make them differ.
    TrackSceneInput same = in;
    same.width = 1536;
    EXPECT_EQ(generateTrackScene(in), generateTrackScene(same));
    // The limit is 2^32 − 1, so the seed fits an unsigned 32-bit number.
    EXPECT_LE(generateTrackScene(in).seed, 4294967295.0);
}

TEST(ChessRecord, SizesCellAndPosition) {
    ChessRecordInput in;
    const ChessRecord c = makeChessRecord(in);
    EXPECT_EQ(c.width, 1280);
    EXPECT_EQ(c.height, 1024);
    EXPECT_EQ(c.fen, kStartFen);
    EXPECT_EQ(c.cell, 94); // floor(0.74 × 1024 / 8)
    // The board is centred: eight cells of 94 make 752, leaving (1280 − 752) / 2 = 264 at the
    // sides and (1024 − 752) / 2 = 136 above and below.
    EXPECT_EQ(c.board.x, 264);
    EXPECT_EQ(c.board.y, 136);
    EXPECT_EQ(c.theme, "wood");

    in.width = 100;
    in.height = 99999;
    // Far larger than fits, so the narrower side decides the cell size. The blanks and the tab in
    // the position below must shrink to single spaces, with none left at the ends.
    in.cell = 5000;
    in.fen = "  8/8/8/8/8/8/8/K6k \t w  -  - 0   1 ";
    in.chessTheme = "neon";
    const ChessRecord d = makeChessRecord(in);
    EXPECT_EQ(d.width, 960);
    EXPECT_EQ(d.height, 4096);
    EXPECT_EQ(d.cell, 108); // (960 − 96) / 8
    EXPECT_EQ(d.fen, "8/8/8/8/8/8/8/K6k w - - 0 1");
    EXPECT_EQ(d.theme, "neon");

    // Keeps the white king alone. The other fields stay as they were, so the position is the one
    // thing that can be refused.
    in.fen = "8/8/8/8/8/8/8/K7 w - - 0 1";
    try {
        makeChessRecord(in);
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW so
        // that the exact message can be compared as well.
        FAIL() << "a position without the black king was accepted";
    } catch (const WorldError& e) {
        EXPECT_STREQ(e.what(), "FEN de ajedrez inválida: La FEN debe tener un rey por bando");
    }
}

TEST(BoardWorld, ChessAndTrackWorlds) {
    BoardWorldInput in;
    in.preset = "chess";
    in.seed = "s";
    // A name made of blanks counts as no name, and the world takes the preset's own title.
    in.name = "  ";
    const WorldProject chess = generateBoardWorld(in);
    ASSERT_EQ(chess.scenes.size(), 1u);
    const Scene& board = chess.scenes.front();
    EXPECT_EQ(chess.name, "Ajedrez");
    EXPECT_EQ(chess.family, "chess");
    EXPECT_EQ(chess.ambient, "dia");
    EXPECT_EQ(chess.theme, "aldea");
    EXPECT_EQ(board.id, "board-1");
    EXPECT_EQ(board.family(), "chess");
    EXPECT_TRUE(board.start);
    EXPECT_EQ(board.storyRole, "hub");
    EXPECT_EQ(board.boardScene()->width, 1280);
    EXPECT_EQ(chess.story.acts.front().title, "Acto I · La partida");
    EXPECT_EQ(chess.story.acts.front().scenes, std::vector<std::string>{"board-1"});
    EXPECT_TRUE(chess.portals.empty());
    EXPECT_TRUE(chess.story.bosses.empty());
    // An empty list means that the validator found nothing to report in the generated world.
    EXPECT_TRUE(validateWorld(chess).empty());

    // The input is reused, so the seed carries over while name, theme and width are now given.
    // They must reach the world, its track and its scene unchanged.
    in.preset = "serpientes";
    in.name = "Mi tablero";
    in.theme = "costa";
    in.width = 2000;
    const WorldProject snakes = generateBoardWorld(in);
    EXPECT_EQ(snakes.name, "Mi tablero");
    EXPECT_EQ(snakes.family, "track");
    EXPECT_EQ(snakes.scenes.front().board()->track->theme, "costa");
    EXPECT_EQ(snakes.scenes.front().boardScene()->width, 2000);
    EXPECT_EQ(snakes.story.premise,
              "Un tablero de turnos (Serpientes y escaleras) con casillas, enlaces y efectos "
              "ya escritos sobre el contrato del motor.");
    EXPECT_TRUE(validateWorld(snakes).empty());

    // This preset builds no board, and the call must throw instead of returning some default
    // world.
    in.preset = "caida";
    EXPECT_THROW(generateBoardWorld(in), WorldError);
}

TEST(BoardWorld, TheSameSeedWritesTheSameFile) {
    for (const char* preset : {"oca", "serpientes", "circuito", "chess"}) {
        BoardWorldInput in;
        in.preset = preset;
        in.seed = "repite";
        const std::string a = serializeWorld(generateBoardWorld(in), "board-1", {"board-1"});
        const std::string b = serializeWorld(generateBoardWorld(in), "board-1", {"board-1"});
        EXPECT_EQ(a, b) << preset;
        in.seed = "otra";
        // Only the track boards are required to change with the seed. The conversion to
        // std::string makes this compare the text and not two pointers.
        if (std::string(preset) != "chess") {
            EXPECT_NE(a, serializeWorld(generateBoardWorld(in), "board-1", {"board-1"})) << preset;
        }
        // And it reads back as the same world.
        EXPECT_EQ(parseWorld(a).project, generateBoardWorld([&] {
                      // A new input is needed because `in` now holds the other seed, while `a` was
                      // written from "repite".
                      BoardWorldInput again;
                      again.preset = preset;
                      again.seed = "repite";
                      return again;
                  }()));
    }
}

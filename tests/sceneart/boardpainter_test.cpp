// The board pictures: chess in its themes with either side to move, the track backdrop with and
// without art, the track overlay, the same pixels on every run, and hostile records that end in a
// message or a bounded picture.
#include <gtest/gtest.h>

#include <QBuffer>

#include <chrono>

#include "base/base64.h"
#include "generate/scenes/boardatoms.h"
#include "generate/scenes/boardpresets.h"
#include "generate/scenes/boardworld.h"
#include "sceneart/boardcolour.h"
#include "sceneart/boardpainter.h"
#include "sceneart/boardpicture.h"
#include "sceneart/chesspainter.h"
#include "sceneart/trackpainter.h"
#include "world/worldmessage.h"

using namespace kalidora;

namespace {

// Only the first generated scene is returned. The fixed default seed lets two calls with the same
// preset stand for the same board, so a test can blame a difference on the field it changed
// itself. The list is read with front(), so a preset used here has to yield at least one scene.
Scene board(const std::string& preset, const std::string& seed = "pinta", const std::string& fen = {}) {
    BoardWorldInput in;
    in.preset = preset;
    in.seed = seed;
    in.fen = fen;
    return generateBoardWorld(in).scenes.front();
}

// The coordinates must lie inside the picture: outside it Qt returns an invalid colour, which
// differs from every colour expected here.
QColor pixel(const Surface& s, int x, int y) {
    return s.image().pixelColor(x, y);
}

// Goes through the reader under test, so a text it can't read becomes the grey 200, 200, 200
// instead of an error.
QColor hex(const char* text) {
    const BoardRgb c = readBoardColour(text);
    return QColor(c.r, c.g, c.b);
}

// Runs the painting and hands back the text of the WorldError it ends in. An empty result means
// nothing was thrown. Exceptions of other types pass through and fail the test that called it.
std::string failure(const std::function<void()>& paint) {
    try {
        paint();
    } catch (const WorldError& e) {
        return e.what();
    }
    return "";
}

// Encodes in memory. The buffer writes into bytes, which is declared first so that it outlives the
// buffer pointing at it.
QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(BoardColour, ReadingDarkeningAndAlpha) {
    // Two hex digits per channel: e3 is 227, c0 is 192, 8d is 141.
    EXPECT_EQ(readBoardColour("#e3c08d"), (BoardRgb{227, 192, 141}));
    // In the short form each digit is doubled, whatever its case: f gives ff (255), A gives aa
    // (170), 0 gives 00.
    EXPECT_EQ(readBoardColour("#fA0"), (BoardRgb{255, 170, 0}));
    // Every text breaks the form in its own way: empty, no hash, five digits, letters that are not
    // hex, a colour name, eight digits. All must end in the same grey.
    for (const char* bad : {"", "e3c08d", "#e3c08", "#xyz", "red", "#e3c08d00"})
        EXPECT_EQ(readBoardColour(bad), (BoardRgb{200, 200, 200})) << bad;
    // Darkening by 0.1 keeps nine tenths of a channel: 2a is 42, and 42 × 0.9 = 37.8.
    EXPECT_EQ(darkenColour("#2a1a0e", 0.1), QColor(38, 23, 13)); // 37.8, 23.4, 12.6 rounded
    // Half of 255 is 127.5, expected as 128.
    EXPECT_EQ(boardRgba("#ffffff", 0.5).alpha(), 128);
}

// Reads single pixels at places worked out from the board's layout, so a change to the cell size,
// the board's origin or the badge's offset needs these numbers worked out again.
TEST(ChessPainter, TheSideToMoveShowsInTheBadgeAndTheKingsSquare) {
    struct Case {
        const char* theme;
        const char* turn;
    };
    for (const Case c :
         {Case{"wood", "w"}, {"wood", "b"}, {"marble", "w"}, {"marble", "b"}, {"neon", "w"}, {"neon", "b"}}) {
        SCOPED_TRACE(std::string(c.theme) + " " + c.turn);
        // The turn letter is the second field of the position; the pieces stand as at the start in
        // every case, which keeps both kings on the e file.
        Scene s = board("chess", "pinta",
                        std::string("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR ") + c.turn + " KQkq - 0 1");
        // The theme is written into the finished record, so the generator has no part in choosing
        // it.
        s.board()->chess->theme = c.theme;
        const ChessTheme& t = chessThemeOrWood(c.theme);
        const Surface picture = renderChessScene(s);
        ASSERT_EQ(picture.width(), 1280);
        // Cell 94 at (264, 136): the badge sits at (264 + 752 + 21.5, 136 − 21.5).
        EXPECT_EQ(pixel(picture, 1037, 114), hex(*c.turn == 'b' ? t.black : t.white));
        // The mark is a 4 px accent line 4 px inside the king's square (e8 for black, e1 for white).
        const int kingTop = *c.turn == 'b' ? 136 : 136 + 7 * 94;
        const int otherTop = *c.turn == 'b' ? 136 + 7 * 94 : 136;
        // The e file is four squares in, so x = 264 + 376 + 4 = 644, and 47 is half a square down.
        // That gives y 183 for black and 841 for white.
        EXPECT_EQ(pixel(picture, 264 + 4 * 94 + 4, kingTop + 47), hex(t.accent));
        // The other king's square must not carry the accent, or a painter that marked both would
        // pass.
        EXPECT_NE(pixel(picture, 264 + 4 * 94 + 4, otherTop + 47), hex(t.accent));
    }
}

// Compares encoded PNG bytes, so the encoder's output has to repeat as well as the pixels.
TEST(ChessPainter, SamePixelsEveryTimeAndAnUnknownThemeIsWood) {
    const Scene s = board("chess");
    const QByteArray first = renderChessScenePng(s);
    EXPECT_EQ(first, renderChessScenePng(s));
    Scene odd = s;
    odd.board()->chess->theme = "plastic";
    EXPECT_EQ(first, renderChessScenePng(odd));
    // A known theme has to change the bytes; otherwise the match with "plastic" could come from a
    // painter that ignores the theme.
    odd.board()->chess->theme = "neon";
    EXPECT_NE(first, renderChessScenePng(odd));
    // Moving a piece changes the picture.
    const auto moved = moveBoardAtom(s, "chessPiece:e2", chessSquareRect(*s.board()->chess, {4, 3}));
    EXPECT_NE(first, renderChessScenePng(moved->scene));
}

TEST(ChessPainter, HostileRecordsGiveAMessageOrABoundedPicture) {
    // A track preset has no chess game to draw, and the painter says so instead of giving an empty
    // picture.
    EXPECT_EQ(failure([] { renderChessScene(board("oca")); }), "La escena no es un tablero de ajedrez");
    Scene huge = board("chess");
    // The height stays as generated, which is where the 1024 in the message comes from. One side
    // over 8192 is enough to refuse the picture.
    huge.boardScene()->width = 1e9;
    EXPECT_EQ(failure([&] { renderChessScene(huge); }),
              "El tablero mide 1000000000 × 1024 px y no se puede pintar: el máximo es 8192 px por lado");

    struct Case {
        const char* what;
        std::function<void(ChessRecord&)> change;
    };
    // These changes touch the chess record and not the scene's size, so the picture must still be
    // 1280 wide however odd the board on it is.
    const Case cases[] = {
        {"a square size that is not a number", [](ChessRecord& c) { c.cell = NAN; }},
        {"a negative square size", [](ChessRecord& c) { c.cell = -40; }},
        {"an enormous square size", [](ChessRecord& c) { c.cell = 1e9; }},
        {"a board far away",
         [](ChessRecord& c) {
             // Finite, but far beyond what an int can hold, so a plain conversion to whole pixels
             // would not do.
             c.board = {1e300, -1e300};
         }},
        {"a board half off the picture",
         [](ChessRecord& c) {
             c.board = {-400, 700};
         }},
        {"a position of 10⁵ characters", [](ChessRecord& c) { c.fen = std::string(100000, 'Q'); }},
        {"a position without kings", [](ChessRecord& c) { c.fen = "8/8/8/8/8/8/8/8 w - - 0 1"; }},
    };
    for (const Case& c : cases) {
        // A fresh board for each case keeps one damage from adding to the next.
        Scene s = board("chess");
        c.change(*s.board()->chess);
        // The time is printed and not checked, so a slow machine does not fail the test.
        const auto start = std::chrono::steady_clock::now();
        const Surface picture = renderChessScene(s);
        EXPECT_EQ(picture.width(), 1280) << c.what;
        std::printf(
            "chess picture with %s: %.0f ms\n", c.what,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Scene tiny = board("chess");
    // A size that is not a number, or is negative, must not reach the image as it stands; the
    // width comes out as the minimum of one pixel.
    tiny.boardScene()->width = NAN;
    tiny.boardScene()->height = -5;
    EXPECT_EQ(renderChessScene(tiny).width(), 1);
}

TEST(TrackPainter, ArtReplacesTheGrain) {
    const Scene a = board("oca", "uno"), b = board("oca", "dos");
    // Without art the grain follows the track's seed.
    EXPECT_NE(renderTrackScene(a).image(), renderTrackScene(b).image());
    // Without this the inequality above could also come from a grain that changes on every run.
    EXPECT_EQ(renderTrackScene(a).image(), renderTrackScene(a).image());
    // With art the whole picture is the art: no grain, no glow on top, whatever the seed.
    QImage art(8, 6, QImage::Format_ARGB32_Premultiplied);
    // One flat colour, so stretching 8 × 6 up to the full picture can't alter any pixel's value.
    art.fill(QColor(30, 120, 200));
    const Surface withArt = renderTrackScene(a, art);
    EXPECT_EQ(withArt.image(), renderTrackScene(b, art).image());
    // Takes in two opposite corners and the centre, so art that stops short of an edge is noticed.
    for (auto [x, y] : {std::pair{0, 0}, {800, 600}, {1599, 1199}, {56, 56}})
        EXPECT_EQ(pixel(withArt, x, y), QColor(30, 120, 200)) << x << "," << y;

    // The PNG function decodes the scene's own art; art that does not decode leaves the grain.
    Scene withOwn = a;
    const QByteArray png = pngOf(art);
    // The PNG is passed with its length because its bytes include zeros, which would end a plain C
    // string early.
    withOwn.boardScene()->art =
        ArtImage{"ART-1",
                 "Fondo",
                 8,
                 6,
                 base64Encode(std::string_view(png.data(), static_cast<std::size_t>(png.size()))),
                 "image/png",
                 Json::object()};
    QImage decoded;
    // The assertion stops the test here, since the lookup below needs a decoded picture.
    ASSERT_TRUE(decoded.loadFromData(renderBoardScenePng(withOwn)));
    EXPECT_EQ(decoded.pixelColor(800, 600), QColor(30, 120, 200));
    withOwn.boardScene()->art->b64 = "not base64 !";
    ASSERT_TRUE(decoded.loadFromData(renderBoardScenePng(withOwn)));
    // QImage compares formats as well as pixels, and a decoded PNG may come in another one, so it
    // is converted first.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied), renderTrackScene(a).image());
}

TEST(TrackPainter, PalettesAndTheFramedBackdrop) {
    Scene s = board("circuito");
    s.board()->track->theme = "costa";
    const Surface picture = renderTrackScene(s);
    // The palette's base is a C string, so the characters are compared and not the pointers.
    EXPECT_STREQ(trackPalette("costa").base, "#25455a");
    EXPECT_STREQ(trackPalette("nowhere").base, trackPalette("aldea").base);
    // Copied from the same scene, so the grain's seed matches and the theme is the one difference.
    Scene village = s;
    village.board()->track->theme = "aldea";
    EXPECT_NE(picture.image(), renderTrackScene(village).image());
    // An unknown theme must paint exactly like aldea, down to the last pixel.
    s.board()->track->theme = "nowhere";
    EXPECT_EQ(renderTrackScene(s).image(), renderTrackScene(village).image());
}

TEST(TrackPainter, TheOverlayDrawsCellsOverTheBackdrop) {
    const Scene s = board("serpientes");
    BoardPaintOptions options;
    const Surface plain = renderBoardScene(s, options);
    options.overlay = true;
    const Surface cells = renderBoardScene(s, options);
    // Index 99 is the hundredth cell, so the preset must give at least that many.
    const AtomRect goal = cellBox(s.board()->track->cells[99]);
    // Just inside the goal's outline: its colour at 0.75 over the backdrop.
    const QColor edge = pixel(cells, static_cast<int>(goal.x + goal.w / 2), static_cast<int>(goal.y));
    // Compared as a clear rise in red, not an exact value, because the backdrop shows through.
    EXPECT_GT(edge.red(),
              pixel(plain, static_cast<int>(goal.x + goal.w / 2), static_cast<int>(goal.y)).red() + 80);
    // Outside every cell the overlay leaves the backdrop.
    EXPECT_EQ(pixel(cells, 20, 600), pixel(plain, 20, 600));
    EXPECT_EQ(renderBoardScenePng(s, options), renderBoardScenePng(s, options));
}

// Three refusals come first, with a message for each reason: no board at all, a board of a family
// that has no painter, and a board whose track is gone.
TEST(BoardPainter, FamiliesAndHostileTracks) {
    Scene map;
    EXPECT_EQ(failure([&] { renderBoardScene(map); }), "La escena no es un tablero");
    Scene fall("fall-1", "Caída", FallScene{});
    EXPECT_EQ(failure([&] { renderBoardScene(fall); }), "Los tableros de caída todavía no se pueden pintar");
    Scene noTrack = board("oca");
    noTrack.board()->track.reset();
    EXPECT_EQ(failure([&] { renderBoardScene(noTrack); }), "La escena no es un tablero de casillas");

    // A million cells with links everywhere, some far off the picture: the backdrop ignores them and
    // the overlay draws only what reaches the picture, up to its limit.
    Scene many = board("oca");
    std::vector<TrackCell>& cells = many.board()->track->cells;
    // The cells already there stay; the new ones are copies of the fourth, piled on the same spot.
    cells.resize(1000000, cells[3]);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Spreads the links over the whole track: cell 1 points to 7919, and cell 127 to 1005713 −
        // 1000000 = 5713. As 7919 shares no factor with a million, no two cells get the same
        // target.
        cells[i].linkTo = static_cast<double>((i * 7919) % cells.size());
        // Every second cell gets corners that are huge or not numbers, so ordinary and unusable
        // shapes alternate through the whole list.
        if (i % 2) cells[i].poly = {1e300, 1e300, 1e300, 1e300, -1e300, NAN, 0, 0};
    }
    BoardPaintOptions options;
    options.overlay = true;
    const auto start = std::chrono::steady_clock::now();
    const Surface picture = renderBoardScene(many, options);
    EXPECT_EQ(picture.width(), 1600);
    std::printf("a track of a million cells with its overlay: %.0f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

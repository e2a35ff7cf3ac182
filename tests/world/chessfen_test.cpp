// The FEN check as a table of cases, the reader and the placement writer.
#include <gtest/gtest.h>

#include "world/chessfen.h"

using namespace kalidora;

namespace {

// Pins down checkFen as an ordered chain of tests in which the first failure decides the message,
// then readFen, fenPlacement, writeFen and the square helpers around it. The constants below hold
// the expected messages word for word, so a reworded text in the checker fails here too. Their
// order is the order of the tests: fields, ranks, symbols, sums, turn, castling, en passant,
// counters, kings. Rows in the table that break several rules at once show which test comes first,
// so moving a check in the chain changes their expected message.
constexpr const char* kFields =
    "La FEN debe tener 6 campos: posición, turno, enroques, al paso, medio movimiento "
    "y número de jugada";
constexpr const char* kRanks = "La FEN debe describir 8 filas";
constexpr const char* kUnknown = "La FEN contiene piezas o escaques desconocidos";
constexpr const char* kSum = "Cada fila de la FEN debe sumar 8 escaques";
constexpr const char* kTurn = "El turno de la FEN debe ser w o b";
constexpr const char* kCastling = "Los enroques de la FEN no son válidos";
constexpr const char* kEnPassant = "La captura al paso de la FEN no es válida";
constexpr const char* kCounters = "Los contadores de la FEN deben ser enteros";
constexpr const char* kKings = "La FEN debe tener un rey por bando";

} // namespace

TEST(FenCheck, TableOfCases) {
    struct Case {
        const char* fen;
        const char* problem; // nullptr: sound
    };
    // Rows with two faults fix the precedence. "7/8/…/K6X" has a short first rank and an unknown
    // letter in the last, and must answer kUnknown: symbols are read across the whole placement
    // before a sum is judged. The last row breaks turn, castling, en passant, counters and kings,
    // and answers kTurn.
    const Case cases[] = {
        {kStartFen, nullptr},
        {"  rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR \t w KQkq -  0 1\n", nullptr},
        {"8/8/8/8/8/8/8/K6k w - - 0 1", nullptr},
        {"8/8/8/8/8/8/8/K7 w - - 0 1", kKings},
        // 1. six fields
        {"", kFields},
        {"8/8/8/8/8/8/8/K6k w - - 0", kFields},
        {"8/8/8/8/8/8/8/K6k w - - 0 1 extra", kFields},
        // 2. eight ranks
        {"8/8/8/8/8/8/K6k w - - 0 1", kRanks},
        {"8/8/8/8/8/8/8/8/K6k w - - 0 1", kRanks},
        {"8/8/8/8/8/8/8/K6k/ w - - 0 1", kRanks},
        // 3. only pieces and 1–8 (checked over every rank before the sums)
        {"8/8/8/8/8/8/8/K6x w - - 0 1", kUnknown},
        {"9/8/8/8/8/8/8/K6k w - - 0 1", kUnknown},
        {"0K6k/8/8/8/8/8/8/8 w - - 0 1", kUnknown},
        {"7/8/8/8/8/8/8/K6X w - - 0 1", kUnknown},
        // 4. eight squares a rank
        {"7/8/8/8/8/8/8/K6k w - - 0 1", kSum},
        {"8/8/8/8/8/8/8/K7k w - - 0 1", kSum},
        {"44/8/8/8/8/8/8/K6k w - - 0 1", nullptr},
        {"8/8/8/8/8//8/K6k w - - 0 1", kSum},
        // 5. turn
        {"8/8/8/8/8/8/8/K6k W - - 0 1", kTurn},
        {"8/8/8/8/8/8/8/K6k x - - 0 1", kTurn},
        {"8/8/8/8/8/8/8/K6k b - - 0 1", nullptr},
        // 6. castling: "-" or one to four letters of KQkq
        {"8/8/8/8/8/8/8/K6k w KQkq - 0 1", nullptr},
        {"8/8/8/8/8/8/8/K6k w Kq - 0 1", nullptr},
        {"8/8/8/8/8/8/8/K6k w KQkqK - 0 1", kCastling},
        {"8/8/8/8/8/8/8/K6k w KX - 0 1", kCastling},
        {"8/8/8/8/8/8/8/K6k w -- - 0 1", kCastling},
        // 7. en passant: "-" or a file and rank 3 or 6
        {"8/8/8/8/8/8/8/K6k w - e3 0 1", nullptr},
        {"8/8/8/8/8/8/8/K6k b - h6 0 1", nullptr},
        {"8/8/8/8/8/8/8/K6k w - e4 0 1", kEnPassant},
        {"8/8/8/8/8/8/8/K6k w - i3 0 1", kEnPassant},
        {"8/8/8/8/8/8/8/K6k w - e36 0 1", kEnPassant},
        // 8. counters
        {"8/8/8/8/8/8/8/K6k w - - -1 1", kCounters},
        {"8/8/8/8/8/8/8/K6k w - - 0 1.5", kCounters},
        {"8/8/8/8/8/8/8/K6k w - - 0 99999999999999999999999", nullptr},
        // 9. one king a side
        {"8/8/8/8/8/8/8/KK5k w - - 0 1", kKings},
        {"k7/8/8/8/8/8/8/K6k w - - 0 1", kKings},
        {"8/8/8/8/8/8/8/8 w - - 0 1", kKings},
        // No chess rule is checked: pawns on the back ranks are a position like any other.
        {"PPPPKPPP/8/8/8/8/8/8/ppppkppp w - - 0 1", nullptr},
        // The first failing test gives the message.
        {"8/8/8/8/8/8/8/K7 x KX e4 a b", kTurn},
    };
    for (const Case& c : cases) {
        const auto problem = checkFen(c.fen);
        // The message of the sound branch dereferences problem. That is allowed because gtest
        // evaluates the streamed text only when the expectation fails, which here means a problem
        // is present.
        if (c.problem)
            EXPECT_EQ(problem, std::optional<std::string>(c.problem)) << "\"" << c.fen << "\"";
        else
            EXPECT_FALSE(problem) << "\"" << c.fen << "\": " << *problem;
        // The reader must accept exactly the texts the checker finds sound, so the two cannot
        // drift apart.
        EXPECT_EQ(readFen(c.fen).has_value(), c.problem == nullptr) << c.fen;
    }
}

TEST(FenCheck, HostileTextsAreAnsweredInOnePass) {
    // 10⁵ characters: a placement that never ends, a rank of digits, a huge counter.
    const std::string slashes(100000, '/');
    // The extra fields keep the count at six, so the text passes the first test and the 100001
    // empty ranks are what gets refused.
    EXPECT_EQ(checkFen(slashes + " w - - 0 1"), std::optional<std::string>(kRanks));
    const std::string digits(100000, '1');
    // This rank is one of exactly eight and holds known digits, so it reaches the sum test, where
    // it adds up to 100000 instead of 8.
    EXPECT_EQ(checkFen(digits + "/8/8/8/8/8/8/K6k w - - 0 1"), std::optional<std::string>(kSum));
    const std::string counter = "8/8/8/8/8/8/8/K6k w - - 0 " + std::string(100000, '7');
    // A counter is judged by its digits, not its size: one far beyond the range of an int is still
    // accepted.
    EXPECT_FALSE(checkFen(counter));
    EXPECT_EQ(checkFen(std::string(100000, ' ')), std::optional<std::string>(kFields));
    EXPECT_EQ(checkFen(std::string(100000, 'x')), std::optional<std::string>(kFields));
    // The explicit length of 32 carries the NUL and "junk" into the string. Built from the bare
    // literal, it would stop at the NUL and be a sound FEN; here the last field is "1", NUL,
    // "junk", which is no integer.
    EXPECT_EQ(checkFen(std::string("8/8/8/8/8/8/8/K6k w - - 0 1\0junk", 32)),
              std::optional<std::string>(kCounters));
}

TEST(FenReader, BoardPiecesAndFields) {
    const auto p = readFen("r3k2r/8/8/8/4P3/8/8/R3K2R b KQ e3 0 17");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->turn, "b");
    EXPECT_EQ(p->castling, "KQ");
    EXPECT_EQ(p->enPassant, "e3");
    EXPECT_EQ(p->halfmove, "0");
    EXPECT_EQ(p->fullmove, "17");
    // board rows run from the eighth rank down, as in the FEN text, and 0 marks an empty square.
    // at() counts ranks from the first instead, so e4 is {4, 3} there but lies in row 4 of board.
    EXPECT_EQ(p->board[0][0], 'r');
    EXPECT_EQ(p->board[0][1], 0);
    EXPECT_EQ(p->at({4, 3}), 'P'); // e4
    EXPECT_EQ(p->at({4, 0}), 'K'); // e1
    std::vector<std::string> order;
    for (const FenPiece& piece : p->pieces)
        order.push_back(piece.square + piece.piece);
    // Pieces come in reading order, a8 to h8 first and the first rank last, not grouped by side or
    // kind.
    EXPECT_EQ(order, (std::vector<std::string>{"a8r", "e8k", "h8r", "e4P", "a1R", "e1K", "h1R"}));
    EXPECT_EQ(writeFen(*p), "r3k2r/8/8/8/4P3/8/8/R3K2R b KQ e3 0 17");
    EXPECT_EQ(fenPlacement(FenBoard{}), "8/8/8/8/8/8/8/8");
}

TEST(FenReader, SquaresAndNormalising) {
    EXPECT_EQ(parseSquare("a1"), (ChessSquare{0, 0}));
    EXPECT_EQ(parseSquare("h8"), (ChessSquare{7, 7}));
    // A square is exactly two characters, a lower-case file a to h and a rank 1 to 8; "a10" fails
    // on its length and "A1" on its case.
    for (const char* bad : {"", "a", "a9", "i1", "A1", "a10", "e0"})
        EXPECT_FALSE(parseSquare(bad)) << bad;
    EXPECT_EQ(squareName({4, 1}), "e2");
    EXPECT_EQ(normaliseFen("\t a  b\n\nc  "), "a b c");
    EXPECT_EQ(normaliseFen("   "), "");
}

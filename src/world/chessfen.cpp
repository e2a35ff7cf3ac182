/*
 * Checks FEN text, reads it into a board with a piece list, and writes it back. check() does the
 * splitting and all the testing, and stops at the first problem; checkFen() returns only that
 * message, while readFen() goes on with the fields and ranks already split. Because of this,
 * readFen() can index the board without range checks of its own. The writing functions test
 * nothing and rely on a well-formed position.
 */
#include "world/chessfen.h"

#include <algorithm>

#include "base/utf16.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// checkFen() returns these keys untranslated, so rewording one also means changing its entry in
// the translations.
constexpr const char* kFieldCount =
    ktr("La FEN debe tener 6 campos: posición, turno, enroques, al paso, medio "
        "movimiento y número de jugada");
constexpr const char* kRankCount = ktr("La FEN debe describir 8 filas");
constexpr const char* kUnknownSquare = ktr("La FEN contiene piezas o escaques desconocidos");
constexpr const char* kRankSum = ktr("Cada fila de la FEN debe sumar 8 escaques");
constexpr const char* kTurn = ktr("El turno de la FEN debe ser w o b");
constexpr const char* kCastling = ktr("Los enroques de la FEN no son válidos");
constexpr const char* kEnPassant = ktr("La captura al paso de la FEN no es válida");
constexpr const char* kCounters = ktr("Los contadores de la FEN deben ser enteros");
constexpr const char* kKings = ktr("La FEN debe tener un rey por bando");

constexpr std::string_view kPieceLetters = "pnbrqkPNBRQK";

// The fields between runs of white space (the same white space a trim removes).
std::vector<std::string> fields(const std::string& text) {
    // White space is tested on UTF-16 units, because a space outside ASCII takes several bytes in
    // UTF-8.
    const std::u16string u = toUtf16(text);
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < u.size()) {
        while (i < u.size() && isUnicodeSpace(u[i]))
            ++i;
        const std::size_t start = i;
        while (i < u.size() && !isUnicodeSpace(u[i]))
            ++i;
        // Trailing white space leaves start at the end of the text; the test keeps that from
        // adding an empty field.
        if (i > start) out.push_back(fromUtf16(std::u16string_view(u).substr(start, i - start)));
    }
    return out;
}

// Empty parts are kept, so "8//8" gives three ranks with an empty one in the middle. check() later
// refuses that rank because its sum is 0.
std::vector<std::string> splitRanks(const std::string& placement) {
    std::vector<std::string> ranks;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = placement.find('/', start);
        // For the last rank slash is npos, and the oversized length simply takes the rest of the
        // text.
        ranks.push_back(placement.substr(start, slash - start));
        if (slash == std::string::npos) return ranks;
        start = slash + 1;
        if (ranks.size() > 8) return ranks; // already too many; the rest does not matter
    }
}

// An empty string, a sign or a decimal point fails. The number is never converted, so its length
// does not matter.
bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isPiece(char c) {
    return kPieceLetters.find(c) != std::string_view::npos;
}

// The outcome of check(). Only without a problem are there surely six fields and eight ranks;
// after a failure they hold whatever was split so far.
struct Checked {
    std::optional<std::string> problem;
    std::vector<std::string> fields;
    std::vector<std::string> ranks;
};

Checked check(const std::string& fen) {
    Checked c;
    auto fail = [&c](const char* message) {
        c.problem = message;
        return c;
    };
    c.fields = fields(fen);
    // The later tests index the fields directly, so the count has to be settled first.
    if (c.fields.size() != 6) return fail(kFieldCount);
    c.ranks = splitRanks(c.fields[0]);
    if (c.ranks.size() != 8) return fail(kRankCount);
    // Characters are tested before the sums, because ch - '0' below is a count of squares only for
    // the digits 1 to 8.
    for (const std::string& rank : c.ranks)
        for (char ch : rank)
            if (!isPiece(ch) && !(ch >= '1' && ch <= '8')) return fail(kUnknownSquare);
    for (const std::string& rank : c.ranks) {
        // A piece counts one square and a digit counts its value: "pp3ppp" is 1 + 1 + 3 + 1 + 1 +
        // 1 = 8, while "4p4" gives 9 and fails.
        int squares = 0;
        for (char ch : rank)
            squares += isPiece(ch) ? 1 : ch - '0';
        if (squares != 8) return fail(kRankSum);
    }
    if (c.fields[1] != "w" && c.fields[1] != "b") return fail(kTurn);
    // Only the form is tested: a dash, or up to four letters out of KQkq in any order. Whether
    // kings and rooks stand on their squares is not compared.
    const std::string& castling = c.fields[2];
    if (castling != "-" &&
        (castling.size() > 4 || !std::all_of(castling.begin(), castling.end(), [](char ch) {
             return std::string_view("KQkq").find(ch) != std::string_view::npos;
         })))
        return fail(kCastling);
    const std::string& ep = c.fields[3];
    // "e3" and "e6" pass and "e4" does not; the board is not consulted.
    if (ep != "-" && !(ep.size() == 2 && ep[0] >= 'a' && ep[0] <= 'h' && (ep[1] == '3' || ep[1] == '6')))
        return fail(kEnPassant);
    if (!allDigits(c.fields[4]) || !allDigits(c.fields[5])) return fail(kCounters);
    int white = 0, black = 0;
    for (const std::string& rank : c.ranks) {
        white += static_cast<int>(std::count(rank.begin(), rank.end(), 'K'));
        black += static_cast<int>(std::count(rank.begin(), rank.end(), 'k'));
    }
    if (white != 1 || black != 1) return fail(kKings);
    return c;
}

} // namespace

// File 4 and rank 1 give "e2". The caller must keep both within 0 to 7, as nothing is tested here.
std::string squareName(ChessSquare s) {
    return std::string{static_cast<char>('a' + s.file), static_cast<char>('1' + s.rank)};
}

// The reverse of squareName(): "e2" becomes file 4, rank 1. The length is tested first, so both
// characters exist when they are read. Capital letters are refused.
std::optional<ChessSquare> parseSquare(const std::string& name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return std::nullopt;
    return ChessSquare{name[0] - 'a', name[1] - '1'};
}

std::optional<std::string> checkFen(const std::string& fen) {
    return check(fen).problem;
}

std::optional<FenPosition> readFen(const std::string& fen) {
    Checked c = check(fen);
    if (c.problem) return std::nullopt;
    FenPosition p;
    for (int row = 0; row < 8; ++row) {
        int file = 0;
        for (char ch : c.ranks[static_cast<std::size_t>(row)]) {
            if (isPiece(ch)) {
                p.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(file)] = ch;
                // Row 0 is rank 8, so the rank index is 7 - row: row 6 is rank index 1, written as
                // "2".
                p.pieces.push_back({squareName({file, 7 - row}), ch});
                ++file;
            } else {
                // A digit only moves on; the skipped squares keep the 0 the board starts with. As
                // each rank sums to 8, file stays below 8 whenever a piece is placed.
                file += ch - '0';
            }
        }
    }
    p.turn = c.fields[1];
    p.castling = c.fields[2];
    p.enPassant = c.fields[3];
    p.halfmove = c.fields[4];
    p.fullmove = c.fields[5];
    return p;
}

// Rejoins the fields without checking them, so it takes any text. Blank input gives an empty
// string.
std::string normaliseFen(const std::string& fen) {
    std::string out;
    for (const std::string& f : fields(fen)) {
        if (!out.empty()) out += ' ';
        out += f;
    }
    return out;
}

std::string fenPlacement(const FenBoard& board) {
    std::string out;
    for (std::size_t row = 0; row < 8; ++row) {
        if (row > 0) out += '/';
        int empty = 0;
        for (char ch : board[row]) {
            if (!ch) {
                ++empty;
                continue;
            }
            // The run of empty squares is written just before the piece that ends it: four empty
            // squares, P and three more give "4P3". A run is at most 8, so one digit is enough.
            if (empty) out += static_cast<char>('0' + empty);
            empty = 0;
            out += ch;
        }
        // A run that reaches the end of the rank has no piece after it and is written here.
        if (empty) out += static_cast<char>('0' + empty);
    }
    return out;
}

// Writes the fields as they stand, so an empty one would leave fewer than the six that checkFen()
// asks for. The placement comes from the board, not from the piece list, so text can change on a
// round trip: a rank read as "44" comes back as "8".
std::string writeFen(const FenPosition& p) {
    return fenPlacement(p.board) + " " + p.turn + " " + p.castling + " " + p.enPassant + " " + p.halfmove +
           " " + p.fullmove;
}

} // namespace kalidora

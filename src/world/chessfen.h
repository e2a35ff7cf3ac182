#pragma once
// Chess positions in FEN: the check every chess record must pass, the reader the painters and the
// board operations use, and the writer of the placement field. The check's messages are Spanish
// translation keys without placeholders. Nothing here knows chess rules beyond the file's form.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kalidora {

inline constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A square such as "e2"; file 0 is a, rank 0 is the first rank.
struct ChessSquare {
    int file = 0;
    int rank = 0;
    bool operator==(const ChessSquare&) const = default;
};
std::string squareName(ChessSquare square);
// "a1" … "h8" exactly; anything else names no square.
std::optional<ChessSquare> parseSquare(const std::string& name);

struct FenPiece {
    std::string square; // "e2"
    char piece = 0;     // one of pnbrqkPNBRQK
    bool operator==(const FenPiece&) const = default;
};

// 8 ranks of 8 files, rank 8 first; 0 is an empty square.
using FenBoard = std::array<std::array<char, 8>, 8>;

struct FenPosition {
    FenBoard board{};
    std::vector<FenPiece> pieces;   // rank 8 to 1, file a to h
    std::string turn;               // "w" or "b"
    std::string castling;           // "-" or letters of KQkq
    std::string enPassant;          // "-" or a square on the third or sixth rank
    std::string halfmove, fullmove; // digits, kept as written so no count can overflow
    bool operator==(const FenPosition&) const = default;

    char at(ChessSquare s) const {
        return board[static_cast<std::size_t>(7 - s.rank)][static_cast<std::size_t>(s.file)];
    }
    char& at(ChessSquare s) {
        return board[static_cast<std::size_t>(7 - s.rank)][static_cast<std::size_t>(s.file)];
    }
};

// The first problem of the position, or none when it is sound.
std::optional<std::string> checkFen(const std::string& fen);
// The position, or none when the check fails.
std::optional<FenPosition> readFen(const std::string& fen);

// Trimmed, with every run of white space made one space.
std::string normaliseFen(const std::string& fen);
// The placement field of a board: runs of empty squares as digits.
std::string fenPlacement(const FenBoard& board);
// The position written back: the placement of its board and its other five fields.
std::string writeFen(const FenPosition& position);

inline bool isWhitePiece(char piece) {
    return piece >= 'A' && piece <= 'Z';
}

} // namespace kalidora

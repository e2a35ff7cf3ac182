#pragma once
// The board forms of the scene commands:
//   generate world -o FILE.kmundo --kind track|chess [--preset oca|serpientes|circuito] [--fen TEXT]
//                  [--chess-theme wood|marble|neon] [--players N] [--name TEXT] [--seed TEXT]
//                  [--theme ID] [--ambient A] [--width N] [--height N]
//   generate scene track|chess -o FILE.kmundo [--into WORLD.kmundo] [the same options but --kind]
// A position that does not pass the FEN check fails (status 1) with the check's message.

#include <iosfwd>
#include <string>
#include <vector>

namespace kalidora {

// `args` are the words after "generate", starting with "world" or "scene". Answers 0 done, 1 failed
// (message on `err`), 2 wrong use.
int runBoardWorldCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runBoardSceneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kalidora

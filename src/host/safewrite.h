#pragma once
// The one way this program writes a file: into a temporary file beside the target, forced to the
// disk, then renamed over the target, so an interrupted save never leaves half a file under its name.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kalidora {

class FileHandle;

// "<file name>.tmp-<nanoseconds since 1970>" beside the target ("archivo" when the path has no name).
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

// Runs the safe-write procedure with `fill` writing the contents into the open temporary file.
// Empty on success, else the failure; on failure the target is untouched and no temporary is left.
std::string writeAtomicWith(const std::filesystem::path& target,
                            const std::function<std::string(FileHandle&)>& fill);
std::string writeAtomicPath(const std::filesystem::path& target, std::string_view bytes);

// Copies `source` onto `target` through the safe-write procedure, so a copy can never truncate a
// file it is still reading (even when both names lead to the same file).
std::string copyFileAtomic(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace kalidora

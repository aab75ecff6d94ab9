#pragma once
// Writes a file so that readers see either the old file or the whole new
// one: the bytes go to a temporary file beside it, which then replaces it.

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace mdbgen {

// Creates the folder when needed. Throws std::runtime_error on failure and
// leaves no temporary file behind.
void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);

}   // namespace mdbgen

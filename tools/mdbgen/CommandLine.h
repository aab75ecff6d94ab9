#pragma once
// mdbgen --key KEY --out FILE DATA_DIR

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mdbgen {

struct Options {
    std::string key;
    std::filesystem::path output;
    std::filesystem::path dataDir;
};

inline constexpr char kUsage[] = "usage: mdbgen --key KEY --out FILE DATA_DIR";

// Nothing when the arguments are not of that form.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& arguments);

}   // namespace mdbgen

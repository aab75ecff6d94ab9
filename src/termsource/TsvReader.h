#pragma once
// Reads the source's tab-separated UTF-8 files: a fixed header line, then one
// record a line, no tab or line break inside a field. A Windows line end and
// a byte-order mark are tolerated.

#include "SourceFault.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mdbgen {

struct TsvField {
    std::string text;         // UTF-8
    std::size_t column = 0;   // of its first character, from 1
};

struct TsvRecord {
    std::size_t line = 0;
    std::vector<TsvField> fields;   // exactly as many as the header names
};

struct TsvFile {
    std::string name;   // as faults name it
    std::vector<TsvRecord> records;
};

// Faults go to faults; records with faults of their own shape are left out.
// Gives nothing when the file cannot be read or its header is wrong.
std::optional<TsvFile> ReadTsv(const std::filesystem::path& path, const std::string& name,
                               const std::vector<std::string>& header, SourceFaults& faults);

// Number of characters (code points) in the valid UTF-8 text.
std::size_t CharacterCount(std::string_view text);

}   // namespace mdbgen

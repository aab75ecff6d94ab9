#pragma once
// One thing wrong in the term source, reported as "file:line:column: problem".

#include <cstddef>
#include <string>
#include <vector>

namespace mdbgen {

struct SourceFault {
    std::string file;
    std::size_t line = 0;
    std::size_t column = 0;
    std::string problem;
};

using SourceFaults = std::vector<SourceFault>;

std::string FormatFault(const SourceFault& fault);

}   // namespace mdbgen

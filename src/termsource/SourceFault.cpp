#include "SourceFault.h"

namespace mdbgen {

std::string FormatFault(const SourceFault& fault)
{
    return fault.file + ':' + std::to_string(fault.line) + ':' + std::to_string(fault.column) + ": " + fault.problem;
}

}   // namespace mdbgen

#pragma once
// The whole of mdbgen: check the source, then write the image. Nothing is
// written when the source has any fault.

#include "CommandLine.h"

#include <iosfwd>

namespace mdbgen {

// Gives the exit status: 0 written, 1 faults in the source or a failure.
int RunMdbgen(const Options& options, std::ostream& out, std::ostream& err);

}   // namespace mdbgen

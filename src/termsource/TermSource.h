#pragma once
// The term source in data/: the categories (categories.tsv), the terms of
// each category (terms/<Classid>.tsv) and the readings of their titles
// (readings/<Classid>.tsv), read and checked as a whole.

#include "SourceFault.h"
#include "SourceRecords.h"

#include <filesystem>

namespace mdbgen {

// Every problem found goes to faults, in file and line order; the source is
// only fit to use when faults stays empty.
TermSource LoadTermSource(const std::filesystem::path& dataDir, SourceFaults& faults);

}   // namespace mdbgen

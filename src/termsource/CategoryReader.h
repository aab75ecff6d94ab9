#pragma once
// categories.tsv: Classid, ClassName, ParentID, ClassOrderId, ClassIDPath.

#include "SourceFault.h"
#include "SourceRecords.h"

#include <filesystem>
#include <vector>

namespace mdbgen {

std::vector<Category> ReadCategories(const std::filesystem::path& path, const std::string& name, SourceFaults& faults);

}   // namespace mdbgen

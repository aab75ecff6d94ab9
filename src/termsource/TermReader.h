#pragma once
// terms/<Classid>.tsv: 编号, 标题, Editdate, 内容, one term a line.

#include "SourceFault.h"
#include "SourceRecords.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mdbgen {

// Keeps what the terms read so far have used, to find what is used twice.
struct TermsSeen {
    std::map<std::int32_t, std::string> numbers;   // 编号 -> where
    std::map<QString, std::string> titles;         // 标题 -> where
};

std::vector<Term> ReadTerms(const std::filesystem::path& path, const std::string& name, std::int32_t classId,
                            TermsSeen& seen, SourceFaults& faults);

}   // namespace mdbgen

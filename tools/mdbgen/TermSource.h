#pragma once
// The term source in data/: the categories (categories.tsv), the terms of
// each category (terms/<Classid>.tsv) and the readings of their titles
// (readings/<Classid>.tsv), read and checked as a whole.

#include "FieldReader.h"
#include "SourceFault.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace mdbgen {

struct Category {
    std::int32_t classId = 0;
    QString name;
    std::int32_t parentId = 0;
    std::int32_t orderId = 0;
    QString path;   // "0," then each Classid from the root down, each with a comma
};

struct Term {
    std::int32_t number = 0;
    QString title;
    CalendarDate editDate;
    QString content;
    std::int32_t classId = 0;
};

struct TermSource {
    std::vector<Category> categories;      // as listed
    std::vector<Term> terms;               // by file, then line
    std::map<std::int32_t, QString> readings;   // 编号 -> pinyin of the title (readings/)
};

// Every problem found goes to faults, in file and line order; the source is
// only fit to use when faults stays empty.
TermSource LoadTermSource(const std::filesystem::path& dataDir, SourceFaults& faults);

}   // namespace mdbgen

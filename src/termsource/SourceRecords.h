#pragma once
// What the term source holds once read: its categories, its terms and the
// readings of their titles.

#include "FieldReader.h"

#include <QString>

#include <cstdint>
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

}   // namespace mdbgen

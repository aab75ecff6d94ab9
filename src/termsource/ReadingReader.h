#pragma once
// readings/<Classid>.tsv: 编号, 标题, 读音, one title a line. The reading is
// the title's pinyin: one syllable per Han character, separated by single
// spaces, in lower-case letters with at most one tone mark each (none for
// the neutral tone). When the folder readings/ exists, every term must have
// exactly one reading, and every reading must belong to a term.

#include "SourceFault.h"
#include "TermReader.h"

#include <QString>

#include <filesystem>
#include <map>
#include <optional>

namespace mdbgen {

// Why the reading does not fit the title; empty when it does.
std::optional<std::string> ReadingProblem(const QString& title, const QString& reading);

// Number -> reading, for the terms that have one.
std::map<std::int32_t, QString> ReadReadings(const std::filesystem::path& folder, const std::vector<Term>& terms,
                                             const TermsSeen& seen, SourceFaults& faults);

}   // namespace mdbgen

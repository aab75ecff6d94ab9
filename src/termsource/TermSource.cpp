#include "TermSource.h"

#include "CategoryReader.h"
#include "ReadingReader.h"
#include "TermReader.h"

#include <algorithm>
#include <set>

namespace mdbgen {

namespace {

std::vector<std::filesystem::path> TermFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    // By category number, so that 9.tsv comes before 10.tsv.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const std::string x = a.stem().string();
        const std::string y = b.stem().string();
        return std::pair(x.size(), x) < std::pair(y.size(), y);
    });
    return files;
}

std::optional<std::int32_t> CategoryOfFile(const std::filesystem::path& file, const std::set<std::int32_t>& known)
{
    const std::string stem = file.stem().string();
    if (stem.empty() || stem.size() > 9 || stem.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto classId = static_cast<std::int32_t>(std::stol(stem));
    return known.count(classId) ? std::optional(classId) : std::nullopt;
}

}   // namespace

TermSource LoadTermSource(const std::filesystem::path& dataDir, SourceFaults& faults)
{
    TermSource source;
    const std::filesystem::path categoriesPath = dataDir / "categories.tsv";
    source.categories = ReadCategories(categoriesPath, categoriesPath.string(), faults);
    std::set<std::int32_t> known;
    for (const Category& category : source.categories)
        known.insert(category.classId);

    TermsSeen seen;
    for (const std::filesystem::path& file : TermFiles(dataDir / "terms")) {
        const std::optional<std::int32_t> classId = CategoryOfFile(file, known);
        if (!classId)
            faults.push_back({file.string(), 1, 1,
                              "unknown category \"" + file.stem().string() + "\": the file must be named after a Classid of categories.tsv"});
        std::vector<Term> terms = ReadTerms(file, file.string(), classId.value_or(0), seen, faults);
        source.terms.insert(source.terms.end(), std::make_move_iterator(terms.begin()), std::make_move_iterator(terms.end()));
    }
    source.readings = ReadReadings(dataDir / "readings", source.terms, seen, faults);
    return source;
}

}   // namespace mdbgen

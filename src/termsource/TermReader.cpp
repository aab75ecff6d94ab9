#include "TermReader.h"

#include "FieldReader.h"
#include "TsvReader.h"

namespace mdbgen {

namespace {

const std::vector<std::string> kHeader{"编号", "标题", "Editdate", "内容"};
enum Field : std::size_t { kNumber, kTitle, kEditDate, kContent };
constexpr qsizetype kMaxTitleCharacters = 50;

std::string Where(const std::string& file, std::size_t line)
{
    return file + ':' + std::to_string(line);
}

}   // namespace

std::vector<Term> ReadTerms(const std::filesystem::path& path, const std::string& name, std::int32_t classId,
                            TermsSeen& seen, SourceFaults& faults)
{
    const std::optional<TsvFile> file = ReadTsv(path, name, kHeader, faults);
    if (!file)
        return {};
    std::vector<Term> terms;
    for (const TsvRecord& record : file->records) {
        FieldReader fields(*file, record, kHeader, faults);
        const auto number = fields.Integer(kNumber, 1);
        const auto title = fields.Text(kTitle, kMaxTitleCharacters, false);
        const auto editDate = fields.Date(kEditDate);
        const auto content = fields.Text(kContent, 0, false);
        bool unique = true;
        if (number && !seen.numbers.emplace(*number, Where(name, record.line)).second) {
            fields.Fault(kNumber, std::to_string(*number) + " is already used at " + seen.numbers[*number]);
            unique = false;
        }
        if (title && !seen.titles.emplace(*title, Where(name, record.line)).second) {
            std::string problem = "\"";
            problem += title->toStdString();
            problem += "\" is already used at ";
            problem += seen.titles[*title];
            fields.Fault(kTitle, problem);
            unique = false;
        }
        if (unique && number && title && editDate && content)
            terms.push_back({*number, *title, *editDate, *content, classId});
    }
    return terms;
}

}   // namespace mdbgen

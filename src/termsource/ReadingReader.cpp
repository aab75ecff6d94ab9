#include "ReadingReader.h"

#include "FieldReader.h"
#include "ReadingCheck.h"
#include "TsvReader.h"

#include <QRegularExpression>

#include <algorithm>

namespace mdbgen {

namespace {

const std::vector<std::string> kHeader{"编号", "标题", "读音"};
enum Field : std::size_t { kNumber, kTitle, kReading };

std::vector<std::filesystem::path> ReadingFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}   // namespace

std::optional<std::string> ReadingProblem(const QString& title, const QString& reading)
{
    const QString misfit = ReadingMisfit(title, reading);
    if (!misfit.isEmpty())
        return misfit.toStdString();
    // The form of the source: single spaces, lower case, one tone mark at most.
    static const QRegularExpression form(QStringLiteral(
        "^(?=\\S)[a-zü]*[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ]?[a-zü]*( (?=\\S)[a-zü]*[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ]?[a-zü]*)*$"));
    if (!form.match(reading).hasMatch())
        return "write the syllables in lower case, one tone mark at most, separated by single spaces";
    return std::nullopt;
}

std::map<std::int32_t, QString> ReadReadings(const std::filesystem::path& folder, const std::vector<Term>& terms,
                                             const TermsSeen& seen, SourceFaults& faults)
{
    std::map<std::int32_t, QString> readings;
    if (!std::filesystem::is_directory(folder))
        return readings;
    std::map<std::int32_t, const Term*> termOfNumber;
    for (const Term& term : terms)
        termOfNumber[term.number] = &term;
    std::map<std::int32_t, std::string> readingAt;
    for (const std::filesystem::path& path : ReadingFiles(folder)) {
        const std::optional<TsvFile> file = ReadTsv(path, path.string(), kHeader, faults);
        for (const TsvRecord& record : file ? file->records : std::vector<TsvRecord>{}) {
            FieldReader fields(*file, record, kHeader, faults);
            const auto number = fields.Integer(kNumber, 1);
            const auto title = fields.Text(kTitle, 50, false);
            const auto reading = fields.Text(kReading, 0, false);
            if (!number || !title || !reading)
                continue;
            const auto term = termOfNumber.find(*number);
            if (term == termOfNumber.end()) {
                fields.Fault(kNumber, std::to_string(*number) + " is no term of terms/");
                continue;
            }
            // A line for the term counts even when faulty: the term is not "without a reading".
            const auto [earlier, first] = readingAt.emplace(*number, file->name + ':' + std::to_string(record.line));
            if (!first)
                fields.Fault(kNumber, "term " + std::to_string(*number) + " already has a reading at " + earlier->second);
            else if (term->second->title != *title)
                fields.Fault(kTitle, "term " + std::to_string(*number) + " is titled \"" + term->second->title.toStdString() + "\"");
            else if (const auto problem = ReadingProblem(*title, *reading))
                fields.Fault(kReading, *problem);
            else
                readings[*number] = *reading;
        }
    }
    for (const Term& term : terms) {
        if (readingAt.count(term.number))
            continue;
        const std::string& where = seen.titles.at(term.title);
        const auto colon = where.rfind(':');
        faults.push_back({where.substr(0, colon), std::stoul(where.substr(colon + 1)), 1,
                          "标题: \"" + term.title.toStdString() + "\" has no reading in readings/"});
    }
    return readings;
}

}   // namespace mdbgen

#include "TsvReader.h"

#include <fstream>
#include <sstream>

namespace mdbgen {

namespace {

// Length of the UTF-8 sequence at text[at], or 0 when it is not valid UTF-8.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    std::uint32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

// The problem with the line's characters, if any, and its column.
std::optional<std::pair<std::size_t, std::string>> CheckCharacters(std::string_view line)
{
    std::size_t column = 1;
    for (std::size_t at = 0; at < line.size(); ++column) {
        const std::size_t length = SequenceLength(line, at);
        if (length == 0)
            return std::pair{column, std::string("not valid UTF-8")};
        const auto byte = static_cast<unsigned char>(line[at]);
        if (length == 1 && byte != '\t' && (byte < 0x20 || byte == 0x7F))
            return std::pair{column, "control character " + std::to_string(byte) + " in a field"};
        at += length;
    }
    return std::nullopt;
}

std::vector<TsvField> SplitFields(const std::string& line)
{
    std::vector<TsvField> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::string text = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        fields.push_back({text, CharacterCount(std::string_view(line).substr(0, start)) + 1});
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::vector<std::string> ReadLines(std::istream& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string JoinHeader(const std::vector<std::string>& header)
{
    std::string joined;
    for (const std::string& name : header)
        joined += (joined.empty() ? "" : "\\t") + name;
    return joined;
}

}   // namespace

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

std::optional<TsvFile> ReadTsv(const std::filesystem::path& path, const std::string& name,
                               const std::vector<std::string>& header, SourceFaults& faults)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults.push_back({name, 1, 1, "cannot be read"});
        return std::nullopt;
    }
    std::vector<std::string> lines = ReadLines(in);
    if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0)
        lines[0].erase(0, 3);
    std::string expected;
    for (const std::string& field : header)
        expected += (expected.empty() ? "" : "\t") + field;
    if (lines.empty() || lines[0] != expected) {
        faults.push_back({name, 1, 1, "the first line must be the header " + JoinHeader(header)});
        return std::nullopt;
    }
    TsvFile file{name, {}};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        if (lines[i].empty()) {
            faults.push_back({name, number, 1, "empty line"});
            continue;
        }
        if (const auto problem = CheckCharacters(lines[i])) {
            faults.push_back({name, number, problem->first, problem->second});
            continue;
        }
        std::vector<TsvField> fields = SplitFields(lines[i]);
        if (fields.size() != header.size()) {
            const std::size_t column = fields.size() > header.size() ? fields[header.size()].column - 1
                                                                      : CharacterCount(lines[i]) + 1;
            faults.push_back({name, number, column,
                              std::to_string(fields.size()) + " fields where " + std::to_string(header.size()) +
                                  " are expected (fields are separated by one tab)"});
            continue;
        }
        file.records.push_back({number, std::move(fields)});
    }
    return file;
}

}   // namespace mdbgen

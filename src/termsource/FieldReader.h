#pragma once
// Reads the fields of one source record, checking each and reporting every
// problem as a fault at the field's line and column.

#include "SourceFault.h"
#include "TsvReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace mdbgen {

struct CalendarDate {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
};

class FieldReader {
public:
    FieldReader(const TsvFile& file, const TsvRecord& record, const std::vector<std::string>& header, SourceFaults& faults)
        : file_(file), record_(record), header_(header), faults_(faults)
    {
    }

    // A whole number from minimum to 2147483647, in plain decimal digits.
    std::optional<std::int32_t> Integer(std::size_t field, std::int32_t minimum);
    // Text that code page 936 can hold; empty only when allowed, and at most
    // maxCharacters long when that is not 0.
    std::optional<QString> Text(std::size_t field, qsizetype maxCharacters, bool allowEmpty);
    // A date written yyyy-mm-dd, from 1900-01-01 to 9999-12-31.
    std::optional<CalendarDate> Date(std::size_t field);

    void Fault(std::size_t field, std::string problem, std::size_t characterOffset = 0);
    std::size_t Line() const { return record_.line; }
    std::size_t Column(std::size_t field) const { return record_.fields.at(field).column; }

private:
    const std::string& Raw(std::size_t field) const { return record_.fields.at(field).text; }

    const TsvFile& file_;
    const TsvRecord& record_;
    const std::vector<std::string>& header_;
    SourceFaults& faults_;
};

}   // namespace mdbgen

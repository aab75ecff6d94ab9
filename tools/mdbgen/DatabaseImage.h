#pragma once
// The database the program carries, made from the checked term source: the
// tables Article and Class with their design, rows in number order.

#include "DatabaseWriter.h"
#include "TermSource.h"

#include <string>
#include <vector>

namespace mdbgen {

struct DatabaseImage {
    std::vector<jet::UserTable> tables;
    double creationDate = 0;   // the latest Editdate, so that the same source gives the same file
};

DatabaseImage BuildDatabaseImage(const TermSource& source, const std::string& keyText);

}   // namespace mdbgen

#pragma once
// Reads a table back through libmdb (mdbtools), the reader the program uses.

#include <string>
#include <vector>

struct LibmdbTable {
    std::vector<std::string> columns;
    std::vector<int> types;
    std::vector<std::vector<std::string>> rows;   // values as text; dates as %Y-%m-%d %H:%M:%S
};

// Throws std::runtime_error when the file or the table cannot be opened.
LibmdbTable ReadTableWithLibmdb(const std::string& path, const std::string& table);

// Names of the tables in the catalog, system tables included.
std::vector<std::string> TableNamesWithLibmdb(const std::string& path);

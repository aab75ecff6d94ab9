#pragma once
// Writing a term page file: the whole file or nothing, replacing a file of
// that name.

#include <QString>

// The longest page path the program writes, as on Windows without long paths.
inline constexpr qsizetype MaxPagePathLength = 259;

// False when nothing could be written: a path longer than MaxPagePathLength,
// a folder where the file cannot be made, a write or rename that failed.
bool WriteTermPage(const QString& path, const QString& title, const QString& plainText);

#pragma once
// Chinese text in simplified characters, as the titles are written.

#include <QString>

// Traditional characters become simplified ones (陰陽 -> 阴阳); simplified
// characters and everything else stay as they are. Safe on any thread.
QString ToSimplified(const QString& text);

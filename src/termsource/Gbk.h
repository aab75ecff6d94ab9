#pragma once
// Code page 936 (GBK), the ANSI code page the program's texts are made for.

#include <QByteArray>
#include <QString>

#include <optional>

namespace mdbgen {

struct OutsideGbk {
    qsizetype character = 0;   // position counted in characters (code points)
    char32_t codePoint = 0;
};

// The first character GBK cannot hold, if any.
std::optional<OutsideGbk> FirstCharacterOutsideGbk(const QString& text);

// The text in GBK; only for text that FirstCharacterOutsideGbk accepts.
QByteArray ToGbk(const QString& text);

}   // namespace mdbgen

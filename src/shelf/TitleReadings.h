#pragma once
// The pinyin of a kept term's title, for the filter of the lists: the
// reviewed reading the program carries when the title is still the one
// reviewed, else one made by machine. Each is made once.

#include "TermKey.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

class TitleReadings {
public:
    QString of(const TermKey& term);

private:
    std::optional<QHash<int, std::pair<QString, QString>>> carried_;
    QHash<QString, QString> made_;
};

#pragma once
// The titles of all terms, searched in simplified characters so that 癥瘕 is
// found typed both as 癥瘕 and as 症瘕; a title that this changes is also
// kept as written, to be shown.

#include "PackedTexts.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <utility>
#include <vector>

class TitleTable {
public:
    void append(const QString& title);
    void squeeze();

    qsizetype count() const { return searched_.count(); }
    qsizetype length(qsizetype term) const { return searched_.text(term).size(); }
    QString written(qsizetype term) const;

    // See PackedTexts::forEachFirstHit; places are places in the written title.
    template<typename Found>
    void forEachFirstHit(QStringView needle, Found&& found) const
    {
        searched_.forEachFirstHit(needle, found);
    }

    std::size_t heldBytes() const;

private:
    PackedTexts searched_;
    std::vector<std::pair<qsizetype, QString>> written_;   // by term, where it differs
};

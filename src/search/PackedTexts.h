#pragma once
// Many texts kept in one buffer, each followed by a line feed, so that one
// pass of a string search goes through all of them.

#include "NeedleScan.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

class PackedTexts {
public:
    // Line breaks in the text are kept as spaces: the line feed is the separator.
    void append(QStringView text);
    void squeeze();

    qsizetype count() const { return static_cast<qsizetype>(starts_.size()); }
    QStringView text(qsizetype index) const;

    // Calls found(index, offset) with the first place of the needle in each
    // text that holds it, in the order of the texts. A needle with a line
    // feed is found nowhere.
    template<typename Found>
    void forEachFirstHit(QStringView needle, Found&& found) const
    {
        if (needle.isEmpty() || needle.contains(u'\n'))
            return;
        NeedleScan scan(buffer_, needle, CaseFor(needle));
        for (qsizetype hit = scan.next(0); hit >= 0;) {
            const qsizetype index = indexAt(hit);
            found(index, hit - starts_[static_cast<std::size_t>(index)]);
            hit = scan.next(endOf(index) + 1);
        }
    }

    std::size_t heldBytes() const;

private:
    // Letters with a case (Latin, Greek...) match either case; Han
    // characters have none, and a case-sensitive search is faster.
    static Qt::CaseSensitivity CaseFor(QStringView needle);
    qsizetype indexAt(qsizetype position) const;
    qsizetype endOf(qsizetype index) const;

    QString buffer_;
    std::vector<qsizetype> starts_;
};

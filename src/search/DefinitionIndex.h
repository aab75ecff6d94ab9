#pragma once
// The definitions' part of the find index. Building it for large data takes
// a while, so it is built on a worker thread and moved into the SearchIndex
// when done; it is a plain value that owns its text.

#include "PackedTexts.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <vector>

struct DefinitionEntry {
    int number = 0;
    QString plainText;   // may hold <br> line breaks
};

class DefinitionIndex {
public:
    DefinitionIndex() = default;
    explicit DefinitionIndex(const QList<DefinitionEntry>& entries);

    qsizetype count() const { return texts_.count(); }
    int number(qsizetype index) const { return numbers_[static_cast<std::size_t>(index)]; }
    // The definition with each <br> and every run of white space as one space.
    QStringView text(qsizetype index) const { return texts_.text(index); }
    const PackedTexts& texts() const { return texts_; }

    std::size_t heldBytes() const;

private:
    PackedTexts texts_;
    std::vector<int> numbers_;
};

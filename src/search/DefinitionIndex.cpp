#include "DefinitionIndex.h"

#include <QRegularExpression>

namespace {

QString SearchableText(const QString& plainText, const QRegularExpression& lineBreak)
{
    if (!plainText.contains(u'<'))
        return plainText.simplified();
    return QString(plainText).replace(lineBreak, QStringLiteral(" ")).simplified();
}

}   // namespace

DefinitionIndex::DefinitionIndex(const QList<DefinitionEntry>& entries)
{
    const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    numbers_.reserve(static_cast<std::size_t>(entries.size()));
    for (const DefinitionEntry& entry : entries) {
        numbers_.push_back(entry.number);
        texts_.append(SearchableText(entry.plainText, lineBreak));
    }
    texts_.squeeze();
}

std::size_t DefinitionIndex::heldBytes() const
{
    return texts_.heldBytes() + numbers_.capacity() * sizeof(int);
}

#include "PackedTexts.h"

#include <algorithm>

void PackedTexts::append(QStringView text)
{
    starts_.push_back(buffer_.size());
    const qsizetype start = buffer_.size();
    buffer_.append(text);
    for (qsizetype i = start; i < buffer_.size(); ++i)
        if (buffer_[i] == u'\n' || buffer_[i] == u'\r')
            buffer_[i] = u' ';
    buffer_.append(u'\n');
}

void PackedTexts::squeeze()
{
    buffer_.squeeze();
    starts_.shrink_to_fit();
}

QStringView PackedTexts::text(qsizetype index) const
{
    const qsizetype start = starts_[static_cast<std::size_t>(index)];
    return QStringView(buffer_).sliced(start, endOf(index) - start);
}

std::size_t PackedTexts::heldBytes() const
{
    return static_cast<std::size_t>(buffer_.capacity()) * sizeof(QChar) + starts_.capacity() * sizeof(qsizetype);
}

Qt::CaseSensitivity PackedTexts::CaseFor(QStringView needle)
{
    const bool cased = std::any_of(needle.begin(), needle.end(), [](QChar character) {
        return character.isLower() || character.isUpper() || character.isTitleCase();
    });
    return cased ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

qsizetype PackedTexts::indexAt(qsizetype position) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<qsizetype>(after - starts_.begin()) - 1;
}

qsizetype PackedTexts::endOf(qsizetype index) const
{
    const auto next = static_cast<std::size_t>(index) + 1;
    return (next < starts_.size() ? starts_[next] : buffer_.size()) - 1;
}

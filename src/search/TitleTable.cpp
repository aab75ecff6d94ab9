#include "TitleTable.h"

#include "Simplified.h"

#include <algorithm>

void TitleTable::append(const QString& title)
{
    const QString simplified = ToSimplified(title);
    // A title whose simplified form has another length is searched as
    // written, so that places found in it stay places in the title shown.
    if (simplified == title || simplified.size() != title.size()) {
        searched_.append(title);
        return;
    }
    written_.emplace_back(count(), title);
    searched_.append(simplified);
}

void TitleTable::squeeze()
{
    searched_.squeeze();
    written_.shrink_to_fit();
}

QString TitleTable::written(qsizetype term) const
{
    const auto place = std::lower_bound(written_.begin(), written_.end(), term,
                                        [](const auto& entry, qsizetype wanted) { return entry.first < wanted; });
    if (place != written_.end() && place->first == term)
        return place->second;
    return searched_.text(term).toString();
}

std::size_t TitleTable::heldBytes() const
{
    std::size_t bytes = searched_.heldBytes() + written_.capacity() * sizeof(std::pair<qsizetype, QString>);
    for (const auto& [term, title] : written_)
        bytes += static_cast<std::size_t>(title.capacity()) * sizeof(QChar);
    return bytes;
}

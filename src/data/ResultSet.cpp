#include "ResultSet.h"

const QString& ResultSet::cell(int row, int field) const
{
    QString& text = cells_[std::size_t(row) * std::size_t(fieldCount()) + std::size_t(field)];
    if (isDeferred(field)) {
        std::optional<QByteArray>& bytes = deferred_[deferredIndex(row, field)];
        if (bytes) {
            text = decoder_(field, *bytes);
            bytes.reset();
        }
    }
    return text;
}

void ResultSet::deferFields(const std::vector<int>& fields, Decoder decoder)
{
    deferredSlot_.assign(std::size_t(fieldCount()), -1);
    deferredCount_ = 0;
    for (const int field : fields)
        deferredSlot_[std::size_t(field)] = deferredCount_++;
    decoder_ = std::move(decoder);
}

void ResultSet::appendDeferred(std::optional<QByteArray> bytes)
{
    cells_.emplace_back();
    deferred_.push_back(std::move(bytes));
}

void ResultSet::reorderRows(const std::vector<std::size_t>& order)
{
    const auto width = std::size_t(fieldCount());
    const auto deferredWidth = std::size_t(deferredCount_);
    std::vector<QString> cells;
    std::vector<std::optional<QByteArray>> deferred;
    cells.reserve(cells_.size());
    deferred.reserve(deferred_.size());
    for (const std::size_t row : order) {
        for (std::size_t field = 0; field < width; ++field)
            cells.push_back(std::move(cells_[row * width + field]));
        for (std::size_t slot = 0; slot < deferredWidth; ++slot)
            deferred.push_back(std::move(deferred_[row * deferredWidth + slot]));
    }
    cells_ = std::move(cells);
    deferred_ = std::move(deferred);
}

std::size_t ResultSet::deferredIndex(int row, int field) const
{
    return std::size_t(row) * std::size_t(deferredCount_) + std::size_t(deferredSlot_[std::size_t(field)]);
}

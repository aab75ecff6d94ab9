#pragma once
// The rows a statement selected, held in memory: the static snapshot behind
// an open query.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ResultSet {
public:
    QStringList fieldNames;
    int rowCount = 0;

    int fieldCount() const { return int(fieldNames.size()); }
    // A null reads as an empty text. A deferred value is decoded on its first
    // read; a damaged one throws DatabaseError then.
    const QString& cell(int row, int field) const;

    // Filling, row after row: the fields in order, each either a text or
    // (for the fields marked deferred) the bytes to decode it from later.
    using Decoder = std::function<QString(int field, const QByteArray& bytes)>;
    void deferFields(const std::vector<int>& fields, Decoder decoder);
    bool isDeferred(int field) const { return !deferredSlot_.empty() && deferredSlot_[std::size_t(field)] >= 0; }
    void append(QString text) { cells_.push_back(std::move(text)); }
    void appendDeferred(std::optional<QByteArray> bytes);
    // Puts the rows in the given order of their present positions.
    void reorderRows(const std::vector<std::size_t>& order);

private:
    std::size_t deferredIndex(int row, int field) const;

    mutable std::vector<QString> cells_;                       // row after row
    mutable std::vector<std::optional<QByteArray>> deferred_;  // row after row, deferred fields only
    std::vector<int> deferredSlot_;                            // per field: its place among the deferred, or -1
    int deferredCount_ = 0;
    Decoder decoder_;
};

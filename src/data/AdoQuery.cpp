#include "AdoQuery.h"

#include "ResultSet.h"
#include "SelectRunner.h"
#include "SelectStatement.h"

#include <algorithm>

namespace {

// The number of "?" the statement holds, or nothing when it does not parse
// (opening it will say why).
std::optional<int> parameterCountOf(const QString& sql)
{
    try {
        return parseSelect(sql).parameterCount;
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

} // namespace

AdoQuery::AdoQuery(AdoConnection& connection) : connection_(connection)
{
    connection_.queries_.push_back(this);
}

AdoQuery::~AdoQuery()
{
    auto& queries = connection_.queries_;
    queries.erase(std::remove(queries.begin(), queries.end(), this), queries.end());
}

void AdoQuery::setSql(const QString& text)
{
    close();
    sql_ = text;
    parameters_.clear();
}

QString AdoQuery::sql() const
{
    return sql_;
}

void AdoQuery::setParameter(int index, const QString& value)
{
    const auto count = parameterCountOf(sql_);
    if (index < 0 || (count && index >= *count))
        throw DatabaseError(QStringLiteral("The statement \"%1\" has no parameter %2.").arg(sql_).arg(index));
    if (std::size_t(index) >= parameters_.size())
        parameters_.resize(std::size_t(index) + 1);
    parameters_[std::size_t(index)] = value;
}

void AdoQuery::open()
{
    if (snapshot_)
        return;
    const SelectStatement statement = parseSelect(sql_);
    std::vector<QString> values;
    for (int i = 0; i < statement.parameterCount; ++i) {
        if (std::size_t(i) >= parameters_.size() || !parameters_[std::size_t(i)])
            throw DatabaseError(QStringLiteral("No value given for parameter %1 of the statement \"%2\".").arg(i).arg(sql_));
        values.push_back(*parameters_[std::size_t(i)]);
    }
    snapshot_ = std::make_unique<ResultSet>(runSelect(connection_.database(), statement, values));
    current_ = snapshot_->rowCount > 0 ? 0 : -1;
    eof_ = bof_ = snapshot_->rowCount == 0;
}

void AdoQuery::close()
{
    snapshot_.reset();
    current_ = -1;
    eof_ = bof_ = true;
}

bool AdoQuery::active() const
{
    return snapshot_ != nullptr;
}

const ResultSet& AdoQuery::snapshot() const
{
    if (!snapshot_)
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed query (\"%1\").").arg(sql_));
    return *snapshot_;
}

int AdoQuery::recordCount() const
{
    return snapshot().rowCount;
}

bool AdoQuery::eof() const
{
    return eof_;
}

bool AdoQuery::bof() const
{
    return bof_;
}

int AdoQuery::recNo() const
{
    return current_;
}

void AdoQuery::first()
{
    const int rows = snapshot().rowCount;
    current_ = rows > 0 ? 0 : -1;
    eof_ = rows == 0;
    bof_ = true;
}

void AdoQuery::next()
{
    moveBy(1);
}

// As a Delphi data set moves: a move that runs into the last (first) record
// stops there and sets eof (bof); a move away clears the other flag.
void AdoQuery::moveBy(int distance)
{
    const int rows = snapshot().rowCount;
    if (rows == 0 || distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_))
        return;
    eof_ = bof_ = false;
    const long long target = static_cast<long long>(current_) + distance;
    if (target >= rows) {
        current_ = rows - 1;
        eof_ = true;
    } else if (target < 0) {
        current_ = 0;
        bof_ = true;
    } else {
        current_ = static_cast<int>(target);
    }
}

int AdoQuery::fieldCount() const
{
    return snapshot_ ? snapshot_->fieldCount() : 0;
}

void AdoQuery::checkPosition(int position) const
{
    if (position < 0 || position >= snapshot().fieldCount())
        throw DatabaseError(QStringLiteral("Field position %1 is out of range: \"%2\" gives %3 fields.")
                                .arg(position)
                                .arg(sql_)
                                .arg(snapshot().fieldCount()));
}

QString AdoQuery::fieldName(int position) const
{
    checkPosition(position);
    return snapshot().fieldNames.at(position);
}

QString AdoQuery::fieldText(int position) const
{
    checkPosition(position);
    return current_ < 0 ? QString() : snapshot().cell(current_, position);
}

QString AdoQuery::fieldByName(const QString& name) const
{
    const QStringList& names = snapshot().fieldNames;
    for (int position = 0; position < names.size(); ++position)
        if (names.at(position).compare(name, Qt::CaseInsensitive) == 0)
            return fieldText(position);
    throw DatabaseError(QStringLiteral("Field '%1' not found in \"%2\".").arg(name, sql_));
}

QString AdoQuery::text(int row, int position) const
{
    checkPosition(position);
    if (row < 0 || row >= snapshot().rowCount)
        throw DatabaseError(QStringLiteral("Record %1 is out of range: \"%2\" gives %3 records.")
                                .arg(row)
                                .arg(sql_)
                                .arg(snapshot().rowCount));
    return snapshot().cell(row, position);
}

#include "SelectRunner.h"

#include "DatabaseError.h"
#include "JetDatabase.h"
#include "JetFieldDecoder.h"
#include "JetTable.h"
#include "LikePattern.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

namespace {

int resolveColumn(const JetTable& table, const QString& name)
{
    const int index = table.columnIndex(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Table '%1' has no column '%2'.").arg(table.name(), name));
    return index;
}

// The position of `column` among the columns a scan reads, adding it when new.
std::size_t wantedPosition(std::vector<int>& wanted, int column)
{
    const auto found = std::find(wanted.begin(), wanted.end(), column);
    if (found != wanted.end())
        return std::size_t(found - wanted.begin());
    wanted.push_back(column);
    return wanted.size() - 1;
}

bool ordersAsText(int type)
{
    return type == MDB_TEXT || type == MDB_MEMO || type == MDB_BINARY || type == MDB_OLE || type == MDB_REPID;
}

// Jet's order: nulls before every value; text without regard to case.
bool before(const JetValue& a, const JetValue& b, bool asText)
{
    if (a.null || b.null)
        return a.null && !b.null;
    if (asText)
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    return a.number < b.number;
}

struct Plan {
    std::vector<int> wanted;              // columns the scan reads
    std::vector<std::size_t> output;      // positions in `wanted` of the selected columns
    std::optional<std::size_t> filter;    // position of the LIKE column
    std::optional<std::size_t> order;     // position of the ORDER BY column
};

Plan makePlan(const JetTable& table, const SelectStatement& statement, ResultSet& result)
{
    Plan plan;
    std::vector<int> selected;
    if (statement.columns.isEmpty()) {
        selected.resize(table.columns().size());
        std::iota(selected.begin(), selected.end(), 0);
    }
    for (const QString& name : statement.columns)
        selected.push_back(resolveColumn(table, name));
    for (const int column : selected) {
        plan.output.push_back(wantedPosition(plan.wanted, column));
        result.fieldNames.append(table.columns()[std::size_t(column)].name);
    }
    if (!statement.likeColumn.isEmpty())
        plan.filter = wantedPosition(plan.wanted, resolveColumn(table, statement.likeColumn));
    if (!statement.orderColumn.isEmpty())
        plan.order = wantedPosition(plan.wanted, resolveColumn(table, statement.orderColumn));
    return plan;
}

void sortRows(ResultSet& result, std::vector<JetValue>& keys, bool asText, bool descending)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return descending ? before(keys[b], keys[a], asText) : before(keys[a], keys[b], asText);
    });
    result.reorderRows(order);
}

bool isLongValue(int type)
{
    return type == MDB_MEMO || type == MDB_OLE;
}

// Memo and OLE fields that neither filter nor order the rows are decoded only
// when read: a list shows its titles, and a text is read for the one term
// shown.
void deferLongValues(const JetDatabase& database, const JetTable& table, const Plan& plan, ResultSet& result)
{
    std::vector<int> deferred;
    std::vector<JetColumn> columns(plan.output.size());
    for (std::size_t field = 0; field < plan.output.size(); ++field) {
        const std::size_t position = plan.output[field];
        const JetColumn& column = table.columns()[std::size_t(plan.wanted[position])];
        if (isLongValue(column.type) && plan.filter != position && plan.order != position) {
            deferred.push_back(int(field));
            columns[field] = column;
        }
    }
    const JetImage* image = &database.image();
    result.deferFields(deferred, [image, columns](int field, const QByteArray& bytes) {
        return jetread::FieldDecoder(*image).longValueText(columns[std::size_t(field)], bytes);
    });
}

} // namespace

ResultSet runSelect(JetDatabase& database, const SelectStatement& statement, const std::vector<QString>& parameters)
{
    const std::unique_ptr<JetTable> table = database.openTable(statement.table);
    ResultSet result;
    const Plan plan = makePlan(*table, statement, result);
    std::optional<LikePattern> pattern;
    if (plan.filter)
        pattern.emplace(parameters.at(0));
    deferLongValues(database, *table, plan, result);
    std::vector<JetValue> keys;
    table->scan(plan.wanted, [&](JetRow& row) {
        if (pattern) {
            const JetValue& value = row.value(*plan.filter);
            if (value.null || !pattern->matches(value.text))
                return;
        }
        for (std::size_t field = 0; field < plan.output.size(); ++field) {
            const std::size_t position = plan.output[field];
            if (result.isDeferred(int(field)))
                result.appendDeferred(row.longValueBytes(position));
            else
                result.append(row.value(position).text);
        }
        if (plan.order)
            keys.push_back(row.value(*plan.order));
        ++result.rowCount;
    });
    if (plan.order) {
        const int type = table->columns()[std::size_t(plan.wanted[*plan.order])].type;
        sortRows(result, keys, ordersAsText(type), statement.descending);
    }
    return result;
}

#include "JetTable.h"

#include "DatabaseError.h"
#include "PageLayout.h"
#include "JetDatabase.h"
#include "JetFieldDecoder.h"
#include "JetStructureCheck.h"
#include "MdbApi.h"

#include <cstring>

struct JetTable::Entry {
    MdbCatalogEntry catalogEntry{};
};

namespace {

// The smallest live row: its 16-bit column count and one byte of null mask.
constexpr int MinimumRowSize = 3;

MdbColumn* columnAt(MdbTableDef* definition, unsigned index)
{
    return static_cast<MdbColumn*>(definition->columns->pdata[index]);
}

} // namespace

JetTable::JetTable(JetDatabase& database, const QString& name, std::uint32_t definitionPage)
    : database_(database), name_(name), entry_(std::make_unique<Entry>())
{
    jetread::checkTableDefinition(database.image(), definitionPage, name);
    MdbCatalogEntry& entry = entry_->catalogEntry;
    entry.mdb = database.handle();
    entry.object_type = MDB_TABLE;
    entry.table_pg = definitionPage;
    const QByteArray utf8 = name.toUtf8().left(MDB_MAX_OBJ_NAME);
    std::memcpy(entry.object_name, utf8.constData(), std::size_t(utf8.size()));
    definition_ = mdb_read_table(&entry);
    if (!definition_ || !mdb_read_columns(definition_) || !definition_->columns
        || definition_->columns->len != definition_->num_cols)
        damaged(QStringLiteral("libmdb cannot read its definition"));
    for (unsigned i = 0; i < definition_->num_cols; ++i) {
        const MdbColumn* column = columnAt(definition_, i);
        // libmdb 1.0 has the two Decimal bytes the wrong way round: its
        // col_prec holds the scale.
        columns_.push_back({QString::fromUtf8(column->name), column->col_type, column->col_num, column->col_prec});
    }
}

JetTable::~JetTable()
{
    if (definition_)
        mdb_free_tabledef(definition_);
}

void JetTable::damaged(const QString& what) const
{
    database_.image().fail(QStringLiteral("table '%1' is damaged: %2").arg(name_, what));
}

std::uint32_t JetTable::recordedRowCount() const
{
    return definition_->num_rows;
}

int JetTable::columnIndex(const QString& name) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void JetTable::scan(const std::vector<int>& wanted, const RowVisitor& visit)
{
    MdbHandle* mdb = database_.handle();
    std::vector<MdbField> fields(definition_->num_cols);
    std::vector<JetValue> values(wanted.size());
    jetread::FieldDecoder decoder(database_.image());
    mdb_rewind_table(definition_);
    while (mdb_read_next_dpg(definition_) > 0) {
        const uchar* page = mdb->pg_buf;
        const auto rows = jetread::rowCount(page);
        if (!rows)
            damaged(QStringLiteral("page %1 lists more rows than it can hold").arg(mdb->cur_pg));
        for (unsigned row = 0; row < *rows; ++row) {
            if (jetread::readU16(page + jetread::FirstRowOffset + 2 * row) & jetread::RowFlagSkipped)
                continue;
            const auto slot = jetread::findRow(page, row);
            if (!slot || slot->size() < MinimumRowSize)
                damaged(QStringLiteral("row %1 of page %2 lies outside its page").arg(row).arg(mdb->cur_pg));
            const int rowColumns = mdb_crack_row(definition_, slot->start, std::size_t(slot->size()), fields.data());
            if (rowColumns < 0)
                damaged(QStringLiteral("row %1 of page %2 cannot be read").arg(row).arg(mdb->cur_pg));
            for (std::size_t k = 0; k < wanted.size(); ++k) {
                const auto index = std::size_t(wanted[k]);
                const jetread::FieldBytes bytes{page, *slot, fields[index].start, fields[index].siz, fields[index].is_null != 0,
                                            columns_[index].number < rowColumns};
                if (!decoder.decode(columns_[index], bytes, values[k]))
                    damaged(QStringLiteral("column '%1' of row %2 on page %3 lies outside its row")
                                .arg(columns_[index].name)
                                .arg(row)
                                .arg(mdb->cur_pg));
            }
            visit(values);
        }
    }
}

#include "LibmdbReader.h"

#include <mdbtools.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr std::size_t kBindSize = 300000;   // more than the longest memo the tests write

struct HandleCloser {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;

Handle Open(const std::string& path)
{
    Handle handle(mdb_open(path.c_str(), MDB_NOFLAGS));
    if (!handle)
        throw std::runtime_error("libmdb cannot open " + path);
    mdb_set_bind_size(handle.get(), kBindSize);
    mdb_set_date_fmt(handle.get(), "%Y-%m-%d %H:%M:%S");
    if (!mdb_read_catalog(handle.get(), MDB_ANY))
        throw std::runtime_error("libmdb cannot read the catalog of " + path);
    return handle;
}

}   // namespace

LibmdbTable ReadTableWithLibmdb(const std::string& path, const std::string& tableName)
{
    Handle handle = Open(path);
    std::string name = tableName;
    MdbTableDef* table = mdb_read_table_by_name(handle.get(), name.data(), MDB_TABLE);
    if (!table)
        throw std::runtime_error("libmdb finds no table " + tableName);
    mdb_read_columns(table);
    mdb_rewind_table(table);
    LibmdbTable result;
    const std::size_t count = table->num_cols;
    std::vector<std::vector<char>> buffers(count, std::vector<char>(kBindSize + 1));
    std::vector<int> lengths(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        result.columns.push_back(column->name);
        result.types.push_back(column->col_type);
        mdb_bind_column(table, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
    }
    while (mdb_fetch_row(table)) {
        std::vector<std::string> row;
        for (std::size_t i = 0; i < count; ++i)
            row.emplace_back(buffers[i].data(), static_cast<std::size_t>(lengths[i]));
        result.rows.push_back(std::move(row));
    }
    mdb_free_tabledef(table);
    return result;
}

std::vector<std::string> TableNamesWithLibmdb(const std::string& path)
{
    Handle handle = Open(path);
    std::vector<std::string> names;
    for (guint i = 0; i < handle->num_catalog; ++i) {
        const auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle->catalog, i));
        if (entry->object_type == MDB_TABLE)
            names.emplace_back(entry->object_name);
    }
    return names;
}

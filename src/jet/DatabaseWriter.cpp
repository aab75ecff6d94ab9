#include "DatabaseWriter.h"

#include "DataPage.h"
#include "HeaderPage.h"
#include "JetText.h"
#include "PropertyBlob.h"
#include "SystemCatalog.h"
#include "TableWriter.h"
#include "UsageMap.h"

#include <algorithm>
#include <stdexcept>

namespace jet {

namespace {

// The first pages, laid out as the Jet engine lays out a new database.
constexpr std::uint32_t kGlobalMapPage = 1;
constexpr std::uint32_t kSystemMapPage = 6;
constexpr std::uint32_t kSystemPages = 16;
constexpr std::uint32_t kObjectsDataPage = 14;
constexpr std::uint32_t kAcesDataPage = 15;
constexpr std::size_t kMaxNameLength = 64;

void CheckNames(const std::vector<UserTable>& tables)
{
    std::vector<std::u16string> seen{u"MSysObjects", u"MSysACEs", u"MSysQueries", u"MSysRelationships"};
    for (const UserTable& table : tables) {
        const std::u16string& name = table.definition.name;
        if (name.empty() || name.size() > kMaxNameLength || !IsSimpleCatalogName(name))
            throw std::invalid_argument("table name must be 1 to 64 ASCII letters, digits or spaces: " + ToUtf8(name));
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            throw std::invalid_argument("table name used twice: " + ToUtf8(name));
        seen.push_back(name);
    }
}

void WriteMapPage(std::uint32_t page, const MapRows& rows, PageFile& file)
{
    DataPage content(0);
    for (const auto& [pointer, row] : rows) {
        if (pointer >> 8 != page || content.Add(row) != (pointer & 0xFF))
            throw std::logic_error("usage map placed on the wrong row");
    }
    file[page] = content.Build();
}

CatalogEntry WriteUserTable(const UserTable& table, PageFile& file)
{
    TablePlan plan;
    plan.definitionPage = file.Allocate();
    const std::uint32_t mapPage = file.Allocate();
    std::uint32_t nextRow = 0;
    plan.maps = PlanMapSlots(table.definition, mapPage, nextRow);
    WriteMapPage(mapPage, WriteTable(table.definition, table.rows, plan, file), file);
    return {table.definition.name, plan.definitionPage, BuildPropertyBlob(table.definition)};
}

void WriteSystemTables(const std::vector<CatalogEntry>& userTables, double created, PageFile& file)
{
    struct SystemTable {
        TableDef definition;
        std::vector<Row> rows;
        std::uint32_t page;
        std::vector<std::uint32_t> dataPages;
        std::vector<std::uint32_t> indexPages;
    };
    const SystemTable tables[] = {
        {ObjectsTable(), CatalogRows(userTables, created), kObjectsPage, {kObjectsDataPage}, {7, 8}},
        {AcesTable(), AceRows(userTables), kAcesPage, {kAcesDataPage}, {9}},
        {QueriesTable(), {}, kQueriesPage, {}, {10}},
        {RelationshipsTable(), {}, kRelationshipsPage, {}, {11, 12, 13}},
    };
    MapRows maps;
    std::uint32_t nextRow = 0;
    for (const SystemTable& table : tables) {
        TablePlan plan{table.page, PlanMapSlots(table.definition, kSystemMapPage, nextRow), table.dataPages, table.indexPages};
        const MapRows written = WriteTable(table.definition, table.rows, plan, file);
        maps.insert(maps.end(), written.begin(), written.end());
    }
    WriteMapPage(kSystemMapPage, maps, file);
}

void WriteGlobalMap(PageFile& file)
{
    DataPage content(1);   // Jet marks this page with owner 1
    content.Add(BuildGlobalUsageMap(file));
    content.Add(EmptyUsageMap());
    file[kGlobalMapPage] = content.Build();
}

}   // namespace

PageFile WriteDatabase(const std::vector<UserTable>& tables, double creationDate)
{
    CheckNames(tables);
    PageFile file;
    for (std::uint32_t i = 0; i < kSystemPages; ++i)
        file.Allocate();
    std::vector<CatalogEntry> catalog;
    for (const UserTable& table : tables)
        catalog.push_back(WriteUserTable(table, file));
    WriteSystemTables(catalog, creationDate, file);
    file[0] = BuildHeaderPage(creationDate);
    WriteGlobalMap(file);   // last: it must see every page
    return file;
}

}   // namespace jet

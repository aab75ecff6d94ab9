#include "SystemCatalog.h"

#include <utility>

namespace jet {

namespace {

constexpr std::uint8_t kSystemFixed = 0x13;
constexpr std::uint8_t kSystemVariable = 0x12;
constexpr std::uint8_t kSystemSid = 0x32;

constexpr std::int32_t kRootContainer = 0x0F000000;
constexpr std::int32_t kDatabasesContainer = 0x0F000002;
constexpr std::int32_t kRelationshipsContainer = 0x0F000003;
constexpr std::int32_t kDatabaseObject = 0x10000000;
constexpr std::int32_t kSystemObject = static_cast<std::int32_t>(0x80000000u);

constexpr std::int16_t kTableType = 1;
constexpr std::int16_t kDatabaseType = 2;
constexpr std::int16_t kContainerType = 3;

// The short security ids that the Jet engine writes into a new database.
const Bytes kSid648B{0x64, 0x8B};
const Bytes kSid6589{0x65, 0x89};
const Bytes kSid658E{0x65, 0x8E};
const Bytes kSid658B{0x65, 0x8B};

constexpr std::int32_t kFullRights = 1048575;

ColumnDef SystemColumn(std::u16string name, ColumnType type)
{
    ColumnDef column;
    column.name = std::move(name);
    column.type = type;
    switch (type) {
    case ColumnType::Text: column.length = 510; break;
    case ColumnType::Binary: column.length = 510; break;
    case ColumnType::YesNo: column.length = 1; break;
    default: column.length = FixedLength(type); break;
    }
    column.flags = IsVariable(type) ? kSystemVariable : kSystemFixed;
    return column;
}

ColumnDef SidColumn(std::u16string name)
{
    ColumnDef column = SystemColumn(std::move(name), ColumnType::Binary);
    column.flags = kSystemSid;
    return column;
}

TableDef SystemTable(std::u16string name, std::vector<ColumnDef> columns, std::vector<IndexDef> indexes)
{
    TableDef table;
    table.name = std::move(name);
    table.columns = std::move(columns);
    table.indexes = std::move(indexes);
    table.system = true;
    table.descriptorsByName = true;
    return table;
}

IndexDef SystemIndex(std::u16string name, std::vector<IndexColumn> columns, std::uint8_t flags,
                     IndexKind kind = IndexKind::Normal)
{
    return IndexDef{std::move(name), std::move(columns), flags, kind};
}

Row ObjectRow(std::int32_t id, std::int32_t parent, std::u16string name, std::int16_t type, double created,
              const Bytes& owner, std::int32_t flags, Bytes properties = {})
{
    Row row(17);
    row[0] = id;
    row[1] = parent;
    row[2] = std::move(name);
    row[3] = type;
    row[4] = created;
    row[5] = created;
    row[6] = owner;
    row[7] = flags;
    if (!properties.empty())
        row[14] = std::move(properties);
    return row;
}

Row AceRow(std::int32_t object, const Bytes& sid, std::int32_t rights, bool inheritable)
{
    return Row{object, sid, rights, inheritable};
}

}   // namespace

TableDef ObjectsTable()
{
    using T = ColumnType;
    return SystemTable(u"MSysObjects",
                       {SystemColumn(u"Id", T::Long), SystemColumn(u"ParentId", T::Long), SystemColumn(u"Name", T::Text),
                        SystemColumn(u"Type", T::Integer), SystemColumn(u"DateCreate", T::DateTime),
                        SystemColumn(u"DateUpdate", T::DateTime), SidColumn(u"Owner"), SystemColumn(u"Flags", T::Long),
                        SystemColumn(u"Database", T::Memo), SystemColumn(u"Connect", T::Memo),
                        SystemColumn(u"ForeignName", T::Text), SystemColumn(u"RmtInfoShort", T::Binary),
                        SystemColumn(u"RmtInfoLong", T::Ole), SystemColumn(u"Lv", T::Ole), SystemColumn(u"LvProp", T::Ole),
                        SystemColumn(u"LvModule", T::Ole), SystemColumn(u"LvExtra", T::Ole)},
                       {SystemIndex(u"ParentIdName", {{1, true}, {2, true}}, 0x81),
                        SystemIndex(u"Id", {{0, true}}, 0x81, IndexKind::PrimaryKey)});
}

TableDef AcesTable()
{
    using T = ColumnType;
    return SystemTable(u"MSysACEs",
                       {SystemColumn(u"ObjectId", T::Long), SidColumn(u"SID"), SystemColumn(u"ACM", T::Long),
                        SystemColumn(u"FInheritable", T::YesNo)},
                       {SystemIndex(u"ObjectId", {{0, true}}, 0x88)});
}

TableDef QueriesTable()
{
    using T = ColumnType;
    return SystemTable(u"MSysQueries",
                       {SystemColumn(u"ObjectId", T::Long), SystemColumn(u"Attribute", T::Byte),
                        SystemColumn(u"Order", T::Binary), SystemColumn(u"Name1", T::Text), SystemColumn(u"Name2", T::Text),
                        SystemColumn(u"Expression", T::Memo), SystemColumn(u"Flag", T::Integer),
                        SystemColumn(u"LvExtra", T::Long)},
                       {SystemIndex(u"ObjectIdAttribute", {{0, true}, {1, true}, {2, true}}, 0x81, IndexKind::PrimaryKey)});
}

TableDef RelationshipsTable()
{
    using T = ColumnType;
    return SystemTable(u"MSysRelationships",
                       {SystemColumn(u"szRelationship", T::Text), SystemColumn(u"grbit", T::Long),
                        SystemColumn(u"ccolumn", T::Long), SystemColumn(u"icolumn", T::Long),
                        SystemColumn(u"szObject", T::Text), SystemColumn(u"szColumn", T::Text),
                        SystemColumn(u"szReferencedObject", T::Text), SystemColumn(u"szReferencedColumn", T::Text)},
                       {SystemIndex(u"szRelationship", {{0, true}}, 0x82), SystemIndex(u"szObject", {{4, true}}, 0x82),
                        SystemIndex(u"szReferencedObject", {{6, true}}, 0x82)});
}

std::vector<Row> CatalogRows(const std::vector<CatalogEntry>& userTables, double created)
{
    std::vector<Row> rows{
        ObjectRow(kTablesContainer, kRootContainer, u"Tables", kContainerType, created, kSid6589, kSystemObject),
        ObjectRow(kDatabasesContainer, kRootContainer, u"Databases", kContainerType, created, kSid6589, kSystemObject),
        ObjectRow(kRelationshipsContainer, kRootContainer, u"Relationships", kContainerType, created, kSid6589, kSystemObject),
        ObjectRow(kDatabaseObject, kDatabasesContainer, u"MSysDb", kDatabaseType, created, kSid648B, kSystemObject),
        ObjectRow(kObjectsPage, kTablesContainer, u"MSysObjects", kTableType, created, kSid6589, kSystemObject),
        ObjectRow(kAcesPage, kTablesContainer, u"MSysACEs", kTableType, created, kSid6589, kSystemObject),
        ObjectRow(kQueriesPage, kTablesContainer, u"MSysQueries", kTableType, created, kSid6589, kSystemObject),
        ObjectRow(kRelationshipsPage, kTablesContainer, u"MSysRelationships", kTableType, created, kSid6589, kSystemObject),
    };
    for (const CatalogEntry& table : userTables)
        rows.push_back(ObjectRow(static_cast<std::int32_t>(table.definitionPage), kTablesContainer, table.name, kTableType,
                                 created, kSid648B, 0, table.properties));
    return rows;
}

std::vector<Row> AceRows(const std::vector<CatalogEntry>& userTables)
{
    std::vector<Row> rows{
        AceRow(kObjectsPage, kSid648B, 393216, false),
        AceRow(kAcesPage, kSid648B, 393216, false),
        AceRow(kQueriesPage, kSid648B, 393216, false),
        AceRow(kRelationshipsPage, kSid648B, 917504, false),
        AceRow(kTablesContainer, kSid658E, 983294, true),
        AceRow(kTablesContainer, kSid648B, 393217, false),
        AceRow(kRelationshipsContainer, kSid658E, 983294, true),
        AceRow(kRelationshipsContainer, kSid648B, 393217, false),
        AceRow(kDatabasesContainer, kSid648B, 393216, false),
        AceRow(kDatabaseObject, kSid648B, 393230, false),
        AceRow(kDatabaseObject, kSid658B, 14, false),
        AceRow(kQueriesPage, kSid658B, 20, false),
        AceRow(kRelationshipsPage, kSid658B, 20, false),
        AceRow(kObjectsPage, kSid658B, 20, false),
        AceRow(kTablesContainer, kSid658B, 1048319, true),
        AceRow(kRelationshipsContainer, kSid658B, 1048575, true),
    };
    // A new table gets full rights for every account with an inheritable
    // right on the Tables container.
    for (const CatalogEntry& table : userTables) {
        rows.push_back(AceRow(static_cast<std::int32_t>(table.definitionPage), kSid658E, kFullRights, false));
        rows.push_back(AceRow(static_cast<std::int32_t>(table.definitionPage), kSid658B, kFullRights, false));
    }
    return rows;
}

}   // namespace jet

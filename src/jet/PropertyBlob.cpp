#include "PropertyBlob.h"

#include "JetText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace jet {

namespace {

constexpr std::uint16_t kNamesBlock = 0x0080;
constexpr std::uint16_t kTableBlock = 0x0000;
constexpr std::uint16_t kColumnBlock = 0x0001;
constexpr std::uint8_t kDdlFlag = 0x01;   // set on properties that are part of the design

struct Property {
    std::u16string name;
    ColumnType type;
    Bytes value;
};

std::vector<Property> PropertiesOf(const ColumnDef& column)
{
    std::vector<Property> properties;
    const bool text = column.type == ColumnType::Text || column.type == ColumnType::Memo;
    if (column.properties.defaultValue)
        properties.push_back({u"DefaultValue", ColumnType::Memo, EncodeUcs2(*column.properties.defaultValue)});
    properties.push_back({u"Required", ColumnType::YesNo, {column.properties.required ? std::uint8_t{1} : std::uint8_t{0}}});
    if (text) {
        properties.push_back({u"AllowZeroLength", ColumnType::YesNo, {column.properties.allowZeroLength ? std::uint8_t{1} : std::uint8_t{0}}});
        properties.push_back({u"UnicodeCompression", ColumnType::YesNo, {column.unicodeCompression ? std::uint8_t{1} : std::uint8_t{0}}});
    }
    return properties;
}

void AppendBlock(Bytes& blob, std::uint16_t type, const Bytes& content)
{
    AppendU32(blob, static_cast<std::uint32_t>(content.size() + 6));
    AppendU16(blob, type);
    Append(blob, content);
}

Bytes NamedBlockContent(std::u16string_view name, const std::vector<Property>& properties,
                        const std::vector<std::u16string>& names)
{
    const Bytes encodedName = EncodeUcs2(name);
    Bytes content;
    AppendU32(content, static_cast<std::uint32_t>(6 + encodedName.size()));
    AppendU16(content, static_cast<std::uint32_t>(encodedName.size()));
    Append(content, encodedName);
    for (const Property& property : properties) {
        const auto nameIndex = std::find(names.begin(), names.end(), property.name) - names.begin();
        AppendU16(content, static_cast<std::uint32_t>(8 + property.value.size()));
        AppendU8(content, kDdlFlag);
        AppendU8(content, static_cast<std::uint32_t>(property.type));
        AppendU16(content, static_cast<std::uint32_t>(nameIndex));
        AppendU16(content, static_cast<std::uint32_t>(property.value.size()));
        Append(content, property.value);
    }
    return content;
}

}   // namespace

Bytes BuildPropertyBlob(const TableDef& table)
{
    std::vector<std::u16string> names;
    std::vector<std::vector<Property>> perColumn;
    for (const ColumnDef& column : table.columns) {
        perColumn.push_back(PropertiesOf(column));
        for (const Property& property : perColumn.back())
            if (std::find(names.begin(), names.end(), property.name) == names.end())
                names.push_back(property.name);
    }
    if (names.empty())
        return {};

    Bytes blob{'M', 'R', '2', 0};
    Bytes nameList;
    for (const std::u16string& name : names) {
        const Bytes encoded = EncodeUcs2(name);
        AppendU16(nameList, static_cast<std::uint32_t>(encoded.size()));
        Append(nameList, encoded);
    }
    AppendBlock(blob, kNamesBlock, nameList);
    AppendBlock(blob, kTableBlock, NamedBlockContent(u"", {}, names));
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        AppendBlock(blob, kColumnBlock, NamedBlockContent(table.columns[i].name, perColumn[i], names));
    return blob;
}

}   // namespace jet

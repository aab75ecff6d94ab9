#include "DatabaseWriter.h"
#include "JetDate.h"
#include "JetText.h"
#include "LibmdbReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string WriteToTemporaryFile(const jet::PageFile& file, const std::string& name)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / (name + ".mdb");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    file.WriteTo(out);
    return path.string();
}

jet::TableDef MemoTable()
{
    jet::TableDef table;
    table.name = u"Memos";
    table.columns = {jet::AutoNumberColumn(u"编号"), jet::TextColumn(u"标题", 50), jet::MemoColumn(u"内容"),
                     jet::DateTimeColumn(u"Editdate"), jet::LongColumn(u"Amount"), jet::YesNoColumn(u"Flag")};
    table.indexes = {jet::PlainIndex(u"Amount", 4), jet::PrimaryKeyIndex(0)};
    return table;
}

std::u16string Repeat(std::u16string_view piece, std::size_t characters)
{
    std::u16string text;
    while (text.size() < characters)
        text += piece;
    text.resize(characters);
    return text;
}

// Memo texts around every boundary of the stored forms: inline up to 64
// bytes, one LVAL row up to 4076 bytes, then chains; compressed form up to
// 1024 characters of one-byte characters.
const std::vector<std::u16string>& MemoTexts()
{
    static const std::vector<std::u16string> texts{
        u"", u"a", Repeat(u"0123456789ABCDEF", 62), Repeat(u"0123456789ABCDEF", 63), Repeat(u"中", 32),
        Repeat(u"中", 33), Repeat(u"F0", 1024), Repeat(u"F0", 1025), Repeat(u"医", 2038), Repeat(u"医", 2039),
        Repeat(u"阴阳五行A", 32768), Repeat(u"9", 40000), u"quote \" comma , tab-free"};
    return texts;
}

}   // namespace

TEST(ReadBack, LibmdbReadsEveryValueAsWritten)
{
    jet::UserTable table{MemoTable(), {}};
    const auto& texts = MemoTexts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        table.rows.push_back({static_cast<std::int32_t>(i + 1), std::u16string(u"标题") + std::u16string(i, u'x'), texts[i],
                              jet::JetDateFromCivil(2011, 5, 1 + static_cast<unsigned>(i)), static_cast<std::int32_t>(i) - 3,
                              i % 2 == 0});
    table.rows.push_back({std::int32_t{100}, std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}, false});
    const std::string path = WriteToTemporaryFile(jet::WriteDatabase({table}, 40000.0), "readback");

    const LibmdbTable read = ReadTableWithLibmdb(path, "Memos");
    EXPECT_EQ(read.columns, (std::vector<std::string>{"编号", "标题", "内容", "Editdate", "Amount", "Flag"}));
    ASSERT_EQ(read.rows.size(), table.rows.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& row = read.rows[i];
        EXPECT_EQ(row[0], std::to_string(i + 1));
        EXPECT_EQ(row[1], "标题" + std::string(i, 'x'));
        EXPECT_EQ(row[2], jet::ToUtf8(texts[i])) << "memo of " << texts[i].size() << " characters";
        EXPECT_EQ(row[3], "2011-05-" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + " 00:00:00");
        EXPECT_EQ(row[4], std::to_string(static_cast<int>(i) - 3));
        EXPECT_EQ(row[5], i % 2 == 0 ? "1" : "0");
    }
    EXPECT_EQ(read.rows.back()[0], "100");
    EXPECT_EQ(read.rows.back()[2], "");
}

TEST(ReadBack, ManyRowsSpreadOverPagesAndKeepTheirOrder)
{
    jet::UserTable table{MemoTable(), {}};
    for (std::int32_t i = 1; i <= 3000; ++i)
        table.rows.push_back({i, std::u16string(u"条目"), Repeat(u"ABCDEF0123", static_cast<std::size_t>(i % 300) * 7),
                              jet::JetDateFromCivil(2012, 1, 1), i * 2, true});
    const std::string path = WriteToTemporaryFile(jet::WriteDatabase({table}, 40000.0), "manyrows");
    const LibmdbTable read = ReadTableWithLibmdb(path, "Memos");
    ASSERT_EQ(read.rows.size(), 3000u);
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        ASSERT_EQ(read.rows[i][0], std::to_string(i + 1));
        ASSERT_EQ(read.rows[i][2].size(), static_cast<std::size_t>((i + 1) % 300) * 7);
    }
}

TEST(ReadBack, CatalogListsTheSystemTablesAndTheUserTables)
{
    jet::UserTable first{MemoTable(), {}};
    jet::UserTable second{MemoTable(), {}};
    second.definition.name = u"Second";
    const std::string path = WriteToTemporaryFile(jet::WriteDatabase({first, second}, 40000.0), "catalog");
    EXPECT_EQ(TableNamesWithLibmdb(path), (std::vector<std::string>{"MSysObjects", "MSysACEs", "MSysQueries",
                                                                     "MSysRelationships", "Memos", "Second"}));
    EXPECT_TRUE(ReadTableWithLibmdb(path, "Second").rows.empty());
}

TEST(ReadBack, RejectsTablesThatCannotBeWritten)
{
    jet::UserTable table{MemoTable(), {}};
    table.rows.push_back({std::int32_t{1}, std::u16string(51, u'x'), std::monostate{}, std::monostate{}, std::monostate{}, true});
    EXPECT_THROW(jet::WriteDatabase({table}, 40000.0), std::invalid_argument);
    table.rows.clear();
    table.definition.name = u"文章";
    EXPECT_THROW(jet::WriteDatabase({table}, 40000.0), std::invalid_argument);
    table.definition.name = u"MSysObjects";
    EXPECT_THROW(jet::WriteDatabase({table}, 40000.0), std::invalid_argument);
}

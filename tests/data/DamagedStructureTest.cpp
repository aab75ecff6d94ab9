// Damage placed where libmdb would trust it: each case must end in a
// DatabaseError that says what is wrong, never in a crash or a hang.

#include "BuiltDatabase.h"
#include "DataTestSupport.h"
#include "JetImage.h"
#include "JetLongValue.h"

#include <functional>

namespace {

constexpr int PageSize = 4096;

std::uint16_t u16(const QByteArray& bytes, qsizetype at)
{
    return std::uint16_t(uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8));
}
std::uint32_t u32(const QByteArray& bytes, qsizetype at)
{
    return u16(bytes, at) | (std::uint32_t(u16(bytes, at + 2)) << 16);
}
void put16(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    bytes[at] = char(value);
    bytes[at + 1] = char(value >> 8);
}
void put32(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}

// Where a row starts on a data page.
qsizetype rowStart(const QByteArray& bytes, std::uint32_t page, unsigned row)
{
    return qsizetype(page) * PageSize + (u16(bytes, qsizetype(page) * PageSize + 14 + 2 * row) & 0x1FFF);
}

struct Layout {
    std::uint32_t articleDefinition = 0;
    std::uint32_t articleDataPage = 0;
    std::uint32_t chainedLongValue = 0;   // page << 8 | row of a long-value row that points on
};

class DamagedStructure : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString longText(40000, QLatin1Char('7'));   // a memo over ten pages
        original = buildDatabase({{1, "a", longText, 41294.0, "0,27,28,"}, {2, "b", "0A", 41294.0, "0,27,28,"}}, {});
        const QString path = write(original);
        QueryOn db(path);
        db.run("Select Id, Name from MSysObjects");
        for (int row = 0; row < db.query.recordCount(); ++row)
            if (db.query.text(row, 1) == "Article")
                layout.articleDefinition = db.query.text(row, 0).toUInt() & 0x00FFFFFF;
        for (std::uint32_t page = 3; page < std::uint32_t(original.size() / PageSize); ++page) {
            const qsizetype at = qsizetype(page) * PageSize;
            if (original[at] != 1)
                continue;
            if (u32(original, at + 4) == layout.articleDefinition && !layout.articleDataPage)
                layout.articleDataPage = page;
            if (original.mid(at + 4, 4) == "LVAL" && u16(original, at + 12) > 0
                && u32(original, rowStart(original, page, 0)) != 0 && !layout.chainedLongValue)
                layout.chainedLongValue = page << 8;
        }
        ASSERT_NE(layout.articleDefinition, 0u);
        ASSERT_NE(layout.articleDataPage, 0u);
        ASSERT_NE(layout.chainedLongValue, 0u);
    }
    QString write(const QByteArray& bytes)
    {
        const QString path = folder.filePath("data.mdb");
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    QString errorOf(const QByteArray& bytes)
    {
        QueryOn db(write(bytes));
        try {
            db.run("Select * from Article");
            db.run("Select 编号,标题,内容 from Article order by 编号 desc");
        } catch (const DatabaseError& error) {
            return QString::fromStdString(error.what());
        }
        return QStringLiteral("(no error)");
    }

    QTemporaryDir folder;
    QByteArray original;
    Layout layout;
};

} // namespace

TEST_F(DamagedStructure, EachDamageGivesItsError)
{
    const qsizetype definition = qsizetype(layout.articleDefinition) * PageSize;
    const qsizetype dataPage = qsizetype(layout.articleDataPage) * PageSize;
    const std::uint32_t ownedMap = u32(original, definition + 55);
    const qsizetype ownedMapRow = rowStart(original, ownedMap >> 8, ownedMap & 0xFF);
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
        const char* error;
    } cases[] = {
        {"the catalog's definition page is no definition", [](QByteArray& b) { b[2 * PageSize] = 1; }, "definition page 2 is missing"},
        {"definition pages in a loop", [&](QByteArray& b) { put32(b, definition + 4, layout.articleDefinition); }, "run in a loop"},
        {"definition continues past the end", [&](QByteArray& b) { put32(b, definition + 4, 0x7FFFFF); }, "is missing"},
        {"300 columns", [&](QByteArray& b) { put16(b, definition + 45, 300); }, "declares 300 columns"},
        {"a million indexes", [&](QByteArray& b) { put32(b, definition + 51, 1000000); }, "indexes"},
        {"a column name longer than Jet allows", [&](QByteArray& b) { put16(b, definition + 63 + 12 + 5 * 25, 4000); }, "a name of 4000 bytes"},
        {"usage map lists pages past the end", [&](QByteArray& b) { put32(b, ownedMapRow + 1, 0x00FFFF00); }, "past the end of the file"},
        {"usage map row missing", [&](QByteArray& b) { put32(b, definition + 55, 0x7FFF0000); }, "usage map at page"},
        {"more rows than a page holds", [&](QByteArray& b) { put16(b, dataPage + 12, 3000); }, "more rows than it can hold"},
        {"a row offset past its page", [&](QByteArray& b) { put16(b, dataPage + 14, 0x1FFF); put16(b, dataPage + 16, 0x1FF0); }, "outside its page"},
        {"a long-value chain in a loop", [&](QByteArray& b) { put32(b, rowStart(b, layout.chainedLongValue >> 8, 0), layout.chainedLongValue); }, "runs in a loop"},
        {"a long-value chain cut short", [&](QByteArray& b) { put32(b, rowStart(b, layout.chainedLongValue >> 8, 0), 0); }, "chain ends after"},
        {"a long-value pointer to nowhere", [&](QByteArray& b) { put32(b, rowStart(b, layout.chainedLongValue >> 8, 0), 0x7FFFFF00); }, "holds no row"},
    };
    for (const auto& c : cases) {
        QByteArray bytes = original;
        c.damage(bytes);
        const QString message = errorOf(bytes);
        EXPECT_TRUE(message.contains(QLatin1String(c.error))) << c.what << ": " << message.toStdString();
    }
}

TEST(LongValue, ClaimsBeyondWhatIsThereAreErrors)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("data.mdb");
    ASSERT_TRUE(writeBytes(path, buildDatabase({}, {})));
    const JetImage image = JetImage::load(path);
    jetread::LongValueBudget budget(1 << 20);
    const auto definition = [](std::uint32_t word, std::uint32_t pointer, int extra) {
        std::vector<uchar> bytes(std::size_t(12 + extra), 'x');
        for (int i = 0; i < 4; ++i) {
            bytes[std::size_t(i)] = uchar(word >> (8 * i));
            bytes[std::size_t(4 + i)] = uchar(pointer >> (8 * i));
        }
        return bytes;
    };
    EXPECT_EQ(jetread::readLongValue(image, definition(0x80000003, 0, 3), budget), "xxx");
    EXPECT_THROW(jetread::readLongValue(image, definition(0x80000004, 0, 3), budget), DatabaseError);   // inline, short
    EXPECT_THROW(jetread::readLongValue(image, definition(0x3FFFFFFF, 0x100, 0), budget), DatabaseError);   // more than the file
    EXPECT_THROW(jetread::readLongValue(image, definition(0x40000010, 0x0200, 0), budget), DatabaseError);  // row on a definition page
    EXPECT_THROW(jetread::readLongValue(image, definition(0xC0000001, 0, 1), budget), DatabaseError);      // unknown kind
    EXPECT_THROW(jetread::readLongValue(image, std::vector<uchar>(11), budget), DatabaseError);             // no whole definition
}

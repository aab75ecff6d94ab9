// 导出 and 导入 in the 收藏夹 box, through the file chooser as a user fills
// it in: a CSV file read back field by field, an Anki text file with its
// header lines, a CSV file merged, a malformed one refused with its line.
#include "ShelfFixture.h"

#include "CsvText.h"
#include "FavouriteExport.h"

#include <QDateTime>

namespace {

const QString Note = QStringLiteral("要背, \"引\"\n第二行");

// Opens the chooser from the box's button and gives it a file's name.
QStringList ChooseFile(const QString& button, const QString& path)
{
    return {"async:clickat:" + button, "wait:600", "dialog", "dialogkeys:Ctrl+A", "dialogtype:" + path,
            "dialogkeys:Return", "wait:600"};
}

TEST_F(ShelfTest, ExportForSpreadsheetsAndAnkiAndImportBack)
{
    const QString csv = scratchFile(QStringLiteral("收藏.csv"));
    const QString anki = scratchFile(QStringLiteral("anki.txt"));
    const QString incoming = scratchFile(QStringLiteral("in.csv"));
    const QString malformed = scratchFile(QStringLiteral("bad.csv"));
    ASSERT_TRUE(WriteFile(incoming, QStringLiteral("标题,笔记\r\n五行,导入的笔记\r\n没有这个词,x\r\n").toUtf8()));
    ASSERT_TRUE(WriteFile(malformed, QStringLiteral("标题,笔记\r\n\"五行,x\r\n").toUtf8()));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

    QStringList actions = {"clickterm:阴阳", "keys:Ctrl+D", "keys:Ctrl+E", "type:NoteEditor=要背, \"引\"",
                           "keys:Return", "type:NoteEditor=第二行", "keys:Escape", "clickterm:白术", "keys:Ctrl+D",
                           "keys:Ctrl+Shift+D"};
    actions += ChooseFile(QStringLiteral("FavouritesExport"), csv);
    actions += ChooseFile(QStringLiteral("FavouritesExport"), anki);
    actions += ChooseFile(QStringLiteral("FavouritesImport"), incoming);
    actions.append(QStringLiteral("shelfbox:FavouritesBox"));
    actions += ChooseFile(QStringLiteral("FavouritesImport"), malformed);
    actions += QStringList{"shelfbox:FavouritesBox", "close:button"};
    const HostRun first = run(actions);
    SCOPED_TRACE(first.describe().toStdString());
    for (const QJsonObject& dialog : first.ofType("dialog"))
        EXPECT_EQ(dialog["class"].toString(), QStringLiteral("QFileDialog"));
    const QStringList messages = Messages(first);
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages[0], QStringLiteral("已将 2 个收藏词条导出到 %1。").arg(csv));
    EXPECT_EQ(messages[1], QStringLiteral("已将 2 个收藏词条导出到 %1。").arg(anki));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("新收藏 1 个")));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("未导入：没有这个词")));
    EXPECT_TRUE(messages[3].contains(malformed));
    EXPECT_TRUE(messages[3].contains(QStringLiteral("第 2 行")));
    const QList<QJsonObject> boxes = first.ofType("shelfbox");
    ASSERT_EQ(boxes.size(), 2);
    const QStringList merged{QStringLiteral("五行"), QStringLiteral("白术"), QStringLiteral("阴阳")};
    EXPECT_EQ(Rows(boxes[0]), merged);
    EXPECT_EQ(Rows(boxes[1]), merged);

    // The CSV file, read back field by field: newest first.
    const CsvReading read = ReadCsv(ReadFile(csv));
    ASSERT_FALSE(read.fault.has_value());
    ASSERT_EQ(read.records.size(), 3);
    EXPECT_EQ(read.records[0].fields, FavouriteCsvColumns());
    const QStringList baizhu = read.records[1].fields;
    const QStringList yinyang = read.records[2].fields;
    ASSERT_EQ(baizhu.size(), 6);
    ASSERT_EQ(yinyang.size(), 6);
    EXPECT_EQ(baizhu.mid(0, 3), (QStringList{QStringLiteral("白术"), QStringLiteral("bái zhú"), QStringLiteral("方药")}));
    EXPECT_TRUE(baizhu[3].startsWith(QStringLiteral("补虚药（补气药），为菊科植物白术的干燥根茎。\n性味归经")));
    EXPECT_EQ(baizhu[4], QString());
    EXPECT_EQ(yinyang.mid(0, 3), (QStringList{QStringLiteral("阴阳"), QStringLiteral("yīn yáng"), QStringLiteral("阴阳五行")}));
    EXPECT_TRUE(yinyang[3].startsWith(QStringLiteral("阴阳是中国古代哲学的一对范畴")));
    EXPECT_EQ(yinyang[4], Note);
    for (const QStringList& fields : {baizhu, yinyang}) {
        const QDateTime marked = QDateTime::fromString(fields[5], Qt::ISODate);
        EXPECT_TRUE(marked >= before && marked <= QDateTime::currentDateTimeUtc()) << fields[5].toStdString();
    }

    // The Anki file: its header lines, then front, back and tags.
    const QStringList lines = QString::fromUtf8(ReadFile(anki)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"#separator:tab", "#html:true", "#tags column:3"}));
    const QStringList card = lines[4].split(u'\t');
    ASSERT_EQ(card.size(), 3);
    EXPECT_EQ(card[0], QStringLiteral("阴阳<br>yīn yáng"));
    EXPECT_TRUE(card[1].endsWith(QStringLiteral("<hr>要背, &quot;引&quot;<br>第二行")));
    EXPECT_EQ(card[2], QStringLiteral("阴阳五行"));

    // After a restart, the imported term is marked and carries its note.
    const HostRun second = run({"clickterm:五行", "pagewith:导入的笔记", "pagewith:★", "close:button"});
    SCOPED_TRACE(second.describe().toStdString());
    for (const QJsonObject& page : second.ofType("pagewith"))
        EXPECT_TRUE(page["reached"].toBool());
}

}   // namespace

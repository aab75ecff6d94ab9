#include "ImageExpectation.h"

#include "ProcessRunner.h"
#include "SourceFolder.h"
#include "TermSource.h"
#include "Unit_DESCrypt.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

QString DateText(const mdbgen::CalendarDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QChar(u'0'))
        .arg(date.month, 2, 10, QChar(u'0'))
        .arg(date.day, 2, 10, QChar(u'0'));
}

}   // namespace

ExpectedImage ExpectImage(const QString& dataDir)
{
    mdbgen::SourceFaults faults;
    mdbgen::TermSource source = mdbgen::LoadTermSource(dataDir.toStdString(), faults);
    if (!faults.empty())
        throw std::runtime_error("the source has faults: " + mdbgen::FormatFault(faults.front()));
    ExpectedImage image;
    image.classes.columns = QStringList{QStringLiteral("Classid"), QStringLiteral("ClassName"), QStringLiteral("ParentID"),
                                        QStringLiteral("ClassOrderId"), QStringLiteral("ClassCon"), QStringLiteral("ClassIDPath"),
                                        QStringLiteral("ClassUrl"), QStringLiteral("ClassWrite")};
    std::sort(source.categories.begin(), source.categories.end(), [](auto& a, auto& b) { return a.classId < b.classId; });
    std::map<std::int32_t, QString> paths;
    for (const mdbgen::Category& c : source.categories) {
        paths[c.classId] = c.path;
        image.classes.rows.push_back({QString::number(c.classId), c.name, QString::number(c.parentId), QString::number(c.orderId),
                                      QString(), c.path, QString(), QStringLiteral("1")});
    }
    image.article.columns = QStringList{QStringLiteral("编号"), QStringLiteral("标题"), QStringLiteral("内容"),
                                        QStringLiteral("Editdate"), QStringLiteral("ClassName")};
    std::sort(source.terms.begin(), source.terms.end(), [](auto& a, auto& b) { return a.number < b.number; });
    for (const mdbgen::Term& t : source.terms)
        image.article.rows.push_back({QString::number(t.number), t.title, t.content, DateText(t.editDate), paths.at(t.classId)});
    return image;
}

QString DecipherContent(const QString& hex, const std::string& key)
{
    const std::string plain = DecryptHexString(hex.toStdString(), key);
    QStringDecoder gbk("GBK");
    return gbk.decode(QByteArray::fromStdString(plain));
}

void BuildImage(const QString& dataDir, const QString& image, const char* key)
{
    const ProcessResult result = RunProcess(QStringLiteral(MDBGEN_EXECUTABLE),
                                            {QStringLiteral("--key"), QString::fromLatin1(key), QStringLiteral("--out"), image, dataDir});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
}

void WriteEdgeCaseTerms(SourceFolder& source)
{
    QString lines;
    const QString phrase = QStringLiteral("阴阳者，天地之道也，万物之纲纪。<br>");
    const int lengths[] = {1, 4, 5, 60, 128, 129, 300, 2000, 16384};
    int number = 5000;
    for (int length : lengths) {
        QString content;
        while (content.size() < length)
            content += phrase;
        content.truncate(length);
        lines += QStringLiteral("%1\t标题%2\t2012-0%3-1%4\t%5\n").arg(number).arg(length).arg(length % 9 + 1).arg(length % 10).arg(content);
        ++number;
    }
    lines += QStringLiteral("1\t\"Yin-yang\", 阴阳 (A&B) 100%\t1999-12-31\tMixed ASCII text, quotes \" and commas.\n");
    lines += QStringLiteral("2147483647\t最大编号\t2013-01-20\t€ 与 · 与 – 都在 GBK 中\n");
    source.WriteTerms(QStringLiteral("28.tsv"), lines);
    source.WriteTerms(QStringLiteral("42.tsv"), QStringLiteral("77\t医史\t2010-10-10\t医学史。\n"));
}

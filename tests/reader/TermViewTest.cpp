// A click on a title: the term's text deciphered, its page written into Temp
// beside the program and shown in the browser; and the moves and clicks that
// show no page.
#include "HostRun.h"
#include "TermPageDatabase.h"

#include <QJsonArray>
#include <QStringEncoder>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString NotePage =
    QStringLiteral("about:<head><title>说明</title><body>我们会定期对软件和数据库进行更新，敬请关注。</body>");

// The page as its bytes are fixed: eleven lines in GBK, CR LF after each,
// the title escaped.
QByteArray ExpectedPage(const QString& title, const QString& text)
{
    const QString lines = QStringLiteral(
        "<style>\r\n.table1{border:#000000 dashed;border-width:1 1 1 1}\r\n</style>\r\n"
        "<table width=\"100%\" border=\"0\" class=\"table1\">\r\n<tr>\r\n<td>&nbsp;<strong>%1</strong></td>\r\n"
        "</tr>\r\n<tr>\r\n<td>&nbsp;%2</td>\r\n</tr>\r\n</table>\r\n");
    QString escaped = title;
    escaped.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"));
    escaped.replace(u'>', QStringLiteral("&gt;")).replace(u'"', QStringLiteral("&quot;"));
    QStringEncoder gbk("GBK");
    return gbk.encode(lines.arg(escaped, text));
}

QList<QJsonObject> FilesNamed(const HostRun& run, const QString& name)
{
    QList<QJsonObject> found;
    for (const QJsonObject& file : run.ofType("file"))
        if (file["name"].toString() == name)
            found.append(file);
    return found;
}

QByteArray Bytes(const QJsonObject& file)
{
    return QByteArray::fromBase64(file["base64"].toString().toLatin1());
}

void ExpectShown(const HostRun& run, const ProgramFolderUnderTest& folder, const QString& pageName)
{
    const QString path = folder.file(QStringLiteral("Temp/") + pageName);
    const QJsonObject browser = run.ofType("browser").last();
    EXPECT_EQ(browser["requested"].toString(), path);
    // The page file's bytes, handed over through the term page scheme.
    const QUrl url(browser["url"].toString());
    EXPECT_EQ(url.scheme(), QStringLiteral("qorvani-page"));
    EXPECT_EQ(url.path(), path);
    EXPECT_TRUE(browser["loaded"].toBool());
    EXPECT_TRUE(browser["focusInBrowser"].toBool());
    EXPECT_FALSE(browser["overrideCursor"].toBool());
}

void ExpectNoPage(const HostRun& run)
{
    const QJsonObject browser = run.first("browser");
    ASSERT_FALSE(browser.isEmpty());
    EXPECT_EQ(browser["requested"].toString(), NotePage);
    const QJsonObject temp = run.first("file");
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_FALSE(temp["exists"].toBool());
    EXPECT_TRUE(run.ofType("message").isEmpty());
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

// The carried term 阴阳: the first click makes Temp; a second click rewrites
// a page spoilt in between.
TEST(TermView, ClickWritesTheTermPageAndShowsIt)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const QString page = QStringLiteral("Temp/阴阳.htm");
    const HostRun run = folder.run({"file:Temp", "clickterm:阴阳", "browser", "file:" + page, "spoil:" + page,
                                    "clickterm:阴阳", "browser", "file:" + page, "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    ASSERT_EQ(run.ofType("clickedterm").size(), 2);
    EXPECT_FALSE(run.first("file")["exists"].toBool());

    const QString text = SourceTextOf(QStringLiteral("阴阳"));
    const QList<QJsonObject> files = FilesNamed(run, page);
    ASSERT_EQ(files.size(), 2);
    for (const QJsonObject& file : files)
        EXPECT_EQ(Bytes(file), ExpectedPage(QStringLiteral("阴阳"), text));
    ExpectShown(run, folder, QStringLiteral("阴阳.htm"));
    // The browser reads the page in GBK.
    const QString shown = run.ofType("browser").last()["text"].toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("阴阳")));
    EXPECT_TRUE(shown.contains(text.left(text.indexOf(u'<')).left(30))) << shown.toStdString();
    EXPECT_TRUE(run.ofType("message").isEmpty());
}

struct TitleCase {
    PageTerm term;
    QString pageName;
};

// Titles that are no file names, a title outside GBK, an empty title and
// text, a 内容 that is no hex text, and two titles sharing one page.
TEST(TermView, PageNamesAndPagesOfUnusualTerms)
{
    const std::vector<TitleCase> cases{
        {{QStringLiteral("气/血:津液*?\"<>|\\"), QStringLiteral("正文<b>粗</b>&amp;")},
         QStringLiteral("气_血_津液_______.htm")},
        {{QStringLiteral("con"), QStringLiteral("设备名")}, QStringLiteral("_con.htm")},
        {{QStringLiteral("한글阴"), QStringLiteral("中文")}, QStringLiteral("한글阴.htm")},
        {{QString(), QString()}, QStringLiteral(".htm")},
        {{QStringLiteral("无效"), QStringLiteral("x"), QStringLiteral("not hex")}, QStringLiteral("无效.htm")},
        {{QStringLiteral("a/b"), QStringLiteral("甲")}, QStringLiteral("a_b.htm")},
        {{QStringLiteral("a:b"), QStringLiteral("乙")}, QStringLiteral("a_b.htm")},
    };
    std::vector<PageTerm> terms;
    QStringList actions;
    for (const TitleCase& c : cases) {
        terms.push_back(c.term);
        actions << "clickterm:" + c.term.title << "file:Temp/" + c.pageName;
    }
    actions << "browser" << "close:button";

    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), BuildTermPageDatabase(terms)));
    const HostRun run = folder.run(actions);
    SCOPED_TRACE(run.describe().toStdString());
    ASSERT_EQ(run.ofType("clickedterm").size(), qsizetype(cases.size()));
    const QList<QJsonObject> files = run.ofType("file");
    ASSERT_EQ(files.size(), qsizetype(cases.size()));
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const PageTerm& term = cases[at].term;
        SCOPED_TRACE(term.title.toStdString());
        const QString text = term.rawContent ? QString() : term.text;
        EXPECT_TRUE(files[qsizetype(at)]["exists"].toBool());
        EXPECT_EQ(Bytes(files[qsizetype(at)]), ExpectedPage(term.title, text));
    }
    ExpectShown(run, folder, cases.back().pageName);
    EXPECT_TRUE(run.ofType("message").isEmpty());
}

// As root the host runs as the user nobody, who may not write there.
TEST(TermView, ReadOnlyProgramFolderShowsNothingAndSaysNothing)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), ReadFile(QStringLiteral(DATABASE_IMAGE))));
    folder.makeReadOnly();
    const HostRun run = folder.run({"clickterm:阴阳", "browser", "file:Temp", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    EXPECT_EQ(run.ofType("clickedterm").size(), 1);
    ExpectNoPage(run);
}

// The page carries no encoding of its own: outside a Chinese locale the
// browser still reads it as GBK, also when it is too short to guess from.
TEST(TermView, PagesReadAsGbkOutsideAChineseLocale)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    folder.setEnvironment(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    folder.setEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    folder.setEnvironment(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"),
                          BuildTermPageDatabase({{QStringLiteral("阴阳"), QString()}, {QStringLiteral("气"), QStringLiteral("文")}})));
    const HostRun run = folder.run({"clickterm:阴阳", "browser", "clickterm:气", "browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> shown = run.ofType("browser");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]["text"].toString().simplified(), QStringLiteral("阴阳"));
    EXPECT_EQ(shown[1]["text"].toString().simplified(), QStringLiteral("气 文"));
}

// A title is plain text, and no script runs in a term page.
TEST(TermView, TitlesShowAsWrittenAndScriptsDoNotRun)
{
    const QString title = QStringLiteral("x&lt;<i>c</i><script>document.write(6*7)</script>");
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"),
                          BuildTermPageDatabase({{title, QStringLiteral("正文<script>document.write(6*7)</script>")}})));
    const HostRun run = folder.run({"clickterm:" + title, "browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject browser = run.first("browser");
    ASSERT_FALSE(browser.isEmpty());
    const QStringList lines = browser["text"].toString().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].trimmed(), title);
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("正文"));
}

// A click on the column titles moves neither the record nor the page; the
// row indicator moves the record, as a row's cell would, but shows no page.
TEST(TermView, HeaderClicksLeaveTheRecord)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"clickat:searchkeyword", "keys:Shift+Tab", "keys:Shift+Tab", "keys:Shift+Tab",
                                    "keys:Down", "keys:Down", "grid", "clickheader:h", "grid", "clickheader:v", "grid",
                                    "browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> grids = run.ofType("grid");
    ASSERT_EQ(grids.size(), 3);
    EXPECT_EQ(grids[0]["recNo"].toInt(), 2);
    EXPECT_EQ(grids[1]["recNo"].toInt(), 2);
    EXPECT_EQ(grids[1]["currentRow"].toInt(), 2);
    EXPECT_EQ(grids[2]["recNo"].toInt(), 0);
    EXPECT_EQ(run.first("browser")["requested"].toString(), NotePage);
}

TEST(TermView, KeyboardMovesAndHeaderClicksShowNoPage)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"clickat:searchkeyword", "keys:Shift+Tab", "keys:Shift+Tab", "keys:Shift+Tab",
                                    "keys:Down", "keys:Down", "keys:PgDown", "clickheader:h", "clickheader:v", "browser",
                                    "file:Temp", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    ExpectNoPage(run);
}

// Every list that the grid shows reads title and text at the same places: a
// search's result, a category's terms and the whole table after a search
// that found nothing, each reached as a user reaches it.
TEST(TermView, ClickInEveryKindOfListShowsTheTerm)
{
    const struct {
        const char* name;
        QStringList steps;
        QString title;
    } lists[] = {
        {"search result", {"click:searchkeyword", "type:searchkeyword=阴阳", "click:Button_Search"}, QStringLiteral("阴阳学说")},
        {"category", {"click:Button1", "choose:ListBox_ClassName=脏腑"}, QStringLiteral("藏象学说")},
        {"whole table after nothing found", {"click:searchkeyword", "type:searchkeyword=无此词条", "click:Button_Search"},
         QStringLiteral("藏象")},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        ProgramFolderUnderTest folder;
        ASSERT_TRUE(folder.ready());
        // Once the start page shows, as for a user who reads the window first.
        const HostRun run = folder.run(QStringList{"browser"} + list.steps +
                                       QStringList{"grid", "clickterm:" + list.title, "browser", "close:button"});
        SCOPED_TRACE(run.describe().toStdString());
        EXPECT_TRUE(run.ofType("error").isEmpty());
        EXPECT_EQ(run.first("grid")["columns"].toArray().size(), 5);
        ASSERT_EQ(run.ofType("clickedterm").size(), 1);
        ExpectShown(run, folder, list.title + QStringLiteral(".htm"));
        const QString shown = run.ofType("browser").last()["text"].toString();
        const QString text = SourceTextOf(list.title);
        EXPECT_TRUE(shown.contains(text.left(text.indexOf(u'<')).left(30))) << shown.toStdString();
    }
}

// A term page reaches nothing outside the program: neither a picture of a
// remote site nor one of this machine's files is fetched, and a link to a
// file leads nowhere.
TEST(TermView, TermPagesFetchNoFileAndNoRemoteAddress)
{
    const QString text = QStringLiteral(
        "远处<img src=\"https://images.qorvani.example/a.png\">本机<img src=\"file:///etc/hostname\">"
        "<iframe src=\"file:///etc/hostname\"></iframe><a href=\"file:///etc/hostname\">本机文件</a>");
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), BuildTermPageDatabase({{QStringLiteral("外链"), text}})));
    const HostRun run = folder.run({"clickterm:外链", "browser", "wait:500", "followlink:本机文件", "wait:500",
                                    "browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    ASSERT_EQ(run.ofType("browser").size(), 2);
    ExpectShown(run, folder, QStringLiteral("外链.htm"));
    EXPECT_EQ(run.first("browser")["text"].toString().simplified(), QStringLiteral("外链 远处本机本机文件"));
    EXPECT_FALSE(run.first("followed")["shown"].toBool());
    EXPECT_TRUE(run.ofType("request").isEmpty());
}

}   // namespace

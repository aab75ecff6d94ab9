// The links: site, fixed path and query, then the version text as the box
// holds it when the link is clicked, percent-encoded as a query value; as
// the desktop receives them.
#include "HostRun.h"

#include "BuildSettings.h"

#include <QMessageBox>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

struct Link {
    const char* control;
    const char* site;
    const char* path;
};

const Link Links[] = {
    {"Label8", HomeSite, "/?qq=Qorvani"},
    {"Label3", HomeSite, "/?qq=Qorvani"},
    {"Button_Updata", HomeSite, "/?qq=Qorvani"},
    {"Button_Web", HomeSite, "/data/Qorvani/?qq=Qorvani"},
    {"Label5", OfficialSite, "/?qq=Qorvani"},
    {"Label9", PartnerSite, "/?qq=Qorvani"},
};

struct Version {
    const char* name;
    const char* text;
    bool edit;
};

class LinkAddresses : public ::testing::TestWithParam<Version> {};

TEST_P(LinkAddresses, CarryTheVersionTextOfTheMoment)
{
    const Version& version = GetParam();
    QStringList actions;
    if (version.edit) {
        // Typed over the whole design text, as a user edits the box.
        actions << QStringLiteral("tab:1") << QStringLiteral("click:Edit_SoftVer") << QStringLiteral("keys:Ctrl+A")
                << QStringLiteral("keys:Backspace") << QStringLiteral("type:Edit_SoftVer=") + QString::fromUtf8(version.text)
                << QStringLiteral("state");
    }
    for (const Link& link : Links) {
        const bool onAboutTab = QByteArray(link.control) == "Label3" || QByteArray(link.control) == "Label5";
        actions << (onAboutTab ? QStringLiteral("tab:1") : QStringLiteral("tab:0"));
        actions << QStringLiteral("click:") + QString::fromLatin1(link.control);
    }
    actions << QStringLiteral("close:button");

    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run(actions);
    SCOPED_TRACE(run.describe().toStdString());
    if (version.edit) {
        EXPECT_EQ(run.first("state")["version"].toString(), QString::fromUtf8(version.text));
    }
    const QList<QJsonObject> opened = run.ofType("open");
    ASSERT_EQ(opened.size(), int(std::size(Links)));
    for (int i = 0; i < opened.size(); ++i) {
        const Link& link = Links[i];
        SCOPED_TRACE(link.control);
        const QString address = opened[i]["address"].toString();
        const QString fixed = QString::fromLatin1(link.site) + QString::fromLatin1(link.path);
        EXPECT_TRUE(address.startsWith(fixed)) << address.toStdString();
        // What the desktop receives: qq holds the code name and the version
        // text exactly, and nothing else is added to the query or the address.
        const QUrl url(address, QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << address.toStdString();
        EXPECT_FALSE(url.hasFragment());
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("qq"), QUrl::FullyDecoded),
                  QStringLiteral("Qorvani") + QString::fromUtf8(version.text));
    }
}

INSTANTIATE_TEST_SUITE_P(Window, LinkAddresses,
                         ::testing::Values(Version{"DesignVersion", "1.1.20130120", false},
                                           Version{"EditedVersion", "2.0 测试", true},
                                           Version{"EmptyVersion", "", true},
                                           Version{"AnotherQuery", "1.1&qq=x", true},
                                           Version{"Fragment", "1.1#a", true},
                                           Version{"PlusPercentAndSpace", "1 +1%20=2%", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Links, UpdateButtonShowsItsNoteBeforeOpening)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"click:Button_Updata", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject note = run.first("message");
    const QJsonObject opened = run.first("open");
    ASSERT_FALSE(note.isEmpty());
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(note["text"].toString(), QStringLiteral("请在官方首页自行查找软件信息接口."));
    EXPECT_EQ(note["title"].toString(), QStringLiteral("Qorvani"));
    EXPECT_LE(note["at"].toDouble(), opened["at"].toDouble());
}

}   // namespace

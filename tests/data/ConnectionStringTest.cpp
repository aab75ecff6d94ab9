#include "ConnectionString.h"
#include "DatabaseError.h"

#include <gtest/gtest.h>

TEST(ConnectionString, TakesThePathFromDataSource)
{
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Qorvani\\data.mdb;Persist Security Info=False", "C:\\Qorvani\\data.mdb"},
        {"provider=microsoft.jet.oledb.4.0;data source=/opt/q/data.mdb", "/opt/q/data.mdb"},
        {" Provider = Microsoft.Jet.OLEDB.4.0 ; Data Source = /a b/data.mdb ; ", "/a b/data.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/x;y/data.mdb\"", "/x;y/data.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/数据/data.mdb';User ID=Admin;Password=;Mode=Read", "/数据/data.mdb"},
        {"Data Source=/first.mdb;Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/second.mdb", "/second.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/a\"\"b;c/data.mdb\"", "/a\"b;c/data.mdb"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/it''s/data.mdb'", "/it's/data.mdb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataSourceOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.path)) << c.text;
}

TEST(ConnectionString, RefusesWhatItCannotServe)
{
    const char* cases[] = {
        "",
        "Data Source=/data.mdb",
        "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/data.mdb",
        "Provider=Microsoft.Jet.OLEDB.4.0",
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=",
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data.mdb;Jet OLEDB:Database Password=secret",
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data.mdb;Password=secret",
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data.mdb;Extended Properties=Excel 8.0",
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/data.mdb",
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data.mdb;garbage",
    };
    for (const char* text : cases)
        EXPECT_THROW(dataSourceOf(QString::fromUtf8(text)), DatabaseError) << text;
}

// Any folder name makes a string whose Data Source reads back as that path.
TEST(ConnectionString, QuotedValuesReadBackAsTheyWere)
{
    const char* paths[] = {"/plain/data.mdb", "/a;b/data.mdb", "/a\"b/data.mdb", "/a'b/data.mdb",
                           "/a'b\";c/data.mdb", "/\"lead/data.mdb", " /space ", "/数据;库/data.mdb"};
    for (const char* path : paths) {
        const QString value = quotedConnectionValue(QString::fromUtf8(path));
        const QString text = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + value +
                             QStringLiteral(";Persist Security Info=False");
        EXPECT_EQ(dataSourceOf(text), QString::fromUtf8(path)) << text.toStdString();
    }
    EXPECT_EQ(quotedConnectionValue(QStringLiteral("/plain/data.mdb")), QStringLiteral("/plain/data.mdb"));
}

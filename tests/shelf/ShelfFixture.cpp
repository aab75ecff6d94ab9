#include "ShelfFixture.h"

void ShelfTest::SetUp()
{
    ASSERT_TRUE(folder_.ready());
    ASSERT_TRUE(data_.isValid());
    ASSERT_TRUE(scratch_.isValid());
    folder_.setEnvironment(QStringLiteral("XDG_DATA_HOME"), data_.path());
}

HostRun ShelfTest::run(const QStringList& actions) const
{
    HostRun hostRun = folder_.run(actions);
    EXPECT_EQ(hostRun.exitCode, 0) << hostRun.describe().toStdString();
    EXPECT_TRUE(hostRun.ofType("error").isEmpty()) << hostRun.describe().toStdString();
    return hostRun;
}

QString ShelfTest::storePath() const
{
    return data_.filePath(QStringLiteral("Qorvani/study.sqlite"));
}

QStringList Rows(const QJsonObject& box)
{
    QStringList rows;
    for (const QJsonValue row : box["rows"].toArray())
        rows.append(row.toString());
    return rows;
}

QStringList Messages(const HostRun& run)
{
    QStringList texts;
    for (const QJsonObject& message : run.ofType("message"))
        texts.append(message["text"].toString());
    return texts;
}

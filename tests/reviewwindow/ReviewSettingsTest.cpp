// The review settings in the user's configuration file: their first values,
// what is kept, and what a hand-edited file may hold.
#include "ReviewSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ReviewSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        previous_ = qgetenv("XDG_CONFIG_HOME");
        hadPrevious_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        QCoreApplication::setApplicationName(QStringLiteral("Qorvani"));
    }

    void TearDown() override
    {
        if (hadPrevious_)
            qputenv("XDG_CONFIG_HOME", previous_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    void WriteConf(const QByteArray& text)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/Qorvani.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Review]\n" + text);
    }

    QTemporaryDir home;

private:
    QByteArray previous_;
    bool hadPrevious_ = false;
};

TEST_F(ReviewSettingsTest, FirstValuesAndWhatIsKept)
{
    const ReviewSettings first = LoadReviewSettings();
    EXPECT_EQ(first.newCardsPerDay, 20);
    EXPECT_DOUBLE_EQ(first.desiredRetention, 0.9);
    SaveNewCardsPerDay(7);
    EXPECT_EQ(LoadReviewSettings().newCardsPerDay, 7);
    EXPECT_DOUBLE_EQ(SchedulerSettingsOf({7, 0.85}).desiredRetention, 0.85);
}

TEST_F(ReviewSettingsTest, AHandEditedFileIsKeptWithinBounds)
{
    struct Case {
        QByteArray text;
        int newCards;
        double retention;
    };
    const Case cases[] = {
        {"NewCardsPerDay=5\nDesiredRetention=0.85\n", 5, 0.85},
        {"NewCardsPerDay=-3\nDesiredRetention=0.5\n", 0, 0.70},
        {"NewCardsPerDay=100000\nDesiredRetention=1\n", MaximumNewCardsPerDay, 0.99},
        {"NewCardsPerDay=many\nDesiredRetention=high\n", 20, 0.9},
        {"NewCardsPerDay=\nDesiredRetention=nan\n", 20, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A folder of its own: Qt keeps a file it read, and a file of the
        // same size written within the same second looks unchanged to it.
        QTemporaryDir caseHome;
        qputenv("XDG_CONFIG_HOME", caseHome.path().toUtf8());
        WriteConf(c.text);
        const ReviewSettings read = LoadReviewSettings();
        EXPECT_EQ(read.newCardsPerDay, c.newCards);
        EXPECT_DOUBLE_EQ(read.desiredRetention, c.retention);
    }
}

}   // namespace

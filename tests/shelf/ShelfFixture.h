#pragma once
// The program in a folder of its own with the user's data folder in another
// (XDG_DATA_HOME), kept across the runs of one test as the user's is across
// starts of the program.

#include "HostRun.h"

#include <QJsonArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

class ShelfTest : public ::testing::Test {
protected:
    void SetUp() override;

    // One run of the program; it must end well.
    HostRun run(const QStringList& actions) const;
    // The store's file, study.sqlite in the data folder.
    QString storePath() const;
    QString dataFolder() const { return data_.path(); }
    // A file of the test's own, outside the program's folders.
    QString scratchFile(const QString& name) const { return scratch_.filePath(name); }

    ProgramFolderUnderTest folder_;

private:
    QTemporaryDir data_;
    QTemporaryDir scratch_;
};

// The rows of a box as texts.
QStringList Rows(const QJsonObject& box);
// The texts of the messages shown, in order.
QStringList Messages(const HostRun& run);

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

#pragma once

#include "AdoQuery.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QString connectionStringFor(const QString& path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False").arg(path);
}

// A real Access- or Jet-made file from the shared fixtures, or an empty path
// when the shared folder is absent (as in a user's clone).
inline QString sharedFixture(const char* name)
{
    const QString path = QStringLiteral(QORVANI_SHARED_DIR "/fixtures/jet4/") + QLatin1String(name);
    return QFile::exists(path) ? path : QString();
}

#define REQUIRE_FIXTURE(variable, name)                                              \
    const QString variable = sharedFixture(name);                                    \
    if (variable.isEmpty())                                                          \
        GTEST_SKIP() << "shared fixture " << (name) << " is absent"

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A connection and a query on one database file.
struct QueryOn {
    explicit QueryOn(const QString& path) { connection.setConnectionString(connectionStringFor(path)); }
    AdoQuery& run(const QString& sql)
    {
        query.close();
        query.setSql(sql);
        query.open();
        return query;
    }
    AdoQuery& run(const QString& sql, const QString& parameter)
    {
        query.close();
        query.setSql(sql);
        query.setParameter(0, parameter);
        query.open();
        return query;
    }
    QStringList column(int position)
    {
        QStringList values;
        for (int row = 0; row < query.recordCount(); ++row)
            values.append(query.text(row, position));
        return values;
    }

    AdoConnection connection;
    AdoQuery query{connection};
};

#include "AdoQuery.h"

#include "ConnectionString.h"
#include "JetDatabase.h"

AdoConnection::AdoConnection() = default;

AdoConnection::~AdoConnection() = default;

void AdoConnection::setConnectionString(const QString& text)
{
    close();
    connectionString_ = text;
}

QString AdoConnection::connectionString() const
{
    return connectionString_;
}

void AdoConnection::open()
{
    if (!database_)
        database_ = JetDatabase::open(dataSourceOf(connectionString_));
}

void AdoConnection::close()
{
    for (AdoQuery* query : queries_)
        query->close();
    database_.reset();
}

bool AdoConnection::connected() const
{
    return database_ != nullptr;
}

JetDatabase& AdoConnection::database()
{
    open();
    return *database_;
}

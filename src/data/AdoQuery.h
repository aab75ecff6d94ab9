#pragma once
// The small part of ADO the program uses: a connection opened from an ADO
// connection string, and queries whose statement is set, closed and opened.
// An open query is a static snapshot held in memory.

#include "DatabaseError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class JetDatabase;   // the open file, owned by the connection
class AdoQuery;
struct ResultSet;

class AdoConnection {
public:
    AdoConnection();
    ~AdoConnection();   // the connection outlives the queries made on it
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<path>;Persist Security Info=False".
    // Checked when the connection opens; setting it closes an open connection.
    void setConnectionString(const QString& text);
    QString connectionString() const;

    void open();    // throws DatabaseError; no login is ever asked for
    void close();   // closes the queries on it too; closing a closed connection does nothing
    bool connected() const;

    JetDatabase& database();   // opens first when needed; throws DatabaseError

private:
    friend class AdoQuery;
    QString connectionString_;
    std::unique_ptr<JetDatabase> database_;
    std::vector<AdoQuery*> queries_;
};

class AdoQuery {
public:
    explicit AdoQuery(AdoConnection& connection);
    ~AdoQuery();
    AdoQuery(const AdoQuery&) = delete;
    AdoQuery& operator=(const AdoQuery&) = delete;

    // Replaces the statement (and drops bound parameters); closes the query.
    void setSql(const QString& text);
    QString sql() const;
    // Binds the value of the statement's index-th "?" (from 0). The value is
    // never spliced into the statement's text. Throws DatabaseError for an
    // index the statement has no "?" for.
    void setParameter(int index, const QString& value);

    void open();    // throws DatabaseError; opens the connection when needed; an open query stays as it is
    void close();
    bool active() const;

    // Navigation and fields throw DatabaseError on a closed query.
    int recordCount() const;
    bool eof() const;            // true when empty, or after moving forward past the last record
    bool bof() const;            // true when empty, or after moving back past the first record
    int recNo() const;           // current record from 0; -1 when closed or empty
    void first();
    void next();                 // moveBy(1)
    void moveBy(int distance);   // signed; stops at the first and the last record

    int fieldCount() const;      // 0 when closed
    QString fieldName(int position) const;
    // Fields as text: a null reads as empty text, a Date/Time as yyyy/M/d,
    // numbers in decimal. Positions and rows count from 0. An empty result
    // reads empty text.
    QString fieldText(int position) const;            // of the current record
    QString fieldByName(const QString& name) const;   // of the current record; throws for an unknown name
    QString text(int row, int position) const;        // any record, for views

private:
    const ResultSet& snapshot() const;   // throws when closed
    void checkPosition(int position) const;

    AdoConnection& connection_;
    QString sql_;
    std::vector<std::optional<QString>> parameters_;
    std::unique_ptr<ResultSet> snapshot_;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
};

#pragma once
// The small part of ADO the program uses: a connection opened from an ADO
// connection string, and queries whose statement is set, closed and opened.
// An open query is a static snapshot held in memory.

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

// Every failure of the connection or of a query (bad connection string,
// file missing or not a Jet 4 database, unknown table or column, refused
// statement or pattern, damaged pages).
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JetDatabase;   // the open file, owned by the connection

class AdoConnection {
public:
    AdoConnection();
    ~AdoConnection();
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<path>;Persist Security Info=False".
    // Checked when the connection opens; setting it closes an open connection.
    void setConnectionString(const QString& text);
    QString connectionString() const;

    void open();    // throws DatabaseError; no login is ever asked for
    void close();   // closing a closed connection does nothing
    bool connected() const;

    JetDatabase& database();   // opens first when needed; throws DatabaseError

private:
    QString connectionString_;
    std::unique_ptr<JetDatabase> database_;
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
    // never spliced into the statement's text.
    void setParameter(int index, const QString& value);

    void open();    // throws DatabaseError; opens the connection when needed
    void close();
    bool active() const;

    int recordCount() const;
    bool eof() const;            // true when empty, or after next() on the last record
    int recNo() const;           // current record from 0; -1 when the result is empty
    void first();
    void next();
    void moveBy(int distance);   // signed; stops at the first and the last record

    int fieldCount() const;
    QString fieldName(int position) const;
    // Fields as text: a null reads as empty text, a Date/Time as yyyy/M/d,
    // numbers in decimal. Positions and rows count from 0.
    QString fieldText(int position) const;            // of the current record
    QString fieldByName(const QString& name) const;   // of the current record; throws for an unknown name
    QString text(int row, int position) const;        // any record, for views

private:
    struct Snapshot;
    AdoConnection& connection_;
    QString sql_;
    std::vector<QString> parameters_;
    std::unique_ptr<Snapshot> snapshot_;
    int current_ = -1;
    bool eof_ = true;
};

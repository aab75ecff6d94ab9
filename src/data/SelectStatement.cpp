#include "SelectStatement.h"

#include "DatabaseError.h"

#include <vector>

namespace {

struct Token {
    enum Kind { Word, Name, Symbol, End } kind = End;
    QString text;   // a Name is a bracketed name, brackets removed
    qsizetype position = 0;
};

bool startsWord(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool continuesWord(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

class StatementParser {
public:
    explicit StatementParser(const QString& sql) : sql_(sql) { tokenize(); }

    SelectStatement parse()
    {
        SelectStatement statement;
        expectKeyword("SELECT");
        if (acceptSymbol('*')) {
        } else {
            do
                statement.columns.append(expectName("a column name or *"));
            while (acceptSymbol(','));
        }
        expectKeyword("FROM");
        statement.table = expectName("a table name");
        if (acceptKeyword("WHERE")) {
            statement.likeColumn = expectName("a column name");
            expectKeyword("LIKE");
            expectSymbol('?', "? (a LIKE pattern is given as a parameter)");
            statement.parameterCount = 1;
        }
        if (acceptKeyword("ORDER")) {
            expectKeyword("BY");
            statement.orderColumn = expectName("a column name");
            statement.descending = acceptKeyword("DESC");
            if (!statement.descending)
                acceptKeyword("ASC");
        }
        acceptSymbol(';');
        if (current().kind != Token::End)
            fail(QStringLiteral("the end of the statement"));
        return statement;
    }

private:
    void tokenize();
    const Token& current() const { return tokens_[index_]; }
    bool isKeyword(const char* keyword) const
    {
        return current().kind == Token::Word && current().text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool acceptKeyword(const char* keyword)
    {
        if (!isKeyword(keyword))
            return false;
        ++index_;
        return true;
    }
    void expectKeyword(const char* keyword)
    {
        if (!acceptKeyword(keyword))
            fail(QLatin1String(keyword));
    }
    bool acceptSymbol(char symbol)
    {
        if (current().kind != Token::Symbol || current().text != QLatin1Char(symbol))
            return false;
        ++index_;
        return true;
    }
    void expectSymbol(char symbol, const char* expected)
    {
        if (!acceptSymbol(symbol))
            fail(QLatin1String(expected));
    }
    QString expectName(const char* expected)
    {
        static const char* const reserved[] = {"SELECT", "FROM", "WHERE", "LIKE", "ORDER", "BY", "ASC", "DESC"};
        bool isName = current().kind == Token::Name || current().kind == Token::Word;
        for (const char* keyword : reserved)
            isName = isName && !isKeyword(keyword);
        if (!isName)
            fail(QLatin1String(expected));
        return tokens_[index_++].text;
    }
    [[noreturn]] void fail(const QString& expected) const
    {
        const Token& found = current();
        const QString what = found.kind == Token::End ? QStringLiteral("the end of the statement")
                                                      : QStringLiteral("\"%1\" at position %2").arg(found.text).arg(found.position + 1);
        throw DatabaseError(QStringLiteral("Unsupported or malformed statement \"%1\": expected %2 but found %3.")
                                .arg(sql_, expected, what));
    }
    [[noreturn]] void failAt(qsizetype position, const QString& what) const
    {
        throw DatabaseError(QStringLiteral("Unsupported or malformed statement \"%1\": %2 at position %3.")
                                .arg(sql_, what)
                                .arg(position + 1));
    }

    const QString& sql_;
    std::vector<Token> tokens_;
    std::size_t index_ = 0;
};

void StatementParser::tokenize()
{
    for (qsizetype at = 0; at < sql_.size();) {
        const QChar c = sql_.at(at);
        if (c.isSpace()) {
            ++at;
        } else if (startsWord(c)) {
            const qsizetype start = at;
            while (at < sql_.size() && continuesWord(sql_.at(at)))
                ++at;
            tokens_.push_back({Token::Word, sql_.mid(start, at - start), start});
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = sql_.indexOf(QLatin1Char(']'), at + 1);
            if (close < 0 || close == at + 1)
                failAt(at, close < 0 ? QStringLiteral("a [ has no closing ]") : QStringLiteral("an empty [] name"));
            tokens_.push_back({Token::Name, sql_.mid(at + 1, close - at - 1), at});
            at = close + 1;
        } else if (QStringLiteral(",*?;").contains(c)) {
            tokens_.push_back({Token::Symbol, QString(c), at});
            ++at;
        } else {
            failAt(at, QStringLiteral("the character \"%1\" has no place in these statements").arg(c));
        }
    }
    tokens_.push_back({Token::End, QString(), sql_.size()});
}

} // namespace

SelectStatement parseSelect(const QString& sql)
{
    return StatementParser(sql).parse();
}

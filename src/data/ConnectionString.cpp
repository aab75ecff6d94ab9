#include "ConnectionString.h"

#include "DatabaseError.h"

#include <QMap>

namespace {

const QString JetProvider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
const QStringList AcceptedKeys = {"provider", "data source", "persist security info", "user id", "mode", "password",
                                  "jet oledb:database password"};
const QStringList PasswordKeys = {"password", "jet oledb:database password"};

[[noreturn]] void refuse(const QString& connectionString, const QString& why)
{
    throw DatabaseError(QStringLiteral("Invalid connection string \"%1\": %2.").arg(connectionString, why));
}

// Reads one value from `at`: quoted with " or ' (and then able to hold a
// semicolon, and its own quote written twice), or up to the next semicolon.
// Leaves `at` after its semicolon.
QString readValue(const QString& text, qsizetype& at, const QString& key)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    if (at >= text.size() || (text.at(at) != QLatin1Char('"') && text.at(at) != QLatin1Char('\''))) {
        const qsizetype end = text.indexOf(QLatin1Char(';'), at);
        const QString value = text.mid(at, end < 0 ? -1 : end - at).trimmed();
        at = end < 0 ? text.size() : end + 1;
        return value;
    }
    const QChar quote = text.at(at);
    QString value;
    qsizetype close = at + 1;
    for (;; ++close) {
        if (close >= text.size())
            refuse(text, QStringLiteral("the value of \"%1\" has no closing quote").arg(key));
        if (text.at(close) != quote) {
            value += text.at(close);
        } else if (close + 1 < text.size() && text.at(close + 1) == quote) {
            value += quote;
            ++close;
        } else {
            break;
        }
    }
    const qsizetype end = text.indexOf(QLatin1Char(';'), close);
    if (!text.mid(close + 1, end < 0 ? -1 : end - close - 1).trimmed().isEmpty())
        refuse(text, QStringLiteral("text follows the quoted value of \"%1\"").arg(key));
    at = end < 0 ? text.size() : end + 1;
    return value;
}

// "key=value;key=value": keys lower-cased, later pairs replacing earlier ones.
QMap<QString, QString> splitProperties(const QString& text)
{
    QMap<QString, QString> properties;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype equals = text.indexOf(QLatin1Char('='), at);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            const QString stray = text.mid(at, semicolon < 0 ? -1 : semicolon - at).trimmed();
            if (!stray.isEmpty())
                refuse(text, QStringLiteral("\"%1\" is not of the form key=value").arg(stray));
            at = semicolon < 0 ? text.size() : semicolon + 1;
            continue;
        }
        const QString key = text.mid(at, equals - at).trimmed().toLower();
        if (key.isEmpty())
            refuse(text, QStringLiteral("a property has no name"));
        at = equals + 1;
        properties.insert(key, readValue(text, at, key));
    }
    return properties;
}

} // namespace

QString dataSourceOf(const QString& connectionString)
{
    const auto properties = splitProperties(connectionString);
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (!AcceptedKeys.contains(it.key()))
            refuse(connectionString, QStringLiteral("the property \"%1\" is not supported").arg(it.key()));
        if (PasswordKeys.contains(it.key()) && !it.value().isEmpty())
            refuse(connectionString, QStringLiteral("passwords are not supported"));
    }
    const QString provider = properties.value(QStringLiteral("provider"));
    if (provider.compare(JetProvider, Qt::CaseInsensitive) != 0)
        refuse(connectionString, provider.isEmpty() ? QStringLiteral("no Provider is given")
                                                    : QStringLiteral("the provider \"%1\" is not %2").arg(provider, JetProvider));
    const QString path = properties.value(QStringLiteral("data source"));
    if (path.isEmpty())
        refuse(connectionString, QStringLiteral("no Data Source is given"));
    return path;
}

QString quotedConnectionValue(const QString& value)
{
    const bool plain = !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) &&
                       !value.contains(QLatin1Char('\'')) && value == value.trimmed();
    if (plain)
        return value;
    const QChar quote = value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\'')) ? QLatin1Char('\'')
                                                                                              : QLatin1Char('"');
    return quote + QString(value).replace(quote, QString(2, quote)) + quote;
}

#include "TermPageDatabase.h"

#include "DatabaseImage.h"
#include "TermSource.h"

#include "BuildSettings.h"

#include <stdexcept>

QByteArray BuildTermPageDatabase(const std::vector<PageTerm>& terms)
{
    mdbgen::TermSource source;
    source.categories.push_back({27, QStringLiteral("中医术语"), 0, 0, QStringLiteral("0,27,")});
    for (std::size_t at = 0; at < terms.size(); ++at)
        source.terms.push_back({std::int32_t(at + 1), terms[at].title, {2013, 1, 20}, terms[at].text, 27});
    mdbgen::DatabaseImage image = mdbgen::BuildDatabaseImage(source, ContentKey);
    for (jet::UserTable& table : image.tables) {
        if (table.definition.name != u"Article")
            continue;
        for (std::size_t at = 0; at < terms.size(); ++at)
            if (terms[at].rawContent)
                table.rows.at(at).at(2) = terms[at].rawContent->toStdU16String();
    }
    const jet::Bytes bytes = jet::WriteDatabase(image.tables, image.creationDate).ToBytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QString SourceTextOf(const QString& title)
{
    mdbgen::SourceFaults faults;
    const mdbgen::TermSource source = mdbgen::LoadTermSource(TERM_SOURCE_DIR, faults);
    for (const mdbgen::Term& term : source.terms)
        if (term.title == title)
            return term.content;
    throw std::runtime_error("no term titled " + title.toStdString());
}

// One click's work without the browser: the row's title and 内容 read from
// the term list, the text deciphered and read from GBK, the page named and
// written into a folder. A typical carried term and a term of 20 KB.

#include "AdoQuery.h"
#include "AnsiCodePage.h"
#include "TermCipher.h"
#include "TermPageFile.h"
#include "TermPageName.h"
#include "TermText.h"

#include "BuildSettings.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <stdexcept>

namespace {

struct ClickRow {
    QString title;
    QString hexText;
};

void clickWork(benchmark::State& state, AdoQuery& query, const QTemporaryDir& folder)
{
    for (auto _ : state) {
        const QString title = query.fieldText(1);
        const QString plain = DecipherTermText(query.fieldText(2), ContentKey);
        if (!WriteTermPage(folder.filePath(TermPageName(title)), title, plain))
            throw std::runtime_error("cannot write the page");
    }
    state.counters["textChars"] = double(DecipherTermText(query.fieldText(2), ContentKey).size());
}

void openOn(AdoConnection& connection, AdoQuery& query, const QString& title)
{
    connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                   QStringLiteral(QORVANI_DATABASE_IMAGE));
    query.setSql(QStringLiteral("Select 编号,标题,内容 from Article order by 编号 desc"));
    query.open();
    while (!query.eof() && query.fieldText(1) != title)
        query.next();
    if (query.eof())
        throw std::runtime_error("no such term");
}

// 阴阳: about as long as the average carried text.
void BM_ClickWorkTypicalTerm(benchmark::State& state)
{
    QTemporaryDir folder;
    AdoConnection connection;
    AdoQuery query(connection);
    openOn(connection, query, QStringLiteral("阴阳"));
    clickWork(state, query, folder);
}

// The same steps on a text of 10,000 characters (20 KB in GBK).
void BM_ClickWork20KbTerm(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString text = QString(QStringLiteral("阴阳互根，")).repeated(2000);
    const QString hex = QString::fromStdString(mdbgen::EncipherTermText(ToAnsi(text), ContentKey));
    for (auto _ : state) {
        const QString plain = DecipherTermText(hex, ContentKey);
        if (!WriteTermPage(folder.filePath(TermPageName(QStringLiteral("长文"))), QStringLiteral("长文"), plain))
            throw std::runtime_error("cannot write the page");
    }
    state.counters["textChars"] = double(text.size());
}

}   // namespace

BENCHMARK(BM_ClickWorkTypicalTerm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickWork20KbTerm)->Unit(benchmark::kMicrosecond);

// Links between terms as the view serves a page: the page file's bytes read
// from GBK, the text cell linked, the page written back to GBK. On the
// carried titles, and on 100 times as many made from them; the making of
// the linker too, which the first page served pays for.

#include "TermLinks.h"
#include "TermPage.h"
#include "TermPageLinks.h"
#include "TermText.h"

#include "AdoQuery.h"
#include "BuildSettings.h"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

namespace {

const QString LinkPrefix = QStringLiteral("qorvani-page://temp/?term=");
constexpr int ManyTimes = 100;

struct CarriedTerms {
    std::vector<std::pair<int, QString>> titles;
    std::vector<QByteArray> pages;   // as written for a click, one per term
};

const CarriedTerms& Carried()
{
    static const CarriedTerms terms = [] {
        AdoConnection connection;
        connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                       QStringLiteral(QORVANI_DATABASE_IMAGE));
        AdoQuery query(connection);
        query.setSql(QStringLiteral("Select 编号,标题,内容 from Article order by 编号 desc"));
        query.open();
        CarriedTerms read;
        for (; !query.eof(); query.next()) {
            const QString title = query.fieldText(1);
            read.titles.emplace_back(query.fieldText(0).toInt(), title);
            read.pages.push_back(TermPageBytes(title, DecipherTermText(query.fieldText(2), ContentKey)));
        }
        if (read.titles.empty())
            throw std::runtime_error("no terms in the database image");
        return read;
    }();
    return terms;
}

// The carried titles and, for each, 99 more of the same lengths: the start
// of one carried title and the end of another, so that they begin with the
// characters real titles begin with.
std::vector<std::pair<int, QString>> ManyTitles()
{
    const std::vector<std::pair<int, QString>>& real = Carried().titles;
    std::vector<std::pair<int, QString>> titles = real;
    std::mt19937 random(2648);
    std::uniform_int_distribution<std::size_t> anyTitle(0, real.size() - 1);
    int number = 1'000'000;
    for (const auto& [realNumber, title] : real) {
        for (int copy = 1; copy < ManyTimes; ++copy) {
            const QString& other = real[anyTitle(random)].second;
            const qsizetype head = std::max<qsizetype>(1, title.size() / 2);
            titles.emplace_back(number++, title.left(head) + other.right(std::max<qsizetype>(1, other.size() - head)));
        }
    }
    return titles;
}

// One page per iteration, every carried page in turn.
void LinkEveryPage(benchmark::State& state, const TermLinker& linker)
{
    const std::vector<QByteArray>& pages = Carried().pages;
    std::size_t next = 0;
    qsizetype added = 0;
    for (auto _ : state) {
        const QByteArray& page = pages[next];
        const QByteArray linked = WithTermLinks(page, linker);
        added += linked.size() - page.size();
        benchmark::DoNotOptimize(linked.data());
        next = (next + 1) % pages.size();
    }
    state.counters["titles"] = double(state.range(0) == 0 ? Carried().titles.size() : Carried().titles.size() * ManyTimes);
    state.counters["linkBytesPerPage"] = benchmark::Counter(double(added), benchmark::Counter::kAvgIterations);
}

// The longest carried page, linked again and again.
void LinkLongestPage(benchmark::State& state, const TermLinker& linker)
{
    const std::vector<QByteArray>& pages = Carried().pages;
    const QByteArray& page =
        *std::max_element(pages.begin(), pages.end(), [](const QByteArray& a, const QByteArray& b) { return a.size() < b.size(); });
    for (auto _ : state)
        benchmark::DoNotOptimize(WithTermLinks(page, linker).data());
    state.counters["pageBytes"] = double(page.size());
}

const TermLinker& Linker(bool many)
{
    static const TermLinker carried(Carried().titles, LinkPrefix);
    static const TermLinker hundredfold(ManyTitles(), LinkPrefix);
    return many ? hundredfold : carried;
}

void BM_LinkEveryPage(benchmark::State& state)
{
    LinkEveryPage(state, Linker(state.range(0) != 0));
}

void BM_LinkLongestPage(benchmark::State& state)
{
    LinkLongestPage(state, Linker(state.range(0) != 0));
}

void BM_MakeLinker(benchmark::State& state)
{
    const std::vector<std::pair<int, QString>> titles = state.range(0) != 0 ? ManyTitles() : Carried().titles;
    for (auto _ : state)
        benchmark::DoNotOptimize(TermLinker(titles, LinkPrefix));
    state.counters["titles"] = double(titles.size());
}

}   // namespace

// Argument 0: the carried titles; 1: 100 times as many.
BENCHMARK(BM_LinkEveryPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinkLongestPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeLinker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

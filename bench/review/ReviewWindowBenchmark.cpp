// The statistics page of the review window opened over 10,000 cards with a
// year of answers (about 8,000 cards studied, the rest new) in a store on
// disk: the figures read, both charts made afresh and the page painted, as
// a click on its tab does (target: within 100 ms).

#include "ReviewStatsPage.h"
#include "ReviewTables.h"
#include "SyntheticDeck.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

void BM_OpenStatisticsPage(benchmark::State& state)
{
    QTemporaryDir dir;
    QSqlDatabase db = OpenReviewStore(QStringLiteral("bench"), dir.filePath(QStringLiteral("store.sqlite")));
    const StudyClock clock(8 * 3600);
    const DeckFigures figures = MakeSyntheticDeck(db, {}, clock);
    const ReviewClock at{[&] { return figures.now; }, clock};
    ReviewStatsPage page;
    page.resize(600, 440);
    page.show();
    for (auto _ : state) {
        page.refresh(db, at);
        benchmark::DoNotOptimize(page.grab());
    }
    state.counters["answers"] = static_cast<double>(figures.answers);
}

}   // namespace

BENCHMARK(BM_OpenStatisticsPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

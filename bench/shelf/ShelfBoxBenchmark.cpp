// The 收藏夹 and 历史 boxes with 10,000 entries each, as widgets on a shown
// window (offscreen): opening (the list read from a store on disk, the
// filter prepared, the rows listed and painted) and one key in the filter
// line (the rows found, listed and painted). The target: 20 ms each.
//
// The history repeats the dictionary's 2,648 terms, with their carried
// readings; the favourites are 10,000 made-up terms, whose readings are made
// by machine once, when the box first opens.

#include "CarriedReadings.h"
#include "FavouritesBox.h"
#include "HistoryBox.h"
#include "StoreSql.h"
#include "SyntheticTerms.h"
#include "TitleReadings.h"
#include "UserStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ListSize = 10000;
constexpr qint64 Start = 1'700'000'000'000LL;

std::vector<TermKey> CarriedTermKeys()
{
    std::vector<TermKey> keys;
    const auto readings = CarriedReadings();
    for (auto reading = readings.constBegin(); reading != readings.constEnd(); ++reading)
        keys.push_back({reading.key(), reading->first});
    return keys;
}

// A store on disk holding 10,000 favourites and 10,000 visits over 40 days,
// and a shown window for the boxes.
class Shelves {
public:
    Shelves()
    {
        store.open(folder.filePath(QStringLiteral("study.sqlite")));
        const SyntheticTerms made = MakeSyntheticTerms(ListSize);
        const std::vector<TermKey> carried = CarriedTermKeys();
        store.runAction([&](QSqlDatabase& database) {
            bool done = true;
            for (int place = 0; place < ListSize && done; ++place) {
                const TitleEntry& term = made.titles[place];
                const TermKey& visited = carried[static_cast<std::size_t>(place) % carried.size()];
                done = RunStatement(database, QStringLiteral("INSERT INTO favourite VALUES(?, ?, ?)"),
                                    {100000 + place, term.title, Start + place}) &&
                       RunStatement(database, QStringLiteral("INSERT INTO history(term_number, title, shown) "
                                                             "VALUES(?, ?, ?)"),
                                    {visited.number, visited.title, Start + 350'000LL * place});
            }
            return done;
        });
        window.resize(900, 600);
        window.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window);
    }

    QTemporaryDir folder;
    UserStore store;
    Favourites favourites{store};
    History history{store};
    TitleReadings readings;
    QWidget window;
};

Shelves& Shared()
{
    static Shelves shelves;
    return shelves;
}

const QRect Area(10, 10, 380, 401);

template <class Box>
std::unique_ptr<Box> MakeBox(Shelves& shelves);

template <>
std::unique_ptr<FavouritesBox> MakeBox(Shelves& shelves)
{
    return std::make_unique<FavouritesBox>(shelves.favourites, shelves.readings, &shelves.window);
}

template <>
std::unique_ptr<HistoryBox> MakeBox(Shelves& shelves)
{
    return std::make_unique<HistoryBox>(shelves.history, shelves.readings, &shelves.window);
}

// Opened again, as the user does after the first time.
template <class Box>
void BM_Open(benchmark::State& state)
{
    Shelves& shelves = Shared();
    const auto box = MakeBox<Box>(shelves);
    box->open(Area);
    box->dismiss();
    for (auto _ : state) {
        box->open(Area);
        box->repaint();
        box->dismiss();
    }
}
BENCHMARK(BM_Open<FavouritesBox>)->Name("Open/Favourites")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Open<HistoryBox>)->Name("Open/History")->Unit(benchmark::kMillisecond)->UseRealTime();

// The first time in a run: the carried readings read, readings made by
// machine for titles without them (all the made-up ones), the filter made.
// The box itself is made with the window.
template <class Box>
void BM_FirstOpen(benchmark::State& state)
{
    Shelves& shelves = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        shelves.readings = TitleReadings();
        auto box = MakeBox<Box>(shelves);
        state.ResumeTiming();
        box->open(Area);
        box->repaint();
        box->dismiss();
        state.PauseTiming();
        box.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpen<FavouritesBox>)->Name("FirstOpen/Favourites")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstOpen<HistoryBox>)->Name("FirstOpen/History")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CarriedReadings(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CarriedReadings().size());
}
BENCHMARK(BM_CarriedReadings)->Unit(benchmark::kMillisecond)->UseRealTime();

// One key a turn, typed into the filter line of the open box: the text's
// next character, or Backspace back to the whole list.
template <class Box>
void BM_Key(benchmark::State& state, const char* text)
{
    Shelves& shelves = Shared();
    const auto box = MakeBox<Box>(shelves);
    box->open(Area);
    QWidget* filter = QApplication::focusWidget();
    const QByteArray typed(text);
    qsizetype at = 0;
    bool backward = false;
    for (auto _ : state) {
        if (backward)
            QTest::keyClick(filter, Qt::Key_Backspace);
        else
            QTest::keyClick(filter, typed[at]);
        at += backward ? -1 : 1;
        if (at == typed.size() || at == 0)
            backward = !backward;
        box->repaint();
    }
    box->dismiss();
}
void BM_FavouritesKey(benchmark::State& state, const char* text)
{
    BM_Key<FavouritesBox>(state, text);
}
void BM_HistoryKey(benchmark::State& state, const char* text)
{
    BM_Key<HistoryBox>(state, text);
}
BENCHMARK_CAPTURE(BM_FavouritesKey, pinyin, "yinyang")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FavouritesKey, initials, "yyw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HistoryKey, pinyin, "yinyang")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HistoryKey, initials, "yyw")->Unit(benchmark::kMillisecond)->UseRealTime();

}   // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

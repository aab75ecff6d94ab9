// The fuzz test as a plain program, for any compiler: mutates seed
// databases for a bounded time and runs each mutant through the target, or
// replays the kept corpus. A crash, a sanitizer report or a hang ends the
// run with the input left in the output folder; `--patch` turns it into a
// corpus entry.
//
//   data_fuzz --fuzz SECONDS --out DIR [--seed N] SEED_FILE_OR_FOLDER...
//   data_fuzz --replay CORPUS_FOLDER --shared FIXTURE_FOLDER [--image IMAGE]
//   data_fuzz --patch BASE_NAME BASE_FILE INPUT_FILE
//   data_fuzz --write-built-seed FILE
//   data_fuzz FILE...
//
// The fuzzing starts from the built seed too (our writer's small database of
// the program's design); a corpus entry's base "built" is that database.

#include "BuiltSeed.h"
#include "CorpusPatch.h"
#include "FuzzTarget.h"
#include "JetMutator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int HangSeconds = 30;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList seedFiles(const QStringList& arguments)
{
    QStringList files;
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        if (info.isDir())
            for (const QString& name : QDir(argument).entryList({"*.mdb"}, QDir::Files, QDir::Name))
                files.append(argument + '/' + name);
        else if (info.isFile())
            files.append(argument);
    }
    return files;
}

// Aborts the process when one input runs longer than HangSeconds.
class HangWatch {
public:
    HangWatch()
        : thread_([this] {
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const auto started = started_.load();
                  if (started != 0 && seconds() - started > HangSeconds) {
                      std::fprintf(stderr, "data_fuzz: an input ran for more than %d s (a hang)\n", HangSeconds);
                      std::abort();
                  }
              }
          })
    {
    }
    ~HangWatch()
    {
        stop_ = true;
        thread_.join();
    }
    void begin() { started_ = seconds(); }
    void end() { started_ = 0; }

private:
    static long long seconds()
    {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    std::atomic<long long> started_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

int fuzz(int seconds, const QString& out, std::uint64_t seed, const QStringList& seedArguments)
{
    std::vector<QByteArray> seeds;
    if (const QByteArray built = builtSeedDatabase(); !built.isEmpty())
        seeds.push_back(built);
    for (const QString& file : seedFiles(seedArguments))
        seeds.push_back(readFile(file));
    if (seeds.empty()) {
        std::printf("data_fuzz: no seed databases; nothing to fuzz\n");
        return 0;
    }
    QDir().mkpath(out);
    const QString current = out + QStringLiteral("/current-input.mdb");
    JetMutator mutator(seed);
    HangWatch watch;
    QElapsedTimer timer;
    timer.start();
    long long runs = 0;
    while (timer.elapsed() < seconds * 1000LL) {
        QByteArray input = seeds[std::size_t(runs) % seeds.size()];
        mutator.mutate(input);
        writeFile(current, input);   // left behind if this input brings the process down
        watch.begin();
        runDatabaseInput(input);
        watch.end();
        ++runs;
    }
    QFile::remove(current);
    std::printf("data_fuzz: %lld inputs from %zu seeds in %lld ms, no fault\n", runs, seeds.size(), timer.elapsed());
    return 0;
}

int replay(const QString& corpus, const QString& shared, const QString& image)
{
    int replayed = 0;
    int skipped = 0;
    for (const QString& name : QDir(corpus).entryList({"*.patch"}, QDir::Files, QDir::Name)) {
        const auto patch = parsePatch(QString::fromUtf8(readFile(corpus + '/' + name)));
        if (!patch) {
            std::fprintf(stderr, "data_fuzz: %s is not a corpus patch\n", qPrintable(name));
            return 1;
        }
        QByteArray base;
        if (patch->base.startsWith(QLatin1String("zeros:")))
            base = QByteArray(patch->base.mid(6).toLongLong(), '\0');
        else if (patch->base == QLatin1String("built"))
            base = builtSeedDatabase();
        else
            base = readFile(patch->base == QLatin1String("image") ? image : shared + '/' + patch->base);
        if (base.isEmpty() && !patch->base.startsWith(QLatin1String("zeros:"))) {
            ++skipped;
            continue;
        }
        std::printf("data_fuzz: %s\n", qPrintable(name));
        std::fflush(stdout);
        runDatabaseInput(applyPatch(*patch, base));
        ++replayed;
    }
    std::printf("data_fuzz: replayed %d corpus inputs (%d skipped: their base is absent), no fault\n", replayed, skipped);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto option = [&](const char* name, const QString& fallback = {}) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        if (at < 0 || at + 1 >= arguments.size())
            return fallback;
        const QString value = arguments[at + 1];
        arguments.remove(at, 2);
        return value;
    };
    if (arguments.value(0) == QLatin1String("--patch") && arguments.size() == 4) {
        std::fputs(qPrintable(makePatch(arguments[1], readFile(arguments[2]), readFile(arguments[3]), "found by the fuzz test")), stdout);
        return 0;
    }
    if (arguments.value(0) == QLatin1String("--write-built-seed") && arguments.size() == 2)
        return writeFile(arguments[1], builtSeedDatabase()) ? 0 : 1;
    if (arguments.contains(QLatin1String("--replay"))) {
        const QString corpus = option("--replay");
        return replay(corpus, option("--shared"), option("--image"));
    }
    if (arguments.contains(QLatin1String("--fuzz"))) {
        const int seconds = option("--fuzz").toInt();
        const QString out = option("--out", QStringLiteral("."));
        const std::uint64_t seed = option("--seed", QStringLiteral("1")).toULongLong();
        return fuzz(seconds, out, seed, arguments);
    }
    for (const QString& file : arguments) {
        std::printf("data_fuzz: %s\n", qPrintable(file));
        runDatabaseInput(readFile(file));
    }
    return 0;
}

// mdbgen on a synthetic source of 264,800 terms, a hundred times the real
// data: reading and checking the source, enciphering every text, writing the
// Jet file.

#include "DatabaseImage.h"
#include "DatabaseWriter.h"
#include "Mdbgen.h"
#include "SyntheticSource.h"
#include "TermSource.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

const std::filesystem::path& SourceFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "qorvani-bench-source";
        std::filesystem::remove_all(path);
        WriteSyntheticSource(path / "data");
        return path;
    }();
    return folder;
}

void BM_MdbgenSyntheticSource(benchmark::State& state)
{
    const mdbgen::Options options{"5207319", SourceFolder() / "data.mdb", SourceFolder() / "data"};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (mdbgen::RunMdbgen(options, out, err) != 0)
            throw std::runtime_error(err.str());
    }
    state.counters["terms"] = kSyntheticTermCount;
    state.counters["MiB"] = static_cast<double>(std::filesystem::file_size(options.output)) / (1024.0 * 1024.0);
}

// The Jet writer alone, on the same terms already checked and enciphered.
void BM_JetWriterSyntheticTerms(benchmark::State& state)
{
    mdbgen::SourceFaults faults;
    const mdbgen::TermSource source = mdbgen::LoadTermSource(SourceFolder() / "data", faults);
    const mdbgen::DatabaseImage image = mdbgen::BuildDatabaseImage(source, "5207319");
    std::uint32_t pages = 0;
    for (auto _ : state)
        pages = jet::WriteDatabase(image.tables, image.creationDate).PageCount();
    state.counters["pages"] = pages;
}

}   // namespace

BENCHMARK(BM_MdbgenSyntheticSource)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_JetWriterSyntheticTerms)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// mdbgen: checks the term source in DATA_DIR and writes the database image
// that the program carries. Writes nothing when the source has any fault.

#include "AtomicFile.h"
#include "CommandLine.h"
#include "DatabaseImage.h"
#include "DatabaseWriter.h"
#include "TermSource.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace mdbgen;
    const std::optional<Options> options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    try {
        SourceFaults faults;
        const TermSource source = LoadTermSource(options->dataDir, faults);
        for (const SourceFault& fault : faults)
            std::cerr << FormatFault(fault) << '\n';
        if (!faults.empty()) {
            std::cerr << "mdbgen: " << faults.size() << " fault(s) in the source; " << options->output.string()
                      << " not written\n";
            return 1;
        }
        const DatabaseImage image = BuildDatabaseImage(source, options->key);
        const jet::PageFile file = jet::WriteDatabase(image.tables, image.creationDate);
        WriteFileAtomically(options->output, [&](std::ostream& out) { file.WriteTo(out); });
        std::cout << "mdbgen: wrote " << options->output.string() << " (" << source.terms.size() << " terms, "
                  << source.categories.size() << " categories, " << file.PageCount() << " pages)\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "mdbgen: " << error.what() << '\n';
        return 1;
    }
}

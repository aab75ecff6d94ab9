#include "Mdbgen.h"

#include "AtomicFile.h"
#include "DatabaseImage.h"
#include "DatabaseWriter.h"
#include "TermSource.h"

#include <exception>
#include <ostream>

namespace mdbgen {

int RunMdbgen(const Options& options, std::ostream& out, std::ostream& err)
{
    try {
        SourceFaults faults;
        const TermSource source = LoadTermSource(options.dataDir, faults);
        for (const SourceFault& fault : faults)
            err << FormatFault(fault) << '\n';
        if (!faults.empty()) {
            err << "mdbgen: " << faults.size() << " fault(s) in the source; " << options.output.string() << " not written\n";
            return 1;
        }
        const DatabaseImage image = BuildDatabaseImage(source, options.key);
        const jet::PageFile file = jet::WriteDatabase(image.tables, image.creationDate);
        WriteFileAtomically(options.output, [&](std::ostream& stream) { file.WriteTo(stream); });
        out << "mdbgen: wrote " << options.output.string() << " (" << source.terms.size() << " terms, "
            << source.categories.size() << " categories, " << file.PageCount() << " pages)\n";
        return 0;
    } catch (const std::exception& error) {
        err << "mdbgen: " << error.what() << '\n';
        return 1;
    }
}

}   // namespace mdbgen

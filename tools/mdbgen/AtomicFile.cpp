#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace mdbgen {

namespace {

std::runtime_error Failure(const std::string& what, const std::filesystem::path& path)
{
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

// Makes the data durable before the rename makes it visible.
void SyncFile(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0)
        throw Failure("cannot open", path);
    const int result = ::fsync(descriptor);
    ::close(descriptor);
    if (result != 0)
        throw Failure("cannot flush", path);
}

}   // namespace

void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write)
{
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::filesystem::create_directories(folder);
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    std::string pattern = (folder / name).string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw Failure("cannot create a temporary file in", folder);
    ::close(descriptor);
    const std::filesystem::path temporary = pattern;
    try {
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            write(out);
            out.flush();
            if (!out)
                throw Failure("cannot write", temporary);
        }
        SyncFile(temporary);
        std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                                    std::filesystem::perms::group_read | std::filesystem::perms::others_read);
        std::filesystem::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

}   // namespace mdbgen

#include "PageFile.h"

#include <ostream>

namespace jet {

std::uint32_t PageFile::Allocate()
{
    pages_.emplace_back();
    return PageCount() - 1;
}

void PageFile::WriteTo(std::ostream& out) const
{
    for (const Page& page : pages_)
        out.write(reinterpret_cast<const char*>(page.data()), static_cast<std::streamsize>(page.size()));
}

Bytes PageFile::ToBytes() const
{
    Bytes bytes;
    bytes.reserve(pages_.size() * kPageSize);
    for (const Page& page : pages_)
        bytes.insert(bytes.end(), page.begin(), page.end());
    return bytes;
}

}   // namespace jet

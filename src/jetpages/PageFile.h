#pragma once
// The pages of the database being written, numbered from 0 in the order they
// are allocated. Nothing is written to disk until the whole file is done.

#include "JetBytes.h"

#include <cstdint>
#include <deque>
#include <iosfwd>

namespace jet {

class PageFile {
public:
    std::uint32_t Allocate();   // a new zero page at the end
    std::uint32_t PageCount() const { return static_cast<std::uint32_t>(pages_.size()); }
    Page& operator[](std::uint32_t page) { return pages_.at(page); }
    const Page& operator[](std::uint32_t page) const { return pages_.at(page); }

    void WriteTo(std::ostream& out) const;
    Bytes ToBytes() const;

private:
    std::deque<Page> pages_;   // a deque keeps big files from being copied as they grow
};

}   // namespace jet

#pragma once
// Page 0: format name and version, code page, sort order, creation date and
// the empty password, with bytes 0x18..0x97 masked by an RC4 key stream as
// every Jet 4 file has them.

#include "JetBytes.h"

namespace jet {

inline constexpr std::size_t kMaskedStart = 0x18;
inline constexpr std::size_t kMaskedLength = 128;

Page BuildHeaderPage(double creationDate);

// XORs the masked area with the key stream: masks plain bytes, unmasks stored ones.
void ToggleHeaderMask(Page& page);

}   // namespace jet

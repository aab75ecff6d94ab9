#pragma once
// The values of one row, in column order. Which alternative a value holds
// must suit its column: bool for Yes/No, int32 for Long, int16 for Integer,
// uint8 for Byte, double for Double and Date/Time, text for Text and Memo,
// bytes for Binary and OLE; monostate is null.

#include "JetBytes.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace jet {

using Value = std::variant<std::monostate, bool, std::int32_t, std::int16_t, std::uint8_t, double, std::u16string, Bytes>;
using Row = std::vector<Value>;

inline bool IsNull(const Value& value)
{
    return std::holds_alternative<std::monostate>(value);
}

}   // namespace jet

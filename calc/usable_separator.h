#pragma once
// Which regional decimal separators the number texts can use.

namespace calc::detail {

// A separator must be one single-byte (ASCII) character, so that texts stay valid UTF-8.
inline char UsableSeparator(const char* setting)
{
    if (setting == nullptr || setting[0] == '\0' || setting[1] != '\0')
        return '.';
    const auto c = static_cast<unsigned char>(setting[0]);
    return c < 0x80 ? static_cast<char>(c) : '.';
}

} // namespace calc::detail

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Little-endian byte buffer for the Windows picture formats.
class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v)
    {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    void SaveTo(const std::string& path) const;

private:
    std::vector<std::uint8_t> bytes_;
};

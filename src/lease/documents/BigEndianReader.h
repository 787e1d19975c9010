#pragma once
// Reads the typed fields of a big-endian binary file one after another from
// a buffer held in memory. A field that would run past the end of the data
// is not read: it answers zero, false or the empty text, and the reader
// stays failed from then on, so a caller can read a whole group and ask
// once whether it was all there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class BigEndianReader {
public:
    // The reader keeps a view of the bytes, which must outlive it.
    explicit BigEndianReader(std::string_view bytes);
    explicit BigEndianReader(std::string&&) = delete;

    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    // An IEEE 754 double precision value.
    double ReadDouble();
    // Any byte other than 0 is true.
    bool ReadBoolean();
    // One unsigned length byte, then that many bytes, as they stand.
    std::string ReadPString();

    // False once a read ran past the end of the data.
    bool ok() const { return ok_; }
    std::size_t position() const { return position_; }

private:
    // The next `count` bytes, or nothing (and the reader failed) when fewer
    // are left.
    const unsigned char* Take(std::size_t count);

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

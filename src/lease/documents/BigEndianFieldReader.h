#pragma once
// Reads the typed fields of a big-endian binary file one after another from
// a buffer held in memory. A field that would run past the end of the data
// is not read: it answers zero, false or the empty text, and the reader
// stays failed from then on, so a caller can read a whole group and ask
// once whether it was all there. The byte encodings are those of
// BigEndianReader, which answers each field on its own.
#include "core/cashflow/BigEndianBytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BigEndianFieldReader
{
public:
    // The reader keeps a view of the bytes, which must outlive it.
    explicit BigEndianFieldReader(std::string_view bytes) : in_(bytes), size_(bytes.size()) {}
    explicit BigEndianFieldReader(std::string&&) = delete;

    std::int16_t ReadInt16() { return Field(&BigEndianReader::Int16); }
    std::int32_t ReadInt32() { return Field(&BigEndianReader::Int32); }
    // An IEEE 754 double precision value.
    double ReadDouble() { return Field(&BigEndianReader::Float64); }
    // Any byte other than 0 is true.
    bool ReadBoolean() { return Field(&BigEndianReader::Boolean); }
    // One unsigned length byte, then that many bytes, as they stand.
    std::string ReadPString() { return Field(&BigEndianReader::ShortText); }

    // False once a read ran past the end of the data.
    bool ok() const { return ok_; }
    std::size_t position() const { return size_ - in_.left(); }

private:
    template <typename T> T Field(std::optional<T> (BigEndianReader::*read)())
    {
        if (!ok_)
            return T {};
        std::optional<T> value = (in_.*read)();
        if (!value) {
            ok_ = false;
            return T {};
        }
        return *std::move(value);
    }

    BigEndianReader in_;
    std::size_t size_;
    bool ok_ = true;
};

/*
 * Converts between bytes and Base64 text with one shared alphabet: Encode takes three bytes at a
 * time as 24 bits and writes four symbols, while Decode collects six bits per symbol and emits a
 * byte whenever eight are there.
 */
#include "core/platform/Base64.h"

#include <cstddef>
#include <cstdint>

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const auto n = (static_cast<unsigned char>(bytes[i]) << 16) |
            (static_cast<unsigned char>(bytes[i + 1]) << 8) |
            static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        // One byte left over gives two symbols and "==", two give three symbols and "="; the
        // unfilled low bits are zero.
        const auto n = (static_cast<unsigned char>(bytes[i]) << 16) |
            (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += two ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool Decode(std::string_view text, std::string& out)
{
    std::uint32_t buffer = 0;
    int bits = 0;
    bool padding = false;
    std::size_t symbols = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const std::size_t v = kAlphabet.find(c);
        if (v == std::string_view::npos || padding)
            return false;
        ++symbols;
        // Bits already written out shift off the top unsigned; at most 12 pending bits are ever
        // needed.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // A lone last symbol carries six bits, too few for a byte.
    return symbols % 4 != 1;
}

} // namespace Base64

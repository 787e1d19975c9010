#pragma once
// The results of a calculated lease as exact bit patterns: the payment, the
// APR, and a digest of every row's day, id, type, amount and schedule
// columns. Two calculations give the same line only when every one of
// these values is the same double.
#include "GoldenLeases.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

class LeaseDigest
{
public:
    void Add(std::uint64_t bits)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (bits >> (8 * byte)) & 0xFF;
            hash_ *= 0x100000001B3ULL; // FNV-1a
        }
    }
    void Add(double x) { Add(std::bit_cast<std::uint64_t>(x)); }
    void Add(std::int32_t x) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(x))); }
    std::uint64_t Value() const { return hash_; }

    static std::string Hex(std::uint64_t bits)
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
        return text;
    }
    static std::string Hex(double x) { return Hex(std::bit_cast<std::uint64_t>(x)); }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// "name|result payment apr rows negative-amortization digest" of a lease
// calculated from scratch.
inline std::string DigestLine(const GoldenLease& golden)
{
    LeaseModel model;
    model.lease = golden.lease;
    model.CalculateLease();
    LeaseDigest rows;
    for (std::int32_t r = 0; r <= model.cf.data.Ubound(); ++r) {
        const CashFlowDataRecord row = model.cf.data.Get(r);
        rows.Add(row.daynumber);
        rows.Add(row.id);
        rows.Add(row.type);
        rows.Add(row.amount);
        rows.Add(row.screenpayment);
        rows.Add(row.screeninterest);
        rows.Add(row.screenprincipal);
        rows.Add(row.screenbalance);
        rows.Add(row.screenescrow);
        rows.Add(row.screenrate);
    }
    return golden.name + "|" + std::to_string(static_cast<int>(model.paymentResult())) + " " +
        LeaseDigest::Hex(model.cf.variable()) + " " + LeaseDigest::Hex(model.apr) + " " +
        std::to_string(model.datacount) + " " +
        std::to_string(model.cf.data.hasNegativeAmortization ? 1 : 0) + " " +
        LeaseDigest::Hex(rows.Value());
}

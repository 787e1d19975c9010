#pragma once
// Builds legacy binary lease documents field by field for the tests, in the
// big-endian layout of versions 100, 150 and 190.
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class LegacyFile
{
public:
    explicit LegacyFile(std::int32_t version) : version_(version) {}

    bool longForm() const { return version_ != 100; }
    const std::string& bytes() const { return bytes_; }

    LegacyFile& I16(std::int16_t n) { return Big(static_cast<std::uint16_t>(n), 2); }
    LegacyFile& I32(std::int32_t n) { return Big(static_cast<std::uint32_t>(n), 4); }
    LegacyFile& F64(double x) { return Big(std::bit_cast<std::uint64_t>(x), 8); }
    // The byte as it stands, so that a test can store 2 or 255 as well.
    LegacyFile& Bool(int byte)
    {
        bytes_ += static_cast<char>(byte);
        return *this;
    }
    LegacyFile& PString(const std::string& text)
    {
        bytes_ += static_cast<char>(text.size());
        bytes_ += text;
        return *this;
    }

    // The version, the field that is skipped, and the last slot number.
    LegacyFile& Header(std::int32_t lastSlot) { return I32(version_).I16(0).I32(lastSlot); }
    LegacyFile& Slot(bool valid, std::int16_t decimals, double value)
    {
        return Bool(valid).I16(decimals).F64(value);
    }
    struct SlotValue
    {
        bool valid = false;
        std::int16_t decimals = 0;
        double value = 0;
    };
    // The header and slots 0 to lastSlot: the given ones, every other slot
    // not valid and 0.
    LegacyFile& Slots(std::int32_t lastSlot, const std::map<std::int32_t, SlotValue>& given)
    {
        Header(lastSlot);
        for (std::int32_t slot = 0; slot <= lastSlot; ++slot) {
            const auto it = given.find(slot);
            const SlotValue v = it == given.end() ? SlotValue {} : it->second;
            Slot(v.valid, v.decimals, v.value);
        }
        return *this;
    }
    LegacyFile& Advance(std::int16_t type, bool valid, std::int16_t decimals, double pct)
    {
        return I16(type).Bool(valid).I16(decimals).F64(pct);
    }

    // The fields a step element and the residual block begin with: a value
    // type, then an amount and a percentage, each with its flag and decimals.
    struct Values
    {
        std::int16_t type = 0;
        bool amtValid = false;
        std::int16_t amtDecimals = 0;
        double amt = 0;
        bool pctValid = false;
        std::int16_t pctDecimals = 0;
        double pct = 0;
    };
    struct Step
    {
        Values values;
        std::int16_t payments = 1;
    };
    // A schedule: the steps in use, then its elements (the count stored is
    // the last index, one less than the elements given).
    LegacyFile& Steps(std::int16_t steps, const std::vector<Step>& elements)
    {
        I16(steps).I32(static_cast<std::int32_t>(elements.size()) - 1);
        for (const Step& e : elements) {
            ValueFields(e.values);
            if (longForm())
                I16(e.payments);
        }
        return *this;
    }

    struct Month
    {
        bool selected = false;
        double pct = 0;
        bool pctValid = false;
        std::int16_t pctDecimals = 0;
        double amt = 0;
        bool amtValid = false;
        std::int16_t amtDecimals = 0;
        std::int16_t type = 0;
    };
    LegacyFile& Seasonal(const std::vector<Month>& elements)
    {
        I32(static_cast<std::int32_t>(elements.size()) - 1);
        for (const Month& m : elements) {
            Bool(m.selected).F64(m.pct);
            if (longForm())
                Bool(m.pctValid)
                    .I16(m.pctDecimals)
                    .F64(m.amt)
                    .Bool(m.amtValid)
                    .I16(m.amtDecimals)
                    .I16(m.type);
        }
        return *this;
    }

    struct Residual
    {
        Values values;
        std::int16_t present = 0;
        std::int16_t occurs = 0;
    };
    LegacyFile& ResidualBlock(const Residual& r)
    {
        ValueFields(r.values).I16(r.present);
        if (longForm())
            I16(r.occurs);
        return *this;
    }

    struct PrintItem
    {
        bool print = false;
        std::string text;
    };
    LegacyFile& PrintItems(const std::vector<PrintItem>& items)
    {
        I32(static_cast<std::int32_t>(items.size()) - 1);
        for (const PrintItem& item : items)
            Bool(item.print).PString(item.text);
        return *this;
    }

private:
    LegacyFile& ValueFields(const Values& v)
    {
        return I16(v.type)
            .Bool(v.amtValid)
            .I16(v.amtDecimals)
            .F64(v.amt)
            .Bool(v.pctValid)
            .I16(v.pctDecimals)
            .F64(v.pct);
    }

    LegacyFile& Big(std::uint64_t n, int count)
    {
        for (int shift = (count - 1) * 8; shift >= 0; shift -= 8)
            bytes_ += static_cast<char>((n >> shift) & 0xFF);
        return *this;
    }

    std::int32_t version_;
    std::string bytes_;
};

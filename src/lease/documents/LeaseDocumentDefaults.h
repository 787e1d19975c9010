#pragma once
// What a read lease falls back on: the decimals a document without its
// rounding settings takes, and the codes of a new document, which replace a
// code that a document holds but no lease can use.
#include <cstdint>

struct LeaseDocumentDefaults
{
    std::int32_t computeMethod = 0;
    std::int32_t dayCount = 3;
    std::int32_t yearLength = 365;
    std::int32_t roundingType = 1;
    std::int32_t adjustDates = 0;
    std::int32_t compounding = 12;
    std::int32_t paymentsPerYear = 12;
    std::int32_t percentageDecimals = 5;
    std::int32_t amountDecimals = 2;

    // The user's settings for new documents as they stand now. The payments
    // per year are passed in, since their setting lives with the preferences.
    static LeaseDocumentDefaults FromSettings(std::int32_t paymentsPerYear);
};

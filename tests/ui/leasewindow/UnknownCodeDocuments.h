/*
 * Turns a set of lease codes into property list text and finds the matching dictionaries again in
 * a parsed list. LeaseEntries is the one source of the values: LeaseText renders its rows as XML,
 * and a test can walk the same rows through Dictionary to look each one up. The rows name
 * dictionaries without their parents, so LeaseText and Dictionary must agree on the nesting.
 */
#pragma once
// Documents of a complete lease whose coded settings a test sets one by one:
// 10,000 over 36 monthly payments at 10 %, with a fixed residual of 1,000.
#include "core/plist/plist.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace UnknownCodeDocuments {

// The coded values of the lease; each case changes some of them.
struct Codes
{
    std::int32_t method = 0;
    std::int32_t daycount = 3;
    std::int32_t yearLength = 365;
    std::int32_t compounding = 12;
    std::int32_t payments = 12;
    std::int32_t occurs = 0;
    std::int32_t adjustDates = 0;
    std::int32_t rounding = 1;
};

// The document of a lease with these codes, and every (dictionary, key,
// value) it holds, to compare a saved copy with.
using Entries = std::vector<std::tuple<std::string, std::string, std::string>>;

// Values are held as text, so numbers and dates share one row type; the element type is chosen
// later, in LeaseText.
inline Entries LeaseEntries(const Codes& c)
{
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    return {{"ComputeOptions", "ComputeMethod", n(c.method)},
            {"ComputeOptions", "DayCountConvention", n(c.daycount)},
            {"ComputeOptions", "YearLength", n(c.yearLength)},
            {"ComputeOptions", "AdjustDates", n(c.adjustDates)},
            {"Rounding", "Type", n(c.rounding)},
            {"Rounding", "Percentages", "3"},
            {"Rounding", "Amounts", "2"},
            {"LeaseData", "Rate", "10"},
            {"LeaseData", "CPY", n(c.compounding)},
            {"LeaseData", "LeaseAmount", "10000"},
            {"LeaseData", "Points", "0"},
            {"LeaseData", "LeaseDate", "2024/01/15"},
            {"LeaseData", "PPY", n(c.payments)},
            {"LeaseData", "FirstPaymentDate", "2024/02/15"},
            {"LeaseData", "NumPmts", "36"},
            {"Residual", "Count", "1"},
            {"Residual", "OccursType", n(c.occurs)},
            {"Residual", "ResidualType", "1"},
            {"Residual", "Value", "1000"}};
}

inline std::string LeaseText(const Codes& c)
{
    std::map<std::string, std::string> dicts;
    for (const auto& [dict, key, value] : LeaseEntries(c)) {
        // The four named keys hold whole numbers here, such as a Rate of "10", and would pass the
        // digit test; excluding them by name makes them real elements.
        const bool integer = value.find_first_not_of("-0123456789") == std::string::npos &&
            key != "Rate" && key != "LeaseAmount" && key != "Points" && key != "Value";
        const bool date = key.find("Date") != std::string::npos;
        const std::string type = date ? "string" : integer ? "integer" : "real";
        // Rows are appended in table order, and the first row of a dictionary starts from the
        // empty string the map creates.
        dicts[dict] += "<key>" + key + "</key><" + type + ">" + value + "</" + type + ">\n";
    }
    // USRule is written only here and has no row in LeaseEntries, so comparing the rows does not
    // cover it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>ComputeOptions</key><dict>\n" +
        dicts["ComputeOptions"] + "<key>USRule</key><false/>\n<key>Rounding</key><dict>\n" +
        dicts["Rounding"] + "</dict></dict>\n<key>LeaseData</key><dict>\n" + dicts["LeaseData"] +
        "</dict>\n<key>LeasePayments</key><dict>\n<key>Residual</key><dict>\n" + dicts["Residual"] +
        "</dict>\n</dict>\n</dict>\n</plist>\n";
}

// Rounding and Residual sit one level down; other names are taken as children of the root. The
// reference points into the given file, which must outlive it.
inline plistDict& Dictionary(plist& file, const std::string& name)
{
    if (name == "Rounding")
        return file.root().child("ComputeOptions").child("Rounding");
    if (name == "Residual")
        return file.root().child("LeasePayments").child("Residual");
    return file.root().child(name);
}

} // namespace UnknownCodeDocuments

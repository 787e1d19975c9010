#pragma once
// The forms of element the preference tests put into a slot of the
// preference file: every kind a file made by hand or by another program may
// hold there, and the whole numbers at the ends of what a slot's rows show,
// in every spelling a user's file may hold them.
#include "PrefsTestSupport.h"

#include "prefs/PreferenceSlots.h"
#include "support/NumberSpellings.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace PrefsForms {

using PreferenceSlots::Kind;
using PreferenceSlots::Slot;

// One element: its type and text, or a container; and the finite number it
// spells, when it spells one.
struct Form
{
    std::string name;
    std::string type;
    std::string text;
    std::optional<double> number;
};

inline Form Real(const std::string& text, std::optional<double> number = std::nullopt)
{
    return {"real " + text, "real", text, number};
}
inline Form Integer(const std::string& text, std::optional<double> number = std::nullopt)
{
    return {"integer " + text, "integer", text, number};
}

// The spellings at the edges of what a reader takes that every file reader
// is tried with, those CommonForms does not hold already.
inline std::vector<Form> SpellingsAtTheEdges(const std::vector<Form>& held)
{
    std::vector<Form> forms;
    for (const NumberSpellings::Spelling& s : NumberSpellings::kAtTheEdges) {
        const bool known = std::any_of(held.begin(), held.end(), [&s](const Form& form) {
            return form.type == s.type && form.text == s.text;
        });
        if (!known)
            forms.push_back({std::string(s.type) + " " + s.text, s.type, s.text, s.number});
    }
    return forms;
}

// The forms every slot is tried with.
inline std::vector<Form> CommonForms()
{
    std::vector<Form> forms = {
        Real("2.5", 2.5),
        Real("-0.5", -0.5),
        {"text", "string", "abc", std::nullopt},
        {"text with a number first", "string", "4 per year", std::nullopt},
        {"empty text", "string", "", std::nullopt},
        Integer(""),
        Real(""),
        {"dictionary", "dict", "", std::nullopt},
        {"array", "array", "", std::nullopt},
        {"true", "boolean", "true", std::nullopt},
        {"false", "boolean", "false", std::nullopt},
        {"date", "date", "2024-01-02T03:04:05Z", std::nullopt},
        {"data", "data", "AAEC", std::nullopt},
        Real("nan"),
        Real("-nan"),
        Real("NaN(1)"),
        Real("inf"),
        Real("-inf"),
        Real("+Infinity"),
        Integer("infinity"),
        Real("1e400"),
        Real("-1e400"),
        Real("1e-400"),
        Real("4.9e-324", 4.9e-324),
        Real("1e10", 1e10),
        Real("1e308", 1e308),
        Real("-1e308", -1e308),
        Integer("2147483648", 2147483648.0),
        Integer("-2147483649", -2147483649.0),
        Integer("2147483647", INT_MAX),
        Integer("-2147483648", INT_MIN),
        Integer("-1", -1),
        Integer("0", 0),
    };
    for (Form& form : SpellingsAtTheEdges(forms))
        forms.push_back(std::move(form));
    return forms;
}

// The whole numbers a slot is tried with: the ends of what its rows show
// and the numbers beyond them.
inline std::vector<std::int32_t> WholeValues(const Slot& slot)
{
    switch (slot.kind) {
    case Kind::Count:
    case Kind::Decimals:
        return {slot.low - 1, slot.low, slot.high, slot.high + 1};
    case Kind::Code:
        // The first and last codes of every list these slots show, method 3
        // and a day count known by name, and neighbours no row carries.
        return {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 21, 24, 52, 53, 98, 99, 360, 364, 365, 366};
    case Kind::Date:
        return {0, 60};
    default:
        return {};
    }
}

// The whole numbers as integers, and one the window shows (the value of a
// file without the key) in every spelling a user's file may hold.
inline std::vector<Form> WholeForms(const Slot& slot)
{
    std::vector<Form> forms;
    for (const std::int32_t v : WholeValues(slot))
        forms.push_back(Integer(std::to_string(v), v));
    const std::string shown = PrefsTest::MissingKeySettings()[slot.PathText()];
    if (slot.kind == Kind::Date || shown.empty() || shown == "true" || shown == "false")
        return forms;
    const double v = std::stod(shown);
    forms.push_back(Real(shown, v));
    forms.push_back(Real(shown + ".0", v));
    forms.push_back(Real(shown + "e0", v));
    forms.push_back(Real(shown + "00e-2", v));
    forms.push_back({"string " + shown, "string", shown, v});
    forms.push_back(Integer("+" + shown, v));
    forms.push_back(Integer("0" + shown, v));
    return forms;
}

// The dictionary that holds a slot's key, in a tree that has it.
inline plistDict& NodeOf(plistDict& root, const Slot& slot)
{
    plistDict* node = &root;
    for (std::size_t i = 0; i + 1 < slot.Depth(); ++i)
        node = &node->child(slot.path[i]);
    return *node;
}

inline void Put(plistDict& node, std::string_view key, const Form& form)
{
    node.Remove(key);
    if (form.type == plistDict::kDict)
        node.AddChild(key);
    else if (form.type == plistDict::kArray)
        node.AddArray(key);
    else
        node.SetTyped(key, form.type, form.text);
}

} // namespace PrefsForms

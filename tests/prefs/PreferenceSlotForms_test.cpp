// Every slot of the preference file holding every form of element a file made
// by hand or by another program may hold there: the setting takes the
// element's value only when the preferences window can show it, else the
// value standing in for it (the value of a file without the key), so that
// new leases, which take the settings, take what the window shows; and a
// save with the setting untouched gives the element back byte for byte, in
// an XML file and in a binary one.
#include "PrefsTestSupport.h"

#include "core/plist/PlistBinary.h"
#include "prefs/PreferenceSlots.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using namespace PrefsTest;
using PreferenceSlots::Kind;
using PreferenceSlots::Slot;
using PreferenceSlots::Writing;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

// One element: its type and text, or a container; and the finite number it
// spells, when it spells one.
struct Form
{
    std::string name;
    std::string type;
    std::string text;
    std::optional<double> number;
};

Form Real(const std::string& text, std::optional<double> number = std::nullopt)
{
    return {"real " + text, "real", text, number};
}
Form Integer(const std::string& text, std::optional<double> number = std::nullopt)
{
    return {"integer " + text, "integer", text, number};
}

// The forms every slot is tried with.
std::vector<Form> CommonForms()
{
    return {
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
}

// The whole numbers a slot is tried with: the ends of what its rows show
// and the numbers beyond them.
std::vector<std::int32_t> WholeValues(const Slot& slot)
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
std::vector<Form> WholeForms(const Slot& slot)
{
    std::vector<Form> forms;
    for (const std::int32_t v : WholeValues(slot))
        forms.push_back(Integer(std::to_string(v), v));
    const std::string shown = MissingKeySettings()[slot.PathText()];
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
plistDict& NodeOf(plistDict& root, const Slot& slot)
{
    plistDict* node = &root;
    for (std::size_t i = 0; i + 1 < slot.Depth(); ++i)
        node = &node->child(slot.path[i]);
    return *node;
}

void Put(plistDict& node, std::string_view key, const Form& form)
{
    node.Remove(key);
    if (form.type == plistDict::kDict)
        node.AddChild(key);
    else if (form.type == plistDict::kArray)
        node.AddArray(key);
    else
        node.SetTyped(key, form.type, form.text);
}

// The setting a slot should hold after reading the form: the form's own
// value when the window shows it, else the value of a file without the key.
std::string Expected(const Slot& slot, const Form& form)
{
    const std::string standIn = MissingKeySettings()[slot.PathText()];
    switch (slot.kind) {
    case Kind::Code:
    case Kind::Count:
    case Kind::Decimals: {
        const std::optional<double> n = form.number;
        if (!n || std::trunc(*n) != *n || *n < INT_MIN || *n > INT_MAX)
            return standIn;
        const auto v = static_cast<std::int32_t>(*n);
        return PreferenceSlots::Shows(slot, v, 0) ? std::to_string(v) : standIn;
    }
    case Kind::Boolean:
        return form.type == "boolean" ? form.text : standIn;
    case Kind::Text:
        return form.type == "string" ? form.text : standIn;
    case Kind::Date:
        return form.number && *form.number >= 0 && *form.number < 3e11 ? std::to_string(*form.number)
                                                                       : standIn;
    case Kind::Files:
        break;
    }
    return standIn;
}

class PreferenceSlotForms : public PreferencesTest, public testing::WithParamInterface<std::size_t>
{
protected:
    // A complete preference file as this program writes it.
    std::string CompleteFile()
    {
        ResetToProgramLoad();
        fs::remove_all(Folders().dataFolder);
        StartUp();
        EXPECT_TRUE(MPreferences::WritePreferences());
        return ReadFile(PrefsFile());
    }

    // Starts with the file's bytes; the setting is read as expected, and an
    // untouched save writes the same bytes.
    void ReadAndSaveUntouched(const Slot& slot, const std::string& bytes,
                              const std::string& expected)
    {
        WriteFile(PrefsFile(), bytes);
        ResetToProgramLoad();
        StartUp();
        EXPECT_TRUE(reporter.shown.empty());
        const std::string read = Settings()[slot.PathText()];
        EXPECT_EQ(read, expected);
        ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
        EXPECT_EQ(ReadFile(PrefsFile()), bytes);
    }
};

} // namespace

TEST_P(PreferenceSlotForms, TakesOnlyWhatTheWindowShowsAndKeepsEveryElementAsRead)
{
    const Slot& slot = PreferenceSlots::kSlots[GetParam()];
    const std::string complete = CompleteFile();
    std::vector<Form> forms = CommonForms();
    for (Form& form : WholeForms(slot))
        forms.push_back(std::move(form));
    std::size_t binaryCases = 0;
    for (const Form& form : forms) {
        SCOPED_TRACE(slot.PathText() + " holding " + form.name);
        plist file(PrefsFile());
        Put(NodeOf(file.root(), slot), slot.Key(), form);
        ASSERT_TRUE(file.Save());
        const std::string xml = ReadFile(PrefsFile());
        ReadAndSaveUntouched(slot, xml, Expected(slot, form));

        // The same in a binary file, with the value the binary form holds
        // (an empty integer is 0 there, 1e-400 a real 0, a text stays one).
        WriteFile(PrefsFile(), xml);
        plist tree(PrefsFile());
        std::string binary;
        std::string problem;
        // The binary form holds a NaN without its sign.
        if (form.text != "-nan" && PlistBinary::Write(tree.root(), binary, problem)) {
            ++binaryCases;
            plist held;
            ASSERT_TRUE(PlistBinary::Read(binary, held.root()));
            plistDict& node = NodeOf(held.root(), slot);
            const std::string type = node.GetType(slot.Key());
            const std::string text =
                plistDict::IsNodeType(type) ? std::string() : node.GetValue(slot.Key());
            const Form binaryForm {form.name, type, text,
                                   PreferenceSlots::FiniteNumber(type, text)};
            SCOPED_TRACE("binary, holding " + type + " " + text);
            ReadAndSaveUntouched(slot, binary, Expected(slot, binaryForm));
        }
        WriteFile(PrefsFile(), complete);
    }
    EXPECT_GT(binaryCases, forms.size() / 2);
}

// Every slot the reader reads into a setting, but the version, which every
// save writes as this program's.
std::vector<std::size_t> SettingSlots()
{
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < PreferenceSlots::kSlots.size(); ++i) {
        const Slot& slot = PreferenceSlots::kSlots[i];
        if (slot.read && slot.kind != Kind::Files && slot.writing == Writing::Setting)
            slots.push_back(i);
    }
    return slots;
}

INSTANTIATE_TEST_SUITE_P(Slots, PreferenceSlotForms, testing::ValuesIn(SettingSlots()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name = PreferenceSlots::kSlots[info.param].PathText();
                             std::erase(name, '/');
                             return name;
                         });

// Every slot of the preference file holding every form of element a file made
// by hand or by another program may hold there: the setting takes the
// element's value only when the preferences window can show it, else the
// value standing in for it (the value of a file without the key), so that
// new leases, which take the settings, take what the window shows; and a
// save with the setting untouched gives the element back byte for byte, in
// an XML file and in a binary one.
#include "PreferenceForms.h"

#include "core/plist/PlistBinary.h"
#include "core/plist/PlistNumbers.h"
#include "prefs/PreferenceSlots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace PrefsTest;
using namespace PrefsForms;
using PreferenceSlots::Kind;
using PreferenceSlots::Slot;
using PreferenceSlots::Writing;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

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
        SCOPED_TRACE(std::string(slot.name) + " (" + slot.PathText() + ") holding " + form.name);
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
        // The binary form holds a NaN without its sign, and -1e-400 as a
        // negative zero, which its reader reads as 0.
        if (form.text != "-nan" && form.text != "-1e-400" &&
            PlistBinary::Write(tree.root(), binary, problem)) {
            ++binaryCases;
            plist held;
            ASSERT_TRUE(PlistBinary::Read(binary, held.root()));
            plistDict& node = NodeOf(held.root(), slot);
            const std::string type = node.GetType(slot.Key());
            const std::string text =
                plistDict::IsNodeType(type) ? std::string() : node.GetValue(slot.Key());
            const Form binaryForm {form.name, type, text, PlistNumbers::NumberElement(type, text)};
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

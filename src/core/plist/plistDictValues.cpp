// The typed values of a property-list node: the texts that setters store,
// the getters that read them back (storing their defaults), and the appends
// of array nodes.
#include "core/plist/plistDict.h"

#include "core/plist/PlistDateText.h"
#include "core/plist/PlistNumbers.h"
#include "core/plist/PlistText.h"

namespace {

// Gives, for a key "Size" holding a nested dictionary, "Type Mismatch: Size is a dict". GetBoolean
// passes an empty type for an absent key, so its text then ends after "is a ".
std::string Mismatch(std::string_view key, std::string_view type)
{
    return "Type Mismatch: " + std::string(key) + " is a " + std::string(type);
}

} // namespace

// ---- Storing ----------------------------------------------------------------------

bool plistDict::MayStoreValue(std::string_view key)
{
    // Clearing comes first so that a refusal reported below is the state the caller finds
    // afterwards; the other way round would wipe it.
    SetError(false, "");
    const Entry* entry = Find(key);
    if (entry && entry->node) {
        SetError(true, Mismatch(key, entry->type));
        return false;
    }
    return true;
}

// The refusal must come before StoreValue, which replaces whatever the key held and would drop a
// whole nested node.
void plistDict::StoreTyped(std::string_view key, std::string_view type, std::string text)
{
    if (!MayStoreValue(key))
        return;
    StoreValue(key, type, std::move(text));
    // A newly stored text has not been reported by a search yet, so the key's mark is taken back.
    SetSearched(key, false);
}

std::string plistDict::FormatPlistDouble(double number, std::int32_t decimals)
{
    return PlistNumbers::DecimalsText(number, decimals);
}

std::string plistDict::MakeTwoDigits(std::int32_t n)
{
    return PlistDateText::MakeTwoDigits(n);
}

void plistDict::SetString(std::string_view key, std::string_view text)
{
    StoreTyped(key, kString, std::string(text));
}

// The number is a double so that the signature fits the store pointer of NumberWithDefault,
// through which GetInteger passes this setter.
void plistDict::SetInteger(std::string_view key, double number)
{
    StoreTyped(key, kInteger, PlistNumbers::IntegerText(number));
}

void plistDict::SetBoolean(std::string_view key, bool value)
{
    StoreTyped(key, kBoolean, value ? "true" : "false");
}

void plistDict::SetDouble(std::string_view key, double number)
{
    StoreTyped(key, kReal, PlistNumbers::RoundTripText(number));
}

void plistDict::SetDoubleWPOld(std::string_view key, double number, std::int32_t decimals)
{
    StoreTyped(key, kReal, FormatPlistDouble(number, decimals));
}

void plistDict::SetDoubleStr(std::string_view key, double number)
{
    StoreTyped(key, kReal, PlistNumbers::RoundTripText(number));
}

void plistDict::SetReal(std::string_view key, double number)
{
    StoreTyped(key, kReal, PlistNumbers::RoundTripText(number));
}

// Stores the same text and type as SetDouble, SetDoubleStr and SetReal; among the setters of reals
// only SetDoubleWPOld rounds.
void plistDict::SetDoubleFormat(std::string_view key, double number)
{
    SetReal(key, number);
}

void plistDict::SetDate(std::string_view key, const DateValue& date)
{
    StoreTyped(key, kDate, PlistDateText::Format(date));
}

void plistDict::SetData(std::string_view key, std::string_view text)
{
    // Unlike the other setters this one leaves an earlier error standing.
    const Entry* entry = Find(key);
    if (entry && entry->node) {
        SetError(true, Mismatch(key, entry->type));
        return;
    }
    // Calls StoreValue directly because StoreTyped would clear the earlier error on its way
    // through MayStoreValue.
    StoreValue(key, kData, std::string(text));
    SetSearched(key, false);
}

void plistDict::SetTyped(std::string_view key, std::string_view type, std::string_view text)
{
    StoreTyped(key, type, std::string(text));
}

// ---- Reading ----------------------------------------------------------------------

std::string plistDict::GetString(std::string_view key, std::string_view defaultText)
{
    if (!Exists(key))
        SetString(key, defaultText);
    // The default is passed again for a read-only node, where SetString has stored nothing.
    return GetValue(key, defaultText);
}

std::string plistDict::GetString(std::string_view key)
{
    return GetString(key, "");
}

std::string plistDict::GetData(std::string_view key, std::string_view defaultText)
{
    return GetString(key, defaultText);
}

std::string plistDict::GetData(std::string_view key)
{
    return GetString(key, "");
}

// The results 0 and -1 can also be stored numbers, so only the reported error tells a nested node
// or a date from a real value.
double plistDict::NumberOf(std::string_view key)
{
    if (!TypeOK(key))
        return 0.0;
    if (PlistText::SameText(GetType(key), kDate)) {
        SetError(true, Mismatch(key, kDate));
        return -1.0;
    }
    return PlistNumbers::LeadingNumber(GetValue(key));
}

// The store pointer decides the type name an absent key gets: GetInteger("n", 5) stores 5 as
// "integer", GetReal as "real". The answer is then read back from the stored text, not taken from
// the default.
double plistDict::NumberWithDefault(std::string_view key, double defaultValue,
                                    void (plistDict::*store)(std::string_view, double))
{
    if (!Exists(key)) {
        // On a read-only node the store would change nothing and NumberOf would look for a key
        // that is still absent, so the default is answered here.
        if (readOnly_)
            return defaultValue;
        (this->*store)(key, defaultValue);
    }
    return NumberOf(key);
}

std::int32_t plistDict::GetInteger(std::string_view key, std::int32_t defaultValue)
{
    return PlistNumbers::ToInt32(NumberWithDefault(key, defaultValue, &plistDict::SetInteger));
}

std::int32_t plistDict::GetInteger(std::string_view key)
{
    return GetInteger(key, 0);
}

double plistDict::GetDouble(std::string_view key, double defaultValue)
{
    return NumberWithDefault(key, defaultValue, &plistDict::SetDouble);
}

double plistDict::GetDouble(std::string_view key)
{
    return GetDouble(key, 0.0);
}

double plistDict::GetReal(std::string_view key, double defaultValue)
{
    return NumberWithDefault(key, defaultValue, &plistDict::SetReal);
}

double plistDict::GetReal(std::string_view key)
{
    return GetReal(key, 0.0);
}

bool plistDict::GetBoolean(std::string_view key, bool defaultValue)
{
    if (!Exists(key)) {
        if (readOnly_)
            return defaultValue;
        SetBoolean(key, defaultValue);
    }
    // Looked up only after SetBoolean, which may add an entry and so move the others in memory.
    const Entry* entry = Find(key);
    // Stricter than the number getters: a "string" entry with the text "true" is a mismatch and
    // answers false, whatever the default was.
    if (!entry || !PlistText::SameText(entry->type, kBoolean)) {
        SetError(true, Mismatch(key, entry ? entry->type : std::string()));
        return false;
    }
    // Any other text of a boolean entry, such as "1", reads as false without a report.
    return PlistText::SameText(entry->value, "true");
}

bool plistDict::GetBoolean(std::string_view key)
{
    return GetBoolean(key, true);
}

std::optional<DateValue> plistDict::GetDate(std::string_view key, const DateValue& defaultDate)
{
    if (!Exists(key)) {
        // As stored and read back, to the second.
        if (readOnly_)
            return PlistDateText::Parse(PlistDateText::Format(defaultDate));
        SetDate(key, defaultDate);
    }
    // Only a nested node is refused here; a value of another type, such as a "string", still gets
    // its text parsed as a date.
    if (!TypeOK(key))
        return std::nullopt;
    const std::string text = GetValue(key);
    std::optional<DateValue> date = PlistDateText::Parse(text);
    if (!date)
        SetError(true, "Could not create date object from " + std::string(key) + "(" + text + ")");
    return date;
}

// The current time is taken on each call but stored only when the key is absent; later calls
// answer that stored time.
std::optional<DateValue> plistDict::GetDate(std::string_view key)
{
    return GetDate(key, DateValue::Now());
}

// ---- Array appends ----------------------------------------------------------------------

void plistDict::AppendValue(std::string_view type, std::string text)
{
    // Tested before NextElementKey, which moves indexOf_; a refused append must leave that
    // position alone.
    if (!CheckArray())
        return;
    StoreValue(NextElementKey(), type, std::move(text));
}

void plistDict::AppendNode(bool isArray)
{
    if (!CheckArray())
        return;
    // StoreNode needs a key the node does not hold, which NextElementKey supplies as the next
    // element's number.
    StoreNode(NextElementKey(), isArray);
}

void plistDict::AppendTyped(std::string_view type, std::string_view text)
{
    AppendValue(type, std::string(text));
}

void plistDict::AppendString(std::string_view text)
{
    AppendValue(kString, std::string(text));
}

void plistDict::AppendData(std::string_view text)
{
    AppendValue(kData, std::string(text));
}

void plistDict::AppendInteger(std::int32_t number)
{
    AppendValue(kInteger, std::to_string(number));
}

void plistDict::AppendBoolean(bool value)
{
    AppendValue(kBoolean, value ? "true" : "false");
}

void plistDict::AppendDouble(double number)
{
    AppendValue(kReal, PlistNumbers::RoundTripText(number));
}

void plistDict::AppendDate(const DateValue& date)
{
    AppendValue(kDate, PlistDateText::Format(date));
}

// Answers nothing; a caller reaches the new node through index(indexOf()), as the append has set
// indexOf_ to its position.
void plistDict::AppendDict()
{
    AppendNode(false);
}

void plistDict::AppendArray()
{
    AppendNode(true);
}

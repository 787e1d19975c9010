#pragma once
// The kinds of value a slot of a document holds, as the tables of every
// slot of the lease and companion documents name them: what a reader takes
// from the slot's element and what the window lets a user give it.
#include <cstdint>
#include <string>
#include <vector>

namespace SlotKinds {

enum class Kind {
    Code,     // a row of a coded list
    Count,    // a whole number within its limits
    Number,   // a finite number within its limits
    Decimals, // a whole number of decimals, a row of its pop-up
    Date,     // a document date, "yyyy/mm/dd"
    Boolean,  // <true/> or <false/>
    Text,
    // A number the document holds as a string (the companion's payment as
    // its writer spelled it): kept as its text, read as the number it spells.
    NumberText,
};

// A coded list known by a rule of its own rather than by the rows of one
// list: the compounding list follows the compute method.
inline constexpr std::int32_t kListOfComputeMethod = -1;

// The paths of a table's slots ("path" and "kind" their members) that hold
// no text, or a text read as a number: those a reader takes as a number, a
// date, a code or a boolean, which a character left out as the file was
// read would make another value (plist::RefuseLeftOutIn).
template <class Table> std::vector<std::string> PathsOfValues(const Table& table)
{
    std::vector<std::string> paths;
    for (const auto& slot : table) {
        if (slot.kind != Kind::Text)
            paths.emplace_back(slot.path);
    }
    return paths;
}

} // namespace SlotKinds

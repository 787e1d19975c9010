#pragma once
// Which of a lease window's menu items are enabled, checked and visible, as a
// pure answer to the window's state: the focused field or list, whether the
// periodic payment shows a result, whether the document's file is locked and
// the page shown. The window asks before a menu shows, after every change of
// that state, when it is activated and before a shortcut of its menus is
// matched, so that a shortcut never acts on a stale answer.
#include <array>
#include <cstdint>

struct LeaseMenuEnabling
{
    // One entry field as the rules read it.
    struct Field
    {
        bool hasFocus = false;
        bool hasText = false;
    };

    // The number fields: rate, amount, points, number of payments.
    static constexpr std::size_t kNumberFields = 4;
    // The date fields: lease date, first payment date, print date.
    static constexpr std::size_t kDateFields = 3;
    static constexpr std::size_t kLeaseDate = 0;
    static constexpr std::size_t kFirstPaymentDate = 1;
    static constexpr std::size_t kPrintDate = 2;
    // The pages of the tab panel: 0 "Amortization", 1 "Details", 2 "Info && Print".
    static constexpr std::size_t kPages = 3;

    struct State
    {
        // The periodic payment's result text is not empty.
        bool hasResult = false;
        // The document's file exists and may not be written; a document
        // without a file is not locked.
        bool fileLocked = false;
        std::int32_t page = 0;
        std::array<Field, kNumberFields> numberFields {};
        std::array<Field, kDateFields> dateFields {};
        // The schedule list (0) or the information list (1) has the focus.
        std::array<bool, 2> listFocus {};
        // The focused text field has a selection to copy.
        bool textToCopy = false;
        // A result button has the focus and shows a result a click copies.
        bool resultToCopy = false;
        // A list has the focus and selected rows.
        bool rowsSelected = false;
    };

    bool fileSave = false;
    bool fileExport = false;
    // The check marks of ViewAmortization, ViewDetails and ViewInfoPrint.
    std::array<bool, kPages> viewChecked {};
    // Copy Down and Copy Up are never shown while a lease window is in front.
    bool copyDownVisible = false;
    bool copyUpVisible = false;
    bool editClear = false;
    bool editSelectAll = false;
    bool editEnterCurrentDate = false;
    // Copy copies the focused field's selection, the focused result as a
    // click on it does, or the focused list's selected rows as dragging
    // them does.
    bool editCopy = false;

    static LeaseMenuEnabling Of(const State& state);

    bool operator==(const LeaseMenuEnabling&) const = default;
};

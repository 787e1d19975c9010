/*
 * Derives the menu state from the given window state alone: everything starts off, and the focus,
 * the result, the file lock and the page switch items on.
 */
#include "lease/results/LeaseMenuEnabling.h"

LeaseMenuEnabling LeaseMenuEnabling::Of(const State& state)
{
    LeaseMenuEnabling menus;
    menus.fileSave = !state.fileLocked;
    menus.fileExport = state.hasResult;
    // A page number out of range checks no item.
    if (state.page >= 0 && static_cast<std::size_t>(state.page) < kPages)
        menus.viewChecked[static_cast<std::size_t>(state.page)] = true;

    bool dateFocus =
        state.dateFields[kLeaseDate].hasFocus || state.dateFields[kFirstPaymentDate].hasFocus;
    bool selectable = false;
    for (const Field& field : state.numberFields) {
        if (field.hasFocus && field.hasText)
            selectable = true;
    }
    for (const Field& field : state.dateFields) {
        if (field.hasFocus) {
            dateFocus = true;
            if (field.hasText)
                selectable = true;
        }
    }
    // A focused list counts even with no row selected, while a field must also hold text.
    if (state.listFocus[0] || state.listFocus[1])
        selectable = true;

    menus.editClear = selectable;
    menus.editSelectAll = selectable;
    // Asks for no text, so the item is enabled in an empty date field too.
    menus.editEnterCurrentDate = dateFocus;
    menus.editCopy = state.textToCopy || state.resultToCopy || state.rowsSelected;
    return menus;
}

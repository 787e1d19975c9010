/*
 * Overwrites eight entries of the shared print table, so a call made after the preference file is
 * read would discard the selections taken from it.
 */
#include "prefs/PrefsPanePrint.h"

#include "core/cashflow/PrintSelections.h"
#include "lease/model/LeaseSlots.h"

namespace PrefsPanePrint {

void SetupDefaultsPrint()
{
    using namespace LeasePrintItem;
    auto& print = MPrinting::gPrint;
    print[kTitle] = true;
    print[kDate] = true;
    print[kRate] = true;
    print[kAmortization] = true;
    print[kDetails] = true;
    print[kPreparedBy] = false;
    print[kPreparedFor] = false;
    print[kNote] = false;
}

} // namespace PrefsPanePrint

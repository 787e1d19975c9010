#pragma once
// The default print selections of new documents, set at start-up before the
// preference file is read; an item the file does not name keeps its default.
namespace PrefsPanePrint {

// Title, date, rate, amortization and details on; prepared by, prepared for
// and note off. Entries 8 to 10 are left as they are.
void SetupDefaultsPrint();

} // namespace PrefsPanePrint

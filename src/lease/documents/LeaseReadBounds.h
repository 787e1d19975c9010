#pragma once
// The few checks a lease read from a document passes before it reaches the
// window. A lease is kept as its document stores it: codes outside their
// lists, counts, decimals and day numbers stay as read, so that a document
// made by hand or by a newer version is saved back unchanged, and every
// place that uses such a value guards itself (an unknown code takes the
// path its user gives it: an alert, a pop-up's default row).
//
// What is bounded is only what no use could make sense of, nor write back:
// - A number that is not finite (NaN or an infinity, which a binary
//   document can hold and a hand-made XML document can spell as "nan",
//   "inf" or "1e400", and the NaN LeaseDocumentTree::Number reads for a
//   text, a container or a boolean) is 0 and not valid: every calculation
//   and every text of it would show "?" or a wrong figure. A slot of the
//   record is marked unreadable too, so that the lease gives no figure and
//   says which slot (LeaseCodes). The XML writer writes back what was read
//   while the lease still holds it so.
// - A code slot that holds no whole number (a fraction, no finite number)
//   holds kNotACode, a code no list carries, and takes the path of any
//   code no row shows: the lease is not calculated and the user is told.
//   The XML reader gives the same for a text, a container or a boolean in
//   a code's place.
// The count of steps is kept as read too: it names the rows to read, and
// every user holds it within the record's 12 rows (CFStep::StepCount).
class CFLeaseRecord;

namespace LeaseReadBounds {

void Apply(CFLeaseRecord& lease);

} // namespace LeaseReadBounds

#pragma once
// The few checks a lease read from a document passes before it reaches the
// window. A lease is kept as its document stores it: codes outside their
// lists, counts, decimals and day numbers stay as read, so that a document
// made by hand or by a newer version is saved back unchanged, and every
// place that uses such a value guards itself (an unknown code takes the
// path its user gives it: an alert, a pop-up's default row, no rounding).
//
// What is bounded is only what no use could make sense of, nor write back:
// - A number that is not finite (NaN or an infinity, which a binary
//   document can hold and a hand-made XML document can spell as "nan",
//   "inf" or "1e400", read as such by LeaseDocumentTree::Number) is 0 and
//   not valid: every calculation and every text of it would show "?" or a
//   wrong figure, and the document writer has no number to write for it.
// - The count of steps an XML document gives is held within 0..12 where it
//   is read (LeaseDocument::GetSteps): it names the rows to read, and the
//   record has 12. A binary document's count is kept as read; its users
//   hold it within 0..12 (CFStep::StepCount).
class CFLeaseRecord;

namespace LeaseReadBounds {

void Apply(CFLeaseRecord& lease);

} // namespace LeaseReadBounds

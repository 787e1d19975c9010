#pragma once
// The one judgement of which characters a property-list document keeps: the
// writers leave out every other character of a text they write, the binary
// reader refuses a string holding one, and a text field whose text is saved
// in a document never takes one in, so that what a field shows is what is
// saved.
namespace PlistCharacter {

// Whether a text of the document keeps the character `codePoint` as it stands.
// Every character that XML 1.0 allows is kept: tab, line feed and carriage
// return, U+2028, and every other noncharacter than U+FFFE and U+FFFF
// included. Not kept: the other control characters below U+0020 (U+0000 with
// them), U+FFFE and U+FFFF, which XML cannot carry even as character
// references (the binary form is held to the same, so that both forms read
// alike), and a surrogate or a number beyond U+10FFFF, which is no
// character.
bool IsKept(char32_t codePoint);

} // namespace PlistCharacter

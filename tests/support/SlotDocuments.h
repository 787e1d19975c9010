#pragma once
// Lease documents whose slots a test sets one by one, by the document's table
// of slots: a lease that uses every slot, the document text with one slot's
// element made another, and the element a saved document holds at a slot.
#include "support/LeaseTestSupport.h"
#include "support/TestFiles.h"

#include "core/plist/PlistNodes.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/DocumentSlots.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace SlotDocuments {

// A lease that uses every slot, with a print date and texts.
inline CFLeaseRecord EverySlot()
{
    CFLeaseRecord l = EveryNumber();
    l.value[LeaseSlot::kPrintDate] = Day(2024, 3, 1);
    l.valid[LeaseSlot::kPrintDate] = true;
    for (std::size_t item : {LeasePrintItem::kTitle, LeasePrintItem::kPreparedBy,
                             LeasePrintItem::kPreparedFor, LeasePrintItem::kNote})
        l.printingstring[item] = "text " + std::to_string(item);
    return l;
}

// The lease's document, as the writer writes it.
inline std::string Written(CFLeaseRecord lease)
{
    plist doc;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    return doc.XmlText();
}

// The row of an array the slot is tried in: the first step, February of
// the seasonal months (a selected one).
inline std::int32_t RowOf(const DocumentSlots::Slot& slot)
{
    return std::string_view(slot.path).find("Seasonal") != std::string_view::npos ? 1 : 0;
}

// The dictionary that holds the slot's entry, in the row RowOf names; null
// when the document lacks it.
inline plistDict* Holder(plistDict& root, const DocumentSlots::Slot& slot)
{
    plistDict* node = &root;
    std::string_view path = slot.path;
    for (std::size_t slash; node && (slash = path.find('/')) != std::string_view::npos;) {
        const std::string key(path.substr(0, slash));
        path.remove_prefix(slash + 1);
        if (key == "#") {
            node = &node->index(RowOf(slot));
        } else {
            plistDict* next = PlistNodes::Find(*node, key, false);
            node = next ? next : PlistNodes::Find(*node, key, true);
        }
    }
    return node;
}

// The document text with the slot's element made `element`; empty when the
// document lacks the slot's dictionary.
inline std::string WithSlot(const std::string& text, const DocumentSlots::Slot& slot,
                            const std::string& element)
{
    const TestFiles::TempFolder folder;
    TestFiles::WriteFile(folder / "base.qwkv", text);
    plist doc(folder / "base.qwkv");
    plistDict* node = Holder(doc.root(), slot);
    if (!node)
        return {};
    constexpr std::string_view kMark = "@@slot@@";
    node->SetString(DocumentSlots::KeyOf(slot), kMark);
    std::string out = doc.XmlText();
    const std::string marked = "<string>" + std::string(kMark) + "</string>";
    const std::size_t at = out.find(marked);
    return at == std::string::npos ? std::string() : out.replace(at, marked.size(), element);
}

// The element a document's text holds at the slot, as the writer writes it
// ("<real>7.25</real>", "<true/>"); empty when it holds none.
inline std::string ElementAt(const std::string& text, const DocumentSlots::Slot& slot)
{
    const TestFiles::TempFolder folder;
    TestFiles::WriteFile(folder / "saved.qwkv", text);
    plist doc(folder / "saved.qwkv");
    const plistDict* node = Holder(doc.root(), slot);
    if (!node)
        return {};
    for (std::int32_t i = 0; i < node->count(); ++i) {
        const plistDict::EntryView entry = node->EntryAt(i);
        if (entry.key != DocumentSlots::KeyOf(slot) || entry.node)
            continue;
        if (entry.type == plistDict::kBoolean)
            return "<" + std::string(entry.value) + "/>";
        const std::string type(entry.type);
        return "<" + type + ">" + std::string(entry.value) + "</" + type + ">";
    }
    return {};
}

} // namespace SlotDocuments

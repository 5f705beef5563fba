// The lines of the import progress window.

#include "interchange/import/ImportDisplay.h"

#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportValues.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

namespace {

// The register the value belongs to: the linked register for a value of a linked record.
const CRegister* ValueRegister(const CRegister& reg, int linkId)
{
    // Field ids of a linked value belong to the linked register, so labels and schema must come
    // from there.
    return linkId != 0 ? GetLinkTargetRegister(reg, linkId) : &reg;
}

} // namespace

CString FormatImportValueLine(const CRegister& reg, const CFieldType& value, int linkId)
{
    const CRegister* owner = ValueRegister(reg, linkId);
    CString label;
    // The link's label comes from the main register and the field's from the owner, giving for
    // example "Sire, Name:" before the tab.
    if (linkId != 0) label = reg.GetFieldColumnLabel(linkId) + ", ";
    label += owner ? owner->GetFieldColumnLabel(value.m_nFieldId) : CString();
    CString text;
    // Without an owner there is no schema to format with, so the line ends after the tab.
    if (owner && !IsEmptyImportValue(&value)) value.GetDisplayText(text, *owner->GetSchema());
    return label + ":\t" + text;
}

std::unique_ptr<CFieldType> GetStoredValueFor(CRegister& reg, int r, const CFieldType& value, int linkId)
{
    CRegister* owner = linkId != 0 ? GetLinkTargetRegister(reg, linkId) : &reg;
    if (!owner) return nullptr;
    CRecord* record = reg.GetRecord(r);
    if (record && linkId != 0) {
        // Follows the link from the main record; a link naming no record leaves `record` null,
        // which leads to the empty value below.
        const int linked = GetLinkedRecord(*record, linkId);
        record = linked != CRegister::kNoRecord ? owner->GetRecord(linked) : nullptr;
    }
    // The peeked value is only borrowed from the record, so the caller receives a clone it owns.
    if (const CFieldType* stored =
            record ? record->PeekFieldValue(value.m_nFieldId, CFieldType::kCurrentValues) : nullptr)
        return std::unique_ptr<CFieldType>(static_cast<CFieldType*>(stored->Clone()));
    std::unique_ptr<CFieldType> empty(owner->GetSchema()->CreateFieldItem(value.m_nFieldId));
    if (empty) empty->m_bEmpty = 1;
    return empty;
}

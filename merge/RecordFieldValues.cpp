#include "merge/RecordFieldValues.h"

#include "persist/FileFormatException.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

BOOL IsFieldOf(const CRegister* pRegister, int fieldId)
{
    const CRecordSchema* pSchema = pRegister ? pRegister->GetSchema() : nullptr;
    return pSchema && (pSchema->m_storedFields.IndexOf(fieldId) >= 0 ||
                       pSchema->m_linkCountFields.IndexOf(fieldId) >= 0);
}

CRegister* LinkedRegisterOf(const CRegister& reg, int linkField)
{
    const CRecordSchema* pSchema = reg.GetSchema();
    if (!pSchema || linkField <= 0 || linkField >= kFieldIdCount) return nullptr;
    const int linkId = pSchema->m_linkIdByField[linkField];
    if (linkId < 0 || linkId >= CRecordSchema::kLinkIdCount) return nullptr;
    const int target = pSchema->m_targetByLinkId[linkId];
    return target >= 0 ? reg.GetSiblingRegister(target) : nullptr;
}

namespace {

// Runs the read; a stored entry that does not decode counts as a field that does not read, since a
// merge item's value is never worth refusing the whole output for.
template <class Read> void ReadQuietly(Read read)
{
    try {
        read();
    } catch (const CFileFormatException&) {
    }
}

// The value of a field that reads, or null; `ref` keeps it alive.
const CFieldType* ValueOf(const CFieldValueRef& ref)
{
    return ref.IsEmpty() ? nullptr : ref.Get();
}

// The record the link field of record r points to, or kNoRecord; the register it lies in.
int ReadLink(CRegister& reg, int r, int linkField, CRegister*& pLinked)
{
    pLinked = nullptr;
    if (!IsFieldOf(&reg, linkField)) return CRecordSchema::kNoRecord;
    CFieldValueRef ref(reg, r, linkField, CFieldType::kCurrentValues);
    const auto* pLink = dynamic_cast<const CReferenceFieldType*>(ValueOf(ref));
    if (!pLink || pLink->m_nRecord < 0 || pLink->m_nRecord >= CRecordSchema::kNoRecord)
        return CRecordSchema::kNoRecord;
    pLinked = LinkedRegisterOf(reg, linkField);
    return pLinked ? pLink->m_nRecord : CRecordSchema::kNoRecord;
}

// The register and record that hold the referenced field: the record itself, or the linked one.
BOOL HolderOf(CRegister* pRegister, int record, DWORD fieldRef, CRegister*& pHolder, int& holderRecord)
{
    pHolder = pRegister;
    holderRecord = record;
    if (!pRegister || !pRegister->GetSchema()) return FALSE;
    const int linkField = LinkFieldOfRef(fieldRef);
    if (linkField == 0) return TRUE;
    holderRecord = ReadLink(*pRegister, record, linkField, pHolder);
    return holderRecord != CRecordSchema::kNoRecord;
}

// A field's text; a link field's is the name of the record it points to.
CString FieldText(CRegister& reg, int r, int fieldId, BOOL keepLines)
{
    if (!IsFieldOf(&reg, fieldId)) return "";
    if (reg.GetSchema()->m_linkFields.IndexOf(fieldId) >= 0) {
        CRegister* pLinked = nullptr;
        const int linked = ReadLink(reg, r, fieldId, pLinked);
        return linked != CRecordSchema::kNoRecord ? pLinked->GetRecordName(linked) : CString();
    }
    CFieldValueRef ref(reg, r, fieldId, CFieldType::kCurrentValues);
    CString text;
    const CFieldType* pValue = ValueOf(ref);
    if (const auto* pText = dynamic_cast<const CTextFieldType*>(pValue); pText && keepLines)
        text = pText->m_strText;
    else if (pValue)
        pValue->GetText(text, *reg.GetSchema());
    return text;
}
} // namespace

EFieldReading ReadFieldValue(CRegister* pRegister, int record, DWORD fieldRef,
                             const std::function<void(const CFieldType&)>& use)
{
    EFieldReading reading = kFieldUnreachable;
    ReadQuietly([&] {
        CRegister* pHolder = nullptr;
        int holderRecord = 0;
        const int fieldId = FieldIdOfRef(fieldRef);
        if (!HolderOf(pRegister, record, fieldRef, pHolder, holderRecord) || !IsFieldOf(pHolder, fieldId))
            return;
        CFieldValueRef ref(*pHolder, holderRecord, fieldId, CFieldType::kCurrentValues);
        reading = kFieldNotGiven;
        if (const CFieldType* pValue = ValueOf(ref)) {
            use(*pValue);
            reading = kFieldGiven;
        }
    });
    return reading;
}

void ReadFieldAsFlag(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue)
{
    ReadFieldValue(pRegister, record, fieldRef, [&](const CFieldType& value) {
        if (const auto* pFlag = dynamic_cast<const CBoolFieldType*>(&value))
            flagValue = pFlag->m_nValue ? 1 : 0;
    });
}

CString ReadFieldText(CRegister* pRegister, int record, DWORD fieldRef, CRegister*& pHolder,
                      int& holderRecord, BOOL keepLines)
{
    CString text;
    ReadQuietly([&] {
        if (!HolderOf(pRegister, record, fieldRef, pHolder, holderRecord)) return;
        const int fieldId = FieldIdOfRef(fieldRef);
        if (LinkFieldOfRef(fieldRef) == 0 && fieldId == 0)
            text = pHolder->GetRecordName(holderRecord);
        else
            text = FieldText(*pHolder, holderRecord, fieldId, keepLines);
    });
    return text;
}

/*
 * Fills the committed parent links by reading three fields of each allocated record's stored
 * entry: mother, father and inbreeding lock. BuildFromRecords does so only when the register has
 * records and the table has no entries yet, and may show a progress window meanwhile; Rebuild
 * starts over on every call. A rebuild ends by clearing m_sexes and the result cache, so neither
 * outlasts the links it was held beside.
 */
#include "pedigree/analysis/ParentLinkTable.h"

#include "persist/UiServices.h"
#include "pictures/BusyProgress.h"
#include "platform/base/String.h"
#include "resources/pedigree.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/IntField.h"
#include "store/schema/ReferenceField.h"

#include <memory>

namespace {

constexpr UINT kLinkageAnimation = 1505;

// A field's number as the record object answers it (link target, flag or whole number), read from the
// stored entry without unpacking the record.
int StoredFieldNumber(CRecordFieldReader& reader, int fieldId, int defaultValue)
{
    const CFieldType* value = reader.GetTypedFieldValue(fieldId, 0);
    // A missing or empty value, like one of a type not tested below, gives the caller's default:
    // kNone for a parent, 0 for the lock.
    if (!value || value->m_bEmpty) return defaultValue;
    if (value->IsKindOf(RUNTIME_CLASS(CReferenceFieldType)))
        return static_cast<const CReferenceFieldType*>(value)->m_nRecord;
    if (value->IsKindOf(RUNTIME_CLASS(CBoolFieldType)))
        return static_cast<const CBoolFieldType*>(value)->m_nValue;
    if (value->IsKindOf(RUNTIME_CLASS(CIntFieldType)))
        return static_cast<const CIntFieldType*>(value)->m_nNumber;
    return defaultValue;
}

} // namespace

void CParentLinkTable::Rebuild()
{
    const CRecordSet& allocated = m_pRegister->m_allocated;
    const int highest = allocated.GetHighestMember();
    // A highest number of 41 gives 42 entries, a negative one gives none. Numbers the loop skips
    // keep the empty entry made here.
    m_committed.Reset(highest >= 0 ? UINT(highest) + 1 : 0);
    for (int r = allocated.NextMember(0); r >= 0 && r < kNone; r = allocated.NextMember(r + 1)) {
        CRecordFieldReader reader(*m_pRegister, r);
        if (!reader.HasRecord()) continue;
        m_committed.SetEntry(r, StoredFieldNumber(reader, kAnimalMotherField, kNone),
                             StoredFieldNumber(reader, kAnimalFatherField, kNone),
                             StoredFieldNumber(reader, kAnimalInbreedingLockField, 0) != 0);
    }
    m_sexes.Forget();
    EmptyResultCache();
}

void CParentLinkTable::BuildFromRecords(CArchive& ar)
{
    const int count = m_pRegister->GetRecordCount();
    if (count == 0 || m_committed.GetCount() > 0) return;
    // Owned by this scope, so the window stays up until Rebuild returns; if it cannot be shown,
    // the build runs without it.
    std::unique_ptr<CProgressDisplay> window;
    if (count > kQuietBuildLimit) {
        window = CreateBusyProgressDisplay();
        if (window && !window->Show(nullptr, kLinkageAnimation, nullptr,
                                    LoadedString(IDS_PEDIGREE_BUILDING_LINKAGE), ProgressIcon))
            window.reset();
    }
    Rebuild();
}

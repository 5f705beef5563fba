// The records of other types that point at a contact (the animals it owns, bred, sold or bought, the
// show records it judged, its vet, vaccination, appointment and accounting records), found by the
// linked contact's name through each type's "s-" look-up index, and the contact's web site and mail.

#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "resources/contact_commands.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "text/TermTable.h"

#include <iterator>

using namespace contact_fields;

namespace {

struct CContactSelection
{
    int registerIndex;
    int linkFieldId;
    LPCTSTR indexName;
    UINT captionId;
};

// By selection number; registers in the database's order (animals 1, vaccinations 3, vet records 5,
// appointments 6, accounting 7, shows 8).
constexpr CContactSelection kContactSelections[] = {
    {1, 24, "s-a-all-byowner", IDS_CONTACT_RELATED_OWNED},
    {1, 25, "s-a-all-bybreeder", IDS_CONTACT_RELATED_BRED},
    {1, 51, "s-a-all-bypurchasedfrom", IDS_CONTACT_RELATED_PURCHASED},
    {1, 53, "s-a-all-bysoldto", IDS_CONTACT_RELATED_SOLD},
    {8, 162, "s-s-all-byjudge", IDS_CONTACT_RELATED_JUDGED},
    {5, 245, "s-v-all-byvet", IDS_CONTACT_RELATED_VET},
    {3, 230, "s-j-all-byvet", IDS_CONTACT_RELATED_VACCINATIONS},
    {6, 276, "s-ap-all-bycontact", IDS_CONTACT_RELATED_APPOINTMENTS},
    {7, 299, "s-ac-all-bypayee", IDS_CONTACT_RELATED_ACCOUNTING},
};

} // namespace

BOOL CContactRecord::SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                                          CString& caption)
{
    index = nullptr;
    caption.Empty();
    criteria.RemoveAll();
    criteria.m_bMatchAny = FALSE;
    if (selection < 0 || selection >= int(std::size(kContactSelections)) || !m_pRegister) return FALSE;
    const CContactSelection& chosen = kContactSelections[selection];
    // A contact without a surname has no name to be found by.
    if (!AddNameSearchCriterion(criteria.m_conditions, chosen.linkFieldId)) return FALSE;
    CRegisterTable* table = m_pRegister->GetTable();
    CRegister* reg =
        table && chosen.registerIndex < table->GetCount() ? table->GetAt(chosen.registerIndex) : nullptr;
    index = reg ? dynamic_cast<CRecordIndex*>(reg->FindIndexByName(chosen.indexName)) : nullptr;
    // Formatted before the terms go in: a term may hold "%".
    CString text;
    text.Format(LoadedString(chosen.captionId), LPCTSTR(GetFullName()));
    caption = SubstitutedTerms(text);
    return index != nullptr;
}

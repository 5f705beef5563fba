// The uniqueness check of a record: another record of the register with the same values in every
// unique-key field is found through the register's "d-uniq" index, which sorts by those fields. It lives
// with the indexes because the search does.

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

constexpr const char* kUniquenessIndexName = "d-uniq";
// The pieces of the message, around the field names, the type's singular name and the other record's
// name.
constexpr const char* kUniqueLead = "The ";
constexpr const char* kOneUniqueField = " field";
constexpr const char* kSeveralUniqueFields = " fields";
constexpr const char* kUniqueMiddle = " must be unique. There is another ";
constexpr const char* kOtherNameLead = " ('";
constexpr const char* kOtherNameTail = "') that matches ";
constexpr const char* kThisField = "this field.";
constexpr const char* kTheseFields = "these fields.";
constexpr const char* kNoteSeparator = "\n\n";

} // namespace

CString CRecord::CheckUniqueFields(CString& message, int* clash)
{
    message.Empty();
    if (clash) *clash = CRecordIndex::kNoRecord;
    auto* index = static_cast<CRecordIndex*>(m_pRegister->FindIndex(kUniquenessIndexName));
    if (!index) return message;
    const CIdArray& fields = m_pSchema->m_uniqueKeyFields;
    CIndexConditionList criteria(FALSE);
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        if (CFieldType* value = GetTypedFieldValue(int(fields[i]), CFieldType::kCurrentValues))
            value->AppendEqualCondition(criteria.m_conditions);
    const int position = index->Search(criteria, 0, m_nRecordNumber, 0, CFieldType::kCurrentValues);
    if (position < 0) return message;
    const int other = index->GetAt(position);
    if (clash) *clash = other;

    const INT_PTR count = fields.GetSize();
    message = kUniqueLead;
    for (INT_PTR i = 0; i < count; ++i) {
        if (i > 0) message += i == count - 1 ? " and " : ", ";
        message += m_pRegister->GetFieldName(int(fields[i]));
    }
    CString singular;
    SubstituteTerms(m_pSchema->m_strSingularName, singular);
    message += count == 1 ? kOneUniqueField : kSeveralUniqueFields;
    message += kUniqueMiddle + singular + kOtherNameLead + m_pRegister->GetRecordName(other) + kOtherNameTail;
    message += count == 1 ? kThisField : kTheseFields;
    if (!m_pSchema->m_strDuplicateNote.IsEmpty()) {
        CString note;
        SubstituteTerms(m_pSchema->m_strDuplicateNote, note);
        message += kNoteSeparator + note;
    }
    return message;
}

// The show record's computed "Awards": what the entry won, in one line.
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecord.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

using namespace show_fields;

namespace {

constexpr const char* kAwardsField = "Awards";
constexpr const char* kAwardSeparator = ", ";
// The line of a definition text that holds the field's column label.
constexpr int kAwardLabelLine = 1;

// The award flags from the highest award down: the order of the awards text, whatever order the
// flags were set in.
constexpr int kAwardFieldsInOrder[] = {kBIS, kRBIS, kBOB, kRBOB, kCC, kCCWithheld, kGCC, kGCCReserve};

} // namespace

CString CShowRecord::GetAwards()
{
    CString joined;
    auto append = [&joined](const CString& text) {
        if (!joined.IsEmpty()) joined += kAwardSeparator;
        joined += text;
    };
    for (int fieldId : kAwardFieldsInOrder) {
        if (IsFieldEmpty(fieldId, CFieldType::kCurrentValues) ||
            GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) == 0)
            continue;
        // The register's name follows the user's renaming of the field.
        append(m_pRegister ? m_pRegister->GetFieldName(fieldId)
                           : SubstitutedTerms(m_pSchema->GetDefinitionLine(fieldId, kAwardLabelLine)));
    }
    // A cleared text keeps its old words: only a held value counts.
    if (!IsFieldEmpty(kOtherAwards, CFieldType::kCurrentValues)) {
        const CString other = GetFieldText(kOtherAwards, CFieldType::kCurrentValues);
        if (!other.IsEmpty()) append(other);
    }
    return joined;
}

CString CShowRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    if (name && CString(name).CompareNoCase(kAwardsField) == 0) return GetAwards();
    return CRecord::GetComputedFieldValue(name, arguments, options);
}

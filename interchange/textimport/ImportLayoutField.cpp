#include "interchange/textimport/ImportLayoutField.h"

#include "interchange/import/CompositeValueType.h"
#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "persist/IdArray.h"
#include "resources/text_file_import.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/NumberText.h"

#include <set>

IMPLEMENT_DYNAMIC(CIgnoreFieldType, CFieldType)
IMPLEMENT_DYNAMIC(CImportLayoutField, CConfigObject)

namespace {

constexpr int kHighestFieldId = 480;

// Whether the schema has a field of the id that an import can make values for.
BOOL IsDeclaredField(const CRecordSchema& schema, int id)
{
    if (id < 1 || id > kHighestFieldId) return FALSE;
    return std::unique_ptr<CFieldType>(CreateImportFieldValue(schema, id)) != nullptr;
}

// Reads the number that ends at the next ";" from `position` on, and moves past that ";".
BOOL ReadNumber(const CString& text, int& position, int& value)
{
    const int end = text.Find(';', position);
    if (end < 0) return FALSE;
    if (!ParseInt(text.Mid(position, end - position), value)) return FALSE;
    position = end + 1;
    return TRUE;
}

} // namespace

CIgnoreFieldType::CIgnoreFieldType()
{
    m_nFieldId = CImportLayoutField::kIgnoreField;
}

CConfigObject* CIgnoreFieldType::Clone() const
{
    return new CIgnoreFieldType;
}

BOOL CIgnoreFieldType::IsEqual(const CConfigObject* other) const
{
    return dynamic_cast<const CIgnoreFieldType*>(other) != nullptr;
}

void CImportLayoutField::Reset()
{
    m_nFieldId = 0;
    m_nSubFieldId = 0;
    m_strOptions.Empty();
    m_nWidth = 1;
    m_nColumn = 1;
    m_pType.reset();
    m_strTag.Empty();
}

CConfigObject* CImportLayoutField::Clone() const
{
    return new CImportLayoutField(*this);
}

BOOL CImportLayoutField::IsEqual(const CConfigObject* other) const
{
    const auto* field = dynamic_cast<const CImportLayoutField*>(other);
    return field && field->m_nFieldId == m_nFieldId && field->m_nSubFieldId == m_nSubFieldId &&
           field->m_nWidth == m_nWidth && field->m_nColumn == m_nColumn &&
           field->m_strOptions == m_strOptions && field->m_strTag == m_strTag;
}

void CImportLayoutField::CopyFrom(const CImportLayoutField& other)
{
    if (&other == this) return;
    m_nFieldId = other.m_nFieldId;
    m_nSubFieldId = other.m_nSubFieldId;
    m_strOptions = other.m_strOptions;
    m_nWidth = other.m_nWidth;
    m_nColumn = other.m_nColumn;
    m_pType.reset(other.m_pType ? static_cast<CFieldType*>(other.m_pType->Clone()) : nullptr);
    m_strTag = other.m_strTag;
}

CString CImportLayoutField::ToText() const
{
    return "+" + m_strTag + ";" + IntToString(m_nFieldId) + ";" + IntToString(m_nSubFieldId) + ";" +
           IntToString(m_nWidth) + ";" + IntToString(m_nColumn) + ";" + m_strOptions;
}

BOOL CImportLayoutField::FromText(LPCTSTR text, const CRegister& reg)
{
    const CString stored(text ? text : "");
    if (stored.IsEmpty()) return FALSE;
    int position = 0;
    m_strTag.Empty();
    if (stored[0] == '+') {
        const int end = stored.Find(';', 1);
        if (end < 0) return FALSE;
        m_strTag = stored.Mid(1, end - 1);
        position = end + 1;
    }
    if (!ReadNumber(stored, position, m_nFieldId) || !ReadNumber(stored, position, m_nSubFieldId) ||
        !ReadNumber(stored, position, m_nWidth) || !ReadNumber(stored, position, m_nColumn))
        return FALSE;
    const CRecordSchema* schema = reg.GetSchema();
    if (!schema) return FALSE;
    if (m_nFieldId != kIgnoreField && !IsDeclaredField(*schema, m_nFieldId)) return FALSE;
    if (IsLinkField(reg)) {
        const CRegister* linked = GetLinkTargetRegister(reg, m_nFieldId);
        if (!linked || !linked->GetSchema() || !IsDeclaredField(*linked->GetSchema(), m_nSubFieldId))
            return FALSE;
    } else if (m_nSubFieldId != 0) {
        return FALSE;
    }
    m_strOptions = stored.Mid(position);
    return TRUE;
}

BOOL CImportLayoutField::IsPositionValid() const
{
    return m_nColumn > 0 && m_nWidth >= 1 && m_nWidth <= kMaxWidth && m_nColumn <= kMaxLineLength - m_nWidth;
}

BOOL CImportLayoutField::IsLinkField(const CRegister& reg) const
{
    const CRecordSchema* schema = reg.GetSchema();
    return m_nFieldId != kIgnoreField && schema && schema->m_linkFields.Find(m_nFieldId) >= 0;
}

CRegister* CImportLayoutField::GetTargetRegister(CRegister& reg) const
{
    return IsLinkField(reg) ? GetLinkTargetRegister(reg, m_nFieldId) : &reg;
}

CString CImportLayoutField::GetDisplayText(int flags, CRegister& reg, BOOL shortForm) const
{
    CString text;
    CRegister* target = GetTargetRegister(reg);
    if (m_nFieldId == kIgnoreField) {
        text = LoadedString(IDS_IMPORT_IGNORE_FIELD);
    } else {
        text = reg.GetFieldColumnLabel(m_nFieldId);
        // A link may point into its own record type (a sire is an animal).
        if (target && IsLinkField(reg)) {
            const CString linked = target->GetFieldColumnLabel(m_nSubFieldId);
            if (!linked.IsEmpty()) text += ", " + linked;
        }
    }
    if (shortForm) return text;
    if (flags & kFixedWidth) {
        if (m_nColumn > 0)
            text.AppendFormat(LoadedString(IDS_IMPORT_FIELD_POSITION), m_nColumn, m_nWidth);
        else
            text += LoadedString(IDS_IMPORT_FIELD_NO_POSITION);
    }
    if (flags & kTagMode) text += LoadedString(IDS_IMPORT_FIELD_TAG) + m_strTag;
    if (m_pType && target && target->GetSchema()) {
        CString options;
        m_pType->DescribeFormat(options, m_strOptions, *target->GetSchema());
        if (!options.IsEmpty()) text += ", " + options;
    }
    return text;
}

void GetImportableFieldIds(CIdArray& ids, const CRegister& reg)
{
    GetImportableFields(ids, reg);
}

std::unique_ptr<CImportLayoutField> ParseImportLayoutField(LPCTSTR text, CRegister& reg,
                                                           const CIdArray& importableIds)
{
    auto field = std::make_unique<CImportLayoutField>();
    if (!field->FromText(text, reg)) return nullptr;
    if (field->m_nFieldId == CImportLayoutField::kIgnoreField) {
        field->m_pType = std::make_unique<CIgnoreFieldType>();
        return field;
    }
    if (importableIds.Find(field->m_nFieldId) < 0) return nullptr;
    if (!field->IsLinkField(reg)) {
        field->m_pType.reset(CreateImportFieldValue(*reg.GetSchema(), field->m_nFieldId));
        return field->m_pType ? std::move(field) : nullptr;
    }
    CRegister* linked = GetLinkTargetRegister(reg, field->m_nFieldId);
    CIdArray linkedIds;
    GetImportableFieldIds(linkedIds, *linked);
    const CRecordSchema& linkedSchema = *linked->GetSchema();
    if (linkedIds.Find(field->m_nSubFieldId) < 0 || linkedSchema.m_linkFields.Find(field->m_nSubFieldId) >= 0)
        return nullptr;
    field->m_pType.reset(CreateImportFieldValue(linkedSchema, field->m_nSubFieldId));
    return field->m_pType ? std::move(field) : nullptr;
}

CString CheckImportFieldList(const CImportLayoutFields& fields, CRegister& reg)
{
    if (fields.empty()) return LoadedString(IDS_IMPORT_NO_FIELDS);
    std::set<long long> used;
    for (const auto& field : fields) {
        if (!field || field->m_nFieldId == CImportLayoutField::kIgnoreField) continue;
        CIdArray targets;
        if (field->m_pType)
            GetImportComponentFields(*field->m_pType, targets);
        else
            targets.Add(DWORD(field->m_nSubFieldId ? field->m_nSubFieldId : field->m_nFieldId));
        const BOOL link = field->IsLinkField(reg);
        for (INT_PTR i = 0; i < targets.GetSize(); ++i) {
            const int target = int(targets[i]);
            const long long key = link ? field->m_nFieldId + target * 65536LL : target;
            if (used.insert(key).second) continue;
            CString message;
            if (!link) {
                message.Format(LoadedString(IDS_IMPORT_DUPLICATE_FIELD),
                               LPCTSTR(reg.GetFieldColumnLabel(target)));
            } else {
                CRegister* linked = field->GetTargetRegister(reg);
                message.Format(LoadedString(IDS_IMPORT_DUPLICATE_LINKED_FIELD),
                               LPCTSTR(reg.GetFieldColumnLabel(field->m_nFieldId)),
                               LPCTSTR(linked ? linked->GetFieldColumnLabel(target) : CString()));
            }
            return message;
        }
    }
    return CString();
}

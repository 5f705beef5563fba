/*
 * A column of a record list shows either one field of the register or, when custom, a text made
 * from a template for each record. GetCellText gives a cell as text, while DrawCell paints it and
 * lets a field's value draw itself. Both hold the value through a CFieldValueRef while they use
 * it. Serialize stores the definition behind a tag and version, and the free functions at the end
 * build, extend and search lists of such columns.
 */
#include "store/indexes/CustomColumn.h"

#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/records/Record.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

IMPLEMENT_SERIAL(CCustomColumn, CConfigObject, 1)

namespace {

enum EColumnErrorSite
{
    kColumnTagWrong = 1,
    kColumnVersionUnknown = 2,
    kColumnFieldOutOfRange = 2,
};

constexpr const char* kCustomColumnName = "Custom Column";
constexpr const char* kNamedCustomColumn = "Custom Column: '%s'";

// Null until SetCustomColumnEditor is called; until then Edit changes nothing and answers FALSE.
CustomColumnEditor g_customColumnEditor = nullptr;

} // namespace

void CCustomColumn::Reset()
{
    m_nFieldId = 0;
    m_strLabel.Empty();
    m_strTemplate.Empty();
}

void CCustomColumn::Copy(const CCustomColumn& other)
{
    m_nFieldId = other.m_nFieldId;
    m_strTemplate = other.m_strTemplate;
    m_strLabel = other.m_strLabel;
}

// The copy is allocated with new and belongs to the caller.
CConfigObject* CCustomColumn::Clone() const
{
    auto* copy = new CCustomColumn;
    copy->Copy(*this);
    return copy;
}

// The cast is unchecked, so other must be a CCustomColumn or null; null compares as unequal.
BOOL CCustomColumn::IsEqual(const CConfigObject* other) const
{
    const auto* column = static_cast<const CCustomColumn*>(other);
    return column && m_nFieldId == column->m_nFieldId && m_strTemplate == column->m_strTemplate &&
           m_strLabel == column->m_strLabel;
}

CString CCustomColumn::GetHeading(const CRegister& reg) const
{
    // A label overrides the field's own heading. A custom column has no field to fall back on, so
    // its label is returned even when empty.
    if (IsCustom() || !m_strLabel.IsEmpty()) return m_strLabel;
    return reg.GetFieldColumnLabel(m_nFieldId);
}

// A custom column has a fixed name among the available columns; elsewhere its label is added, so
// that several can be told apart: the label Age gives "Custom Column: 'Age'".
CString CCustomColumn::GetListLabel(const CRegister& reg, BOOL forAvailable) const
{
    if (!IsCustom()) return GetHeading(reg);
    if (forAvailable) return kCustomColumnName;
    CString text;
    text.Format(kNamedCustomColumn, LPCTSTR(m_strLabel));
    return text;
}

void SetCustomColumnEditor(CustomColumnEditor editor)
{
    g_customColumnEditor = editor;
}

BOOL CCustomColumn::Edit(CRegister& reg, CWnd* parent)
{
    if (!g_customColumnEditor) return FALSE;
    // The editor works on a copy, so a cancelled edit leaves this column as it was.
    CCustomColumn copy;
    copy.Copy(*this);
    if (!g_customColumnEditor(copy, reg, parent)) return FALSE;
    Copy(copy);
    return TRUE;
}

CString CCustomColumn::GetCellText(CRegister& reg, int r) const
{
    if (IsCustom())
        return m_strTemplate.IsEmpty()
                   ? CString()
                   : ExpandNameMarkup(reg.FormatRecordName(r, m_strTemplate, "", nullptr, 0));
    // The holder pins a loaded record (reading a linked record's name may trim the cache) and makes
    // the link counts, which no record stores.
    const CFieldValueRef ref(reg, r, m_nFieldId, CFieldType::kCurrentValues);
    const CFieldType* value = ref.Get();
    if (!value || value->m_bEmpty) return CString();
    const CRecordSchema& schema = *reg.GetSchema();
    // A link is resolved in two steps, from field to link id and from link id to target register.
    // The id is checked before it indexes the second table, and a register that is not found gives
    // an empty text.
    if (schema.m_linkFields.IndexOf(m_nFieldId) >= 0) {
        const int linkId = schema.m_linkIdByField[m_nFieldId];
        const int target =
            linkId >= 0 && linkId < CRecordSchema::kLinkIdCount ? schema.m_targetByLinkId[linkId] : -1;
        CRegister* linked = reg.GetSiblingRegister(target);
        return linked ? linked->GetRecordName(static_cast<const CReferenceFieldType*>(value)->m_nRecord)
                      : CString();
    }
    // Each family shows its value as the record list does: the text, the date in the output format, the
    // flag's choice text, the amount in the output formats, the number in plain digits.
    CString text;
    value->GetText(text, schema);
    return text;
}

void CCustomColumn::DrawCell(CRegister& reg, int r, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                             COLORREF backColour, COLORREF textColour) const
{
    // The range is tested before the number is looked up in m_allocated; a number that fails
    // either test draws nothing, not even a background.
    if (r < 0 || r >= kNoLinkedRecord || !reg.m_allocated.Contains(r)) return;
    if (IsCustom()) {
        DrawFieldCellText(list, dc, cell, selected, backColour, textColour, GetCellText(reg, r));
        return;
    }
    // A link draws its linked record's name, and reading that may trim this record from the cache.
    const CFieldValueRef ref(reg, r, m_nFieldId, CFieldType::kCurrentValues);
    if (const CFieldType* value = ref.Get())
        value->Draw(*reg.GetSchema(), list, dc, cell, selected, backColour, textColour);
}

void CCustomColumn::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // This order is the file format, and the reading below must match it. The cast to LONG
        // matches the type the field id is read back as.
        ar << kTag << kVersion << LONG(m_nFieldId) << m_strLabel << m_strTemplate;
        return;
    }
    // The field id is assigned only once it has passed its check, so a definition refused by one
    // of the checks leaves the column empty, not half old and half new.
    Reset();
    WORD tag, version;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_INDEX_COLUMN_DEFINITION_EXPECTED, kColumnTagWrong);
    ar >> version;
    if (version != kVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_INDEX_COLUMN_DEFINITION, kColumnVersionUnknown);
    LONG fieldId;
    ar >> fieldId;
    // Zero is accepted besides 1 to kMaxFieldId; a negative id or kMaxFieldId + 1 is refused
    // before it can be used to look up a field.
    if (fieldId != 0 && (fieldId < 1 || fieldId > CIdArray::kMaxFieldId))
        ThrowFileFormatError(IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED, kColumnFieldOutOfRange);
    m_nFieldId = int(fieldId);
    ar >> m_strLabel >> m_strTemplate;
}

// Replaces whatever the list held. A zero ends the ids early: {5, 0, 7} gives a single column, for
// field 5.
void BuildColumnList(CColumnList& columns, std::initializer_list<int> fieldIds)
{
    columns.DeleteAll();
    for (int fieldId : fieldIds) {
        if (fieldId == 0) break;
        columns.Add(new CCustomColumn(fieldId));
    }
}

// Adds to the end in the order of the table, without looking for fields already listed: a list
// that holds field 2 would then show it twice.
void AppendCommonColumns(CColumnList& columns)
{
    static constexpr int kCommonColumns[] = {436, 437, 438, 439, 440, 2,   3,   4,   376, 377, 378,
                                             379, 380, 381, 382, 383, 384, 385, 386, 387, 388, 389,
                                             390, 391, 392, 393, 394, 395, 396, 397, 5};
    for (int fieldId : kCommonColumns)
        columns.Add(new CCustomColumn(fieldId));
}

// The index of the first match, or -1. Custom columns are passed over, whatever field id they
// hold.
int FindColumnByFieldId(const CColumnList& columns, int fieldId)
{
    for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
        const CCustomColumn* column = columns.GetColumn(i);
        if (column && !column->IsCustom() && column->m_nFieldId == fieldId) return int(i);
    }
    return -1;
}

BOOL ColumnListsEqual(const CColumnList& a, const CColumnList& b)
{
    return a.Compare(b);
}

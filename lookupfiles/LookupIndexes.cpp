// The indexes every lookup record type makes through one routine: the main index, the uniqueness index
// standard records are matched against, and the "d-" index of each searchable field, which finding a
// record by its key searches and the list editor offers as its sort orders.

#include "lookupfiles/LookupDatabase.h"

#include "lookupfiles/LookupRecord.h"
#include "lookupfiles/LookupTexts.h"
#include "persist/UiServices.h"
#include "resources/lookup.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TextTransform.h"

namespace {

constexpr const char* kUniquenessIndex = "d-uniq";
constexpr const char* kFieldIndexPrefix = "d-";
constexpr const char* kMainIndexTitleSuffix = " Index";

void AddSortKey(const CRegister& reg, int fieldId, CIndexItemList& keys)
{
    if (fieldId == 0) return;
    const CFieldType* value = reg.GetPrototype()->GetTypedFieldValue(fieldId, CFieldType::kCurrentValues);
    if (CFieldItem* key = value ? value->CreateItem(fieldId) : nullptr) keys.m_items.Add(key);
}

void AddMissingColumn(CColumnList& columns, int fieldId)
{
    if (FindColumnByFieldId(columns, fieldId) < 0) columns.Add(new CCustomColumn(fieldId));
}

// A field's "d-" index shows the field, then the type's default columns, then every column field.
void BuildFieldColumns(const CLookupRecord& type, const CRecordSchema& schema, int fieldId,
                       CColumnList& columns)
{
    BuildColumnList(columns, {fieldId});
    CColumnList defaults;
    type.AddDefaultColumns(defaults);
    for (INT_PTR i = 0; i < defaults.GetSize(); ++i)
        if (FindColumnByFieldId(columns, defaults.GetColumn(i)->m_nFieldId) < 0)
            columns.Add(defaults.GetColumn(i)->Clone());
    for (INT_PTR i = 0; i < schema.m_columnFields.GetSize(); ++i)
        AddMissingColumn(columns, int(schema.m_columnFields[i]));
}

} // namespace

BOOL CLookupDatabase::CreateLookupIndexes(const CLookupRecord& type, CRegister& reg, int sortField1,
                                          int sortField2, int sortField3, const CColumnList& mainColumns)
{
    const CRecordSchema& schema = *reg.GetSchema();
    if (auto* main = static_cast<CRecordIndex*>(reg.FindIndex(""))) {
        // The main index is the selector list, whose columns the user chooses in its wizard: they
        // are kept as stored, so that the choice outlives the run.
        if (main->m_columns.GetSize() == 0) main->m_columns.CloneFrom(mainColumns);
    } else {
        CIndexItemList keys;
        for (int fieldId : {sortField1, sortField2, sortField3})
            AddSortKey(reg, fieldId, keys);
        const CString title =
            CapitaliseWords(SubstitutedTerms(schema.m_strPluralName) + kMainIndexTitleSuffix);
        reg.AddIndex(new CRecordIndex("", title, &reg, keys, CIndexConditionList(TRUE),
                                      CRecordIndex::kOrdinary, &mainColumns, FALSE, -1),
                     CRegister::kAddIndexUnmarked);
    }
    if (!reg.FindIndex(kUniquenessIndex)) CreateUniquenessIndex(reg, CColumnList());

    BOOL created = FALSE;
    BOOL warned = FALSE;
    for (INT_PTR i = 0; i < schema.m_visibleSortableFields.GetSize(); ++i) {
        const int fieldId = int(schema.m_visibleSortableFields[i]);
        CColumnList columns;
        BuildFieldColumns(type, schema, fieldId, columns);
        const CString name = CString(kFieldIndexPrefix) + GetFieldNameById(fieldId);
        if (auto* index = static_cast<CRecordIndex*>(reg.FindIndex(name))) {
            index->m_columns.CloneFrom(columns);
            continue;
        }
        if (!warned && reg.GetRecordCount() > kIndexWarningRecords) {
            warned = TRUE;
            GetUiServices().ShowMessage(LoadedString(IDS_LOOKUP_UPDATE_INDEXES), kMessageBoxInformation, 0);
        }
        CIndexItemList keys;
        AddSortKey(reg, fieldId, keys);
        // Offered: the list editor lists these as its sort orders.
        reg.AddIndex(new CRecordIndex(name, SubstitutedTerms(reg.GetFieldLabel(fieldId)), &reg, keys,
                                      CIndexConditionList(TRUE), CRecordIndex::kOrdinary, &columns, TRUE, -1),
                     CRegister::kAddIndexUnmarked);
        created = TRUE;
    }
    if (created)
        if (CLookupDatabase* db = OfRegister(reg)) db->SetResaveAfterOpen();
    return created;
}

BOOL CLookupDatabase::SetSelectorListDefinition(const CIndexConditionList& criteria,
                                                const CIndexItemList& keys, const CColumnList& columns)
{
    auto* main = static_cast<CRecordIndex*>(m_register.FindIndexByName(""));
    if (!main || (main->m_conditions.IsEqual(criteria) && main->m_sortKeys.IsEqual(keys) &&
                  main->m_columns.Compare(columns)))
        return FALSE;
    SetModifiedFlag(TRUE);
    main->SetDefinition(keys, criteria, nullptr);
    main->m_columns.CloneFrom(columns);
    return TRUE;
}

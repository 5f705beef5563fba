/*
 * Collects what is known about a record type's fields and answers questions about it. The typed
 * Add methods put an id in the list of its kind and pass it to RegisterField, which sorts it into
 * further lists by its flag bits and fills the arrays indexed by id. Finish comes after the last
 * field: it orders the link fields by key and prepares the lists for lookup. The getters then read
 * those lists and arrays, and most of them answer an id outside the type with an empty, null or
 * zero result.
 */
#include "store/schema/RecordSchema.h"

#include "store/schema/FieldFlags.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRecordSchema, CObject)

namespace {

// Sized for the some hundreds of definitions and names of a record type.
constexpr UINT kSchemaMapBuckets = 503;

// Line `line` (from 0) of a text whose lines end at "\n"; FALSE when it has fewer lines.
bool ExtractSchemaLine(const CString& text, int line, CString& out)
{
    int start = 0;
    for (int i = 0; i < line; ++i) {
        const int feed = text.Find('\n', start);
        if (feed < 0) return false;
        start = feed + 1;
    }
    const int end = text.Find('\n', start);
    out = text.Mid(start, end < 0 ? text.GetLength() - start : end - start);
    return true;
}

} // namespace

CRecordSchema::CRecordSchema()
{
    m_definitions.InitHashTable(kSchemaMapBuckets);
    m_names.InitHashTable(kSchemaMapBuckets);
    std::fill(std::begin(m_linkIdByField), std::end(m_linkIdByField), 0);
    std::fill(std::begin(m_fieldByLinkId), std::end(m_fieldByLinkId), 0);
    // Targets start at -1, so a link id without a target differs from one whose target is 0.
    std::fill(std::begin(m_targetByLinkId), std::end(m_targetByLinkId), -1);
    std::fill(std::begin(m_linkNameByLinkId), std::end(m_linkNameByLinkId), nullptr);
    std::fill(std::begin(m_restrictionByLinkId), std::end(m_restrictionByLinkId), 0);
    std::fill(std::begin(m_gotoCommandByField), std::end(m_gotoCommandByField), 0);
    std::fill(std::begin(m_fieldFlags), std::end(m_fieldFlags), 0);
    std::fill(std::begin(m_fieldData), std::end(m_fieldData), nullptr);
    std::fill(std::begin(m_fieldExtra), std::end(m_fieldExtra), nullptr);
    for (auto& limits : m_choiceLimits)
        std::fill(std::begin(limits), std::end(limits), 0);
}

CRecordSchema::~CRecordSchema() = default;

// The common last step of the typed Add methods. The id indexes the arrays unchecked, so it must
// lie within them. The data and extra pointers are kept as they are, not copied, so what they
// point to must live as long as the schema.
void CRecordSchema::RegisterField(int id, DWORD flags, LPCTSTR definition, const void* data,
                                  const void* extra)
{
    const CString text(definition ? definition : "");
    const bool hidden = flags & kFieldHidden;
    // The three groups exclude one another: a field with both the link-count and the computed flag
    // counts as link-count only, and just the remaining fields are stored ones that can get a name
    // here.
    if (flags & kFieldLinkCount) {
        m_linkCountFields.Add(DWORD(id));
    } else if (flags & kFieldComputed) {
        m_computedFields.Add(DWORD(id));
    } else {
        m_storedFields.Add(DWORD(id));
        // Link fields are named through the linked type's names instead.
        CString label, key;
        // A definition "City\nx\ny\ncity" gives label "City" and key "city". One with fewer than
        // four lines adds no name, though its text is still kept below.
        if (!hidden && m_linkFields.IndexOf(id) < 0 && ExtractSchemaLine(text, 0, label) &&
            ExtractSchemaLine(text, 3, key))
            AddFieldName(label, key, (flags & kFieldLinkableName) != 0);
    }
    if (hidden) m_hiddenFields.Add(DWORD(id));
    // The text is filed under the field's name, not its id, so GetDefinitionLine has to look it up
    // by the same name.
    if (!text.IsEmpty()) m_definitions[GetFieldNameById(id)] = text;

    if (flags & kFieldUser) m_userFields.Add(DWORD(id));
    // A hidden field stays sortable and selectable; it is only left out of the visible lists.
    if (flags & kFieldSortable) {
        m_sortableFields.Add(DWORD(id));
        if (!hidden) m_visibleSortableFields.Add(DWORD(id));
    }
    if (flags & kFieldSelectable) {
        m_selectableFields.Add(DWORD(id));
        if (!hidden) {
            m_visibleSelectableFields.Add(DWORD(id));
            // Replacing needs three things at once: selectable, not hidden and not read-only.
            if (!(flags & kFieldReadOnly)) m_replaceableFields.Add(DWORD(id));
        }
    }
    if (flags & kFieldColumn) m_columnFields.Add(DWORD(id));
    if (flags & kFieldRequired) m_requiredFields.Add(DWORD(id));
    if (flags & kFieldUniqueKey) m_uniqueKeyFields.Add(DWORD(id));
    if (flags & kFieldList100) m_list100Fields.Add(DWORD(id));
    if (flags & kFieldList200) m_list200Fields.Add(DWORD(id));

    m_fieldFlags[id] = flags;
    m_fieldData[id] = data;
    m_fieldExtra[id] = extra;
}

void CRecordSchema::AddTextField(int id, DWORD flags, LPCTSTR definition, LPCTSTR defaultText)
{
    // The text is stored before registering because the field's data pointer refers to this very
    // element. An empty default is registered as null.
    m_defaultTexts[id] = defaultText ? defaultText : "";
    m_textFields.Add(DWORD(id));
    if (!(flags & kFieldNoCaseChange)) m_changeCaseFields.Add(DWORD(id));
    RegisterField(id, flags, definition, m_defaultTexts[id].IsEmpty() ? nullptr : &m_defaultTexts[id],
                  nullptr);
}

// The extra pointer holds a text here. Membership in m_fileNameFields is what lets
// GetFieldExtraText read it back as one.
void CRecordSchema::AddFileNameField(int id, DWORD flags, LPCTSTR definition, LPCTSTR extraText)
{
    m_textFields.Add(DWORD(id));
    m_fileNameFields.Add(DWORD(id));
    RegisterField(id, flags, definition, nullptr, extraText);
}

// The choices become the field's data and their names its extra pointer; GetChoiceNames relies on
// the id being in m_flagFields before it casts that pointer back.
void CRecordSchema::AddChoiceField(int id, DWORD flags, LPCTSTR definition, const CStringArray* choices,
                                   const CStringArray* choiceNames, int limit1, int limit2, int limit3)
{
    m_flagFields.Add(DWORD(id));
    RegisterField(id, flags, definition, choices, choiceNames);
    m_choiceLimits[0][id] = limit1;
    m_choiceLimits[1][id] = limit2;
    m_choiceLimits[2][id] = limit3;
    if (flags & kFieldThreeState) m_threeStateFields.Add(DWORD(id));
}

void CRecordSchema::AddDateField(int id, DWORD flags, LPCTSTR definition)
{
    m_dateFields.Add(DWORD(id));
    RegisterField(id, flags, definition, nullptr, nullptr);
}

void CRecordSchema::AddTimeField(int id, DWORD flags, LPCTSTR definition)
{
    m_timeFields.Add(DWORD(id));
    RegisterField(id, flags, definition, nullptr, nullptr);
}

void CRecordSchema::AddCurrencyField(int id, DWORD flags, LPCTSTR definition)
{
    m_currencyFields.Add(DWORD(id));
    RegisterField(id, flags, definition, nullptr, nullptr);
}

void CRecordSchema::AddCountField(int id, DWORD flags, LPCTSTR definition)
{
    m_wholeNumberFields.Add(DWORD(id));
    RegisterField(id, flags, definition, nullptr, nullptr);
}

// The link id indexes the link tables unchecked and must be from 0 to below kLinkIdCount. The link
// name is kept as a pointer, so its text must outlive the schema.
void CRecordSchema::AddLinkField(int id, DWORD flags, LPCTSTR definition, int target, int linkId,
                                 LPCTSTR linkName, int restriction, int gotoCommand)
{
    // Listed first, so that registering gives the field no name-map entry.
    m_linkFields.Add(DWORD(id));
    RegisterField(id, flags, definition, nullptr, nullptr);
    m_linkOrder.Add(DWORD(linkId));
    m_linkIdByField[id] = linkId;
    m_fieldByLinkId[linkId] = id;
    m_linkNameByLinkId[linkId] = linkName;
    m_targetByLinkId[linkId] = target;
    m_restrictionByLinkId[linkId] = restriction;
    m_gotoCommandByField[id] = gotoCommand;
    // The key can be read only after registering has stored the definition. It is added even when
    // empty, so that position n in m_linkKeys belongs to position n in m_linkFields, which Finish
    // depends on.
    m_linkKeys.Add(GetDefinitionLine(id, 3));
}

void CRecordSchema::AddPlainField(int id, DWORD flags, LPCTSTR definition)
{
    RegisterField(id, flags, definition, nullptr, nullptr);
}

void CRecordSchema::AddFieldName(LPCTSTR label, LPCTSTR key, BOOL linkable)
{
    // Terms are replaced in the key as well as in the label, and a later name with the same
    // resulting key overwrites the earlier label.
    const CString substitutedKey = SubstitutedTerms(key);
    m_names[substitutedKey] = SubstitutedTerms(label);
    if (linkable) m_linkableKeys.Add(substitutedKey);
}

void CRecordSchema::AddComputedKey(LPCTSTR key)
{
    m_computedKeys.Add(key);
}

BOOL CRecordSchema::IsComputedKey(LPCTSTR key) const
{
    for (const CString& computed : m_computedKeys)
        if (computed.CompareNoCase(key) == 0) return TRUE;
    return FALSE;
}

void CRecordSchema::AddLinkedFieldNames(CRecordSchema& target, LPCTSTR labelPrefix, LPCTSTR keyPrefix) const
{
    // With prefixes "Owner" and "o.", the label "City" under key "city" reaches the target as
    // "Owner, City" under "o.city". The names go in as not linkable, so the target does not pass
    // them on in turn.
    for (const CString& key : m_linkableKeys) {
        const CString* label = m_names.PLookup(key);
        target.AddFieldName(CString(labelPrefix) + ", " + (label ? *label : CString()),
                            CString(keyPrefix) + key, FALSE);
    }
}

void CRecordSchema::SetNameFormat(LPCTSTR format)
{
    m_strNameFormat = SubstitutedTerms(format);
}

void CRecordSchema::SetDescriptionFormat(LPCTSTR format)
{
    m_strDescriptionFormat = SubstitutedTerms(format);
}

const CString& CRecordSchema::GetDescriptionFormat() const
{
    // Without a description format of its own, the type is described by its name format.
    return m_strDescriptionFormat.IsEmpty() ? m_strNameFormat : m_strDescriptionFormat;
}

void CRecordSchema::SetDuplicateNote(LPCTSTR note)
{
    m_strDuplicateNote = note ? note : "";
}

void CRecordSchema::Finish()
{
    // Link fields by key, in the order of the keys sorted by length: resolving a reference tries
    // the longest key first. A key's field is the first link field that has that key.
    const CStringArray added(m_linkKeys);
    // Sorting in place ends the match between m_linkKeys and m_linkFields, so the copy made above
    // supplies the positions. Keys "ab", "c", "de" of fields 7, 9, 4 become "c", "ab", "de" and
    // yield 9, 7, 4. Being stable, the sort leaves keys of equal length in the order they were
    // added.
    std::stable_sort(m_linkKeys.begin(), m_linkKeys.end(),
                     [](const CString& a, const CString& b) { return a.GetLength() < b.GetLength(); });
    m_linkFieldsByKey.SetIds({});
    for (const CString& key : m_linkKeys) {
        // The search cannot fail, since the sorted keys are the same ones as in the copy. When two
        // fields share a key, both rounds find the earlier field.
        const auto at = std::find(added.begin(), added.end(), key);
        m_linkFieldsByKey.Add(m_linkFields[at - added.begin()]);
    }

    // Membership is tested on every field access: every list answers from its table from now on.
    CIdArray* lists[] = {&m_storedFields,      &m_userFields,
                         &m_sortableFields,    &m_visibleSortableFields,
                         &m_selectableFields,  &m_visibleSelectableFields,
                         &m_replaceableFields, &m_columnFields,
                         &m_requiredFields,    &m_uniqueKeyFields,
                         &m_hiddenFields,      &m_computedFields,
                         &m_list100Fields,     &m_linkFields,
                         &m_list200Fields,     &m_threeStateFields,
                         &m_flagFields,        &m_currencyFields,
                         &m_dateFields,        &m_timeFields,
                         &m_textFields,        &m_wholeNumberFields,
                         &m_changeCaseFields,  &m_fileNameFields,
                         &m_linkCountFields,   &m_linkFieldsByKey};
    for (CIdArray* list : lists)
        list->BuildReverseLookup();
    m_bFinished = TRUE;
}

void CRecordSchema::GetDefaultedFields(CIdArray& ids) const
{
    // Earlier contents of the caller's array are dropped; the result follows the order in which
    // the stored fields were added.
    ids.SetIds({});
    for (DWORD id : m_storedFields) {
        const bool defaultText = m_textFields.IndexOf(int(id)) >= 0 && !m_defaultTexts[id].IsEmpty();
        // Either flag is enough: a default of no counts as a default just as yes does.
        const bool defaultFlag =
            m_flagFields.IndexOf(int(id)) >= 0 && (m_fieldFlags[id] & (kFieldDefaultNo | kFieldDefaultYes));
        if (defaultText || defaultFlag) ids.Add(id);
    }
}

CString CRecordSchema::GetDefaultText(int id) const
{
    return IsTypeField(id) ? m_defaultTexts[id] : CString();
}

const void* CRecordSchema::GetFieldData(int id) const
{
    return IsTypeField(id) ? m_fieldData[id] : nullptr;
}

// The one extra pointer per field is a choice-name table or a text by the field's kind: each is read
// only for its own kind.
const CStringArray* CRecordSchema::GetChoiceNames(int id) const
{
    return IsTypeField(id) && m_flagFields.IndexOf(id) >= 0
               ? static_cast<const CStringArray*>(m_fieldExtra[id])
               : nullptr;
}

CString CRecordSchema::GetFieldExtraText(int id) const
{
    return IsTypeField(id) && m_fileNameFields.IndexOf(id) >= 0 && m_fieldExtra[id]
               ? CString(static_cast<LPCTSTR>(m_fieldExtra[id]))
               : CString();
}

void CRecordSchema::GetChoiceLimits(int id, int* limit1, int* limit2, int* limit3) const
{
    int* outputs[] = {limit1, limit2, limit3};
    // A caller may pass null for a limit it does not need; an id outside the type gives 0 for the
    // others.
    for (int i = 0; i < 3; ++i) {
        if (outputs[i]) *outputs[i] = IsTypeField(id) ? m_choiceLimits[i][id] : 0;
    }
}

BOOL CRecordSchema::IsMultiLineField(int id) const
{
    // A computed field is never multi-line here, even with the flag set.
    if (!IsTypeField(id) || m_computedFields.IndexOf(id) >= 0) return FALSE;
    return (m_fieldFlags[id] & kFieldMultiLine) != 0;
}

CString CRecordSchema::GetLinkName(int linkId) const
{
    // Link ids also come from stored back-references, whose six bits reach past the table.
    if (linkId < 0 || linkId >= kLinkIdCount) return CString();
    // Terms are replaced at each call, unlike in field names, where it happens once when they are
    // added.
    return SubstitutedTerms(m_linkNameByLinkId[linkId]);
}

CString CRecordSchema::GetLinkNameOfField(int id) const
{
    return IsTypeField(id) ? GetLinkName(m_linkIdByField[id]) : CString();
}

CString CRecordSchema::GetDefinitionLine(int id, int line) const
{
    CString text;
    const CString* definition = IsTypeField(id) ? m_definitions.PLookup(GetFieldNameById(id)) : nullptr;
    if (definition) ExtractSchemaLine(*definition, line, text);
    return text;
}

CString CRecordSchema::FormatRecordNumber(int number)
{
    return IntToString(number);
}

BOOL CRecordSchema::ParseRecordNumber(LPCTSTR text, int& number)
{
    int value;
    // Accepts 0 up to and including kNoRecord. The value is looked at only once parsing has
    // succeeded, and the caller's number stays unchanged on failure.
    if (!text || !*text || !ParseInt(text, value) || value < 0 || value > kNoRecord) return FALSE;
    number = value;
    return TRUE;
}

CRuntimeClass* CRecordSchema::GetSelectorClass() const
{
    // A type without its own selector class falls back to the generic one, found by name at run
    // time; the result is null if no class of that name is registered.
    return m_pSelectorClass ? m_pSelectorClass : CRuntimeClass::FromName(kGenericSelectorClass);
}

CObject* CRecordSchema::CreateSelector() const
{
    const CRuntimeClass* selectorClass = GetSelectorClass();
    // A runtime class has no creation function unless it was declared for dynamic creation, so
    // such a class gives null here. Otherwise the caller receives a new object.
    if (!selectorClass || !selectorClass->m_pfnCreateObject) return nullptr;
    return selectorClass->CreateObject();
}

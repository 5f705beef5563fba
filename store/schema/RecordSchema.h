#pragma once
// CRecordSchema: the description of one record type's fields by field id (kind, flags, five-line
// definition text, default, choice table, links) and of what the type offers ready-made (built-in
// forms, templates, form categories, catalogues). Each record type fills its one schema at start-up
// through the adders below and ends with Finish; from then on the schema is only read. It is never
// stored: stored data depends only on the field ids, internal names and keys the definitions fix.
//
// A definition text has five lines separated by "\n": the data-field text (the full label), the
// field's name, its column label, its key (the field code, its name in references and links) and
// its width in characters. Any line may hold term placeholders.

#include "persist/IdArray.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FieldTable.h"
#include "store/schema/FormType.h"
#include "text/NamedStringMap.h"

#include <unordered_map>
#include <vector>

class CFieldType;
class CFieldValueSource;
class CFormList;

class CRecordSchema : public CObject
{
    DECLARE_DYNAMIC(CRecordSchema)
public:
    // Link ids run from 0 to 37, one numbering for the whole database.
    static constexpr int kLinkIdCount = 38;
    // The number that means "no record"; record numbers run below it.
    static constexpr int kNoRecord = 1048576;
    // The record-selector control made for a type that sets no class of its own.
    static constexpr const char* kGenericSelectorClass = "CRecordSelector";

    CRecordSchema();
    ~CRecordSchema() override;
    CRecordSchema(const CRecordSchema&) = delete;
    CRecordSchema& operator=(const CRecordSchema&) = delete;

    // Field adders, in the order the type's fields are laid out. None checks for an id added before.
    // Files the field by its flags: its main list (link count, computed or stored), the lists its bits
    // select, its definition text and, for a visible stored field that is no link, its name-map entry.
    void RegisterField(int id, DWORD flags, LPCTSTR definition, const void* data, const void* extra);
    // A text field with an optional default text.
    void AddTextField(int id, DWORD flags, LPCTSTR definition, LPCTSTR defaultText);
    // A text field that holds a file name; `extraText` describes it.
    void AddFileNameField(int id, DWORD flags, LPCTSTR definition, LPCTSTR extraText);
    // A flag field with its choice table and choice-name table (static data of the definitions) and the
    // three image numbers of its list cells (-1 for none).
    void AddChoiceField(int id, DWORD flags, LPCTSTR definition, const CStringArray* choices,
                        const CStringArray* choiceNames, int limit1, int limit2, int limit3);
    void AddDateField(int id, DWORD flags, LPCTSTR definition);
    void AddTimeField(int id, DWORD flags, LPCTSTR definition);
    void AddCurrencyField(int id, DWORD flags, LPCTSTR definition);
    void AddCountField(int id, DWORD flags, LPCTSTR definition);
    // A link to a record of the register at `target` in the database's register table, carrying link id
    // `linkId`; `linkName` (static, with terms) names the link in messages, `restriction` limits the
    // records it may point to (animal sex or contact roles) and `gotoCommand` is the record menu's
    // command to the linked record.
    void AddLinkField(int id, DWORD flags, LPCTSTR definition, int target, int linkId, LPCTSTR linkName,
                      int restriction, int gotoCommand);
    // A computed field or a link count.
    void AddPlainField(int id, DWORD flags, LPCTSTR definition);

    // The fields every record type may carry, each group added where it belongs in the type's order.
    void AddUserTextFields1to3();
    void AddUserTextFields4to5();
    void AddUserDateFields();
    void AddUserFlagFields();
    void AddUserCurrencyFields();
    void AddUserCountFields();
    // Source, the creation and update stamps, History.
    void AddAdminFields();

    // name map[key] = label, both with their terms substituted; a linkable key is also listed for the
    // record types that link to this one.
    void AddFieldName(LPCTSTR label, LPCTSTR key, BOOL linkable);
    // Gives `target` a name-map entry for each linkable key of this schema: the key after `keyPrefix`,
    // labelled `labelPrefix` + ", " + this schema's label.
    void AddLinkedFieldNames(CRecordSchema& target, LPCTSTR labelPrefix, LPCTSTR keyPrefix) const;
    // A key the record type computes without offering it among its field names (a contact's lists of
    // animals); such keys are found in any letter case.
    void AddComputedKey(LPCTSTR key);
    BOOL IsComputedKey(LPCTSTR key) const;
    void SetNameFormat(LPCTSTR format);
    void SetDescriptionFormat(LPCTSTR format);
    // The description format, or the name format when the type has none.
    const CString& GetDescriptionFormat() const;
    // A null or empty note empties it.
    void SetDuplicateNote(LPCTSTR note);
    // Builds every list's reverse table and orders the link keys by length; called once, after the
    // last adder.
    void Finish();

    // Queries of the fields. A field the type lacks answers empty or zero contents.
    // Every stored field that is a text field with a default text or a flag field that starts as No or
    // Yes, in stored-list order (the list is emptied first).
    void GetDefaultedFields(CIdArray& ids) const;
    CString GetDefaultText(int id) const;
    // A text field's default text (a CString) or a flag field's choice table (a CStringArray); null
    // when the field has neither.
    const void* GetFieldData(int id) const;
    // A flag field's choice-name table; null for any other field.
    const CStringArray* GetChoiceNames(int id) const;
    // A file-name field's extra text (what kind of file it names); empty for any other field.
    CString GetFieldExtraText(int id) const;
    // The three image numbers of a flag field; a null output is skipped.
    void GetChoiceLimits(int id, int* limit1, int* limit2, int* limit3) const;
    BOOL IsMultiLineField(int id) const;
    // A new empty value object of the field's kind, owned by the caller; null for a field of no stored
    // kind, or of a kind whose family is not in the program yet.
    CFieldType* CreateFieldItem(int id) const;
    // Gives every empty stored field of the record that has a default its default; TRUE when at least
    // one field was given one. Fields that hold a value are never changed.
    BOOL ApplyDefaults(CFieldValueSource& record) const;
    // With terms substituted; empty for an unused link id.
    CString GetLinkName(int linkId) const;
    CString GetLinkNameOfField(int id) const;
    // Line `line` (0 to 4) of the field's definition text; empty when the field has none or the
    // text has fewer lines.
    CString GetDefinitionLine(int id, int line) const;
    static CString FormatRecordNumber(int number);
    // FALSE for a null or empty text, a text that is no strict integer and a number outside 0 to
    // kNoRecord; else the number (kNoRecord included) and TRUE.
    static BOOL ParseRecordNumber(LPCTSTR text, int& number);
    // The type's record-selector class, or the generic one when the type sets none.
    CRuntimeClass* GetSelectorClass() const;
    // A new control of the selector class, or null when that class is not in the program.
    CObject* CreateSelector() const;

    // Built-in forms, templates, form categories and catalogues (called by the definitions, in any
    // order once the form types exist).
    // The schema owns the form type from now on.
    void RegisterItemByKind(CFormType* formType);
    // A built-in template of the form type and the built-in forms its entry text describes: parts
    // separated by ";", each of up to six fields separated by ":" (template name, label, option text,
    // availability flags, extra text, title); separators inside parentheses do not count. A null entry
    // text gives no form, an empty one a single form.
    void DefineFromText(CFormType& formType, int templateNumber, LPCTSTR templateName, LPCTSTR entryText);
    // Texts are stored with their terms substituted. The name is listed in the first name list unless
    // `notFirst`, and in the second unless `notSecond`.
    void AddBuiltInForm(int kind, LPCTSTR name, LPCTSTR formTypeName, LPCTSTR templateName,
                        int templateNumber, LPCTSTR option, DWORD availability, BOOL notFirst, BOOL notSecond,
                        LPCTSTR extra, LPCTSTR title);
    // Titles the form type's built-in form `formName`: its title prefix, " - " and `suffix`; with
    // `makeDefault` the title becomes the kind's default form name. Nothing for an unknown name.
    void SetBuiltInFormTitle(const CFormType& formType, LPCTSTR formName, LPCTSTR suffix, BOOL makeDefault);
    void SetDefaultFormName(int kind, LPCTSTR name);
    const CString& GetDefaultFormName(int kind) const;
    // The record type keeps the entries; the schema refers to them.
    void SetTemplateTable(const CTemplateTableEntry* entries, int count);
    // A category of sample forms; help mode 0 or 1 appends the long help text of that mode.
    void AddFormCategory(LPCTSTR singular, LPCTSTR plural, LPCTSTR help, int helpMode);
    // A built-in report layout "name" or "name, grouped by group": a known key only gets the new text.
    void AddGroupedByText(LPCTSTR name, LPCTSTR group, LPCTSTR layout, BOOL notFirst, BOOL notSecond);
    // A built-in export layout: the text is replaced and the name listed again.
    void AddNamedItem(LPCTSTR name, LPCTSTR layout, BOOL notFirst, BOOL notSecond);

    // The form type of the kind with exactly this name, or null; the last answer is kept.
    CFormType* FindFormType(int kind, LPCTSTR name) const;
    int GetBuiltInFormCount(int kind) const;
    const CBuiltInForm& GetBuiltInForm(int kind, int index) const;
    // The first built-in form of the kind with exactly this name, or null.
    const CBuiltInForm* FindBuiltInForm(int kind, LPCTSTR name) const;
    // Empties both lists, then adds the number and name of every built-in template of the form type's
    // class, in the order they were defined.
    void GetTemplatesOfType(const CFormType& formType, CDWordArray& numbers, CStringArray& names) const;
    int CountTemplateTableEntries(int kind) const;
    // The n-th template-table entry of the kind, or null past the last.
    const CTemplateTableEntry* GetTemplateTableEntry(int kind, int n) const;
    // The ordinal among the kind's entries of the first one of this form name, or -1; with
    // `byTemplateName` the name is looked up among the template names.
    int FindTemplateTableEntry(int kind, LPCTSTR name, BOOL byTemplateName = FALSE) const;
    // The text of the entry of this form name (of this template name with `byTemplateName`); empty for
    // an unknown name.
    CString GetBuiltInTemplateText(int kind, LPCTSTR name, BOOL byTemplateName = FALSE) const;
    int GetFormCategoryCount() const { return int(m_formCategorySingulars.GetSize()); }
    // With terms substituted; a null output is skipped.
    void GetFormCategory(int n, CString* singular, CString* plural, CString* help) const;
    // Adds the available built-in forms and template-table entries of the list's kind that the list
    // does not hold yet.
    void FillFormList(CFormList& list) const;
    // A style the wizards of a form type class offer, by name and id; the first one registered for a
    // class is its types' default style.
    void AddFormStyle(const CRuntimeClass* formTypeClass, LPCTSTR name, int id);
    // Empties both lists, then adds the styles registered for exactly this class, in their order.
    void GetFormStyles(const CRuntimeClass* formTypeClass, CDWordArray& ids, CStringArray& names) const;

    // Per-type members, set by the definition routine.
    CString m_strTypeName;
    CRuntimeClass* m_pRecordClass = nullptr;
    // Null stands for the generic record selector.
    CRuntimeClass* m_pSelectorClass = nullptr;
    CIdArray m_tokenFields;
    BYTE m_nRecordVersion = 0;
    BYTE m_nLastPlainVersion = 0;

    // Purpose lists, each in the order fields were registered ("visible" means not hidden).
    CIdArray m_storedFields;
    CIdArray m_userFields;
    CIdArray m_sortableFields;
    CIdArray m_visibleSortableFields;
    CIdArray m_selectableFields;
    CIdArray m_visibleSelectableFields;
    CIdArray m_replaceableFields;
    CIdArray m_columnFields;
    CIdArray m_requiredFields;
    CIdArray m_uniqueKeyFields;
    CIdArray m_hiddenFields;
    CIdArray m_computedFields;
    CIdArray m_list100Fields;
    CIdArray m_linkFields;
    CIdArray m_list200Fields;
    CIdArray m_threeStateFields;
    CIdArray m_linkCountFields;

    // Internal field name to definition text.
    CNamedStringMap m_definitions;
    CDWordArray m_linkOrder;
    int m_linkIdByField[kFieldIdCount];
    int m_fieldByLinkId[kLinkIdCount];
    // Position in the database's register table of the type a link points to; -1 when unset.
    int m_targetByLinkId[kLinkIdCount];
    LPCTSTR m_linkNameByLinkId[kLinkIdCount];
    int m_restrictionByLinkId[kLinkIdCount];
    int m_gotoCommandByField[kFieldIdCount];
    DWORD m_fieldFlags[kFieldIdCount];
    const void* m_fieldData[kFieldIdCount];
    const void* m_fieldExtra[kFieldIdCount];
    CString m_defaultTexts[kFieldIdCount];
    int m_choiceLimits[3][kFieldIdCount];
    int m_nPrincipalField = 0;

    // Kind lists: they decide a field's value kind and the sections of its packed values.
    CIdArray m_flagFields;
    CIdArray m_currencyFields;
    CIdArray m_dateFields;
    CIdArray m_timeFields;
    CIdArray m_textFields;
    CIdArray m_wholeNumberFields;
    CIdArray m_changeCaseFields;
    CIdArray m_fileNameFields;

    int m_nHelpTopic = 0;
    int m_nGotoCommand = 0;
    // The small icon of the type's entry windows; 0 for none.
    UINT m_nIconId = 0;
    int m_nBarPictures[2] = {-1, -1};
    BYTE m_nRecordTag = 0;
    CString m_strPluralName;
    CString m_strSingularName;
    CString m_strNameFormat;
    CString m_strDescriptionFormat;
    int m_nTypeIndex = -1;
    // Field key to data-field text, both with terms substituted.
    CNamedStringMap m_names;
    CStringArray m_linkableKeys;
    CStringArray m_computedKeys;
    // The key of every link field; ordered by length by Finish.
    CStringArray m_linkKeys;
    CIdArray m_linkFieldsByKey;
    double m_dSelectorListFactor = 0.4;
    CString m_strNameDescription;
    CString m_strDuplicateNote;
    BOOL m_bFinished = FALSE;

    CNamedCatalogue m_reportLayouts;
    CNamedCatalogue m_exportLayouts;
    CNamedCatalogue m_decodingFormats;
    std::vector<CBuiltInForm> m_builtInForms[kFormKindCount];
    // Each name's first built-in form: a record type files hundreds, and start-up looks them up by name.
    std::unordered_map<CString, size_t> m_builtInFormsByName[kFormKindCount];
    CStringArray m_builtInFirstNames[kFormKindCount];
    CStringArray m_builtInSecondNames[kFormKindCount];
    CString m_defaultFormNames[kFormKindCount];
    CObjectOwnerArray m_formTypes[kFormKindCount];
    CDWordArray m_templateNumbers;
    std::vector<CRuntimeClass*> m_templateClasses;
    CStringArray m_templateNames;
    const CTemplateTableEntry* m_pTemplateTable = nullptr;
    int m_nTemplateTableCount = 0;
    CStringArray m_formCategorySingulars;
    CStringArray m_formCategoryPlurals;
    CStringArray m_formCategoryHelps;
    std::vector<const CRuntimeClass*> m_formStyleClasses;
    CDWordArray m_formStyleIds;
    CStringArray m_formStyleNames;

private:
    bool IsTypeField(int id) const { return id >= 0 && id < kFieldIdCount; }

    // The last answer of FindFormType.
    mutable int m_nCachedFormKind = -1;
    mutable CString m_strCachedFormName;
    mutable CFormType* m_pCachedFormType = nullptr;
};

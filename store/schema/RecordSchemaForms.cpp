/*
 * Collects what a record type offers ready-made and answers look-ups in it: form types, templates,
 * built-in forms, layouts, form categories and styles. DefineFromText splits a compact entry text
 * and passes its parts to AddBuiltInForm, which stores the forms by kind and indexes them by name.
 * A form's title, taken from the entry text or set by SetBuiltInFormTitle, is the key under which
 * FillFormList offers it. Templates, form categories and form styles each sit in three parallel
 * arrays, so one index must mean the same item in all three. The template table is only referred
 * to and is scanned by kind.
 */
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include "store/schema/FormCategoryHelp.h"
#include "store/schema/FormList.h"
#include "text/AnsiChars.h"
#include "text/NumberText.h"
#include "text/Split.h"

namespace {

// The fields of an entry text's part, by position.
enum
{
    // The order is the entry-text format itself, so moving a name here changes how the existing
    // definition texts are read.
    kEntryTemplate,
    kEntryLabel,
    kEntryOption,
    kEntryFlags,
    kEntryExtra,
    kEntryTitle,
};

// Help modes of a form category.
enum
{
    // Definitions pass these values as plain numbers; with any other mode AddFormCategory adds no
    // guide text.
    kCategoryHelpMerge = 0,
    kCategoryHelpCopy = 1,
};

// Splits at the separator, keeping empty parts and the text as it is; a separator inside
// parentheses does not split and the parentheses stay.
int SplitEntryText(LPCTSTR text, LPCTSTR separator, CStringArray& parts)
{
    // Empty parts must be kept because fields are known by position: in "A::opt" the option is
    // still field 2. "Pair(a:b):Wide" gives the two fields "Pair(a:b)" and "Wide".
    return SplitString(text, parts, separator, SplitKeepEmpty, -1, '(', ')');
}

CString LowerCaseOf(LPCTSTR text)
{
    CString lower(text ? text : "");
    MakeLowerAnsi(lower);
    return lower;
}

} // namespace

// Takes a non-null form type and owns it in either case: one of an unknown kind is deleted at
// once, so the caller must not use its pointer afterwards unless the kind is known to be valid.
void CRecordSchema::RegisterItemByKind(CFormType* formType)
{
    const int kind = formType->GetKind();
    if (!IsFormKind(kind)) {
        delete formType;
        return;
    }
    m_formTypes[kind].Add(formType);
}

// For a form type "Card" and template name "Small", the entry text "A:Wide::4;B" files two forms.
// "Card - SmallWide" uses template "A", an empty option and availability 4; "Card - SmallB" uses
// "B" as both template and label. Nothing is put between template name and label, so a wanted
// space must be part of the texts.
void CRecordSchema::DefineFromText(CFormType& formType, int templateNumber, LPCTSTR templateName,
                                   LPCTSTR entryText)
{
    const CString name = SubstitutedTerms(templateName);
    m_templateNumbers.Add(DWORD(templateNumber));
    m_templateClasses.push_back(formType.GetRuntimeClass());
    m_templateNames.Add(name);
    // The first template defined for a form type becomes its default, unless a number of 0 or more
    // was set before.
    if (formType.m_nDefaultTemplateNumber < 0) formType.m_nDefaultTemplateNumber = templateNumber;
    // The template is already recorded here, so a null entry text still leaves it visible to
    // GetTemplatesOfType.
    if (!entryText) return;

    CStringArray parts;
    // An empty entry text must still give one form, so one empty part is put in to make the loop
    // run once, with every field empty.
    if (SplitEntryText(entryText, ";", parts) == 0) parts.Add("");
    for (const CString& part : parts) {
        CStringArray fields;
        const int count = SplitEntryText(part, ":", fields);
        // Trailing fields may be left out of a part; they read as empty instead of indexing past
        // the end.
        auto field = [&](int i) { return i < count ? fields[i] : CString(); };
        int flags = 0;
        // A missing or unreadable number means no availability flags; the reset drops anything a
        // failed parse may have left in the variable.
        if (!ParseIntValue(field(kEntryFlags), flags)) flags = 0;
        CString templateOfForm = field(kEntryTemplate);
        // A part without a template name uses the form type's default, which is read only after
        // SettleDefaultTemplate has run.
        if (templateOfForm.IsEmpty()) {
            formType.SettleDefaultTemplate();
            templateOfForm = formType.m_strDefaultTemplateName;
        }
        // A part with a single field has no separate label, so that field serves as both template
        // name and label.
        const CString label = count == 1 ? field(kEntryTemplate) : field(kEntryLabel);
        // The two list flags keep these forms out of the first name list and put them in the
        // second.
        AddBuiltInForm(formType.GetKind(), formType.m_strName + " - " + name + label, formType.m_strName,
                       templateOfForm, templateNumber, field(kEntryOption), DWORD(flags), TRUE, FALSE,
                       field(kEntryExtra), field(kEntryTitle));
    }
}

void CRecordSchema::AddBuiltInForm(int kind, LPCTSTR name, LPCTSTR formTypeName, LPCTSTR templateName,
                                   int templateNumber, LPCTSTR option, DWORD availability, BOOL notFirst,
                                   BOOL notSecond, LPCTSTR extra, LPCTSTR title)
{
    if (!IsFormKind(kind)) return;
    CBuiltInForm form;
    form.m_strName = SubstitutedTerms(name);
    form.m_strFormTypeName = SubstitutedTerms(formTypeName);
    form.m_strTemplateName = SubstitutedTerms(templateName);
    form.m_nTemplateNumber = templateNumber;
    form.m_strOption = SubstitutedTerms(option);
    form.m_dwAvailability = availability;
    form.m_strExtra = SubstitutedTerms(extra);
    form.m_strTitle = SubstitutedTerms(title);
    if (!notFirst) m_builtInFirstNames[kind].Add(form.m_strName);
    if (!notSecond) m_builtInSecondNames[kind].Add(form.m_strName);
    // The index is the size before the push, which is the place the form is about to take, and the
    // name must be read before the move below. emplace leaves an existing key alone, so a repeated
    // name still finds its first form, although the later one is stored and listed too. Indexes
    // are kept because growing the vector would invalidate pointers.
    m_builtInFormsByName[kind].emplace(form.m_strName, m_builtInForms[kind].size());
    m_builtInForms[kind].push_back(std::move(form));
}

void CRecordSchema::SetBuiltInFormTitle(const CFormType& formType, LPCTSTR formName, LPCTSTR suffix,
                                        BOOL makeDefault)
{
    const int kind = formType.GetKind();
    if (!IsFormKind(kind)) return;
    // Prefix "Card" and suffix "Wide" give "Card - Wide"; with an empty prefix the title is the
    // suffix alone.
    CString title = formType.m_strTitlePrefix;
    if (!title.IsEmpty()) title += " - ";
    title += suffix ? suffix : "";
    title = SubstitutedTerms(title);
    // Names are indexed with their terms substituted, so the name looked for must be substituted
    // as well.
    const auto found = m_builtInFormsByName[kind].find(SubstitutedTerms(formName));
    if (found == m_builtInFormsByName[kind].end()) return;
    m_builtInForms[kind][found->second].m_strTitle = title;
    // The default is the title and not the form's name, because FillFormList files the form under
    // its title.
    if (makeDefault) m_defaultFormNames[kind] = title;
}

void CRecordSchema::SetDefaultFormName(int kind, LPCTSTR name)
{
    if (IsFormKind(kind)) m_defaultFormNames[kind] = name ? name : "";
}

const CString& CRecordSchema::GetDefaultFormName(int kind) const
{
    // Returning a reference needs an object that outlives the call, so an unknown kind gets this
    // shared empty text.
    static const CString none;
    return IsFormKind(kind) ? m_defaultFormNames[kind] : none;
}

void CRecordSchema::SetTemplateTable(const CTemplateTableEntry* entries, int count)
{
    m_pTemplateTable = entries;
    // A null table gets count 0, so the loops over the table need no null check of their own.
    m_nTemplateTableCount = entries ? count : 0;
}

void CRecordSchema::AddFormCategory(LPCTSTR singular, LPCTSTR plural, LPCTSTR help, int helpMode)
{
    m_formCategorySingulars.Add(singular ? singular : "");
    m_formCategoryPlurals.Add(plural ? plural : "");
    // Both references are taken after the two Adds, since an Add may move an array's elements.
    // Nothing may be added to these two arrays while they are in use.
    const CString& one = m_formCategorySingulars[m_formCategorySingulars.GetUpperBound()];
    const CString& many = m_formCategoryPlurals[m_formCategoryPlurals.GetUpperBound()];
    const CString lowerOne = LowerCaseOf(one), lowerMany = LowerCaseOf(many);
    // The formats are the program's own texts; the names go in as arguments, and their terms are
    // substituted only when the text is shown.
    CString guide;
    if (helpMode == kCategoryHelpMerge)
        guide.Format(kFormCategoryHelpMerge, (LPCTSTR)lowerMany, (LPCTSTR)lowerMany, (LPCTSTR)many,
                     (LPCTSTR)many, (LPCTSTR)lowerMany);
    else if (helpMode == kCategoryHelpCopy)
        guide.Format(kFormCategoryHelpCopy, (LPCTSTR)lowerOne, (LPCTSTR)lowerMany, (LPCTSTR)lowerOne,
                     (LPCTSTR)one, (LPCTSTR)lowerMany, (LPCTSTR)lowerOne, (LPCTSTR)lowerOne);
    CString text(help ? help : "");
    // The blank line separates the type's own help from the guide and is left out when there is no
    // own help.
    if (!guide.IsEmpty()) {
        if (!text.IsEmpty()) text += "\n\n";
        text += guide;
    }
    m_formCategoryHelps.Add(text);
}

void CRecordSchema::AddGroupedByText(LPCTSTR name, LPCTSTR group, LPCTSTR layout, BOOL notFirst,
                                     BOOL notSecond)
{
    CString key = SubstitutedTerms(name);
    // Name "List" and group "Breed" give the key "List, grouped by breed". Terms are substituted
    // first so that the wording they bring in is lowercased too.
    if (group && *group) key += ", grouped by " + LowerCaseOf(SubstitutedTerms(group));
    // This must be tested before the assignment, because operator[] inserts the key and every
    // layout would then look known and never be listed.
    const bool known = m_reportLayouts.m_items.PLookup(key) != nullptr;
    m_reportLayouts.m_items[key] = layout ? layout : "";
    if (known) return;
    if (!notFirst) m_reportLayouts.m_firstNames.Add(key);
    if (!notSecond) m_reportLayouts.m_secondNames.Add(key);
}

void CRecordSchema::AddNamedItem(LPCTSTR name, LPCTSTR layout, BOOL notFirst, BOOL notSecond)
{
    const CString key = SubstitutedTerms(name);
    m_exportLayouts.m_items[key] = layout ? layout : "";
    if (!notFirst) m_exportLayouts.m_firstNames.Add(key);
    if (!notSecond) m_exportLayouts.m_secondNames.Add(key);
}

// Only hits are remembered, so a name that was missing is searched for again and is found once its
// form type has been registered. The schema keeps ownership of the result.
CFormType* CRecordSchema::FindFormType(int kind, LPCTSTR name) const
{
    if (!IsFormKind(kind) || !name) return nullptr;
    if (kind == m_nCachedFormKind && m_strCachedFormName == name) return m_pCachedFormType;
    for (CObject* object : m_formTypes[kind]) {
        auto* formType = static_cast<CFormType*>(object);
        if (formType->m_strName != name) continue;
        m_nCachedFormKind = kind;
        m_strCachedFormName = name;
        m_pCachedFormType = formType;
        return formType;
    }
    return nullptr;
}

int CRecordSchema::GetBuiltInFormCount(int kind) const
{
    return IsFormKind(kind) ? int(m_builtInForms[kind].size()) : 0;
}

// The kind must be valid and the index from 0 to below GetBuiltInFormCount; neither is checked.
// The reference holds only until another form of that kind is added.
const CBuiltInForm& CRecordSchema::GetBuiltInForm(int kind, int index) const
{
    return m_builtInForms[kind][size_t(index)];
}

const CBuiltInForm* CRecordSchema::FindBuiltInForm(int kind, LPCTSTR name) const
{
    if (!IsFormKind(kind) || !name) return nullptr;
    const auto found = m_builtInFormsByName[kind].find(CString(name));
    return found == m_builtInFormsByName[kind].end() ? nullptr : &m_builtInForms[kind][found->second];
}

void CRecordSchema::GetTemplatesOfType(const CFormType& formType, CDWordArray& numbers,
                                       CStringArray& names) const
{
    numbers.RemoveAll();
    names.RemoveAll();
    for (size_t i = 0; i < m_templateClasses.size(); ++i) {
        // The class must match exactly, so templates of a base or derived class are left out,
        // while form types of the same class share theirs.
        if (m_templateClasses[i] != formType.GetRuntimeClass()) continue;
        numbers.Add(m_templateNumbers[INT_PTR(i)]);
        names.Add(m_templateNames[INT_PTR(i)]);
    }
}

int CRecordSchema::CountTemplateTableEntries(int kind) const
{
    int count = 0;
    for (int i = 0; i < m_nTemplateTableCount; ++i) {
        if (m_pTemplateTable[i].m_nFormKind == kind) ++count;
    }
    return count;
}

const CTemplateTableEntry* CRecordSchema::GetTemplateTableEntry(int kind, int n) const
{
    for (int i = 0; i < m_nTemplateTableCount; ++i) {
        // The count goes down only on entries of the right kind, as && stops before it otherwise.
        // With n = 2 and matching entries at table positions 1, 4 and 6, n falls to 1, then 0, and
        // position 6 is returned. A negative n never meets 0 and gives null.
        if (m_pTemplateTable[i].m_nFormKind == kind && n-- == 0) return &m_pTemplateTable[i];
    }
    return nullptr;
}

int CRecordSchema::FindTemplateTableEntry(int kind, LPCTSTR name, BOOL byTemplateName) const
{
    if (!name) return -1;
    int n = 0;
    for (int i = 0; i < m_nTemplateTableCount; ++i) {
        const CTemplateTableEntry& entry = m_pTemplateTable[i];
        if (entry.m_nFormKind != kind) continue;
        const LPCTSTR entryName = byTemplateName ? entry.m_pszDisplayName : entry.m_pszName;
        if (entryName && CString(entryName) == name) return n;
        // Entries without a name are counted too, so the result is an ordinal
        // GetTemplateTableEntry accepts, not a position in the whole table.
        ++n;
    }
    return -1;
}

CString CRecordSchema::GetBuiltInTemplateText(int kind, LPCTSTR name, BOOL byTemplateName) const
{
    // An unknown name needs no test here: the search gives -1, for which GetTemplateTableEntry
    // returns null.
    const CTemplateTableEntry* entry =
        GetTemplateTableEntry(kind, FindTemplateTableEntry(kind, name, byTemplateName));
    return entry && entry->m_pszTemplateText ? CString(entry->m_pszTemplateText) : CString();
}

void CRecordSchema::GetFormCategory(int n, CString* singular, CString* plural, CString* help) const
{
    // An index out of range leaves the outputs as they were; they are not emptied.
    if (n < 0 || n >= GetFormCategoryCount()) return;
    if (singular) *singular = SubstitutedTerms(m_formCategorySingulars[n]);
    if (plural) *plural = SubstitutedTerms(m_formCategoryPlurals[n]);
    if (help) *help = SubstitutedTerms(m_formCategoryHelps[n]);
}

void CRecordSchema::FillFormList(CFormList& list) const
{
    const int kind = list.GetKind();
    if (!IsFormKind(kind)) return;
    for (const CBuiltInForm& form : m_builtInForms[kind]) {
        const CString& title = form.m_strTitle;
        // Untitled forms are skipped because the title is the key. What the list already holds
        // stays, and of two forms with the same title the first one is kept.
        if (title.IsEmpty() || !IsBuiltInItemAvailable(form.m_dwAvailability) || list.m_texts.PLookup(title))
            continue;
        CObject* object = nullptr;
        CString text;
        list.SupplyBuiltInForm(form, object, text);
        list.m_texts[title] = text;
        list.m_objects[title] = object;
    }
    // Table entries come second, so a built-in form whose title equals an entry's name takes
    // precedence.
    for (int i = 0; i < m_nTemplateTableCount; ++i) {
        const CTemplateTableEntry& entry = m_pTemplateTable[i];
        if (entry.m_nFormKind != kind || !entry.m_pszName || !*entry.m_pszName ||
            !IsBuiltInItemAvailable(entry.m_dwAvailability) || list.m_texts.PLookup(entry.m_pszName))
            continue;
        // The text stays empty here; GetBuiltInTemplateText supplies the entry's template text by
        // the same kind and name.
        list.m_texts[entry.m_pszName] = "";
        list.m_objects[entry.m_pszName] = entry.m_pObject;
    }
}

// Registration order matters: GetFormStyles returns the styles in this order, and a class's first
// one is its default.
void CRecordSchema::AddFormStyle(const CRuntimeClass* formTypeClass, LPCTSTR name, int id)
{
    m_formStyleClasses.push_back(formTypeClass);
    m_formStyleIds.Add(DWORD(id));
    m_formStyleNames.Add(SubstitutedTerms(name));
}

void CRecordSchema::GetFormStyles(const CRuntimeClass* formTypeClass, CDWordArray& ids,
                                  CStringArray& names) const
{
    ids.RemoveAll();
    names.RemoveAll();
    for (size_t i = 0; i < m_formStyleClasses.size(); ++i) {
        if (m_formStyleClasses[i] != formTypeClass) continue;
        ids.Add(m_formStyleIds[INT_PTR(i)]);
        names.Add(m_formStyleNames[INT_PTR(i)]);
    }
}

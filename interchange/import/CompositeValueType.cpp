// The composite import fields: a titled animal name split into its titles and the name, a contact's
// whole name into title, forenames and surname, and a sex-and-status code into the two flags.

#include "interchange/import/CompositeValueType.h"

#include "interchange/import/ImportCompletion.h"
#include "interchange/import/ImportValues.h"
#include "persist/LookupTableCache.h"
#include "persist/ObjectOwnerArray.h"
#include "persist/PersonName.h"
#include "persist/TextHelpers.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/schema/BoolField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextImportOptions.h"
#include "text/Split.h"
#include "text/TextTransform.h"

#include <memory>

IMPLEMENT_DYNAMIC(CCompositeValueType, CTextFieldType)

namespace {

void AppendText(CObjectOwnerArray& values, int fieldId, const CString& text)
{
    auto value = std::make_unique<CTextFieldType>();
    value->m_nFieldId = fieldId;
    value->SetTextOrEmpty(text);
    values.Add(value.release());
}

// The first `count` words joined with single blanks; with `toggleStops` each word first loses its
// final full stop, or gains one when it has none.
CString JoinWords(const CStringArray& words, INT_PTR count, BOOL toggleStops)
{
    CString joined;
    for (INT_PTR i = 0; i < count; ++i) {
        CString word = words[i];
        if (toggleStops) ToggleTrailingChar(word, '.');
        AppendWithSpace(joined, word);
    }
    return joined;
}

// A title the titles database holds as a full title, else as a short one: TRUE with both titles in
// their stored spelling.
BOOL FindTitle(CImportTitleSource& titles, const CString& text, CString& full, CString& brief)
{
    CString key = text, other, style;
    if (titles.Find(TRUE, key, other, style)) {
        full = key;
        brief = other;
        return TRUE;
    }
    key = text;
    if (titles.Find(FALSE, key, other, style)) {
        brief = key;
        full = other;
        return TRUE;
    }
    return FALSE;
}

// The longest run of leading words (never all of them) that names a title: through the lookup table
// when the options name one, else as the titles database holds it, first as written, then with the
// words' final full stops toggled. The number of words, 0 when none names a title.
INT_PTR FindLeadingTitle(const CStringArray& words, const CString& lookupFile, CString& full, CString& brief)
{
    CImportTitleSource& titles = GetImportTitleSource();
    const INT_PTR count = words.GetSize();
    if (!lookupFile.IsEmpty() && count > 1) {
        const CLookupTable& table = GetLookupTable(lookupFile);
        for (INT_PTR k = count - 1; k >= 1; --k) {
            LPCTSTR translation = table.Lookup(JoinWords(words, k, FALSE));
            if (translation && FindTitle(titles, translation, full, brief)) return k;
        }
    }
    for (const BOOL toggleStops : {FALSE, TRUE})
        for (INT_PTR k = count - 1; k >= 1; --k)
            if (FindTitle(titles, JoinWords(words, k, toggleStops), full, brief)) return k;
    return 0;
}

void SpreadTitledName(const CString& text, const CString& lookupFile, CObjectOwnerArray& values)
{
    CStringArray words;
    SplitString(text, words, " ");
    CString full, brief;
    const INT_PTR k = FindLeadingTitle(words, lookupFile, full, brief);
    CString name = text;
    if (k > 0) {
        name.Empty();
        for (INT_PTR i = k; i < words.GetSize(); ++i)
            AppendWithSpace(name, words[i]);
    }
    AppendText(values, animal_fields::kFullTitle, full);
    AppendText(values, animal_fields::kShortTitle, brief);
    AppendText(values, animal_fields::kName, name);
}

void SpreadFullName(const CString& text, CObjectOwnerArray& values)
{
    CString surname, title, forenames;
    SplitPersonName(text, &surname, &title, &forenames);
    AppendText(values, contact_fields::kTitle, title);
    AppendText(values, contact_fields::kForenames, forenames);
    AppendText(values, contact_fields::kSurname, surname);
}

// "M" a male, "F" a female, anything else no sex; a second letter "N" not entire, else entire.
void SpreadSexAndStatus(CString text, CObjectOwnerArray& values)
{
    text.MakeUpper();
    auto sex = std::make_unique<CBoolFieldType>();
    sex->m_nFieldId = animal_fields::kSex;
    if (text.Left(1) == "M") sex->SetFlag(TRUE);
    if (text.Left(1) == "F") sex->SetFlag(FALSE);
    values.Add(sex.release());
    auto status = std::make_unique<CBoolFieldType>();
    status->m_nFieldId = animal_fields::kStatus;
    status->SetFlag(text.Mid(1, 1) != "N");
    values.Add(status.release());
}

} // namespace

CConfigObject* CCompositeValueType::Clone() const
{
    auto* copy = new CCompositeValueType;
    copy->Assign(*this);
    return copy;
}

void CCompositeValueType::GetComponentFields(CIdArray& ids) const
{
    ids.RemoveAll();
    switch (m_nFieldId) {
    case animal_fields::kTitledName:
        for (const int id : {animal_fields::kFullTitle, animal_fields::kShortTitle, animal_fields::kName})
            ids.Add(DWORD(id));
        break;
    case contact_fields::kFullName:
        for (const int id : {contact_fields::kTitle, contact_fields::kForenames, contact_fields::kSurname})
            ids.Add(DWORD(id));
        break;
    case animal_fields::kSexAndStatus:
        for (const int id : {animal_fields::kSex, animal_fields::kStatus})
            ids.Add(DWORD(id));
        break;
    default:
        GetFieldIds(ids);
        break;
    }
}

int CCompositeValueType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                                   CObjectOwnerArray& values) const
{
    CTextFieldType::ParseText(schema, text, format, values);
    const auto* decoded =
        values.GetSize() > 0 ? static_cast<const CTextFieldType*>(values.GetAt(0)) : nullptr;
    const CString whole = decoded && !decoded->OrdersAsEmpty() ? decoded->m_strText : CString();
    values.DeleteAll();
    CTextImportOptions options;
    options.Parse(format);
    switch (m_nFieldId) {
    case animal_fields::kTitledName:
        SpreadTitledName(whole, options.m_strLookup, values);
        break;
    case contact_fields::kFullName:
        SpreadFullName(whole, values);
        break;
    case animal_fields::kSexAndStatus:
        SpreadSexAndStatus(whole, values);
        break;
    default:
        break;
    }
    return int(values.GetSize());
}

std::vector<CImportFileText> CCompositeValueType::GetPartFileTexts(const CObjectOwnerArray& values,
                                                                   const CString& text,
                                                                   const CImportFileText& file) const
{
    std::vector<CImportFileText> parts(size_t(values.GetSize()), file);
    const auto isEmpty = [&values](INT_PTR i) {
        return IsEmptyImportValue(static_cast<const CFieldType*>(values.GetAt(i)));
    };
    // An empty part came from none of the file's words.
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (isEmpty(i)) parts[size_t(i)] = CImportFileText();
    const auto words = [&](INT_PTR i, BOOL groups) {
        return isEmpty(i)
                   ? 0
                   : CountWords(static_cast<const CTextFieldType*>(values.GetAt(i))->m_strText, groups);
    };
    if (values.GetSize() != 3 || m_nFieldId == animal_fields::kSexAndStatus) return parts;
    if (m_nFieldId == animal_fields::kTitledName) {
        // No title found: the name is the whole text.
        if (words(0, TRUE) == 0 && words(1, TRUE) == 0) return parts;
        const int titleWords = CountWords(text, TRUE) - words(2, TRUE);
        if (titleWords <= 0) return parts;
        parts[0] = parts[1] = FileTextOfWords(file, text, 0, titleWords, TRUE);
        // The titles take the titles database's spelling: each keeps the file's words it came from.
        if (parts[0].m_fit.IsExact())
            parts[0].m_text = parts[1].m_text = JoinedWords(text, 0, titleWords, TRUE);
        parts[2] = FileTextOfWords(file, text, titleWords, -1, TRUE);
    } else if (m_nFieldId == contact_fields::kFullName) {
        const int title = words(0, FALSE), forenames = words(1, FALSE), surname = words(2, FALSE);
        if (title + forenames + surname != CountWords(text, FALSE)) return parts;
        parts[0] = FileTextOfWords(file, text, 0, title, FALSE);
        parts[1] = FileTextOfWords(file, text, title, forenames, FALSE);
        parts[2] = FileTextOfWords(file, text, title + forenames, surname, FALSE);
    }
    return parts;
}

BOOL IsCompositeImportField(int fieldId)
{
    return fieldId == animal_fields::kTitledName || fieldId == contact_fields::kFullName ||
           fieldId == animal_fields::kSexAndStatus;
}

CFieldType* CreateImportFieldValue(const CRecordSchema& schema, int fieldId)
{
    if (!IsCompositeImportField(fieldId)) return schema.CreateFieldItem(fieldId);
    auto value = std::make_unique<CCompositeValueType>();
    value->m_nFieldId = fieldId;
    return value.release();
}

void GetImportComponentFields(const CFieldType& value, CIdArray& ids)
{
    if (const auto* composite = dynamic_cast<const CCompositeValueType*>(&value))
        composite->GetComponentFields(ids);
    else
        value.GetFieldIds(ids);
}

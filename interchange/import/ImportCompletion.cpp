// Completing an import record's animal values: registering bodies from registration numbers, titles
// through the titles database.

#include "interchange/import/ImportCompletion.h"

#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportValues.h"
#include "lookupfiles/LookupFieldTable.h"
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/breedstitles/TitleDatabase.h"
#include "records/breedstitles/TitleRecord.h"
#include "store/schema/TextField.h"

#include <algorithm>

CString GetImportText(const CImportValues& values, int linkId, int fieldId)
{
    const auto* text = dynamic_cast<const CTextFieldType*>(values.Find(fieldId, linkId));
    return text && !text->OrdersAsEmpty() ? text->m_strText : CString();
}

void SetImportText(CImportValues& values, int linkId, int fieldId, const CString& text)
{
    if (text.IsEmpty()) return;
    if (auto* value = dynamic_cast<CTextFieldType*>(values.Find(fieldId, linkId))) {
        value->SetText(text);
        return;
    }
    auto* value = new CTextFieldType;
    value->m_nFieldId = fieldId;
    value->SetText(text);
    values.Add(value, linkId, FALSE);
}

namespace {

void DetectRegistry(CImportValues& values, int linkId, int numberField, int bodyField,
                    const CImportOptions& options, const CStringArray& bodyNames)
{
    const CString number = GetImportText(values, linkId, numberField);
    if (number.IsEmpty() || !GetImportText(values, linkId, bodyField).IsEmpty()) return;
    const int found = FindRegisteringBody(number, bodyNames);
    if (found >= 0) {
        const CString& body = bodyNames[found];
        SetImportText(values, linkId, bodyField, body);
        if (number.GetLength() >= body.GetLength() &&
            number.Left(body.GetLength()).CompareNoCase(body) == 0) {
            CString rest = number.Mid(body.GetLength());
            rest.TrimLeft();
            rest.TrimRight();
            // A number that was the body's name alone keeps its text rather than becoming empty.
            SetImportText(values, linkId, numberField, rest);
        }
    }
    if (!options.m_strDefaultRegistry.IsEmpty() && GetImportText(values, linkId, bodyField).IsEmpty())
        SetImportText(values, linkId, bodyField, options.m_strDefaultRegistry);
}

class CLoadedTitleSource : public CImportTitleSource
{
public:
    BOOL Find(BOOL byFull, CString& key, CString& other, CString& style) override
    {
        CTitleDatabase* titles = GetTitleDatabase();
        if (!titles) return FALSE;
        return titles->FindByKeyV(byFull ? kTitleFullField : kTitleShortField, key,
                                  {LookupFieldResult(byFull ? kTitleShortField : kTitleFullField, &other),
                                   LookupFieldResult(kTitleHighlightStyleField, &style)}) == 1;
    }
    BOOL Add(const CString& fullTitle, const CString& shortTitle, const CString& style) override
    {
        LookupFieldRequest request;
        CLookupDatabase::InitFieldRequest(request, kTitleHighlightStyleField, nullptr);
        request.m_strOwnText = style;
        return AddTitle(fullTitle, shortTitle, 1, &request);
    }
};

CImportTitleSource* g_pTitleSource = nullptr;

} // namespace

void DetectRegistries(CImportValues& values, int linkId, const CImportOptions& options,
                      const CStringArray& bodyNames)
{
    if (options.m_bAutoDetectRegistry != 1) return;
    DetectRegistry(values, linkId, animal_fields::kRegNo, animal_fields::kRegBody, options, bodyNames);
    DetectRegistry(values, linkId, animal_fields::kRegNoAlt, animal_fields::kRegBodyAlt, options, bodyNames);
}

CImportTitleSource& GetImportTitleSource()
{
    static CLoadedTitleSource loaded;
    return g_pTitleSource ? *g_pTitleSource : loaded;
}

void SetImportTitleSource(CImportTitleSource* source)
{
    g_pTitleSource = source;
}

void CompleteTitles(CImportValues& values, int linkId, CImportTitleSource& titles,
                    std::vector<CImportNewTitle>* unknown)
{
    using namespace animal_fields;
    if (!values.Find(kFullTitle, linkId) && !values.Find(kShortTitle, linkId)) return;
    CString full = GetImportText(values, linkId, kFullTitle);
    CString brief = GetImportText(values, linkId, kShortTitle);
    CString style = GetImportText(values, linkId, kTitleHighlightStyle);
    BOOL found = FALSE;
    // A title found fills the empty other title and the empty style from the stored ones.
    auto lookUp = [&](BOOL byFull, CString& key, CString& otherTitle) {
        CString other, storedStyle;
        if (key.IsEmpty() || !titles.Find(byFull, key, other, storedStyle)) return;
        found = TRUE;
        if (otherTitle.IsEmpty()) otherTitle = other;
        if (style.IsEmpty()) style = storedStyle;
    };
    lookUp(TRUE, full, brief);
    lookUp(FALSE, brief, full);
    if (style.IsEmpty() && !full.IsEmpty()) style = kDefaultTitleStyle;
    SetImportText(values, linkId, kFullTitle, full);
    SetImportText(values, linkId, kShortTitle, brief);
    SetImportText(values, linkId, kTitleHighlightStyle, style);

    if (found || !unknown || (full.IsEmpty() && brief.IsEmpty())) return;
    const CImportNewTitle title{full.IsEmpty() ? brief : full, brief.IsEmpty() ? full : brief};
    if (std::find(unknown->begin(), unknown->end(), title) == unknown->end()) unknown->push_back(title);
}

void AddNewTitles(CImportTitleSource& titles, const std::vector<CImportNewTitle>& unknown)
{
    for (const CImportNewTitle& title : unknown) {
        CString full = title.m_strFull, other, style;
        // An earlier import, or the user meanwhile, may have added it.
        if (titles.Find(TRUE, full, other, style)) continue;
        if (!titles.Add(title.m_strFull, title.m_strShort, kDefaultTitleStyle)) return;
    }
}

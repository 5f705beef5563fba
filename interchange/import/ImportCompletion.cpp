// Completing an import record's animal values: registering bodies from registration numbers, breeds
// through the breeds database, titles through the titles database.

#include "interchange/import/ImportCompletion.h"

#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportTranslations.h"
#include "interchange/import/ImportValues.h"
#include "lookupfiles/LookupFieldTable.h"
#include "persist/LookupTableCache.h"
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/TitleDatabase.h"
#include "records/breedstitles/TitleRecord.h"
#include "store/schema/TextField.h"

#include <algorithm>

// Fills gaps in the values collected for one link of an import record, changing the CImportValues
// it is given in place. The completers read through GetImportText and write through SetImportText;
// empty text means absent when read and no change when written, so no step here can blank a value.
// Breeds and titles are looked up through source objects, which wrap the loaded databases unless
// another source has been installed. CompleteTitles only notes the titles it could not find, and
// AddNewTitles later stores them, once the run has committed.
CString GetImportText(const CImportValues& values, int linkId, int fieldId)
{
    // Find takes the field before the link, the reverse of this function's own order, and both are
    // plain ints, so a swap would compile. A missing value and one that is not text both fail the
    // cast and read as empty.
    const auto* text = dynamic_cast<const CTextFieldType*>(values.Find(fieldId, linkId));
    return text && !text->OrdersAsEmpty() ? text->m_strText : CString();
}

void SetImportText(CImportValues& values, int linkId, int fieldId, const CString& text)
{
    // Callers pass their results on without testing them, relying on this return to leave the
    // collected value as it is.
    if (text.IsEmpty()) return;
    const INT_PTR i = values.IndexOf(fieldId, linkId);
    if (i >= 0 && dynamic_cast<CTextFieldType*>(values.GetValue(i))) {
        values.Respell(i, text);
        return;
    }
    auto* value = new CTextFieldType;
    // Add is given the link but not the field, so the value itself must carry the field id for
    // later lookups to find it.
    value->m_nFieldId = fieldId;
    value->SetText(text);
    values.Add(value, linkId, FALSE);
}

namespace {

// Handles one pair of number and body. With a body name "ABC", the number "abc 123" gives the body
// "ABC" and leaves the number "123".
void DetectRegistry(CImportValues& values, int linkId, int numberField, int bodyField,
                    const CImportOptions& options, const CStringArray& bodyNames)
{
    const CString number = GetImportText(values, linkId, numberField);
    // A body already given ends the work here, so it is never replaced and its number is never
    // cut. Without a number not even the default registry is applied.
    if (number.IsEmpty() || !GetImportText(values, linkId, bodyField).IsEmpty()) return;
    const int found = FindRegisteringBody(number, bodyNames);
    if (found >= 0) {
        const CString& body = bodyNames[found];
        SetImportText(values, linkId, bodyField, body);
        // The name may have been found further inside the number, so the front is compared again,
        // ignoring case, before anything is cut. For "12 ABC" the first three characters are "12
        // ", which differ from "ABC", and the number stays whole.
        if (number.GetLength() >= body.GetLength() &&
            number.Left(body.GetLength()).CompareNoCase(body) == 0) {
            CString rest = number.Mid(body.GetLength());
            rest.TrimLeft();
            rest.TrimRight();
            // A number that was the body's name alone keeps its text rather than becoming empty.
            SetImportText(values, linkId, numberField, rest);
        }
    }
    // The body is read back from the values because the detection above may just have set it; the
    // default only fills what is still empty.
    if (!options.m_strDefaultRegistry.IsEmpty() && GetImportText(values, linkId, bodyField).IsEmpty())
        SetImportText(values, linkId, bodyField, options.m_strDefaultRegistry);
}

// Keeps no pointer to the database: each call fetches it again, and a lookup without one simply
// reports not found.
class CLoadedTitleSource : public CImportTitleSource
{
public:
    BOOL Find(BOOL byFull, CString& key, CString& other, CString& style) override
    {
        CTitleDatabase* titles = GetTitleDatabase();
        if (!titles) return FALSE;
        // The title that is not the key is requested along with the style. Any result other than 1
        // counts as not found.
        return titles->FindByKeyV(byFull ? kTitleFullField : kTitleShortField, key,
                                  {LookupFieldResult(byFull ? kTitleShortField : kTitleFullField, &other),
                                   LookupFieldResult(kTitleHighlightStyleField, &style)}) == 1;
    }
    BOOL Add(const CString& fullTitle, const CString& shortTitle, const CString& style) override
    {
        LookupFieldRequest request;
        CLookupDatabase::InitFieldRequest(request, kTitleHighlightStyleField, nullptr);
        // The style to store travels in the request's own text; the request has no string to read
        // a result into.
        request.m_strOwnText = style;
        return AddTitle(fullTitle, shortTitle, 1, &request);
    }
};

// Null selects the loaded database. An installed source is not owned or deleted here, so it must
// outlive its use.
CImportTitleSource* g_pTitleSource = nullptr;

class CLoadedBreedSource : public CImportBreedSource
{
public:
    std::vector<int> GetKeyFields() override
    {
        // Stays empty without a database, which makes CompleteBreed return before it changes
        // anything.
        std::vector<int> keys;
        if (CBreedDatabase* breeds = GetBreedDatabase()) {
            const CIdArray& fields = breeds->GetIdentifyingFields();
            for (INT_PTR i = 0; i < fields.GetSize(); ++i)
                keys.push_back(int(fields[i]));
        }
        return keys;
    }
    BOOL Find(int keyField, CString& key, std::vector<std::pair<int, CString>>& others) override
    {
        CBreedDatabase* breeds = GetBreedDatabase();
        if (!breeds) return FALSE;
        LookupFieldRequest requests[kLookupRequestCount];
        CIdArray excluded;
        // The key field is left out of the requests, since its stored spelling comes back through
        // `key` and not through `others`.
        excluded.Add(DWORD(keyField));
        const int count = breeds->BuildFieldRequests(requests, excluded);
        // This return comes before `others` is cleared, so after FALSE the list may still hold an
        // earlier breed's texts; callers must use it only after TRUE.
        if (breeds->FindByKey(keyField, key, count, requests) != 1) return FALSE;
        others.clear();
        // Only text fields hold what an imported text value can take.
        for (int n = 0; n < count; ++n)
            if (requests[n].m_pText) others.emplace_back(requests[n].m_nFieldId, *requests[n].m_pText);
        return TRUE;
    }
};

CImportBreedSource* g_pBreedSource = nullptr;

// The text of the file that the collected value of the field stood for, where its letters changed on
// their way; empty where the value stands for itself.
std::string FileTextOf(const CImportValues& values, int linkId, int fieldId)
{
    for (INT_PTR i = 0; i < values.GetCount(); ++i)
        if (values.GetLink(i) == linkId && values.GetValue(i)->m_nFieldId == fieldId)
            return values.GetFileText(i);
    return std::string();
}

// The text the file wrote of the collected value of the field, in UTF-8: its own text where it stands for
// itself; empty where there is none or it is empty.
std::string WrittenText(const CImportValues& values, int linkId, int fieldId)
{
    const INT_PTR i = values.IndexOf(fieldId, linkId);
    if (i < 0 || IsEmptyImportValue(values.GetValue(i))) return std::string();
    // The written text kept beside the value goes first, because the value's own text may have
    // been respelled since. A value that is not text and has no written text gives an empty
    // string.
    if (!values.GetWrittenText(i).empty()) return values.GetWrittenText(i);
    const auto* text = dynamic_cast<const CTextFieldType*>(values.GetValue(i));
    return text ? text->m_strText.ToUtf8() : std::string();
}

// The translation goes to the first breed field whose breed the database holds, in its stored spelling.
BOOL OfferTranslation(CImportValues& values, int linkId, const std::vector<int>& keys,
                      CImportBreedSource& breeds, const CLookupTable& table, const CString& text,
                      const std::string& fileText, std::vector<CImportUntranslated>* untranslated)
{
    if (text.IsEmpty()) return FALSE;
    CImportUntranslated refused;
    LPCTSTR translation = TranslateAsWritten(table, text, fileText, refused);
    // A refused line is noted even when no translation follows, so this must come before the
    // return below. An empty table key means that nothing was refused.
    if (!refused.m_strTableKey.empty() && untranslated) untranslated->push_back(refused);
    if (!translation) return FALSE;
    std::vector<std::pair<int, CString>> others;
    for (const int key : keys) {
        // Find may overwrite its key, so every field starts from a fresh copy of the translation.
        CString stored = translation;
        if (breeds.Find(key, stored, others)) {
            SetImportText(values, linkId, key, stored);
            return TRUE;
        }
    }
    // Also reached when the table had a translation but no breed matched it, which lets the caller
    // go on to the coat colour.
    return FALSE;
}

} // namespace

void DetectRegistries(CImportValues& values, int linkId, const CImportOptions& options,
                      const CStringArray& bodyNames)
{
    // Only the exact value 1 turns detection on; any other setting leaves the values untouched,
    // default registry included.
    if (options.m_bAutoDetectRegistry != 1) return;
    DetectRegistry(values, linkId, animal_fields::kRegNo, animal_fields::kRegBody, options, bodyNames);
    DetectRegistry(values, linkId, animal_fields::kRegNoAlt, animal_fields::kRegBodyAlt, options, bodyNames);
}

CImportBreedSource& GetImportBreedSource()
{
    static CLoadedBreedSource loaded;
    return g_pBreedSource ? *g_pBreedSource : loaded;
}

void SetImportBreedSource(CImportBreedSource* source)
{
    g_pBreedSource = source;
}

void CompleteBreed(CImportValues& values, int linkId, const CImportOptions& options,
                   CImportBreedSource& breeds, std::vector<CImportUntranslated>* untranslated)
{
    using namespace animal_fields;
    const std::vector<int> keys = breeds.GetKeyFields();
    if (keys.empty()) return;
    // Presence is tested, not text: a breed field collected with an empty value still counts as
    // given and keeps the translation from being tried.
    const BOOL breedGiven =
        std::any_of(keys.begin(), keys.end(), [&](int key) { return values.Find(key, linkId) != nullptr; });
    if (!breedGiven) {
        CString colour = GetImportText(values, linkId, kCoatColour);
        CString variety = GetImportText(values, linkId, kVariety);
        // The file texts are read before anything is written back, and each is copied together
        // with its text below, so a translation is always checked against the file text its
        // wording came from.
        std::string colourFile = FileTextOf(values, linkId, kCoatColour);
        std::string varietyFile = FileTextOf(values, linkId, kVariety);
        // With colour "Blue" and no variety, the variety becomes "Blue" here and the next test
        // finds the colour present. With both empty, both stay empty and nothing is written or
        // translated.
        if (variety.IsEmpty()) {
            variety = colour;
            varietyFile = colourFile;
        }
        if (colour.IsEmpty()) {
            colour = variety;
            colourFile = varietyFile;
        }
        SetImportText(values, linkId, kCoatColour, colour);
        SetImportText(values, linkId, kVariety, variety);
        if (!options.m_strLookupTableFile.IsEmpty()) {
            const CLookupTable& table = GetLookupTable(options.m_strLookupTableFile);
            // The colour is tried only if the variety placed no breed. When the two are equal a
            // second try would repeat the same lookup and could note the same refused line twice.
            if (!OfferTranslation(values, linkId, keys, breeds, table, variety, varietyFile, untranslated) &&
                colour != variety)
                OfferTranslation(values, linkId, keys, breeds, table, colour, colourFile, untranslated);
        }
    }
    std::vector<std::pair<int, CString>> others;
    // Texts filled in for one key field are seen when a later one is looked up, so where given
    // breed fields disagree, the earlier in database order fills the gaps first.
    for (const int key : keys) {
        CString text = GetImportText(values, linkId, key);
        // Find turns `text` into the stored spelling, which is then written back. A breed the
        // database does not hold keeps the text it came with.
        if (text.IsEmpty() || !breeds.Find(key, text, others)) continue;
        SetImportText(values, linkId, key, text);
        for (const auto& [fieldId, other] : others)
            if (GetImportText(values, linkId, fieldId).IsEmpty())
                SetImportText(values, linkId, fieldId, other);
    }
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
    // A highlight style on its own does not start the completion; one of the two titles must have
    // been collected.
    if (!values.Find(kFullTitle, linkId) && !values.Find(kShortTitle, linkId)) return;
    CString full = GetImportText(values, linkId, kFullTitle);
    CString brief = GetImportText(values, linkId, kShortTitle);
    CString style = GetImportText(values, linkId, kTitleHighlightStyle);
    // Both written texts are taken before the values change, since their emptiness later tells
    // which title the file did not give.
    const std::string fullWritten = WrittenText(values, linkId, kFullTitle);
    const std::string briefWritten = WrittenText(values, linkId, kShortTitle);
    BOOL found = FALSE;
    // A title found fills the empty other title and the empty style from the stored ones.
    auto lookUp = [&](BOOL byFull, CString& key, CString& otherTitle) {
        CString other, storedStyle;
        if (key.IsEmpty() || !titles.Find(byFull, key, other, storedStyle)) return;
        found = TRUE;
        if (otherTitle.IsEmpty()) otherTitle = other;
        if (style.IsEmpty()) style = storedStyle;
    };
    // The full title goes first, so its style wins when both are found. If only a short title is
    // given, this call does nothing and the next one fills in the full title.
    lookUp(TRUE, full, brief);
    lookUp(FALSE, brief, full);
    // A short title that stays without a full one gets no default style.
    if (style.IsEmpty() && !full.IsEmpty()) style = kDefaultTitleStyle;
    SetImportText(values, linkId, kFullTitle, full);
    SetImportText(values, linkId, kShortTitle, brief);
    SetImportText(values, linkId, kTitleHighlightStyle, style);
    // A title found by the other is named as the file wrote that other.
    if (fullWritten.empty() && !full.IsEmpty())
        values.NameAsWritten(values.IndexOf(kFullTitle, linkId), briefWritten);
    // The index is valid because a non-empty short title was stored just above.
    if (briefWritten.empty() && !brief.IsEmpty())
        values.NameAsWritten(values.IndexOf(kShortTitle, linkId), fullWritten);

    if (found || !unknown || (full.IsEmpty() && brief.IsEmpty())) return;
    // An unknown short title "XY" without a full one is noted as "XY" for both.
    const CImportNewTitle title{full.IsEmpty() ? brief : full, brief.IsEmpty() ? full : brief};
    // Equality covers both texts, so the same full title with a different short one is noted
    // separately.
    if (std::find(unknown->begin(), unknown->end(), title) == unknown->end()) unknown->push_back(title);
}

void AddNewTitles(CImportTitleSource& titles, const std::vector<CImportNewTitle>& unknown)
{
    for (const CImportNewTitle& title : unknown) {
        // Find may respell its key, so it gets a copy and the noted title stays as it was.
        CString full = title.m_strFull, other, style;
        // An earlier import, or the user meanwhile, may have added it.
        if (titles.Find(TRUE, full, other, style)) continue;
        // The first title that cannot be added ends the loop, and those after it are not tried.
        if (!titles.Add(title.m_strFull, title.m_strShort, kDefaultTitleStyle)) return;
    }
}

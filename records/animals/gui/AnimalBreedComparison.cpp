// The Breed page's comparison of the animal with the breeds database. Whatever the user lets it write
// to the breeds database stays there even when the sheet is then cancelled: the database is a file of
// its own, written at once, while the animal is only kept at OK.

#include "lookupfiles/LookupDatabase.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/gui/AnimalBreedPage.h"
#include "records/breedstitles/BreedDatabase.h"
#include "resources/animal_pages.h"
#include "resources/asks.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "text/NumberText.h"
#include "text/TermTable.h"
#include "ui/asks/ChoiceDlg.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageHelpers.h"

#include <memory>
#include <vector>

using namespace animal_fields;

namespace {

// The choices of the differences dialog, in its order.
enum EBreedChoice
{
    kTakeBreedValues = 0,
    kUpdateBreedRecord = 1,
};
// The differences the dialog lists before "etc.".
constexpr int kListedDifferences = 3;

struct CBreedSlot
{
    int fieldId;
    CString breedText;
    CString animalText;
};

// A message's values put in first and its terms substituted after, so that a "%" in a value or a
// term shows as it is.
CString FormatThenSubstitute(UINT formatId, std::initializer_list<CString> values)
{
    const CString format = LoadedString(formatId);
    CString text;
    const CString* v = values.begin();
    switch (values.size()) {
    case 1:
        text.Format(format, LPCTSTR(v[0]));
        break;
    case 2:
        text.Format(format, LPCTSTR(v[0]), LPCTSTR(v[1]));
        break;
    default:
        text.Format(format, LPCTSTR(v[0]), LPCTSTR(v[1]), LPCTSTR(v[2]));
        break;
    }
    return SubstitutedTerms(text);
}

CString QuotedOrEmpty(const CString& text)
{
    return text.IsEmpty() ? LoadedString(IDS_BREED_EMPTY_VALUE) : "'" + text + "'";
}

// The requests of the compared fields with the animal's texts.
std::unique_ptr<LookupFieldRequest[]> AnimalRequests(const std::vector<CBreedSlot>& breedSlots)
{
    auto requests = std::make_unique<LookupFieldRequest[]>(breedSlots.size());
    for (size_t i = 0; i < breedSlots.size(); ++i) {
        CLookupDatabase::InitFieldRequest(requests[i], breedSlots[i].fieldId, nullptr);
        requests[i].m_strOwnText = breedSlots[i].animalText;
    }
    return requests;
}

} // namespace

BOOL CAnimalBreedPage::CompareWithBreedDatabase(BOOL lists, BOOL records)
{
    CRecord* animal = GetRecord();
    CBreedDatabase* breeds = GetBreedDatabase();
    if (!animal || !breeds || (!lists && !records)) return TRUE;

    // The breed fields an animal shares with its breed: not the genotypes, not the two names, and no
    // gestation period for a male.
    const BOOL male = !animal->IsFieldEmpty(kSex, CFieldType::kCurrentValues) &&
                      animal->GetFieldInt(kSex, kSexFemale, CFieldType::kCurrentValues) == kSexMale;
    std::vector<CBreedSlot> breedSlots;
    for (const LookupFieldInfo* row = breeds->GetFieldTable(); row->m_nFieldId != 0; ++row) {
        const int id = row->m_nFieldId;
        if ((row->m_nFlags & kLookupGenotypePage) || id == kType || id == kAbbrevType ||
            (male && id == kGestationPeriod) || breedSlots.size() == size_t(kLookupRequestCount))
            continue;
        breedSlots.push_back({id, CString(), GetLookupFieldText(*animal, id)});
    }
    const CString fullBreed = GetLookupFieldText(*animal, kType);
    const CString shortBreed = GetLookupFieldText(*animal, kAbbrevType);

    // The page is saved each time it is left: what the user settled for these very values holds.
    const CString flags = IntToString(int(lists)) + IntToString(int(records));
    auto comparedValues = [&] {
        CString values = flags + '\n' + fullBreed + '\n' + shortBreed;
        for (const CBreedSlot& slot : breedSlots)
            values += '\n' + GetLookupFieldText(*animal, slot.fieldId);
        return values;
    };
    if (comparedValues() == m_strComparedValues) return TRUE;

    CWnd* parent = m_hWnd ? this : nullptr;
    if (records && !fullBreed.IsEmpty()) {
        const int r = breeds->FindRecordByKey(kType, fullBreed);
        if (r != CLookupDatabase::kNoRecord) {
            {
                // Released before any change: a change replaces the loaded database and its register.
                CRecordPtr held(&breeds->GetLookupRegister(), r);
                CRecord* breed = held.Get();
                for (CBreedSlot& slot : breedSlots)
                    slot.breedText = breed ? GetLookupFieldText(*breed, slot.fieldId) : CString();
            }
            CString lines;
            int differences = 0;
            for (const CBreedSlot& slot : breedSlots) {
                if (slot.breedText == slot.animalText) continue;
                if (++differences > kListedDifferences) continue;
                if (!lines.IsEmpty()) lines += '\n';
                lines += FormatThenSubstitute(IDS_BREED_DIFFERENCE_LINE,
                                              {GetFieldLabel(slot.fieldId), QuotedOrEmpty(slot.breedText),
                                               QuotedOrEmpty(slot.animalText)});
            }
            if (differences > kListedDifferences) lines += '\n' + LoadedString(IDS_BREED_MORE_DIFFERENCES);
            if (differences > 0) {
                CChoiceDlg choice(IDD_CHOICE_UPDATE_BREEDS, parent);
                choice.m_strPrompt = FormatThenSubstitute(IDS_BREED_DIFFERENCES, {fullBreed, lines});
                choice.m_nChoice = kTakeBreedValues;
                if (choice.DoModal() != IDOK) return FALSE;
                if (choice.m_nChoice == kTakeBreedValues) {
                    for (const CBreedSlot& slot : breedSlots)
                        SetLookupFieldText(*animal, slot.fieldId, slot.breedText);
                    lists = FALSE;
                } else if (choice.m_nChoice == kUpdateBreedRecord) {
                    const auto requests = AnimalRequests(breedSlots);
                    if (!UpdateBreed(fullBreed, int(breedSlots.size()), requests.get())) return FALSE;
                    lists = FALSE;
                }
            }
        } else {
            const int answer = AskYesNoCancel(
                nullptr, 0, "%s", LPCTSTR(FormatThenSubstitute(IDS_BREED_NOT_FOUND, {fullBreed})));
            if (answer == IDCANCEL) return FALSE;
            if (answer == IDYES) {
                if (shortBreed.IsEmpty()) {
                    ShowWarningMsg(nullptr, 0, "%s",
                                   LPCTSTR(SubstitutedTerms(LoadedString(IDS_BREED_SHORT_NEEDED))));
                    return FALSE;
                }
                if (breeds->FindRecordByKey(kAbbrevType, shortBreed) != CLookupDatabase::kNoRecord) {
                    ShowWarningMsg(nullptr, 0, "%s",
                                   LPCTSTR(FormatThenSubstitute(IDS_BREED_SHORT_TAKEN, {shortBreed})));
                    return FALSE;
                }
                const auto requests = AnimalRequests(breedSlots);
                if (!AddBreed(fullBreed, shortBreed, int(breedSlots.size()), requests.get())) return FALSE;
                lists = FALSE;
            }
        }
    }

    if (lists) {
        // A change above replaced the loaded database: fetched again.
        breeds = GetBreedDatabase();
        std::vector<CBreedSlot> missing;
        CString texts;
        for (const CBreedSlot& slot : breedSlots) {
            if (!breeds || !breeds->HasValueList(slot.fieldId) || slot.animalText.IsEmpty()) continue;
            CStringArray standard;
            breeds->GetValueList(slot.fieldId, standard, TRUE);
            BOOL listed = FALSE;
            for (INT_PTR i = 0; i < standard.GetSize() && !listed; ++i)
                listed = standard[i].CompareNoCase(slot.animalText) == 0;
            if (listed) continue;
            missing.push_back(slot);
            if (!texts.IsEmpty()) texts += ", ";
            CString text;
            text.Format(LoadedString(IDS_BREED_LIST_VALUE), LPCTSTR(GetFieldLabel(slot.fieldId)),
                        LPCTSTR(slot.animalText));
            texts += text;
        }
        if (!missing.empty()) {
            const int answer = AskYesNoCancel(
                nullptr, 0, "%s", LPCTSTR(FormatThenSubstitute(IDS_BREED_LIST_VALUES_ASK, {texts})));
            if (answer == IDCANCEL) return FALSE;
            if (answer == IDYES) {
                const auto requests = AnimalRequests(missing);
                if (!AddBreedFieldValues(int(missing.size()), requests.get())) return FALSE;
            }
        }
    }
    m_strComparedValues = comparedValues();
    return TRUE;
}

/*
 * Makes the plain-text table of the animals linked to one contact, and the stock form texts that
 * ask for such a table. Parse turns a field key and its first argument into a kind, a link id and
 * a sort. BuildContactAnimalList then collects the linked animals, has the current row filler fill
 * a row for each, sorts the rows and formats them. The form texts carry the same kind and sort
 * keys that Parse reads, so both sides work from the two tables below. The installed row filler is
 * state shared by all lists.
 */
#include "records/contacts/ContactAnimalList.h"

#include "forms/render/InlineItems.h"
#include "persist/PreferenceValues.h"
#include "persist/TextCompare.h"
#include "persist/UiServices.h"
#include "store/records/Record.h"
#include "store/records/RecordStream.h"
#include "store/registers/BackReferences.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace {

// The animal register follows the contacts in every database; the animal fields by their ids, since
// the animal library builds on this one.
constexpr int kListAnimalRegister = 1;
constexpr int kListAnimalName = 15;
constexpr int kListAnimalFather = 27;
constexpr int kListAnimalMother = 28;
constexpr int kListAnimalDateOfBirth = 30;
constexpr int kListAnimalBreed = 64;

// Long lists release the animal register's loaded clusters after this many animals.
constexpr int kListReleaseInterval = 100;

// One kind of list: the field key that asks for it, its plain name, its term, and the link id by
// which the animals point at the contact.
struct CListKind
{
    LPCTSTR key;
    LPCTSTR name;
    LPCTSTR term;
    int linkId;
};
// Indexed by EKind, so the rows must stay in the order of that enum; Parse also takes the row's
// position as the kind.
constexpr CListKind kListKinds[CContactAnimalListSpec::kKindCount] = {
    {"SoldTo", "Sold To", "~SoldTo~", 7},
    {"BoughtFrom", "Bought From", "~BoughtFrom~", 6},
    {"OwnedBy", "Owned By", "~OwnedBy~", 4},
    {"BredBy", "Bred By", "~BredBy~", 5},
};

struct CListSort
{
    LPCTSTR key;
    LPCTSTR caption;
    LPCTSTR term;
};
// Indexed by ESort, so the rows must stay in that order. The key is what a form writes as the
// argument, which is why the breed sort answers to "Type".
constexpr CListSort kListSorts[CContactAnimalListSpec::kSortCount] = {
    {"Name", "Name", "~Name~"},
    {"DateOfBirth", "~DateOfBirth~", "~DateOfBirth~"},
    {"Father", "~Father~", "~Father~"},
    {"Mother", "~Mother~", "~Mother~"},
    {"Type", "~FullBreed~", "~FullBreed~"},
};

// The table's columns; a sort's own column is the one of the same number.
enum EListColumn
{
    // The first five must keep the numbers of ESort, because FormatAnimalListTable casts a sort
    // straight to a column. Sex has no sort and therefore comes last.
    kNameColumn,
    kDateOfBirthColumn,
    kFatherColumn,
    kMotherColumn,
    kBreedColumn,
    kSexColumn,
};
// The order on the page, apart from the sort's own column, which moves to the front.
constexpr EListColumn kColumnOrder[] = {kNameColumn,  kSexColumn,    kDateOfBirthColumn,
                                        kBreedColumn, kFatherColumn, kMotherColumn};
// Indexed by EListColumn, not by the order on the page.
constexpr LPCTSTR kColumnCaptions[] = {"~Name~", "~DOB~", "~Father~", "~Mother~", "~Breed~", "~Sex~"};

CString AnimalListCellText(const CAnimalListRow& row, EListColumn column)
{
    switch (column) {
    case kNameColumn:
        return row.m_strShownName;
    case kSexColumn:
        return row.m_strSexLetter;
    case kDateOfBirthColumn:
        // An animal without a date of birth gets a blank cell, and the date is not formatted at
        // all.
        return row.m_dateOfBirth.IsEmpty() ? CString() : row.m_dateOfBirth.Format(OutputDateFormat);
    case kBreedColumn:
        return row.m_strBreed;
    case kFatherColumn:
        return row.m_strFatherShownName;
    case kMotherColumn:
        return row.m_strMotherShownName;
    }
    return CString();
}

// Later first, a missing part (0) after every known one.
int CompareDatePartLatestFirst(int a, int b)
{
    // Years 2020 and 2019 give -1, so 2020 comes first; 0 and 2019 give 1, so the missing year
    // comes last.
    if (a == b) return 0;
    if (a == 0) return 1;
    if (b == 0) return -1;
    return a > b ? -1 : 1;
}

int CompareAnimalListTexts(const CString& a, const CString& b)
{
    return CompareTextEx(a, b, COMPARE_EMPTYLAST);
}

// A strict weak ordering for every sort: the comparison is a total order on its keys.
bool ListRowBefore(const CAnimalListRow& a, const CAnimalListRow& b, int sort)
{
    switch (sort) {
    case CContactAnimalListSpec::kByDateOfBirth: {
        // Each part is compared separately, so a date with only its year still sorts among the
        // dates of that year, after those with a known month.
        const std::array<int, 3> parts = {
            CompareDatePartLatestFirst(a.m_dateOfBirth.m_nYear, b.m_dateOfBirth.m_nYear),
            CompareDatePartLatestFirst(a.m_dateOfBirth.m_nMonth, b.m_dateOfBirth.m_nMonth),
            CompareDatePartLatestFirst(a.m_dateOfBirth.m_nDay, b.m_dateOfBirth.m_nDay)};
        // The first part that differs decides; the name is compared only when year, month and day
        // are all equal.
        for (int order : parts)
            if (order != 0) return order < 0;
        return CompareAnimalListTexts(a.m_strName, b.m_strName) < 0;
    }
    case CContactAnimalListSpec::kByFather:
        return CompareAnimalListTexts(a.m_strFatherName, b.m_strFatherName) < 0;
    case CContactAnimalListSpec::kByMother:
        return CompareAnimalListTexts(a.m_strMotherName, b.m_strMotherName) < 0;
    case CContactAnimalListSpec::kByBreed:
        return CompareAnimalListTexts(a.m_strBreed, b.m_strBreed) < 0;
    default:
        return std::strcmp(a.m_strName, b.m_strName) < 0;
    }
}

// Null means that FillAnimalListRowFromFields is used.
CAnimalListRowFiller g_rowFiller = nullptr;

CString AnimalStoredText(CRecord& record, int fieldId)
{
    return record.GetFieldTextOrDefault(fieldId, "", CFieldType::kCurrentValues);
}

// The stored name of the animal a parent link of the record points to; empty for none.
CString AnimalParentName(CRegister& animals, CRecord& record, int linkFieldId)
{
    // An empty link is answered before any record is looked up. The animals' parents are in the
    // same register as the animals themselves.
    if (record.IsFieldEmpty(linkFieldId, CFieldType::kCurrentValues)) return CString();
    const int parent = record.GetFieldInt(linkFieldId, CRegister::kNoRecord, CFieldType::kCurrentValues);
    CRecordPtr held(&animals, parent);
    return held.Get() ? AnimalStoredText(*held.Get(), kListAnimalName) : CString();
}

} // namespace

LPCTSTR AnimalListKindKey(int kind)
{
    // The number indexes the table directly, so callers must pass 0 to kKindCount - 1; the sort
    // functions below need 0 to kSortCount - 1 in the same way.
    return kListKinds[kind].key;
}
LPCTSTR AnimalListKindName(int kind)
{
    return kListKinds[kind].name;
}
LPCTSTR AnimalListKindTerm(int kind)
{
    return kListKinds[kind].term;
}
LPCTSTR AnimalListSortKey(int sort)
{
    return kListSorts[sort].key;
}
LPCTSTR AnimalListSortCaption(int sort)
{
    return kListSorts[sort].caption;
}
LPCTSTR AnimalListSortTerm(int sort)
{
    return kListSorts[sort].term;
}

// The spec changes only when the key matches, so after FALSE it still holds its earlier values. A
// null key or null arguments count as empty text.
BOOL CContactAnimalListSpec::Parse(LPCTSTR key, LPCTSTR arguments)
{
    const CString field = key ? key : "";
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (field.CompareNoCase(kListKinds[kind].key) != 0) continue;
        m_nKind = kind;
        m_nLinkId = kListKinds[kind].linkId;
        // Set before the argument is read, so a spec used again does not keep its last sort when
        // the argument is missing or unknown.
        m_nSort = kByName;
        CString first = arguments ? arguments : "";
        const int comma = first.Find(',');
        // Only the text before the first comma names the sort: " father , x" becomes "father" and
        // selects kByFather.
        if (comma >= 0) first = first.Left(comma);
        first.Trim();
        for (int sort = 0; sort < kSortCount; ++sort)
            if (first.CompareNoCase(kListSorts[sort].key) == 0) m_nSort = sort;
        return TRUE;
    }
    return FALSE;
}

void SetAnimalListRowFiller(CAnimalListRowFiller filler)
{
    g_rowFiller = filler;
}

// Leaves the sex letter empty. If the record cannot be had, the whole row stays as it came in.
void FillAnimalListRowFromFields(CRegister& animals, int r, CAnimalListRow& row)
{
    CRecordPtr held(&animals, r);
    CRecord* animal = held.Get();
    if (!animal) return;
    row.m_strName = row.m_strShownName = AnimalStoredText(*animal, kListAnimalName);
    animal->GetFieldTripleOrDefault(row.m_dateOfBirth, kListAnimalDateOfBirth, CPartialDate(),
                                    CFieldType::kCurrentValues);
    row.m_strBreed = AnimalStoredText(*animal, kListAnimalBreed);
    row.m_strFatherName = row.m_strFatherShownName = AnimalParentName(animals, *animal, kListAnimalFather);
    row.m_strMotherName = row.m_strMotherShownName = AnimalParentName(animals, *animal, kListAnimalMother);
}

void SortAnimalListRows(std::vector<CAnimalListRow>& rows, int sort)
{
    // Stable, so animals with equal keys, such as those of one father, stay in the order in which
    // the links were collected.
    std::stable_sort(rows.begin(), rows.end(), [sort](const CAnimalListRow& a, const CAnimalListRow& b) {
        return ListRowBefore(a, b, sort);
    });
}

CString FormatAnimalListTable(const std::vector<CAnimalListRow>& rows, int sort)
{
    // Sort 2 gives Father, Name, Sex, Date of birth, Breed, Mother.
    std::vector<EListColumn> columns = {EListColumn(sort)};
    for (EListColumn column : kColumnOrder)
        if (column != columns.front()) columns.push_back(column);

    // The header row, then one row an animal, every cell without its brace codes.
    std::vector<std::vector<CString>> cells;
    cells.emplace_back();
    // Terms are replaced and codes removed before anything is measured, so the widths are those of
    // the text that is printed.
    for (EListColumn column : columns)
        cells.back().push_back(MarkupToPlainText(SubstitutedTerms(kColumnCaptions[column])));
    for (const CAnimalListRow& row : rows) {
        cells.emplace_back();
        for (EListColumn column : columns)
            cells.back().push_back(MarkupToPlainText(AnimalListCellText(row, column)));
    }
    std::vector<int> widths(columns.size(), 0);
    // The header row is measured too. A longest cell of 10 characters gives a width of 12, which
    // leaves at least two spaces after every cell.
    for (const auto& line : cells)
        for (size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line[c].GetLength() + 2);

    CString header;
    // The singular is used for exactly one row; none and several take the plural. The terms are
    // replaced on the next line, after the count is in place.
    header.Format("%d %s ~found~", int(rows.size()), rows.size() == 1 ? "~animal~" : "~animals~");
    CString text = SubstitutedTerms(header) + "\n\n";
    for (const auto& line : cells) {
        for (size_t c = 0; c < line.size(); ++c)
            text += line[c] + CString(' ', widths[c] - line[c].GetLength());
        text += "\n";
    }
    return text;
}

CString BuildContactAnimalList(const CContactAnimalListSpec& spec, CRegister& contacts, int contact)
{
    if (contact == CRegister::kNoRecord) return CString();
    // Without an animal register no links are collected, so the loop that dereferences it does not
    // run and the result is a table with a count of 0.
    CRegister* animals = contacts.GetSiblingRegister(kListAnimalRegister);
    GetUiServices().BeginWaitCursor();
    std::vector<CAnimalListRow> rows;
    {
        // The contact is held only inside this block, while its links are collected and the rows
        // filled.
        CRecordPtr held(&contacts, contact);
        CRecordStream3 linked;
        if (held.Get() && animals) CollectLinkedRecords(*held.Get(), spec.m_nLinkId, linked);
        const CAnimalListRowFiller fill = g_rowFiller ? g_rowFiller : FillAnimalListRowFromFields;
        for (UINT i = 0; i < linked.GetCount(); ++i) {
            rows.emplace_back();
            fill(*animals, int(linked.GetAt(i)), rows.back());
            // Counting from i + 1 puts the first release after row 100 and the next after row 200.
            // The rows hold their own texts and dates, so they outlast it.
            if ((i + 1) % kListReleaseInterval == 0) animals->ReleaseLoadedClusters(FALSE);
        }
    }
    SortAnimalListRows(rows, spec.m_nSort);
    CString text = FormatAnimalListTable(rows, spec.m_nSort);
    GetUiServices().EndWaitCursor();
    return text;
}

// The kinds run fastest: form 6 is 6 % 4 = 2, Owned By, and 6 / 4 = 1, by date of birth. Valid
// numbers are 0 to 19.
void DecodeAnimalListFormNumber(int formNumber, int& kind, int& sort)
{
    kind = formNumber % CContactAnimalListSpec::kKindCount;
    sort = formNumber / CContactAnimalListSpec::kKindCount;
    // The sign is tested on the form number itself, since -1 / 4 is 0 and would pass as a valid
    // sort.
    if (formNumber < 0 || sort >= CContactAnimalListSpec::kSortCount) {
        kind = CContactAnimalListSpec::kBredBy;
        sort = CContactAnimalListSpec::kByName;
    }
}

CString GetAnimalListFormText(LPCTSTR titleMarkup, int formNumber)
{
    int kind = 0, sort = 0;
    DecodeAnimalListFormNumber(formNumber, kind, sort);
    // The term is replaced before lowering the case, so that MakeLower changes the displayed word
    // and not the term's key.
    CString sortWord = SubstitutedTerms(kListSorts[sort].term);
    sortWord.MakeLower();
    CString text;
    // Form 6 ends in "<OwnedBy,DateOfBirth>", the field key and argument that Parse understands.
    text.Format("%s %s %s, ~sortedby~ %s\r\n\r\n%s<%s,%s>", LPCTSTR(SubstitutedTerms("~Animals~")),
                kListKinds[kind].term, titleMarkup ? titleMarkup : "", LPCTSTR(sortWord), "{fDocument Table}",
                kListKinds[kind].key, kListSorts[sort].key);
    // This pass replaces the terms still in the text: the kind's, "~sortedby~" and those in the
    // title markup.
    return SubstitutedTerms(text);
}

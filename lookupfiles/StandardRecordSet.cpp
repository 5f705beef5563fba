/*
 * Turns a tab-separated text table into rows, groups the rows into options and writes the selected
 * ones into a lookup register. Unpack parses the text on first need; BuildOptions then derives the
 * sorted options, their row counts and the option position of each row, and the counting and
 * adding methods rely on m_rowOptions running parallel to m_rows. In AddSelectedRecords,
 * FindRowRecord looks for the record of a selected row and AddOrUpdateRow creates or fills it.
 * SelectOptions asks through one chooser shared by all sets.
 */
#include "lookupfiles/StandardRecordSet.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/LookupTexts.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "pictures/BusyProgress.h"
#include "platform/base/Resource.h"
#include "resources/lookup.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "text/SortedArrays.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr const char* kUniquenessIndexName = "d-uniq";
constexpr char kCellSeparator = '\t';
constexpr char kCommentMark = '#';
constexpr char kExtraValueMark = '=';
constexpr char kSlotMark = '*';
constexpr char kSlotSeparator = ':';
// The animation of the progress windows of the standard sets, and their plain style.
constexpr UINT kStandardSetAnimation = 103;
constexpr UINT kPlainProgressStyle = ProgressIcon;

// Holds the one chooser of the program. As a local static it is built on the first call, so it
// exists however early in start-up it is installed.
CStandardRecordSet::OptionChooser& InstalledOptionChooser()
{
    static CStandardRecordSet::OptionChooser chooser;
    return chooser;
}

CString TextOfResource(UINT id)
{
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), RT_RCDATA);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    // The length comes from the resource because its bytes need not end in a zero. A resource that
    // cannot be found or loaded gives an empty text and so a set without rows.
    return bytes ? CString(std::string(bytes, SizeofResource(module, resource))) : CString();
}

// The text's lines split at the separator; a line's carriage return is dropped.
std::vector<CString> SplitText(const CString& text, char separator)
{
    std::vector<CString> parts;
    int start = 0;
    // The loop runs one step past the last character so that the final part is taken too. Empty
    // parts are kept, which holds later cells in their columns: "a", two tabs and "b" give "a", ""
    // and "b".
    for (int i = 0; i <= text.GetLength(); ++i) {
        if (i < text.GetLength() && text[i] != separator) continue;
        CString part = text.Mid(start, i - start);
        if (separator == '\n' && part.GetLength() > 0 && part[part.GetLength() - 1] == '\r')
            part = part.Left(part.GetLength() - 1);
        parts.push_back(part);
        start = i + 1;
    }
    return parts;
}

// The slots the part of an option cell after its first "*" names: the parts between ":" (not inside
// parentheses) that are whole numbers from 1 to 9.
std::vector<int> SlotsOfMarks(const CString& marks)
{
    std::vector<int> slots;
    CString part;
    int depth = 0;
    const auto take = [&] {
        CString trimmed = part;
        trimmed.Trim();
        const bool number = !trimmed.IsEmpty() && std::all_of(trimmed.Str().begin(), trimmed.Str().end(),
                                                              [](char c) { return c >= '0' && c <= '9'; });
        // Only a single digit from 1 to 9 passes, so a slot minus 1 is a valid position in
        // m_slotRows. "2:5" gives 2 and 5, "12:3" gives only 3, and "(1:2):3" also only 3, because
        // the part in parentheses stays whole.
        if (number && trimmed.GetLength() == 1 && trimmed[0] != '0') slots.push_back(trimmed[0] - '0');
        part.Empty();
    };
    for (int i = 0; i < marks.GetLength(); ++i) {
        const char c = marks[i];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (c == kSlotSeparator && depth == 0)
            take();
        else
            part += c;
    }
    // The last part has no separator after it, so it is taken here.
    take();
    return slots;
}

// The option's name is what stands before the first mark: "Group*2:5" gives "Group", so marked and
// unmarked rows of a group fall under the same option.
CString OptionOfCell(const CString& cell)
{
    const int mark = cell.Find(kSlotMark);
    return mark < 0 ? cell : cell.Left(mark);
}

CFieldCondition* MakeKeyCondition(int fieldId, const CString& text)
{
    auto* condition = new CTextFieldCondition;
    condition->m_nFieldId = fieldId;
    // An empty text must ask for a field without a value; as a pattern it would not express that
    // the field has to be empty.
    condition->m_nMode = text.IsEmpty() ? CFieldCondition::kNoValue : CFieldCondition::kSpecific;
    condition->m_strPattern = text;
    condition->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    return condition;
}

BOOL IsUserDefinedRecord(CRecord& record)
{
    return record.GetFieldInt(CLookupDatabase::kUserDefinedField, 0, CFieldType::kCurrentValues) != 0;
}

} // namespace

CStandardRecordSet::CStandardRecordSet(std::vector<int> columnFields, UINT tableResourceId, UINT promptId)
    : m_columnFields(std::move(columnFields)), m_nTableResourceId(tableResourceId), m_nPromptId(promptId)
{
}

CStandardRecordSet::CStandardRecordSet(std::vector<int> columnFields, const CString& table,
                                       const CString& prompt)
    : m_columnFields(std::move(columnFields)), m_strTable(table), m_strPrompt(prompt)
{
}

// Hands back the chooser that was installed before, so a caller can put it back later. An empty
// function makes SelectOptions take the whole set.
CStandardRecordSet::OptionChooser CStandardRecordSet::SetOptionChooser(OptionChooser chooser)
{
    return std::exchange(InstalledOptionChooser(), std::move(chooser));
}

// Parses the table once; later calls return at the flag. An id of 0 leaves the text given to the
// constructor in place. Any method that reads m_rows, the slots or the extra values must have this
// run first.
void CStandardRecordSet::Unpack()
{
    if (!m_bUnpackPending) return;
    m_bUnpackPending = FALSE;
    if (m_nTableResourceId != 0) m_strTable = TextOfResource(m_nTableResourceId);
    if (m_nPromptId != 0) m_strPrompt = LoadedString(m_nPromptId);
    const size_t cells = m_columnFields.size() + 1;
    for (const CString& line : SplitText(m_strTable, '\n')) {
        if (line.IsEmpty() || line[0] == kCommentMark) continue;
        std::vector<CString> parts = SplitText(line, kCellSeparator);
        if (line[0] == kExtraValueMark) {
            // The first part is "=74", so the number starts after its first character. A line
            // whose number is not above 0, or that has no tab, adds nothing. m_extraFields and
            // m_extraTexts grow together and are read by the same position.
            const int fieldId = std::atoi(LPCTSTR(parts[0]) + 1);
            if (fieldId > 0 && parts.size() > 1) {
                m_extraFields.push_back(fieldId);
                m_extraTexts.Add(parts[1]);
            }
            continue;
        }
        // Gives each row one option cell plus one per column field: missing cells become empty and
        // surplus ones are cut off.
        parts.resize(cells);
        CStringArray row;
        for (const CString& cell : parts)
            row.Add(cell);
        m_rows.push_back(row);
    }
    m_strTable.Empty();
    for (auto& slot : m_slotRows)
        slot.clear();
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const CString& cell = m_rows[size_t(r)][0];
        const int mark = cell.Find(kSlotMark);
        if (mark < 0) continue;
        // A row may serve several slots: row 7 with the cell "Group*2:5" is entered in
        // m_slotRows[1] and m_slotRows[4]. Rows stay in table order within a slot.
        for (int slot : SlotsOfMarks(cell.Mid(mark + 1)))
            m_slotRows[slot - 1].push_back(r);
    }
}

int CStandardRecordSet::GetRowCount()
{
    Unpack();
    return int(m_rows.size());
}

CString CStandardRecordSet::GetCellText(int row, int column)
{
    Unpack();
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_rows[size_t(row)].GetSize())
        return CString();
    const CString& text = m_rows[size_t(row)][column];
    return text.Find('~') >= 0 ? SubstitutedTerms(text) : text;
}

void CStandardRecordSet::BuildOptions()
{
    // A filled option list marks the work as done, so the sorted order and the positions stored in
    // m_rowOptions stay fixed afterwards.
    if (!m_options.IsEmpty()) return;
    std::unique_ptr<CProgressDisplay> wait;
    Unpack();
    // The row count is known only after Unpack. The window lives as long as this function's local
    // pointer, and the work goes on without it when it cannot be shown.
    if (int(m_rows.size()) > kWaitRows) {
        wait = CreateBusyProgressDisplay();
        if (wait && !wait->Show(nullptr, kStandardSetAnimation, nullptr, LoadedString(IDS_LOOKUP_PLEASE_WAIT),
                                kPlainProgressStyle))
            wait.reset();
    }
    for (int r = 0; r < int(m_rows.size()); ++r)
        m_options.Add(OptionOfCell(GetCellText(r, 0)));
    // Sorting brings equal options together, so comparing with the last one kept is enough to drop
    // repeats. The cells "b", "A*1" and "B" leave two options, with counts 1 and 2.
    SortStringArray(&m_options, FALSE);
    CStringArray distinct;
    for (const CString& option : m_options)
        if (distinct.IsEmpty() || distinct[distinct.GetSize() - 1].CompareNoCase(option) != 0)
            distinct.Add(option);
    m_options.Copy(distinct);
    m_counts.assign(size_t(m_options.GetSize()), 0);
    m_rowOptions.clear();
    // This second pass has to wait for the final list, since the positions in m_rowOptions refer
    // to the options without repeats.
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const int option = OptionIndex(OptionOfCell(GetCellText(r, 0)));
        m_rowOptions.push_back(option);
        if (option >= 0) ++m_counts[size_t(option)];
    }
}

const CStringArray& CStandardRecordSet::GetOptions()
{
    BuildOptions();
    return m_options;
}

const std::vector<int>& CStandardRecordSet::GetOptionCounts()
{
    BuildOptions();
    return m_counts;
}

int CStandardRecordSet::OptionIndex(const CString& option) const
{
    const int found = FindSortedString(&m_options, option, FALSE);
    return found >= 0 ? found : -1;
}

// Options the set does not have are left out. The result is sorted because the callers search it
// with std::binary_search.
std::vector<int> CStandardRecordSet::SelectedOptionIndexes(const CStringArray& selected) const
{
    std::vector<int> indexes;
    for (const CString& option : selected)
        if (const int index = OptionIndex(option); index >= 0) indexes.push_back(index);
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

void CStandardRecordSet::SelectOptions(CStringArray& selected, CLookupDatabase& db)
{
    selected.RemoveAll();
    BuildOptions();
    if (m_options.GetSize() == 1) {
        selected.Add(m_options[0]);
        return;
    }
    if (!InstalledOptionChooser()) {
        // Without a user interface to ask, the whole set.
        selected.Copy(m_options);
        return;
    }
    CString caption;
    caption.Format(LoadedString(IDS_LOOKUP_SELECT_OPTIONS), LPCTSTR(db.GetSingularTitle()));
    CStringArray entries;
    for (INT_PTR i = 0; i < m_options.GetSize(); ++i) {
        CString entry;
        entry.Format(LoadedString(IDS_LOOKUP_OPTION_ENTRY), LPCTSTR(m_options[i]), m_counts[size_t(i)]);
        entries.Add(entry);
    }
    for (;;) {
        // Each round starts from an empty selection, so cancelling a repeated dialog does not
        // leave the previous choice behind.
        selected.RemoveAll();
        std::vector<int> chosen;
        if (!InstalledOptionChooser()(caption, m_strPrompt, entries, chosen)) return;
        int total = 0;
        for (int index : chosen) {
            if (index < 0 || index >= m_options.GetSize()) continue;
            selected.Add(m_options[index]);
            total += m_counts[size_t(index)];
        }
        // A total of 9999 rows is accepted at once, 10000 brings the question. Yes goes back to
        // the chooser; any other answer keeps the large selection.
        if (total < kLargeSelection) return;
        CString question;
        question.Format(LoadedString(IDS_LOOKUP_MANY_RECORDS), total, LPCTSTR(db.GetSingularName()),
                        LPCTSTR(db.GetPluralName()), LPCTSTR(db.GetSingularName()));
        if (!UserAskYesNo(question, EAnswer::yes)) return;
    }
}

int CStandardRecordSet::CountSelectedRecords(const CStringArray& selected)
{
    BuildOptions();
    const std::vector<int> indexes = SelectedOptionIndexes(selected);
    int count = 0;
    // Counts table rows, not records: a row whose record already exists counts as well.
    for (int option : m_rowOptions)
        count += std::binary_search(indexes.begin(), indexes.end(), option) ? 1 : 0;
    return count;
}

void CStandardRecordSet::GetSlotRows(int slot, std::vector<int>& rows)
{
    Unpack();
    rows.clear();
    if (slot >= 1 && slot <= kSlotCount) rows = m_slotRows[slot - 1];
}

int CStandardRecordSet::FindRowRecord(int row, CLookupDatabase& db)
{
    CRegister& reg = db.GetLookupRegister();
    auto* index = static_cast<CRecordIndex*>(reg.FindIndex(kUniquenessIndexName));
    if (!index) return CLookupDatabase::kNoRecord;
    // One condition is made for each unique-key field. A key field without a column gets an empty
    // text and so matches only an empty field. The 1 added to the column's position steps over the
    // option cell: the second column field is read from cell 2.
    const CIdArray& keys = reg.GetSchema()->m_uniqueKeyFields;
    CIndexConditionList criteria(FALSE);
    for (INT_PTR k = 0; k < keys.GetSize(); ++k) {
        const int fieldId = int(keys[k]);
        const auto column = std::find(m_columnFields.begin(), m_columnFields.end(), fieldId);
        const CString text = column == m_columnFields.end()
                                 ? CString()
                                 : GetCellText(row, int(column - m_columnFields.begin()) + 1);
        criteria.m_conditions.Add(MakeKeyCondition(fieldId, text));
    }
    const int position =
        index->Search(criteria, 0, CLookupDatabase::kNoRecord, 0, CFieldType::kCurrentValues);
    // Search gives a position in the index, which GetAt turns into the record number. The search
    // by name runs only when the full key found nothing.
    return position < 0 ? FindOwnRecordOfRowName(row, reg, *index) : index->GetAt(position);
}

int CStandardRecordSet::FindOwnRecordOfRowName(int row, CRegister& reg, CRecordIndex& index)
{
    const int nameField = reg.GetSchema()->m_nPrincipalField;
    const auto column = std::find(m_columnFields.begin(), m_columnFields.end(), nameField);
    if (column == m_columnFields.end()) return CLookupDatabase::kNoRecord;
    const CString name = GetCellText(row, int(column - m_columnFields.begin()) + 1);
    // Without this check an empty name would become a no-value condition and match records that
    // have no name.
    if (name.IsEmpty()) return CLookupDatabase::kNoRecord;
    CIndexConditionList criteria(FALSE);
    criteria.m_conditions.Add(MakeKeyCondition(nameField, name));
    // Steps through the records of that name until one is marked user-defined. The increment moves
    // the next search past the last hit; without it the same record would be found again without
    // end.
    for (int position = 0;; ++position) {
        position =
            index.Search(criteria, position, CLookupDatabase::kNoRecord, 0, CFieldType::kCurrentValues);
        if (position < 0) return CLookupDatabase::kNoRecord;
        CRecord* record = reg.GetRecord(index.GetAt(position));
        if (record && IsUserDefinedRecord(*record)) return index.GetAt(position);
    }
}

BOOL CStandardRecordSet::AddOrUpdateRow(int row, CLookupDatabase& db, int& r)
{
    CRegister& reg = db.GetLookupRegister();
    const BOOL adding = r == CLookupDatabase::kNoRecord;
    // A record the user made or changed keeps every value they gave it, even one the standard row
    // leaves empty: the row only fills what they left empty. A standard record nobody touched takes
    // the row whole, so that a corrected table corrects it.
    CRecord* existing = adding ? nullptr : reg.GetRecord(r);
    // A new record is not the user's own, so it takes every column, as does an untouched standard
    // record, where empty cells also clear fields. For an own record holding a name but no short
    // name, only a non-empty short name cell is copied.
    const BOOL own = existing && IsUserDefinedRecord(*existing);
    std::vector<size_t> columns;
    for (size_t j = 0; j < m_columnFields.size(); ++j)
        if (!own || (GetLookupFieldText(*existing, m_columnFields[j]).IsEmpty() &&
                     !GetCellText(row, int(j) + 1).IsEmpty()))
            columns.push_back(j);
    // Counted before the early return, so an own record is noted whether or not it still takes
    // some cells. With nothing to fill, no update is begun.
    if (own) db.NoteOwnRecordKept();
    if (columns.empty()) return TRUE;

    CString reason;
    CRecord* record = adding ? reg.CreateRecord(nullptr, nullptr, 0, &reason) : reg.BeginUpdate(r);
    if (!record) {
        CString warning;
        warning.Format(LoadedString(IDS_LOOKUP_ADD_FAILED), LPCTSTR(SubstitutedTerms("~breed~")),
                       LPCTSTR(SubstitutedTerms("~animaltitle~")), LPCTSTR(reason));
        GetUiServices().ShowMessage(warning, kMessageBoxWarning, 0);
        return FALSE;
    }
    for (size_t j : columns)
        SetLookupFieldText(*record, m_columnFields[j], GetCellText(row, int(j) + 1));
    if (adding) {
        // The number is read before the commit, while the record is still being held for editing
        // here.
        r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
    } else {
        reg.CommitUpdate(record);
    }
    return TRUE;
}

BOOL CStandardRecordSet::AddSelectedRecords(CLookupDatabase& db, const CStringArray& selected)
{
    // The option positions looked up next, and m_rowOptions, exist only after this call.
    BuildOptions();
    const std::vector<int> indexes = SelectedOptionIndexes(selected);
    for (int row = 0; row < int(m_rows.size()); ++row) {
        if (!std::binary_search(indexes.begin(), indexes.end(), m_rowOptions[size_t(row)])) continue;
        int r = FindRowRecord(row, db);
        // The first failure ends the run before the extra values are merged; rows written until
        // then are not taken back here.
        if (!AddOrUpdateRow(row, db, r)) return FALSE;
        // Tests the table row, not the number of rows added: release happens at rows 1, 101, 201
        // and so on, when they are selected.
        if (row % kReleaseInterval == 1) db.GetLookupRegister().ReleaseLoadedClusters(FALSE);
        db.NoteStandardRecordAdded();
    }
    std::vector<int> fields;
    // Lists each field once, in the order of its first value, so that its values are merged in a
    // single call. Extra lines for fields 74, 80 and 74 give two merges, the first with both texts
    // of 74.
    for (int fieldId : m_extraFields)
        if (std::find(fields.begin(), fields.end(), fieldId) == fields.end()) fields.push_back(fieldId);
    if (fields.empty()) return TRUE;
    db.AfterLoad();
    for (int fieldId : fields) {
        CStringArray texts;
        for (size_t i = 0; i < m_extraFields.size(); ++i)
            if (m_extraFields[i] == fieldId) texts.Add(SubstitutedTerms(m_extraTexts[INT_PTR(i)]));
        db.MergeStoredValues(fieldId, texts);
    }
    return TRUE;
}

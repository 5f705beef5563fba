#pragma once
// CStandardRecordSet: a table of ready-made records for a lookup database (the standard breeds, the
// standard titles). On first use the user picks which groups ("options") of the table to add; later the
// list editor can add more; and features that need well-known records ask for the rows marked for the
// numbered default slots. A row is matched to an existing record by the record type's unique-key
// fields, or to one the user made or changed by its name alone, so a standard record is never added
// twice.
//
// The table is plain text (a resource of the program, or a text given by a test): one row per line,
// its cells separated by tabs, lines that are empty or begin with "#" skipped. Cell 0 is the row's
// option cell, "Group" or "Group*2:5" for a row of the option Group that also serves default slots 2
// and 5; cells 1 to n fill the column fields in order. A line "=74<tab>Ruby" is no row but a value
// the drop-down list of field 74 offers once the set's rows are added.

#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <functional>
#include <vector>

class CLookupDatabase;
class CRecordIndex;
class CRegister;

class CStandardRecordSet
{
public:
    static constexpr int kSlotCount = 9;
    // Above this many rows the options are built under a progress window.
    static constexpr int kWaitRows = 2000;
    // A selection of this many rows or more is questioned.
    static constexpr int kLargeSelection = 10000;
    // The register's clusters are released every this many rows of a bulk add.
    static constexpr int kReleaseInterval = 100;

    // The columns' fields, the text resource holding the table, and the prompt over the option list.
    CStandardRecordSet(std::vector<int> columnFields, UINT tableResourceId, UINT promptId);
    // A table given as text (tests).
    CStandardRecordSet(std::vector<int> columnFields, const CString& table, const CString& prompt);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetPrompt() const { return m_strPrompt; }
    const std::vector<int>& GetColumnFields() const { return m_columnFields; }
    int GetRowCount();

    // Column 0 is the option cell, 1 to n the field columns; terms substituted when the text has "~".
    CString GetCellText(int row, int column);
    // The distinct options sorted ignoring case, with the number of rows of each; built once.
    void BuildOptions();
    const CStringArray& GetOptions();
    const std::vector<int>& GetOptionCounts();
    // The options to add: with one option that one, else the options the user picks (empty when
    // cancelled), asked again about a selection of kLargeSelection rows or more; every option while no
    // option dialog is installed.
    void SelectOptions(CStringArray& selected, CLookupDatabase& db);
    int CountSelectedRecords(const CStringArray& selected);
    // Adds the rows of the selected options, each updating the record that matches its key instead of
    // adding a second one, inside the caller's document update, then merges the set's extra values
    // into the stored values of their fields. FALSE at the first row that fails, which has been
    // reported.
    BOOL AddSelectedRecords(CLookupDatabase& db, const CStringArray& selected);
    // The rows marked for a slot (1 to 9); none for another slot.
    void GetSlotRows(int slot, std::vector<int>& rows);
    // The record whose unique-key fields match the row's cells (ignoring case; an empty cell matches
    // only an empty field), through the "d-uniq" index; failing that, a record the user made or
    // changed whose name (the principal field) is the row's, whatever its other key fields hold, so
    // that a standard name the breeder gave a short name of their own is not added a second time;
    // kNoRecord for none.
    int FindRowRecord(int row, CLookupDatabase& db);
    // Adds the row as a new record (r is kNoRecord; it receives the new number) or puts its cells into
    // record r. A record r the user made or changed (marked user-defined) keeps its values: only its
    // empty fields take the row's cells, and the database counts it as kept. FALSE, after a warning,
    // when no record could be had.
    BOOL AddOrUpdateRow(int row, CLookupDatabase& db, int& r);

    // The option dialog, installed by the dialogs at start-up: the entries ("%s (%d)") in order under
    // the prompt, nothing selected at first; TRUE on OK with the chosen entries' positions.
    using OptionChooser = std::function<BOOL(const CString& caption, const CString& prompt,
                                             const CStringArray& entries, std::vector<int>& chosen)>;
    static OptionChooser SetOptionChooser(OptionChooser chooser);

private:
    void Unpack();
    int OptionIndex(const CString& option) const;
    std::vector<int> SelectedOptionIndexes(const CStringArray& selected) const;
    int FindOwnRecordOfRowName(int row, CRegister& reg, CRecordIndex& index);

    std::vector<int> m_columnFields;
    UINT m_nTableResourceId = 0;
    UINT m_nPromptId = 0;
    CString m_strTable;
    CString m_strPrompt;
    CString m_strName;
    BOOL m_bUnpackPending = TRUE;
    std::vector<CStringArray> m_rows;
    CStringArray m_options;
    std::vector<int> m_counts;
    std::vector<int> m_rowOptions;
    std::vector<int> m_slotRows[kSlotCount];
    // The extra values of the drop-down lists and their fields, in table order.
    std::vector<int> m_extraFields;
    CStringArray m_extraTexts;
};

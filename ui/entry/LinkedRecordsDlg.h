#pragma once
// CLinkedRecordsDlg: the records of one index in a column list (the litter mates of an animal, the
// entries of a show class) with Add, Duplicate, Update and Delete beside it, so that the user edits
// them without leaving the dialog. Concrete dialogs set the register, index, list key, the values
// every new record receives and the entry flags in their constructors. CTempIndexRecordsDlg builds
// its index when it opens and takes it away again when it goes.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "store/records/RecordSet.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/lists/gui/RecordColumnListWnd.h"

class CCmdUI;
class CRecord;
class CRecordIndex;
class CRegister;

// How records are added and edited in their entry windows. The entry windows install them when they
// start; until then Add, Duplicate and Update change nothing.
struct CLinkedRecordRoads
{
    // Adds a record like the template (none: a blank one) with the preset values, in its entry window
    // with the flags; the new number, or kNoRecord when none was added.
    int (*addRecord)(CRegister& reg, const CRecord* pTemplate, const CObArray& presets, int presetFlags,
                     int entryFlags, CWnd* pParent) = nullptr;
    // Opens record r in its entry window with the flags; whether it was changed.
    BOOL (*editRecord)(CRegister& reg, int r, int entryFlags, CWnd* pParent) = nullptr;
};
void SetLinkedRecordRoads(const CLinkedRecordRoads& roads);

class CLinkedRecordsDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CLinkedRecordsDlg)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;

    CLinkedRecordsDlg(UINT nIDTemplate, CWnd* pParentWnd);
    // Deletes the preset values.
    ~CLinkedRecordsDlg() override;

    BOOL OnInitDialog() override;

    // Copies the preset values into the list (which does not own them); the preset flags.
    virtual int GetPresets(CObArray& presets);

    // -1 when the list is empty.
    int GetCurrentRow();
    // The record of the current row, kNoRecord when none.
    int GetCurrentRecord();
    // A new record, like the template when one is given.
    void AddRecord(const CRecord* pTemplate);
    void UpdateRecord();
    // The register's own questions decide.
    void DeleteRecord();

    CRecordColumnListWnd m_list;
    // Field values every new record receives; owned.
    CObArray m_presets;
    int m_nPresetFlags = 0;
    CString m_strListKey;
    CRegister* m_pRegister = nullptr;
    CRecordIndex* m_pIndex = nullptr;
    int m_nAddFlags = 0;
    int m_nUpdateFlags = 0;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnListCommand(UINT nId);
    void OnUpdateListCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The list after the index changed: its current row follows the index's remembered record.
    void Resync();
};

class CTempIndexRecordsDlg : public CLinkedRecordsDlg
{
    DECLARE_DYNAMIC(CTempIndexRecordsDlg)
public:
    using CLinkedRecordsDlg::CLinkedRecordsDlg;
    // Takes the index built for the dialog out of the register again, leaving the database unmodified.
    ~CTempIndexRecordsDlg() override;

    // Builds the index and its entries from the source the hook gives; ends the dialog at once with
    // result 3 when the hook builds none.
    BOOL OnInitDialog() override;

    // The result of a dialog without an index.
    static constexpr int kNoIndexBuilt = 3;

protected:
    // A new index of m_pRegister to show, not yet in the register; its entries are built from the
    // source given (none: every record).
    virtual CRecordIndex* BuildIndex(CRecordIndex*& pSource) = 0;

private:
    CString m_strBuiltName;
};

#pragma once
// CFieldBinder: the editing cycle that every record window shares, as the window's second base. It
// holds the record being edited, keeps a snapshot of it while the window is open, decides at OK whether
// a field changed and stamps the record's created or updated date and time, puts every field back when
// the window is cancelled, and carries the field exchange operations and the record selectors that the
// window's link fields set up.
//
// The record is held through the register's pinning holder, never as a bare pointer, so that a cache
// trim during the modal run (a selector's Details, a nested entry window) cannot drop it.

#include "persist/IdArray.h"
#include "store/records/FieldIdBits.h"
#include "store/registers/RecordPtr.h"
#include "ui/entry/RecordEntrySelector.h"
#include "ui/values/PartialDate.h"

#include <initializer_list>
#include <memory>

class CRecord;

// The field ids that a record window declares or a page shows.
using CFieldIdSet = CFieldIdBits;

class CFieldBinder
{
public:
    // The entry flags that choose the sheet's first page.
    static constexpr int kStartOnNotes = 0x8000000;
    static constexpr int kStartOnUserFields = 0x10000000;

    explicit CFieldBinder(CRecord* pRecord);
    virtual ~CFieldBinder();
    CFieldBinder(const CFieldBinder&) = delete;
    CFieldBinder& operator=(const CFieldBinder&) = delete;

    // The record being edited, fetched again through its pin; null once its register was cleared.
    CRecord* GetRecord() const;
    // The copy BeginEdit took; null before.
    CRecord* GetSnapshot() const { return m_pSnapshot.get(); }

    // The editing cycle: a snapshot at the start; at the end, with IDOK, the changed test and the
    // stamps, with any other result every field put back as the snapshot holds it.
    void BeginEdit();
    void EndEdit(int nModalResult);
    // TRUE when the window may be cancelled: nothing else of the database is waiting to be committed
    // with it, or the user agrees to lose it.
    BOOL ConfirmDiscardChanges();

    // The selectors' idle refresh, their frames, and their tooltip (always empty).
    void RefreshSelectors();
    void PaintSelectors(CDC* pDC);
    CString GetSelectorToolTip(UINT nId, HWND hWnd);

    // Adds the ids to the page's fields; how many were new.
    int AddPageFields(std::initializer_list<int> ids) { return m_pageFields.AddIds(ids); }

    CFieldIdSet m_declaredFields;
    CFieldIdSet m_pageFields;
    BOOL m_bNewRecord = FALSE;
    CEntrySelectorList m_selectors;
    // The window's small icon; 0 takes the record type's.
    UINT m_nIconId = 0;
    CIdArray m_hintedFields;
    BOOL m_bModified = FALSE;
    // Both on in every record window, so that a dialog and a sheet stamp alike.
    BOOL m_bStampCreated = TRUE;
    BOOL m_bStampUpdated = TRUE;
    // DateCreated, TimeCreated, DateUpdated and TimeUpdated as they were at BeginEdit; -1 for no time.
    CPartialDate m_createdDate;
    int m_createdTime = -1;
    CPartialDate m_updatedDate;
    int m_updatedTime = -1;

protected:
    // The small icon the window shows: its own, else its record type's.
    UINT GetWindowIconId() const;

private:
    CRecordPtr m_record;
    // A record that no register holds (a prototype, say) has no pin: it is held as given.
    CRecord* m_pUnregistered = nullptr;
    std::unique_ptr<CRecord> m_pSnapshot;
};

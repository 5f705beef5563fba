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
#include "platform/base/Array.h"
#include "platform/base/Map.h"
#include "store/records/FieldIdBits.h"
#include "store/registers/RecordPtr.h"
#include "ui/entry/RecordEntrySelector.h"
#include "values/PartialDate.h"

#include <initializer_list>
#include <memory>

class CBrowseButton;
class CCalculatorButton;
class CCompletionWordList;
class CDataExchange;
class CDateButton;
class CMyComboBox;
class CMyEdit;
class CNamedItemType;
class CRecord;
class CWnd;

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

    // The selectors' idle refresh, their frames, and their tooltips.
    void RefreshSelectors();
    void PaintSelectors(CDC* pDC);
    CString GetSelectorToolTip(UINT nId, HWND hWnd);

    // Adds the ids to the page's fields; how many were new.
    int AddPageFields(std::initializer_list<int> ids) { return m_pageFields.AddIds(ids); }

    // The field operations. For every kind of field control the window calls the declare operation
    // in OnInitDialog before its first exchange, the label operation after it, and the exchange
    // operation in DoDataExchange, in the order of the declarations. Each exchange moves the field
    // between the record and the control (loading or saving as the context says), applies its
    // kind's checks and attaches the field's hint once.

    // Remembers that the window shows the field.
    void DeclareField(CWnd* pWnd, UINT nId, int fieldId);
    // For a field the user may name: the field's label into the control before the field's control
    // (kLabelBefore), after it (kLabelAfter) or the control itself (any other value), keeping a ':'
    // that the old text ended with.
    enum
    {
        kLabelBefore = 1,
        kLabelOwn = 2,
        kLabelAfter = 4,
    };
    void SetFieldLabel(CWnd* pWnd, UINT nId, int fieldId, int where);
    // The field's tooltip (and a blank line and `extra`, when given) as the control's hint, once in the
    // window's life; nothing without a hint control.
    void AddFieldHint(CDataExchange* pDX, UINT nId, int fieldId, LPCTSTR extra);

    // A text chosen from a configured list of the database, through the list's own combo exchange;
    // `first`, `second` and `flags` are the list's (flags gain 1 when there is no default text). The
    // text chosen is stored as it is.
    void ExchangeConfigChoice(CNamedItemType& list, CDataExchange* pDX, UINT nId, int fieldId,
                              LPCTSTR defaultText, int first, CMyComboBox& combo, int second, DWORD flags);

    // Texts. A text equal to the default text is never stored: it empties the field.
    virtual void DeclareText(CWnd* pWnd, UINT nId, int fieldId, CMyEdit* pEdit, LPCTSTR defaultText);
    virtual void LabelText(CWnd* pWnd, UINT nId, int fieldId, CMyEdit* pEdit, LPCTSTR defaultText);
    virtual void ExchangeText(CDataExchange* pDX, UINT nId, int fieldId, CMyEdit* pEdit, LPCTSTR defaultText);
    // Multi-line notes: a text whose label operation also selects the whole text.
    virtual void DeclareNotes(CWnd* pWnd, UINT nId, int fieldId, CMyEdit* pEdit, LPCTSTR defaultText);
    virtual void LabelNotes(CWnd* pWnd, UINT nId, int fieldId, CMyEdit* pEdit, LPCTSTR defaultText);
    virtual void ExchangeNotes(CDataExchange* pDX, UINT nId, int fieldId, CMyEdit* pEdit,
                               LPCTSTR defaultText);
    // A file name, with the browse button after the edit.
    virtual void DeclareFilePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton* pBrowse, LPCTSTR noun,
                                 LPCTSTR filter, int fileType, DWORD pathFlags);
    virtual void LabelFilePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton* pBrowse, LPCTSTR noun,
                               LPCTSTR filter, int fileType, DWORD pathFlags);
    virtual void ExchangeFilePath(CDataExchange* pDX, UINT nId, int fieldId, CBrowseButton* pBrowse,
                                  LPCTSTR noun, LPCTSTR filter, int fileType, DWORD pathFlags);
    // A picture's file name, looked for in the picture folders, with its browse button.
    virtual void DeclarePicturePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton* pBrowse, LPCTSTR noun,
                                    DWORD pathFlags);
    virtual void LabelPicturePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton* pBrowse, LPCTSTR noun,
                                  DWORD pathFlags);
    virtual void ExchangePicturePath(CDataExchange* pDX, UINT nId, int fieldId, CBrowseButton* pBrowse,
                                     LPCTSTR noun, DWORD pathFlags);
    // A text chosen in a combo box, from the keys of a map, from a list, or from the values the
    // database has seen in the field; the refills put the choices in anew and keep the text chosen.
    virtual void DeclareChoice(CWnd* pWnd, UINT nId, int fieldId, CMyComboBox* pCombo, LPCTSTR defaultText);
    virtual void LabelChoice(CWnd* pWnd, UINT nId, int fieldId, CMyComboBox* pCombo, LPCTSTR defaultText);
    virtual void ExchangeChoiceMap(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo,
                                   const CMapStringToString& choices, const CDWordArray* pItemData,
                                   LPCTSTR defaultText);
    virtual void ExchangeChoiceList(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo,
                                    const CStringArray& choices, const CDWordArray* pItemData,
                                    LPCTSTR defaultText);
    virtual void ExchangeChoiceHistory(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo,
                                       LPCTSTR defaultText);
    // A country: the program's countries, any other name typed kept as it is; opened while empty, the
    // list starts at the country of the regional settings.
    void ExchangeCountry(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo);
    virtual void RefillChoiceMap(int fieldId, CMyComboBox& combo, const CMapStringToString& choices,
                                 const CDWordArray* pItemData);
    virtual void RefillChoiceList(int fieldId, CMyComboBox& combo, const CStringArray& choices,
                                  const CDWordArray* pItemData);
    virtual void RefillChoiceHistory(int fieldId, CMyComboBox& combo);
    // A whole number within [minimum, maximum], with a spin control after the edit.
    virtual void DeclareNumber(CWnd* pWnd, UINT nId, int fieldId, int minimum, int maximum);
    virtual void LabelNumber(CWnd* pWnd, UINT nId, int fieldId, int minimum, int maximum);
    virtual void ExchangeNumber(CDataExchange* pDX, UINT nId, int fieldId, int minimum, int maximum);
    // Yes or no in a check box; the third state for a field that may stay unknown.
    virtual void DeclareFlag(CWnd* pWnd, UINT nId, int fieldId);
    virtual void LabelFlag(CWnd* pWnd, UINT nId, int fieldId);
    virtual void ExchangeFlag(CDataExchange* pDX, UINT nId, int fieldId);
    // Yes or no as radio buttons named by the field's choices; the third button for unknown.
    virtual void DeclareFlagRadio(CWnd* pWnd, UINT nId, int fieldId);
    virtual void LabelFlagRadio(CWnd* pWnd, UINT nId, int fieldId);
    virtual void ExchangeFlagRadio(CDataExchange* pDX, UINT nId, int fieldId);
    // Two yes/no fields as one group of radio buttons: 2 x first + second, the fifth for unknown.
    virtual void DeclareFlagPair(CWnd* pWnd, UINT nId, int fieldId, int secondFieldId);
    virtual void LabelFlagPair(CWnd* pWnd, UINT nId, int fieldId, int secondFieldId);
    virtual void ExchangeFlagPair(CDataExchange* pDX, UINT nId, int fieldId, int secondFieldId);
    // A date, with the calendar button after the edit when given.
    virtual void DeclareDate(CWnd* pWnd, UINT nId, int fieldId, CDateButton* pButton);
    virtual void LabelDate(CWnd* pWnd, UINT nId, int fieldId, CDateButton* pButton);
    virtual void ExchangeDate(CDataExchange* pDX, UINT nId, int fieldId, CDateButton* pButton);
    // A time of day.
    virtual void DeclareTime(CWnd* pWnd, UINT nId, int fieldId);
    virtual void LabelTime(CWnd* pWnd, UINT nId, int fieldId);
    virtual void ExchangeTime(CDataExchange* pDX, UINT nId, int fieldId);
    // An amount of money, with the calculator button after the edit when given.
    virtual void DeclareAmount(CWnd* pWnd, UINT nId, int fieldId, CCalculatorButton* pButton);
    virtual void LabelAmount(CWnd* pWnd, UINT nId, int fieldId, CCalculatorButton* pButton);
    virtual void ExchangeAmount(CDataExchange* pDX, UINT nId, int fieldId, CCalculatorButton* pButton);
    // A link to a record of another register, through a record selector that the declaration sets up.
    virtual void DeclareLink(CWnd* pWnd, UINT nId, int fieldId, CEntrySelector& selector, DWORD selectorFlags,
                             int newRecordKind, int entryFlags, LPCTSTR emptyText, LPCTSTR indexName,
                             LPCTSTR validIndexName);
    virtual void LabelLink(CWnd* pWnd, UINT nId, int fieldId, CEntrySelector& selector, DWORD selectorFlags,
                           int newRecordKind, int entryFlags, LPCTSTR emptyText, LPCTSTR indexName,
                           LPCTSTR validIndexName);
    virtual void ExchangeLink(CDataExchange* pDX, UINT nId, int fieldId, CEntrySelector& selector);

    CFieldIdSet m_declaredFields;
    CFieldIdSet m_pageFields;
    BOOL m_bNewRecord = FALSE;
    CEntrySelectorList m_selectors;
    // The window's small icon; 0 takes the record type's, or the plain record icon for a type without.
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

    // Where the values the database has seen in a field come from (the database document installs it);
    // none gives no history.
    using CFieldHistorySource = void (*)(CRecord& record, int fieldId, CStringArray& values);
    static void SetFieldHistorySource(CFieldHistorySource source);
    // The database's word list that text edits complete from (the database document installs it; the
    // edits complete only while the preference asks); none gives the edits no list.
    using CCompletionListSource = CCompletionWordList* (*)(CRecord& record);
    static void SetCompletionListSource(CCompletionListSource source);
    // The combo exchange of the configured lists (the lists' dialogs install it); without one the
    // combo's text is exchanged as it is.
    using CConfigChoiceExchange = void (*)(CNamedItemType& list, CDataExchange* pDX, UINT nId, int first,
                                           CMyComboBox& combo, CString& text, int second, DWORD flags);
    static void SetConfigChoiceExchange(CConfigChoiceExchange exchange);

protected:
    // The field's label as the record type names it.
    CString GetFieldLabel(int fieldId) const;
    // The text-like saving: the default text empties the field, anything else is stored (its runs of
    // blanks made one when the preference asks).
    void StoreFieldText(int fieldId, const CString& text, LPCTSTR defaultText);
    // The field's text, or the default text when it is empty.
    CString LoadFieldText(int fieldId, LPCTSTR defaultText);

    // The small icon the window shows: its own, else its record type's, else the plain record icon.
    UINT GetWindowIconId() const;

private:
    CRecordPtr m_record;
    // A record that no register holds (a prototype, say) has no pin: it is held as given.
    CRecord* m_pUnregistered = nullptr;
    std::unique_ptr<CRecord> m_pSnapshot;
};

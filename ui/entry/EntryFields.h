#pragma once
// The kinds of entry field of the generic entry windows (EntryFieldCtrl.h): texts, numbers, dates and
// amounts in edits, flags as a check box or radio buttons, push buttons, choices as a combo box (with
// a side edit for a free entry) or radio buttons, and records in a record selector.

#include "platform/base/Array.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/entry/EntryFieldCtrl.h"
#include "ui/entry/RecordSelector.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

class CRegister;

// A single-line text in an edit; the base of every kind shown in an edit.
class CEntryTextField : public CEntryFieldCtrl
{
public:
    CEntryTextField(int nKind, DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void SetFocusToControl() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL IsChangeNotification(UINT nCode, UINT nId) const override;
    BOOL IsStretchable(HWND hWnd) const override;

    CWnd* GetEdit() const;

    int m_nWidth = 1;
    int m_nMinLength = 0;
    int m_nMaxLength = 0;
    CString m_strText;
    UINT m_nEditId = 0;

protected:
    // The label and the edit, `lines` text lines high.
    BOOL CreateEdit(CEntryLayout& layout, CWnd*& pInsertAfter, UINT nPrototypeId, int lines);
    // The button or spin right of the edit, as high as the edit.
    CWnd* CreateBeside(CEntryLayout& layout, CWnd*& pInsertAfter, UINT nPrototypeId);
};

class CEntryMultiLineField : public CEntryTextField
{
public:
    CEntryMultiLineField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nVisibleLines = 1;
    // Below 0: no limit. The text field's maximum length is the limit of each line.
    int m_nMaxLines = 1;
};

class CEntryNumberField : public CEntryTextField
{
public:
    CEntryNumberField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MoveBy(int dx, int dy) override;
    void SetColumns(int labelColumn, int controlColumn) override;

    int m_nMinimum = 0;
    int m_nMaximum = 0;
    int m_nValue = 0;
};

class CEntryDateField : public CEntryTextField
{
public:
    CEntryDateField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void DestroyControls(CHintCtrl* pHints) override;
    void DoDataExchange(CDataExchange* pDX) override;

    CDateButton m_button;
    CPartialDate m_date;
};

class CEntryAmountField : public CEntryTextField
{
public:
    CEntryAmountField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void DestroyControls(CHintCtrl* pHints) override;
    void DoDataExchange(CDataExchange* pDX) override;

    CCalculatorButton m_button;
    CCurrencyAmount m_amount;
};

// The base of the kinds that may show radio buttons.
class CEntryRadioField : public CEntryFieldCtrl
{
public:
    using CEntryFieldCtrl::CEntryFieldCtrl;

protected:
    // One radio button per text, the first of the group; the first one's id is answered (0 when a
    // button cannot be made).
    UINT CreateRadioGroup(CHintCtrl* pHints, CEntryLayout& layout, CWnd*& pInsertAfter, CPoint origin,
                          const CStringArray& texts);
    // The radio button that is on, -1 for none.
    int GetCheckedRadio(UINT nFirstId) const;
    void CheckRadio(UINT nFirstId, int nIndex) const;
    CWnd* Host() const;
};

class CEntryFlagField : public CEntryRadioField
{
public:
    CEntryFlagField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void SetFocusToControl() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void SetColumns(int labelColumn, int controlColumn) override;
    BOOL IsChangeNotification(UINT nCode, UINT nId) const override;

    // On the controls.
    int GetCheck() const;
    void SetCheck(int nValue);
    BOOL IsRadios() const { return HasFlag(kEntryFlagRadios); }

    int m_nValue = 0;
    CString m_strTexts[3];
    BOOL m_bHasLabel = FALSE;
    UINT m_nControlId = 0;
};

class CEntryButtonField : public CEntryFieldCtrl
{
public:
    CEntryButtonField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void DestroyControls(CHintCtrl* pHints) override;
    void SetFocusToControl() override;
    void DoDataExchange(CDataExchange*) override {}
    BOOL IsChangeNotification(UINT nCode, UINT nId) const override;

    UINT m_nControlId = 0;
    CMyButton m_button;
};

class CEntryChoiceField : public CEntryRadioField
{
public:
    CEntryChoiceField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void DestroyControls(CHintCtrl* pHints) override;
    void SetFocusToControl() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL IsChangeNotification(UINT nCode, UINT nId) const override;
    void OnChange(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL IsStretchable(HWND hWnd) const override;

    // The value the controls show now; SetChoice puts one into them.
    CString GetCurrentChoice() const;
    void SetChoice(LPCTSTR lpszValue);

    BOOL IsRadios() const { return HasFlag(kEntryChoiceRadios); }
    BOOL IsList() const { return HasFlag(kEntryChoiceList); }
    BOOL HasSideEdit() const { return m_bHasSideEdit; }

    CStringArray m_displayTexts;
    CStringArray m_storedValues;
    CString m_strValue;
    int m_nWidth = 0;
    UINT m_nComboId = 0;
    UINT m_nFirstRadioId = 0;
    CMyComboBox m_combo;
    int m_nSelected = -1;
    BOOL m_bHasLabel = FALSE;
    CStringArray m_sideTexts;
    BOOL m_bHasSideEdit = FALSE;
    int m_nSideWidth = 5;
    UINT m_nSideEditId = 0;
    CString m_strSideHelp;

private:
    int IndexOfValue(const CString& value) const;
    // Selects the entry of a list; -1 (a value not listed) selects the last entry with the value in the
    // side edit when there is one, else the first. The side edit follows the selection.
    void SelectListEntry(int nIndex, const CString& value);
    void FollowSelection();
    CWnd* GetSideEdit() const;
};

class CEntryRecordField : public CEntryFieldCtrl
{
public:
    CEntryRecordField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup);

    BOOL CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter) override;
    void AfterLayout(CHintCtrl* pHints, CEntryLayout& layout) override;
    void DestroyControls(CHintCtrl* pHints) override;
    void SetFocusToControl() override {}
    void DoDataExchange(CDataExchange* pDX) override;
    CRect GetExtent() const override;
    // The frame round the selector takes its room out of the control column.
    void SetColumns(int labelColumn, int controlColumn) override;
    BOOL IsChangeNotification(UINT nCode, UINT nId) const override;
    BOOL IsStretchable(HWND hWnd) const override;
    void Paint(CDC* pDC) override;
    void RefreshState() override;

    static constexpr int kNoRecord = CRecordSelector::kNoRecord;

    int m_nRecord = kNoRecord;
    int m_nDefaultRecord = kNoRecord;
    CRegister* m_pRegister = nullptr;
    int m_nRecordKey = 0;
    CString m_strIndexTitle;
    CString m_strIndexName;
    CRecordSelector m_selector;
    UINT m_nSelectorId = 0;
    CString m_strEmptyText;
};

#pragma once
// CEntryLayout: the fields of one generic entry dialog or page, added by the caller at run time, and
// what the window does with them: their controls cloned from the prototypes of template 479, laid out
// in columns and bands with group boxes and etched separators (EntryLayoutGeometry.h), OK and Cancel
// placed in a dialog, the values exchanged and validated, and the notifications that change a value
// traced back to its field.
//
// The host calls, in this order: CreateControls, its first data exchange (reaching Exchange), Layout;
// then Exchange at every data exchange, FindChangedField for every message before the framework
// handles it, OnPaint on WM_PAINT and RefreshRecordFields when idle.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/gui/Messages.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/dialogs/DlgTemplateLayout.h"
#include "ui/entry/EntryFieldCtrl.h"
#include "ui/entry/EntryLayoutGeometry.h"

#include <functional>
#include <memory>
#include <vector>

class CCurrencyAmount;
class CDataExchange;
class CDC;
class CFont;
class CHintCtrl;
class CPartialDate;
class CRegister;
class CWnd;

// The result of a generic entry window that ended before it showed: no fields, or a control that could
// not be made. Neither OK nor Cancel.
inline constexpr int kEntryNotShown = 3;
// Posted to a generic entry window to deliver the changes noted since: WM_USER + 27.
inline constexpr UINT kEntryDeliverChanges = 0x0400 + 27;
// An optional number left empty.
inline constexpr int kEntryNoNumber = 1000000000;

class CEntryLayout
{
public:
    CEntryLayout(CWnd* pHost, BOOL bIsPage);
    CEntryLayout(const CEntryLayout&) = delete;
    CEntryLayout& operator=(const CEntryLayout&) = delete;
    ~CEntryLayout();

    // --- Adding fields: each answers the new field's index ---
    int AddTextField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup, LPCTSTR lpszText,
                     int nWidth, int nMinLength, int nMaxLength);
    int AddMultiLineField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                          LPCTSTR lpszText, int nWidth, int nVisibleLines, int nMaxLineLength, int nMaxLines);
    int AddNumberField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup, int nValue,
                       int nMinimum, int nMaximum);
    int AddDateField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                     const CPartialDate& date);
    int AddAmountField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                       const CCurrencyAmount& amount);
    // The texts of the values 0, 1 and 2 (the third only for an optional field).
    int AddFlagField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup, int nValue,
                     LPCTSTR lpszText0, LPCTSTR lpszText1, LPCTSTR lpszText2);
    // Null stored values store the display texts. With side texts the field is a drop-down list whose
    // last entry stands for a free entry typed into the side edit beside it.
    int AddChoiceField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                       const CStringArray& displayTexts, const CStringArray* pStoredValues, LPCTSTR lpszValue,
                       int nWidth, const CStringArray* pSideTexts, int nSideWidth, LPCTSTR lpszSideHelp);
    int AddChoiceField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                       const CStringArray& displayTexts, const CStringArray* pStoredValues, int nSelected,
                       int nWidth, const CStringArray* pSideTexts, int nSideWidth, LPCTSTR lpszSideHelp);
    // A record field with the register and key of one added before is that field: its index is
    // answered, and a required request makes it required.
    int AddRecordField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup, int nRecord,
                       int nDefaultRecord, CRegister* pRegister, int nRecordKey, LPCTSTR lpszIndexTitle);
    int AddButtonField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup);

    // --- Values by field index ---
    // Text and multi-line fields: the value after the exchange; SetText puts a text into the edit now.
    CString GetText(int nField) const;
    void SetText(int nField, LPCTSTR lpszText);
    int GetNumber(int nField) const;
    CPartialDate GetDate(int nField) const;
    CCurrencyAmount GetAmount(int nField) const;
    // A flag field's value, a record field's chosen record.
    int GetIntValue(int nField) const;
    // A flag field's state or radio index, on the controls.
    int GetCheck(int nField) const;
    void SetCheck(int nField, int nValue);
    // A choice field: the value after the exchange, and on the controls.
    CString GetChoice(int nField) const;
    void SetChoice(int nField, LPCTSTR lpszValue);
    CString GetCurrentChoice(int nField) const;
    BOOL IsFieldEnabled(int nField) const;
    void EnableField(int nField, BOOL bEnable);

    // --- What the host calls ---
    // FALSE when the host was ended with kEntryNotShown: no fields, or a control that could not be made.
    BOOL CreateControls();
    void Layout();
    void Exchange(CDataExchange* pDX);
    void DestroyControls();
    // Every record field refreshes its selector; the number of fields.
    int RefreshRecordFields();
    void OnPaint(CDC* pDC);
    // The field, first in list order, whose window sent this change of its value; null for none and
    // while the program itself is setting values.
    CEntryFieldCtrl* FindChangedField(UINT message, WPARAM wParam, LPARAM lParam) const;

    // A change found in this message marks its field pending (once until delivered), lets the field
    // follow it and posts kEntryDeliverChanges to the host.
    void NoteChange(UINT message, WPARAM wParam, LPARAM lParam);
    // The pending fields in list order, no longer pending.
    std::vector<int> TakePendingChanges();
    // The host window's part of every message: the posted kEntryDeliverChanges hands each pending field
    // to `onChanged` in list order and is answered (TRUE); any other message is noted as a possible
    // change and left to the host (FALSE).
    BOOL FilterHostMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult,
                           const std::function<void(int)>& onChanged);

    int GetFieldCount() const { return int(m_fields.size()); }
    CEntryFieldCtrl* GetField(int nField) const;
    int IndexOf(const CEntryFieldCtrl* pField) const;
    BOOL IsPage() const { return m_bIsPage; }
    BOOL IsLaidOut() const { return m_bLaidOut; }
    CSize GetClientSize() const { return m_sizeClient; }
    const SEntryLayoutGeometry& GetGeometry() const { return m_geometry; }
    CWnd* GetHost() const { return m_pHost; }
    void SetHost(CWnd* pHost) { m_pHost = pHost; }
    void SetHints(CHintCtrl* pHints) { m_pHints = pHints; }

    // --- What the fields use while they make their controls ---
    // A clone of the prototype with the next control id, the layout's font and the extra style, at
    // `at` with the size it was made with, in window order after pInsertAfter; null when it cannot be
    // made.
    CWnd* CreateFromPrototype(UINT nPrototypeId, CWnd* pInsertAfter, CPoint at, DWORD dwAddStyle = 0);
    CSize GetPrototypeSize(UINT nPrototypeId) const;
    CSize MeasureText(const CString& text) const;
    int GetAverageCharWidth() const;
    int GetCharHeight() const;
    CFont* GetFont() const { return m_pFont; }

    // While one is alive, the program is setting values and changes are not noticed.
    class CUpdating
    {
    public:
        explicit CUpdating(const CEntryLayout& layout) : m_layout(layout) { ++m_layout.m_nUpdating; }
        ~CUpdating() { --m_layout.m_nUpdating; }
        CUpdating(const CUpdating&) = delete;
        CUpdating& operator=(const CUpdating&) = delete;

    private:
        const CEntryLayout& m_layout;
    };

private:
    int Append(std::unique_ptr<CEntryFieldCtrl> field);
    template <class T> T* FieldOf(int nField) const;
    void EndHost();
    void PlaceButtons(const SEntryLayoutGeometry& geometry);
    void CreateGroupBoxes();

    std::vector<std::unique_ptr<CEntryFieldCtrl>> m_fields;
    CWnd* m_pHost;
    CHintCtrl* m_pHints = nullptr;
    BOOL m_bIsPage;
    CSize m_sizeClient;
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
    BOOL m_bFirstExchange = TRUE;
    CControlGroup m_groupBoxes;
    SEntryLayoutGeometry m_geometry;
    mutable int m_nUpdating = 0;
    CDlgTemplateLayout m_template;
    int m_nNextId = 0;
    CFont* m_pFont = nullptr;
    BOOL m_bLaidOut = FALSE;
};

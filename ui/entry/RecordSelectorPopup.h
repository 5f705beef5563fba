#pragma once
// CRecordListPopup: the list of records that drops down from a record selector's field. It lists an
// index in a bordered pop-up window as high as the rows it has room for, starts on the selector's
// record, and posts the chosen record number (WM_POPUPRESULT) or its cancelling (WM_POPUPCANCEL) to the
// field once. A click on an excluded record closes it too, telling the field which record was refused
// (WM_POPUPRESULT with kRefusedPick), so that the field can say why. It closes before any dialog goes
// modal and deletes itself with its window.

#include "platform/base/Geometry.h"
#include "ui/controls/gui/DropDownBehaviour.h"
#include "ui/dialogs/PopupRegistration.h"
#include "ui/lists/gui/RecordListWnd.h"

class CRecordListPopup : public CRecordListWnd, public CDropDownBehaviour
{
public:
    // The wParam of the WM_POPUPRESULT that names a refused (excluded) record in its lParam.
    static constexpr WPARAM kRefusedPick = 1;

    // Opens at `anchor`, or above `anchorAbove` when it does not fit below, `cx` wide and at most
    // `cyMax` high; the starting record is made current (kNoRecord: the first) and, with an initial
    // character, the first record whose name begins with it.
    CRecordListPopup(CWnd* pOwner, CPoint anchor, CPoint anchorAbove, int cx, int cyMax, CRecordIndex* pIndex,
                     int nStartRecord, const CRecordSet* pExcluded, char initial);

    void Accept() override;
    void Cancel() override;

protected:
    void OnActivateRow(int nFlags, int nRow) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnNcDestroy() override;
    void PostNcDestroy() override;

private:
    // The excluded record listed at that height of the list; kNoRecord for none.
    int ExcludedRecordAt(int y) const;

    HWND m_hWndOwner;
    int m_nDownRow = -1;
    int m_nDownExcluded = kNoRecord;
    CPopupRegistration m_registration;
};

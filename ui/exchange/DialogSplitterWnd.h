#pragma once
// CDialogSplitterWnd: a splitter that lives in a dialog rather than in a frame window. It remembers the
// width of its first column in the application profile under a section and key its owner gives, takes
// the pane with the keyboard focus as its active pane, and hands the commands and notifications of its
// panes that it does not handle itself on to the dialog. Dragging a bar tells no frame of anything
// (the splitter's own tracking never does), so it needs no change here.

#include "platform/base/String.h"
#include "platform/gui/SplitterWnd.h"

class CDialogSplitterWnd : public CSplitterWnd
{
    DECLARE_DYNAMIC(CDialogSplitterWnd)
public:
    CDialogSplitterWnd() = default;

    // Keeps section and key, and the default width (20 when nDefaultWidth is 0 or less), reads the
    // width from the profile and returns it. When the splitter exists, the first column gets the width
    // as its ideal and nDefaultWidth, as given, as its minimum, and the splitter is laid out again.
    int SetProfileKey(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefaultWidth);
    // Loading: the profile's number for section and key when it is above 0, else the default width.
    // Saving: writes nWidth as the profile's number.
    void ExchangeWidth(int& nWidth, BOOL bLoad);

    // Draws as the splitter does; then, with a section and a key, a first column whose width differs
    // from the one remembered has its width remembered and written to the profile. A drag ends with a
    // redraw, so a dropped bar saves the new width.
    void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override;

    // The pane that has the keyboard focus, or null.
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
    // Gives the keyboard focus to pWnd, or to the pane at row and column when pWnd is null.
    void SetActivePane(int row, int col, CWnd* pWnd = nullptr) override;

    // What the splitter does not handle goes to the dialog; the dialog's answer is the result.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CString m_strSection;
    CString m_strKey;
    int m_nDefaultWidth = 50;
    int m_nWidth = 50;
};

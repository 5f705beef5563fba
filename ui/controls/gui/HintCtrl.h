#pragma once
// CHintCtrl: the hints of a dialog's controls. A hint is written with term placeholders, shows its
// first line and a fixed advice when the mouse rests over the control, and shows in full in a help
// note when the user asks for help on the control. The "ToolTipsEnabled" preference switches every
// hint of the program on or off.

#include "platform/base/String.h"
#include "platform/gui/ToolTipCtrl.h"
#include "ui/dialogs/DialogControls.h"

#include <map>

struct HELPINFO;

class CHintCtrl : public CToolTipCtrl, public CDialogHints
{
    DECLARE_DYNCREATE(CHintCtrl)
public:
    CWnd* m_pParent = nullptr;
    BOOL m_bActive = TRUE;

    CHintCtrl();
    ~CHintCtrl() override;

    // LPSTR_TEXTCALLBACK makes a tool that asks the window for its text (TTN_NEEDTEXT) and stores no
    // hint.
    void AddHint(CWnd* pWnd, LPCTSTR lpszText);
    void AddHintForWindow(HWND hWnd, LPCTSTR lpszText);
    void AddHintForItem(CWnd* pParent, int nID, LPCTSTR lpszText);
    // Adds to the control's hint after a blank line; a control without one gets the text as its hint.
    void AppendHint(CWnd* pWnd, LPCTSTR lpszText);
    void AppendHintForItem(CWnd* pParent, int nID, LPCTSTR lpszText);
    void UpdateHint(LPCTSTR lpszText, CWnd* pWnd);
    void RemoveHint(CWnd* pWnd, UINT_PTR nIDTool = 0);
    // The stored hint (terms substituted, no advice); empty for none.
    CString GetHint(CWnd* pWnd) const;
    CString GetHintForWindow(HWND hWnd) const;
    CString GetHintForItem(CWnd* pParent, int nID) const;
    // Gives the item's hint to the radio buttons of its group from the item on.
    void CopyHintToRadioGroup(CWnd* pParent, int nID);
    BOOL HasHints() const override { return !m_hints.empty(); }
    CHintCtrl* AsHintCtrl() override { return this; }

    void ApplyEnabledPreference();
    static void ApplyEnabledPreferenceToAll();
    // A mouse message on its way to a control (WM_MOUSEMOVE to WM_MBUTTONUP, not the double clicks):
    // the preference is read again, so that a change reaches an open window at the next mouse move.
    // Qt shows the tips itself, so nothing else is relayed.
    void RelayEvent(MSG* pMsg) override;

    // Opens the help note of the control the help is for; beeps when it has no hint. Always TRUE.
    BOOL OnHelpInfo(HELPINFO* pHelpInfo) override;

    // The text a tool shows: the first line of the hint and the advice for hints of several lines,
    // the whole hint and the one-line advice otherwise.
    static CString AddHintTips(const CString& text);

    // Creates the tool-tip window when there is none yet; FALSE when it cannot be made.
    BOOL EnsureCreated();

private:
    // Keyed by the whole handle: a handle is pointer-wide.
    std::map<HWND, CString> m_hints;
};

// How wide a help note's text wraps on a screen this wide: 30 %, at least 390 pixels.
int HelpNoteWrapWidth(int cxScreen);

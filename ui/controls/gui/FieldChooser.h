#pragma once
// CFieldChooser: the reusable part of a layout dialog that picks fields from a list of available ones
// (A) into one or two lists of included ones (B, C) and orders them. It binds the lists and buttons
// to the dialog's controls and gives each button and double click its list action.

#include "ui/controls/gui/ButtonEnabler.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyListBox.h"

class CDataExchange;

// Moves each selected entry of a list into the target list.
class CChooserSelectCommand : public ICallbackBase
{
public:
    explicit CChooserSelectCommand(CMyListBox* pTarget = nullptr) : m_pTarget(pTarget) {}

    // Adds the entry to the target and selects it there; answers ItemDeleteAndSelectNext, or 0 (the
    // entry stays) when it could not be added.
    DWORD OnItem(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData) override;
    // The same, but the entry always stays where it is (layout dialogs that copy entries).
    DWORD Execute(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData);

    CMyListBox* m_pTarget;

private:
    BOOL AddToTarget(LPCTSTR lpszText, int nImage, DWORD_PTR dwData);
};

// Answers a fixed code: the up and down actions.
class CChooserMoveCommand : public ICallbackBase
{
public:
    explicit CChooserMoveCommand(DWORD nAnswer) : m_nAnswer(nAnswer) {}
    DWORD OnItem(int, LPCTSTR, int, DWORD_PTR) override { return m_nAnswer; }

private:
    DWORD m_nAnswer;
};

class CFieldChooser
{
public:
    CFieldChooser();
    virtual ~CFieldChooser();

    // The ids, in order: list A, list B, Add, Remove, Up, Down, list C, Add to C, Remove from C, Up in
    // C, Down in C. An id of 0 leaves out that control (Add and Remove are always there).
    void DoDataExchange(CDataExchange* pDX, UINT nAvail, UINT nIncl, UINT nAdd, UINT nRemove, UINT nUp,
                        UINT nDown, UINT nIncl2, UINT nAdd2, UINT nRemove2, UINT nUp2, UINT nDown2);
    BOOL Prepare(UINT nAvail, UINT nIncl, UINT nAdd, UINT nRemove, UINT nUp, UINT nDown, UINT nIncl2,
                 UINT nAdd2, UINT nRemove2, UINT nUp2, UINT nDown2);
    // Gives the buttons and double clicks their actions; the optional buttons' ids say which exist.
    BOOL SubclassControls(UINT nAvail, UINT nIncl, UINT nAdd, UINT nRemove, UINT nUp, UINT nDown, UINT nIncl2,
                          UINT nAdd2, UINT nRemove2, UINT nUp2, UINT nDown2);

    CMyListBox m_listAvail;
    CMyListBox m_listIncl;
    CMyButton m_btnAdd;
    CMyButton m_btnRemove;
    CMyButton m_btnUp;
    CMyButton m_btnDown;
    CMyListBox m_listIncl2;
    CMyButton m_btnAdd2;
    CMyButton m_btnRemove2;
    CMyButton m_btnUp2;
    CMyButton m_btnDown2;

    CChooserSelectCommand m_toIncl{&m_listIncl};
    CChooserSelectCommand m_toIncl2{&m_listIncl2};
    CChooserSelectCommand m_toAvail{&m_listAvail};
    CChooserSelectCommand m_toAvail2{&m_listAvail};
    CChooserMoveCommand m_up{ICallbackBase::ItemMoveUp};
    CChooserMoveCommand m_down{ICallbackBase::ItemMoveDown};
    CChooserMoveCommand m_up2{ICallbackBase::ItemMoveUp};
    CChooserMoveCommand m_down2{ICallbackBase::ItemMoveDown};
};

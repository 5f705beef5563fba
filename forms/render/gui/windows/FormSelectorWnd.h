#pragma once
// CFormSelectorWnd: the scrolling window a form view shows the current record in, through a form named
// in the register's lists or through a form template text given directly (design mode). It remembers
// the register, the record and the form, and has the window that derives from it lay out again and
// repaint whenever one of them changes.

#include "platform/base/String.h"
#include "ui/lists/gui/ScrollWnd.h"

class CRegister;

class CFormSelectorWnd : public CScrollWnd
{
public:
    // The record number that stands for no record.
    static constexpr int kNoRecord = 0x100000;

    explicit CFormSelectorWnd(int ownerData = 0) : m_ownerData(ownerData) {}

    // Lays out again when the register or record differ, when a layout was asked for, or when the
    // register changed since the last layout (its stamp); no record empties the scroll range first.
    void SetRecord(CRegister* reg, int record);
    // Shows the named form; `m_nameChanged` tells whether the name differs from the one held.
    void SetFormName(LPCTSTR name, BOOL refresh);
    // Shows the template text in place of a named form.
    void SetFormText(LPCTSTR text, BOOL refresh);
    // Lays out and repaints the whole window; 0 while the window does not exist.
    int Refresh();

    // The stamp a layout records: the register's generation.
    static int GetRegisterStamp(const CRegister* reg);

    CString m_formName;
    CString m_formText;
    int m_byName = 0;
    CRegister* m_register = nullptr;
    int m_record = kNoRecord;
    int m_stamp = -1;
    int m_inSize = 0;
    int m_frozen = 0;
    int m_layoutNeeded = 0;
    int m_nameChanged = 0;
    int m_ownerData = 0;

protected:
    // Works out what to show for the register, record and form, sets the scroll sizes and the stamp.
    virtual void Layout() = 0;

    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    // A layout that waited for a record being written runs at the first idle moment after the write:
    // the command that wrote the record (an entry window, a deletion) binds the record while it still
    // holds the update lock, and nothing else would ask for the layout again.
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The window class of form windows: redrawn whole on resizing, double clicks, one device context for
// the class, the arrow cursor and the window colour behind.
LPCTSTR RegisterFormWindowClass();

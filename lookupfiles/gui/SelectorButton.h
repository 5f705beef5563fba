#pragma once
// The button on a record entry page that drops a lookup database's selector list (its main index) and
// copies the record the user picks into the page's controls and the record being edited.

#include "lookupfiles/SelectorTargets.h"
#include "ui/controls/gui/MyButton.h"

class CDataExchange;
class CLookupDatabase;

class CSelectorButton : public CMyButton
{
public:
    CSelectorButton();

    void SetDatabase(CLookupDatabase* pDatabase);
    // See CSelectorTargets::Add.
    void AddTarget(int fieldId, CRecord* pRecord, UINT controlId, BOOL fillWhenEmpty, BOOL overwrite);
    BOOL IsPressed() const { return m_bPressed; }

    // Shown as a warning when the list has no records; empty: a beep.
    CString m_strEmptyMessage;
    // Receives the chosen record number; null for none.
    int* m_pResult = nullptr;
    // The window whose width the list takes; null for the button itself.
    CWnd* m_pWidthWnd = nullptr;

    // Drops the list, or beeps or warns when there is nothing to list.
    void DropList();
    // The record picked in the list (kNoRecord for none) copied into the targets.
    virtual void OnRecordChosen(int r);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnPopupResult(WPARAM wParam, LPARAM lParam) override;
    void OnPopupCancelled(WPARAM wParam, LPARAM lParam) override;

private:
    CLookupDatabase* m_pDatabase = nullptr;
    CSelectorTargets m_targets;
    BOOL m_bPressed = FALSE;
};

// Puts a chosen text into a page's control: a combo box selects it (or types it into its edit part), a
// list box selects it, a multi-line edit gains it as a line, any other window takes it as its text.
void PutSelectorText(CWnd& control, const CString& text);

// A record page's data exchange of its selector button: the first exchange subclasses control `nIDC`
// and gives the button its database and result variable; later exchanges leave the button as it is.
void DDX_SelectorButton(CDataExchange* pDX, int nIDC, CSelectorButton& button, CLookupDatabase* pDatabase,
                        int* pResult);
// A target on the button for every row of the database's field table that `mask` selects: the row's
// field copied into `pRecord` and into the row's control.
void BindLookupSelectorFields(const CLookupDatabase& db, DWORD mask, CSelectorButton& button,
                              CRecord* pRecord, BOOL fillWhenEmpty, BOOL overwrite);

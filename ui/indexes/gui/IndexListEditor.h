#pragma once
// CIndexListEditor: what the editors of an index's sort keys, selection conditions and displayed
// columns share. Two list boxes, Available and Current, whose entries carry objects the editor owns;
// Add, Remove and Change run the editor's own operations on the selected entry, Up and Down move a
// Current entry. The editor works on its own objects; its owner reads the result after a successful
// check, so Cancel leaves the owner's list as it was.

#include "persist/ObjectOwnerArray.h"
#include "ui/controls/gui/FieldChooser.h"

#include <memory>
#include <vector>

class CDataExchange;
class CRegister;

class CIndexListEditor
{
public:
    CIndexListEditor();
    virtual ~CIndexListEditor();
    CIndexListEditor(const CIndexListEditor&) = delete;
    CIndexListEditor& operator=(const CIndexListEditor&) = delete;

    // Set by the owner before the host opens: whose fields are offered.
    CRegister* m_pRegister = nullptr;
    // The page or dialog that holds the controls, and the window the nested dialogs open over.
    CWnd* m_pOwnerWnd = nullptr;
    CWnd* m_pParentWnd = nullptr;

    CFieldChooser m_chooser;
    CMyButton m_btnChange;

protected:
    // Binds the lists and the buttons; Up and Down (0: none) and Change by their ids.
    void ExchangeControls(CDataExchange* pDX, UINT upId, UINT downId, UINT changeId);
    // Gives the buttons and double clicks the editor's operations, once the controls are bound.
    void AttachActions(BOOL withUpDown);

    // The editor's operations on the selected entry of Available (Add) or Current (Remove, Change).
    virtual void OnAdd(int row, CConfigObject& object) = 0;
    virtual void OnChange(int row, CConfigObject& object) = 0;
    // The default deletes the object and its entry.
    virtual void OnRemove(int row, CConfigObject& object);
    // After every operation that changed the Current list.
    virtual void OnCurrentChanged() {}

    // An object the editor owns from now on.
    CConfigObject* Own(CConfigObject* object);
    void DeleteOwned(CConfigObject& object);
    void DeleteAllOwned() { m_owned.DeleteAll(); }

    // Appends (or inserts at `row`) an entry carrying `object` and answers its row.
    static int AddEntry(CMyListBox& list, LPCTSTR text, CConfigObject* object, int row = -1);
    // Puts `object` in the Current list at the end, selected, and updates the buttons.
    void AddCurrentSelected(LPCTSTR text, CConfigObject* object);
    // Replaces the text of the Current entry at `row`, keeping its object, and selects it.
    void RelabelCurrent(int row, LPCTSTR text);
    // Takes out the entry (not its object) and selects the entry now at its place, or the last.
    void RemoveEntry(CMyListBox& list, int row);
    // The objects of the list's entries in list order.
    static std::vector<CConfigObject*> Objects(CMyListBox& list);
    static void SelectFirst(CMyListBox& list);
    void UpdateButtons();

private:
    class CAction;
    std::unique_ptr<CAction> m_addAction;
    std::unique_ptr<CAction> m_removeAction;
    std::unique_ptr<CAction> m_changeAction;
    CObjectOwnerArray m_owned;
};

#pragma once
// CStyleAdvancedPage: the style chooser's page for the label entries of the chosen options: the list
// of options that take a label, whether the label shows when the field is empty, a custom label and
// its alignment, and the order of the entries.

#include "platform/gui/Button.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/styles/gui/StylePage.h"

class CStyleAdvancedPage : public CStylePage
{
public:
    explicit CStyleAdvancedPage(CStyleSheet* pSheet);

    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CMyListBox m_list;
    CMyEdit m_editLabel;
    CMyComboBox m_cboAlign;
    int m_nBusy = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Shows the selected entry in the controls.
    void OnSelectionChanged();
    // Stores the controls into the selected entry.
    void StoreSelected();
    // Moves the selected entry by one place up (-1) or down (1).
    void MoveSelected(int nOffset);
    void UpdateEnabling();
    void Enable(int nId, BOOL bEnable);
};

#pragma once
// CViewSelectorBar: a page container whose current page is chosen from a labelled drop-down list in a
// header strip instead of tabs. Each entry of the list stands for one page and shows the page's image.

#include "platform/gui/Static.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/views/TabContainer.h"

class CViewSelectorBar : public CTabContainer
{
    DECLARE_DYNAMIC(CViewSelectorBar)
public:
    static constexpr UINT kSelectorId = 101;
    static constexpr UINT kLabelId = 0xFFFF;
    // The list starts this far right of the label.
    static constexpr int kSelectorGap = 4;
    // The open list shows this many rows.
    static constexpr int kDroppedRows = 20;
    // The entries' images (bitmap 1351) are 16 by 15 pixels.
    static constexpr int kImageHeight = 15;

    // Adds the page and, when it was made, its entry: the caption, the image of bits 8 to 15 of
    // `nImageValue` and the page's index as item data. The first entry is selected as it comes.
    using CTabContainer::AddPage;
    CTabPage* AddPage(int nImageValue, LPCTSTR lpszCaption, int nData, CRuntimeClass* pClass,
                      CCreateContext* pContext);
    // The list's rectangle in the bar; empty without the list.
    CRect GetSelectorRect() const;
    // The width the label column takes: the wider of the label's text and " View:".
    int GetLabelWidth();

    CRect GetPageArea() override;
    BOOL CreateControls() override;
    // Places the label and the list in the header strip, then the pages below it.
    void LayoutPages() override;
    // The list follows every change of page, also one made by code.
    void OnPageChanged(int nOld, int nNew) override;

    CStatic m_wndLabel;
    CMyComboBox m_wndSelector;
    // Empty unless a derived bar names its list.
    CString m_strLabel;
    int m_nHeaderHeight = 0;
    int m_nItemHeight = 0;
    // Set while the bar itself changes the list's selection, whose notification is then not a choice.
    BOOL m_bSelecting = FALSE;

protected:
    void OnSelectorChange();
    // Shows the entry of the current page, under the re-entrancy flag.
    void ShowCurrentEntry();
    // The wider and taller of the label's text and " View:" in the label's font.
    CSize MeasureLabel();

    DECLARE_MESSAGE_MAP()
};

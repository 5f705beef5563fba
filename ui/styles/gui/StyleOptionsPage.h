#pragma once
// CStyleOptionsPage: one page of the style chooser's check boxes, one per option of a group of the
// option table, laid out in columns at run time. Checking an option of an exclusive run unchecks the
// rest of the run; saving sets and clears the options' bits in the sheet's value and keeps the label
// entries of the value in step with the checked options.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/gui/Button.h"
#include "ui/styles/gui/StylePage.h"

#include <memory>
#include <vector>

// One option's check box and where the layout puts it.
class CStyleOptionBox : public CButton
{
public:
    int m_nOption = 0;
    CRect m_rcCheck;
    CRect m_rcText;
    CSize m_sizeText;
    CString m_strText;
    int m_nBit = -1;
    int m_nInitialCheck = 0;

    // The box's state, or the initial one while the box has no window.
    BOOL IsChecked() const;
};

class CStyleOptionsPage : public CStylePage
{
public:
    // Options of one page; the option ids run from kFirstBoxId up.
    static constexpr int kMaxOptions = 256;
    static constexpr int kFirstBoxId = 100;
    static constexpr int kLastBoxId = 500;

    CStyleOptionsPage(UINT nIDTemplate, CStyleSheet* pSheet);

    // The options first..last of the table, checked as the sheet's value says.
    void SetRange(int nFirst, int nLast);
    // Measures the texts and lays the boxes out for the work area; the page's size is then m_size.
    void ComputeLayout();
    // The value's label entries kept where their option is checked or on another page, and new ones
    // for checked options of this page that take a label.
    void SynchroniseParams(CStringArray& params) const;
    // The box of the option with this first bit; null when the page does not show it.
    const CStyleOptionBox* FindBoxByBit(int nBit) const;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::vector<std::unique_ptr<CStyleOptionBox>> m_options;
    int m_nFirst = -1;
    int m_nLast = -1;
    int m_nBusy = 0;
    int m_cyText = 0;
    CSize m_size;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void LayOut(int nHeightLimit);
    // A click on the box: a box that became checked unchecks the rest of its exclusive run.
    void OnBoxClicked(int nIndex);
};

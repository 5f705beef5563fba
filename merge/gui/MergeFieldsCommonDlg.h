#pragma once
// The properties several merge items share, set at once: position, size, anchor, style and the Hidden,
// Opaque and Framed flags. Each property is ticked when every item has the same value; OK writes the
// ticked properties into every item and leaves the others as each item has them.

#include "merge/MergeItem.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/dialogs/MyDialog.h"

#include <vector>

class CRegister;

// The bits of the properties applied to every item.
enum EMergeCommonBits : DWORD
{
    kMergeCommonX = 0x001,
    kMergeCommonW = 0x002,
    kMergeCommonY = 0x004,
    kMergeCommonH = 0x008,
    kMergeCommonPosn = 0x010,
    kMergeCommonStyle = 0x020,
    kMergeCommonHidden = 0x040,
    kMergeCommonOpaque = 0x080,
    kMergeCommonFramed = 0x100,
    kMergeCommonAll = 0x1FF,
};

// The bits of the properties in which every target equals the first: positions and sizes by value
// (1.0 equals 1.00), the style name exactly, each flag on its own. At least one target.
DWORD CommonMergeProperties(const std::vector<CMergeItem*>& targets);

class CMergeFieldsCommonDlg : public CMyDialog
{
public:
    explicit CMergeFieldsCommonDlg(CWnd* parent);

    CRegister* m_pRegister = nullptr;
    // Not owned; at least one, in the caller's order.
    std::vector<CMergeItem*> m_targets;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateEnabling();
    void ExchangeFlag(CDataExchange* pDX, int nIDC, DWORD bit, DWORD flag);

    CMergeItem m_common;
    DWORD m_mask = 0;
    int m_nInitialising = 0;
    CMyComboBox m_posn;
    CNamedItemChooser m_style;
};

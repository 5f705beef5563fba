#pragma once
// The editors of a box's size and position on its general property page. An editor owns no dialog: it
// takes over controls of the page by id, shows only those its chosen kind needs, and exchanges one
// setting with them in the page's data exchange. A control's label is the window before it.
// The box choosers list the form's boxes from the page's name and id lists, which the editors read
// (not copy), so a rename shows after RefreshBoxList.

#include "forms/model/BoxSpecs.h"
#include "platform/base/Array.h"
#include "ui/controls/gui/MyComboBox.h"

#include <functional>
#include <vector>

class CDataExchange;

// A choice combo that tells its editor when the user picks another entry, then lets the page hear it.
class CGeometryChoiceCombo : public CMyComboBox
{
public:
    std::function<void()> m_onSelChange;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CBoxSizeEditor
{
public:
    CBoxSizeEditor(BOOL isWidth, int kindId, int amountId, int percentId, int boxId,
                   const CStringArray& boxNames, const std::vector<int>& boxIds);

    // From now on the kind shows and hides the controls; the page calls it after its first exchange.
    void Activate();
    // Saving refuses a kind 0 amount that is no measurement, and a page or box percentage that is no
    // number or lies outside 0% to 100%; the other number is kept as typed or as it was.
    void DoDataExchange(CDataExchange* pDX);
    // The box chooser filled again from the lists, its box kept selected.
    void RefreshBoxList();
    void UpdateControls();

    CBoxSizeSpec m_spec;
    BOOL m_active = FALSE;

private:
    BOOL m_isWidth;
    int m_kindId, m_amountId, m_percentId, m_boxId;
    CGeometryChoiceCombo m_kindCombo;
    CMyComboBox m_boxCombo;
    CWnd* m_page = nullptr;
    const CStringArray& m_boxNames;
    const std::vector<int>& m_boxIds;
};

class CBoxPositionEditor
{
public:
    CBoxPositionEditor(BOOL isHorizontal, int anchorId, int boxId, int spacingKindId, int spacingAmountId,
                       int spacingPercentId, int spacingBoxId, const CStringArray& boxNames,
                       const std::vector<int>& boxIds);

    void Activate();
    void DoDataExchange(CDataExchange* pDX);
    void RefreshBoxList();
    // The box chooser is enabled for the anchors that measure from another box; it stays shown, and
    // its box is stored whatever the anchor.
    void UpdateControls();

    CBoxPositionSpec m_spec;
    BOOL m_active = FALSE;

private:
    BOOL m_isHorizontal;
    int m_anchorId, m_boxId;
    CGeometryChoiceCombo m_anchorCombo;
    CMyComboBox m_boxCombo;
    CBoxSizeEditor m_spacing;
    CWnd* m_page = nullptr;
    const CStringArray& m_boxNames;
    const std::vector<int>& m_boxIds;
};

#pragma once
// The controls with which the user chooses a stock frame style or builds one edge, line and corner at a
// time, with a live preview round an empty group box. The editor owns no window: the page or dialog
// that holds the controls (the box's border page, the page set-up's border page, the page border
// dialog) forwards its data exchange, initialisation, painting and control notifications to it.

#include "forms/model/FrameStyle.h"
#include "platform/base/Geometry.h"
#include "ui/styles/gui/ColourEditButton.h"

class CDataExchange;
class CDC;
class CWnd;

class CFrameStyleEditor
{
public:
    // Binds the controls and fills the lists; saving copies the shown line, edges and corner into the
    // working copy and it into `style`, loading takes `style` as the working copy.
    void DoDataExchange(CDataExchange* pDX, CFrameStyle& style);
    // The preview's place from the page's client area and the group box inside it.
    void SetPreviewRect(const CRect& client);
    // Shows the working copy: as its stock style when one equals it, else as customised.
    void InitFromStyle();
    void PaintPreview(CDC& dc);
    // A control notification of the page; TRUE when it was one of the editor's.
    BOOL OnCommand(UINT id, UINT code);

    const CFrameStyle& GetWorkingStyle() const { return m_working; }
    const CString& GetStandardName() const { return m_standardName; }
    int GetCurrentLine() const { return m_currentLine; }
    int GetCurrentCorner() const { return m_currentCorner; }
    const CRect& GetPreviewRect() const { return m_previewRect; }
    int GetPreviewBand() const { return m_previewBand; }

private:
    // Holds notifications off while the editor fills controls.
    class CUpdating
    {
    public:
        explicit CUpdating(int& count) : m_count(++count) {}
        ~CUpdating() { --m_count; }

    private:
        int& m_count;
    };

    void SelectStandardStyle(const CString& name);
    void OnStyleKindChange();
    void OnStandardStyleChange();
    void OnLineNumberChange();
    void OnCornerPositionChange();
    void OnSetSeparately();
    void UpdateStandardControls();
    void LoadLine();
    void SaveLine();
    void LoadFrameLevel();
    void SaveFrameLevel();
    void LoadCorner();
    void SaveCorner();
    void CopyCornerToAll();
    void UpdateSetSeparatelyCheck();
    void UpdateLineControls();
    void UpdateCornerControls();
    void InvalidatePreview();
    void ShowLineNumber();
    void SelectCornerPosition();

    CFrameLine& Line() { return m_working.m_lines[m_currentLine]; }
    CFrameCorner& Corner() { return m_working.m_corners[CornerIndexFromCode(m_currentCorner)]; }
    bool InStandardMode() const { return !m_standardName.IsEmpty(); }
    CString Text(int id) const;
    void SetText(int id, LPCTSTR text);
    bool Checked(int id) const;
    void Check(int id, bool on);
    void Enable(int id, bool on);
    // The selected text of a list, empty for none; selecting by text selects nothing for a text the list
    // does not hold.
    CString SelectedText(int id) const;
    void SelectText(int id, LPCTSTR text);
    int SelectedData(int id, int none) const;
    void SelectData(int id, int data);
    void FillStyleList(int id, const CStringArray& names, LPCTSTR kept);

    CWnd* m_page = nullptr;
    CColourEditButton m_lineColour;
    CColourEditButton m_cornerColour;
    CRect m_previewRect;
    int m_previewBand = -1;
    CString m_standardName;
    int m_currentLine = 0;
    int m_currentCorner = kCompassNorthWest;
    CFrameStyle m_working;
    int m_updating = 1;
};

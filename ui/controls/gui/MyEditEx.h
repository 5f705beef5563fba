#pragma once
// CMyEditEx: an edit whose text is shown live in a preview box, at a size factor, in a colour and
// with a style flag. The preview box is reached through a narrow interface, so that the edit does not
// depend on the picture subsystem that draws it.

#include "ui/controls/gui/MyEdit.h"

// What the edit needs of its preview box.
class ITextPreview
{
public:
    virtual ~ITextPreview() = default;
    // FALSE once the box's window is gone.
    virtual BOOL IsPreviewWindow() = 0;
    // Shows the text and repaints; FALSE when the text cannot be laid out.
    virtual BOOL SetPreview(LPCTSTR lpszText, int nPixelsPerInchX, int nPixelsPerInchY, double dScale,
                            COLORREF colour, double dSize, int nFlags) = 0;
};

class CMyEditEx : public CMyEdit
{
    DECLARE_DYNCREATE(CMyEditEx)
public:
    // The automatic colour.
    static constexpr COLORREF kAutoColour = 0xFF000000;

    // Redraws the preview when forced or when what it shows has changed.
    void UpdatePreview(BOOL bForce);

    ITextPreview* m_pPreview = nullptr;
    double m_dSize = 0.0;
    COLORREF m_crColour = kAutoColour;
    int m_nFlags = 0;
    CString m_strShownText;
    COLORREF m_crShownColour = COLORREF(-1);
    double m_dShownSize = -1.0;
    int m_nShownFlags = 0;

protected:
    BOOL OnChangeReflect() override;
};

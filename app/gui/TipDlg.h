#pragma once
// CTipDlg: the Tip of the Day. Each dialog shows the tip after the one shown last ("TipNext" in the
// settings group "TipOfTheDay", saved with the other settings); Next and Previous step on, wrapping at
// both ends, and Tell Me More opens the tip's help topic. The body is set in Arial, 10 points or
// smaller until it fits its box, and drawn with the picture on the button-shadow colour.

#include "app/TipData.h"
#include "ui/exchange/SettingsDialogs.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Font.h"

#include <memory>

class CFile;

class CTipDlg : public CSettingsDialog
{
public:
    // The tips are read from `stream`, or from the program's tip resources when null.
    explicit CTipDlg(CWnd* pParent = nullptr, CFile* stream = nullptr);
    ~CTipDlg() override;

    // Reloads "ShowAtStartup" from the profile first; Close writes it back at once.
    INT_PTR DoModal() override;

    // Selects and loads the tip one step (+1 or -1) on.
    void ShowTip(int step);

    CTip m_tip;
    CString m_strCounter;
    int m_bShowAtStartup = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnNextTip();
    void OnPreviousTip();
    void OnTellMeMore();
    void OnPaint() override;

    DECLARE_MESSAGE_MAP()

private:
    void AfterStep();
    // The body's font size that fits the text box: 10, 9 or 8 points.
    int FitBodySize(CDC& dc);
    void DrawBody(CDC& dc);

    std::unique_ptr<CTipReader> m_pOwnReader; // over a stream given to this dialog
    CTipReader* m_pReader;
    CBitmap m_picture;
    CSize m_bitmapSize;
    CSize m_pictureSize; // as drawn
    CPoint m_picturePos;
    CRect m_textBox;
    CFont m_headerFont;
    int m_nBodySize = 10;
    BOOL m_bRelayout = TRUE;
};

// The settings group "TipOfTheDay": "ShowAtStartup" always, "TipNext" only with the profile.
int ExchangeTipSettings(CObject* context, int direction);
// Whether a tip is shown at start-up, as last loaded.
BOOL ShowTipAtStartup();
// Tests: forget the tip stream read by the first dialog and the stored settings.
void ResetTipsForTests();

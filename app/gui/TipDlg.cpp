#include "app/gui/TipDlg.h"

#include "app/gui/Help.h"
#include "persist/ResourceStream.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "resources/progress.h"
#include "resources/tips.h"

#include <vector>

namespace {

constexpr LPCTSTR kSection = "TipOfTheDay";
constexpr LPCTSTR kShowEntry = "ShowAtStartup";
constexpr LPCTSTR kNextEntry = "TipNext";
constexpr int kFrameInset = 6;
constexpr int kHeaderPoints = 14;
constexpr int kBodySizes[] = {10, 9, 8};
constexpr COLORREF kWhite = RGB(255, 255, 255);

int g_nShowAtStartup = 1;
DWORD g_nTipNext = 0;
std::unique_ptr<CResourceStream> g_pTipStream;
std::unique_ptr<CTipReader> g_pTipReader;

CTipReader& ProgramTips()
{
    if (!g_pTipReader) {
        g_pTipStream = std::make_unique<CResourceStream>();
        g_pTipStream->Open(HINSTANCE(nullptr), IDR_TIP_INDEX);
        g_pTipReader = std::make_unique<CTipReader>(*g_pTipStream);
    }
    return *g_pTipReader;
}

// A word of the body, with its look and whether a paragraph starts with it.
struct CBodyWord
{
    CString strText;
    BOOL bBold = FALSE;
    BOOL bParagraph = FALSE;
};

// The body's words: "\n\n" starts a paragraph, "{b+}" and "{b-}" switch bold on and off, and any other
// brace code is left out.
std::vector<CBodyWord> SplitBody(const CString& body)
{
    std::vector<CBodyWord> words;
    BOOL bold = FALSE;
    BOOL paragraph = FALSE;
    CString word;
    const auto flush = [&] {
        if (word.IsEmpty()) return;
        words.push_back({word, bold, paragraph});
        paragraph = FALSE;
        word.Empty();
    };
    for (int i = 0; i < body.GetLength(); ++i) {
        const char ch = body[i];
        if (ch == '{') {
            const int close = body.Find('}', i);
            if (close > i) {
                const CString code = body.Mid(i + 1, close - i - 1);
                if (code == "b+" || code == "b-") {
                    // Bold that starts inside a word starts a word of its own.
                    flush();
                    bold = code == "b+";
                }
                i = close;
                continue;
            }
        }
        if (ch == '\n' || ch == ' ') {
            flush();
            if (ch == '\n' && !words.empty()) paragraph = TRUE;
            continue;
        }
        word += ch;
    }
    flush();
    return words;
}

// Lays out (and with draw, draws) the words in the box's width; the height used.
int SetWords(CDC& dc, const std::vector<CBodyWord>& words, const CRect& box, CFont& plain, CFont& bold,
             BOOL draw)
{
    CFont* old = dc.SelectObject(&plain);
    const CSize space = dc.GetTextExtent(" ", 1);
    const int lineHeight = space.cy;
    int x = 0;
    int y = 0;
    for (const CBodyWord& word : words) {
        dc.SelectObject(word.bBold ? &bold : &plain);
        const CSize size = dc.GetTextExtent(word.strText);
        if (word.bParagraph) {
            x = 0;
            y += lineHeight * 2;
        } else if (x > 0 && x + space.cx + size.cx > box.Width()) {
            x = 0;
            y += lineHeight;
        } else if (x > 0) {
            x += space.cx;
        }
        if (draw) dc.TextOut(box.left + x, box.top + y, word.strText);
        x += size.cx;
    }
    dc.SelectObject(old);
    return words.empty() ? 0 : y + lineHeight;
}

} // namespace

BEGIN_MESSAGE_MAP(CTipDlg, CSettingsDialog)
ON_BN_CLICKED(IDC_TIP_NEXT, &CTipDlg::OnNextTip)
ON_BN_CLICKED(IDC_TIP_PREVIOUS, &CTipDlg::OnPreviousTip)
ON_BN_CLICKED(IDC_TIP_TELL_ME_MORE, &CTipDlg::OnTellMeMore)
ON_WM_PAINT()
END_MESSAGE_MAP()

int ExchangeTipSettings(CObject* context, int direction)
{
    int changed = 0;
    auto* dialog = dynamic_cast<CTipDlg*>(context);
    ExchangeBoolSetting(&changed, direction, kSection, kShowEntry, 1, g_nShowAtStartup,
                        dialog ? &dialog->m_bShowAtStartup : nullptr);
    if (!context) ExchangeNumberSetting(&changed, direction, kSection, kNextEntry, 0, g_nTipNext, nullptr);
    return changed;
}

BOOL ShowTipAtStartup()
{
    return g_nShowAtStartup != 0;
}

void ResetTipsForTests()
{
    g_pTipReader.reset();
    g_pTipStream.reset();
    g_nShowAtStartup = 1;
    g_nTipNext = 0;
}

CTipDlg::CTipDlg(CWnd* pParent, CFile* stream) : CSettingsDialog(IDD_TIP_OF_THE_DAY, pParent)
{
    m_exchanger.m_pfnCallback = ExchangeTipSettings;
    if (stream) m_pOwnReader = std::make_unique<CTipReader>(*stream);
    m_pReader = stream ? m_pOwnReader.get() : &ProgramTips();
    ShowTip(+1);
}

CTipDlg::~CTipDlg() = default;

INT_PTR CTipDlg::DoModal()
{
    ExchangeBoolSetting(nullptr, 1, kSection, kShowEntry, 1, g_nShowAtStartup, nullptr);
    const INT_PTR result = CSettingsDialog::DoModal();
    if (result == IDOK) ExchangeBoolSetting(nullptr, 0, kSection, kShowEntry, 1, g_nShowAtStartup, nullptr);
    return result;
}

void CTipDlg::ShowTip(int step)
{
    m_bRelayout = TRUE;
    if (m_hWnd) Invalidate();
    m_tip = m_pReader->Select(g_nTipNext, step, m_strCounter);
}

void CTipDlg::DoDataExchange(CDataExchange* pDX)
{
    CSettingsDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TIP_HEADER, m_tip.strTitle);
    DDX_Text(pDX, IDC_TIP_TEXT, m_tip.strBody);
    DDX_Text(pDX, IDC_TIP_FOOTER, m_tip.strFooter);
    DDX_Text(pDX, IDC_TIP_COUNTER, m_strCounter);
    DDX_Check(pDX, IDC_TIP_SHOW_AT_STARTUP, m_bShowAtStartup);
}

BOOL CTipDlg::OnInitDialog()
{
    CSettingsDialog::OnInitDialog();
    CRect placeholder;
    CWnd* picture = GetDlgItem(IDC_TIP_PICTURE);
    picture->GetWindowRect(placeholder);
    ScreenToClient(placeholder);
    m_picturePos = placeholder.TopLeft();
    picture->DestroyWindow();
    // The picture is drawn in the placeholder's width, its sides in their proportion.
    if (m_picture.LoadBitmap(IDB_BUSY_PICTURE)) {
        m_bitmapSize = m_picture.GetSize();
        if (m_bitmapSize.cx > 0)
            m_pictureSize =
                CSize(placeholder.Width(), placeholder.Width() * m_bitmapSize.cy / m_bitmapSize.cx);
    }

    // The texts are drawn by the dialog, on its own colours; their controls only hold them.
    const int pictureRight = m_picturePos.x + m_pictureSize.cx;
    for (const int id : {IDC_TIP_HEADER, IDC_TIP_TEXT, IDC_TIP_FOOTER}) {
        CWnd* control = GetDlgItem(id);
        CRect rect;
        control->GetWindowRect(rect);
        ScreenToClient(rect);
        if (rect.left < pictureRight + kFrameInset) {
            rect.left = pictureRight + kFrameInset;
            control->MoveWindow(rect);
        }
        if (id == IDC_TIP_TEXT) m_textBox = rect;
        control->ShowWindow(SW_HIDE);
    }
    CWnd* counter = GetDlgItem(IDC_TIP_COUNTER);
    CRect counterRect;
    counter->GetWindowRect(counterRect);
    ScreenToClient(counterRect);
    counterRect.right = pictureRight;
    counter->MoveWindow(counterRect);
    counter->ShowWindow(SW_HIDE);

    GetDlgItem(IDC_TIP_TELL_ME_MORE)->EnableWindow(m_tip.nHelpTopic != 0);
    m_headerFont.CreatePointFont(kHeaderPoints * 10, "Arial");
    return TRUE;
}

void CTipDlg::AfterStep()
{
    GetDlgItem(IDC_TIP_TELL_ME_MORE)->EnableWindow(m_tip.nHelpTopic != 0);
    UpdateData(FALSE);
}

void CTipDlg::OnNextTip()
{
    ShowTip(+1);
    AfterStep();
}

void CTipDlg::OnPreviousTip()
{
    ShowTip(-1);
    AfterStep();
}

void CTipDlg::OnTellMeMore()
{
    if (m_tip.nHelpTopic != 0) ShowHelp(UINT(m_tip.nHelpTopic), kHelpContext);
}

int CTipDlg::FitBodySize(CDC& dc)
{
    const std::vector<CBodyWord> words = SplitBody(m_tip.strBody);
    for (const int points : kBodySizes) {
        CFont plain, bold;
        plain.CreatePointFont(points * 10, "Arial", &dc);
        LOGFONT logFont;
        plain.GetLogFont(&logFont);
        logFont.lfWeight = FW_BOLD;
        bold.CreateFontIndirect(&logFont);
        if (SetWords(dc, words, m_textBox, plain, bold, FALSE) <= m_textBox.Height()) return points;
    }
    return kBodySizes[std::size(kBodySizes) - 1];
}

void CTipDlg::DrawBody(CDC& dc)
{
    CFont plain, bold;
    plain.CreatePointFont(m_nBodySize * 10, "Arial", &dc);
    LOGFONT logFont;
    plain.GetLogFont(&logFont);
    logFont.lfWeight = FW_BOLD;
    bold.CreateFontIndirect(&logFont);
    const std::vector<CBodyWord> words = SplitBody(m_tip.strBody);
    // Centred in the box: the height the words take decides the top.
    const int height = SetWords(dc, words, m_textBox, plain, bold, FALSE);
    CRect box = m_textBox;
    if (height < box.Height()) box.top += (box.Height() - height) / 2;
    SetWords(dc, words, box, plain, bold, TRUE);
}

void CTipDlg::OnPaint()
{
    CPaintDC dc(this);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    CRect frame;
    GetDlgItem(IDC_TIP_FRAME)->GetWindowRect(frame);
    ScreenToClient(frame);
    frame.DeflateRect(kFrameInset, kFrameInset);
    dc.FillSolidRect(frame, kWhite);
    const int pictureRight = m_picturePos.x + m_pictureSize.cx;
    dc.FillSolidRect(frame.left, frame.top, pictureRight - frame.left, frame.Height(), shadow);
    if (m_picture.GetSafeHandle()) {
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&m_picture);
        // The picture's white stands on the shadow colour, as the strip around it.
        dc.SetBkColor(shadow);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.StretchBlt(m_picturePos.x, m_picturePos.y, m_pictureSize.cx, m_pictureSize.cy, &memory, 0, 0,
                      m_bitmapSize.cx, m_bitmapSize.cy, SRCCOPY);
        memory.SelectObject(old);
    }

    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    const auto drawControlText = [&](int id, const CString& text, CFont* font, UINT format) {
        CRect rect;
        GetDlgItem(id)->GetWindowRect(rect);
        ScreenToClient(rect);
        CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
        dc.DrawText(text, rect, format | DT_NOPREFIX);
        if (oldFont) dc.SelectObject(oldFont);
    };
    drawControlText(IDC_TIP_HEADER, m_tip.strTitle, &m_headerFont, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    drawControlText(IDC_TIP_FOOTER, m_tip.strFooter, nullptr, DT_LEFT | DT_WORDBREAK);
    drawControlText(IDC_TIP_COUNTER, m_strCounter, nullptr, DT_CENTER | DT_SINGLELINE);
    if (m_bRelayout) {
        m_nBodySize = FitBodySize(dc);
        m_bRelayout = FALSE;
    }
    DrawBody(dc);
}

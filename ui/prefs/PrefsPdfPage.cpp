/*
 * Exchanges the renderer's location, its two search paths and the caching option, and shows two
 * texts about them. The short text is written into the page when it opens; the longer one appears
 * in a window of its own on request. Both are templates whose ~AppName~ is replaced just before
 * display.
 */
#include "ui/prefs/PrefsPdfPage.h"

#include "persist/LineBreaks.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/preferences.h"
#include "text/TermTable.h"
#include "ui/asks/TextDisplayWnd.h"
#include "ui/prefs/Preferences.h"

BEGIN_MESSAGE_MAP(CPrefsPdfPage, CSettingsPage)
ON_BN_CLICKED(IDC_PREF_PDF_FURTHER_INFO, &CPrefsPdfPage::OnFurtherInformation)
END_MESSAGE_MAP()

namespace {

constexpr int kPdfLongestText = 32767;
constexpr int kFileTypeProgram = 14;

// Has to go through SubstitutedTerms before it is shown, or the user would see the ~AppName~
// marker itself.
const char kPdfInformation[] =
    "~AppName~ can show the pages of PDF files as pictures, on forms and in record windows, when an external "
    "PDF page renderer is installed.\n\n"
    "Trevanne location: the program file of the renderer.\n"
    "Include path: the folders in which the renderer looks for its own files, separated by semicolons.\n"
    "Font path: the folders holding fonts that PDF files use but do not contain.\n\n"
    "Enable PDF caching keeps pages that were rendered once in the picture cache, so that they show at once "
    "the next time.\n\n"
    "Without a renderer, PDF files still open in your desktop's PDF viewer.";

// Broken into lines: the text window does not wrap.
const char kPdfFurtherInformation[] =
    "The renderer is a separate program that ~AppName~ starts for each page\n"
    "it needs, without a command shell. Leave the three paths empty unless\n"
    "you have installed one: ~AppName~ then shows PDF files by their names\n"
    "and opens them in your desktop's PDF viewer.\n\n"
    "When a renderer is installed, give the full name of its program file\n"
    "as the location, the folder of its support files as the include path\n"
    "and, when the PDF files you use refer to fonts that are not installed\n"
    "on this computer, the folders that hold those fonts as the font path.\n\n"
    "If pages look out of date after a PDF file was changed, switch caching\n"
    "off and on again to empty the cache.";

} // namespace

CPrefsPdfPage::CPrefsPdfPage() : CSettingsPage(IDD_PREFS_PDF)
{
    m_exchanger.m_pfnCallback = ExchangePreferences;
}

BOOL CPrefsPdfPage::OnInitDialog()
{
    const BOOL result = CSettingsPage::OnInitDialog();
    // The text is no preference, so it is set here and not in DoDataExchange, which runs again on
    // saving.
    SetDlgItemText(IDC_PREF_PDF_INFO, SubstitutedTerms(kPdfInformation));
    return result;
}

void CPrefsPdfPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    DdxText(pDX, IDC_PREF_RENDERER_PATH, m_strWinTrevannePath, 0, kPdfLongestText);
    DDX_BrowseButton(pDX, IDC_PREF_RENDERER_PATH, m_rendererButton, nullptr, TRUE, "Trevanne Path", nullptr,
                     nullptr, kFileTypeProgram, nullptr, kBrowseOpenExisting);
    // On saving, the edit is read a second time into the same field, now as a path to a plain
    // file. No flag demands that the file exists, unlike the picture on the logo page.
    if (pDX->m_bSaveAndValidate)
        DdxPath(pDX, IDC_PREF_RENDERER_PATH, m_strWinTrevannePath, 0, nullptr, DDX_PATH_PLAIN_FILE, nullptr);
    // Exchanged as plain text, because the field can hold several folders separated by semicolons
    // and not a single path.
    DdxText(pDX, IDC_PREF_PDF_INCLUDE_PATH, m_strPdfIncludePath, 0, kPdfLongestText);
    DdxText(pDX, IDC_PREF_PDF_FONT_PATH, m_strPdfFontPath, 0, kPdfLongestText);
    DDX_Check(pDX, IDC_PREF_PDF_CACHING, m_nPdfCaching);
}

void CPrefsPdfPage::OnFurtherInformation()
{
    CTextDisplayWnd window(nullptr, TEXTDISPLAY_CLOSE, this);
    window.SetCaptionF("%s", "PDF Settings");
    // The text box shows line breaks only as CR LF.
    CString text;
    // Terms are substituted first, so that line breaks inside a replacement get their carriage
    // return too.
    AddCarriageReturns(text, SubstitutedTerms(kPdfFurtherInformation));
    window.SetBodyText(text);
    window.DoModal();
}

/*
 * Edits data formats singly and as a list. The properties window parses a definition before
 * accepting it. The list dialog works on m_items, a map from names to format texts, and holds the
 * default as a name in m_strDefault; deleting, renaming or choosing changes that name, and OnOK
 * turns it into the flags stored within the texts. Text pedigree formats have no default, so the
 * list dialog skips all of this for them.
 */
#include "ui/config/gui/DataFormatDialogs.h"

#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/data_formats.h"
#include "resources/named_lists.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "ui/config/gui/NamedItemWindows.h"
#include "ui/config/gui/NamedItemsDlg.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

// Stands in m_strDefault after the default is deleted. Unless a format bears this very name, OnOK
// then matches none and clears the flag everywhere.
constexpr LPCTSTR kNotUsed = "Not Used";
constexpr int kMaxDefinitionLength = 32767;

UINT FormatTemplate(int listKind)
{
    if (listKind == kAddressFormats) return IDD_DATA_FORMAT_LINES;
    if (listKind == kTextPedigreeFormats) return IDD_DATA_FORMAT_PEDIGREE;
    // Phone formats end up here, with the template for a single line.
    return IDD_DATA_FORMAT_LINE;
}

// A format's definition, refused until it reads.
class CDataFormatDlg : public CNamedItemDlg
{
public:
    // Addresses and text pedigrees are both multi-line; this must agree with the template chosen
    // by FormatTemplate.
    CDataFormatDlg(int listKind, CWnd* pParent)
        : CNamedItemDlg(&m_format, FormatTemplate(listKind), pParent), m_bMultiLine(listKind != kPhoneFormats)
    {
    }

    CDataFormat m_format;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CNamedItemDlg::OnInitDialog();
        if (CWnd* edit = GetDlgItem(IDC_DATA_FORMAT_DEFINITION)) edit->SetFont(GetFixedWidthFont());
        return result;
    }

    // Converts line ends in both directions around the exchange: a stored "a\nb" is shown as
    // "a\r\nb" and comes back as "a\nb". The conversion works on a local copy, so m_format changes
    // only once the text has parsed.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CNamedItemDlg::DoDataExchange(pDX);
        CString text = m_format.m_strDefinition;
        // The multi-line box shows its lines with carriage returns; the format keeps line feeds.
        if (m_bMultiLine && !pDX->m_bSaveAndValidate) text.Replace("\n", "\r\n");
        DdxText(pDX, IDC_DATA_FORMAT_DEFINITION, text, 0, kMaxDefinitionLength);
        // Loading ends here; parsing is for the saving pass, so an existing definition that does
        // not parse can still be opened and corrected.
        if (!pDX->m_bSaveAndValidate) return;
        if (m_bMultiLine) text.Replace("\r\n", "\n");
        // The parser serves just as a check; its error text is what counts, and empty means the
        // definition reads.
        CFormatParser parser;
        const CString error = parser.Parse(text);
        if (!error.IsEmpty()) {
            ShowWarningMsg(nullptr, 0, "Error in format definition - %s", error.GetString());
            // Names the control that Fail returns the focus to, so it has to come first. Fail
            // abandons the exchange and the dialog stays open.
            pDX->PrepareEditCtrl(IDC_DATA_FORMAT_DEFINITION);
            pDX->Fail();
        }
        m_format.m_strDefinition = text;
    }

private:
    BOOL m_bMultiLine;
};

// Works on the dialog's own format, so Cancel leaves the caller's untouched. On OK the definition
// alone is copied back; the example and the default flag of the caller's format stay as they were.
BOOL EditDataFormat(CDataFormat& format, CWnd* parent, LPCTSTR caption, int listKind)
{
    CDataFormatDlg dialog(listKind, parent);
    dialog.m_format.m_strDefinition = format.m_strDefinition;
    dialog.m_format.m_strExample = format.m_strExample;
    dialog.m_format.m_nIsDefault = format.m_nIsDefault;
    dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    format.m_strDefinition = dialog.m_format.m_strDefinition;
    return TRUE;
}

class CDataFormatsDlg;

// "Set As Default": the selected format becomes the list's default.
class CSetDefaultFormatCommand : public CCommand
{
public:
    explicit CSetDefaultFormatCommand(CDataFormatsDlg* pDialog) : CCommand(pDialog, IDC_NAMED_SET_DEFAULT) {}
    BOOL IsEnabled() override;
    void Execute() override;
};

// The Configure dialog of a format list with one default. While it is open the choice is merely a
// name, and the format texts keep their old flags until OK.
class CDataFormatsDlg : public CNamedItemsDlg
{
public:
    CDataFormatsDlg(LPARAM context, int listKind, CWnd* pParent)
        : CNamedItemsDlg(context, IDD_CONFIGURE_ITEMS_DEFAULT, pParent, listKind), m_nListKind(listKind)
    {
    }

    BOOL HasDefault() const { return m_nListKind != kTextPedigreeFormats; }

    // Keeps the member and the displayed name in step; changes to the default go through here. An
    // empty name shows as blank.
    void SetDefaultName(const CString& name)
    {
        m_strDefault = name;
        SetDlgItemText(IDC_NAMED_DEFAULT, m_strDefault);
    }

    // The name that OK makes the one default.
    CString m_strDefault;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CNamedItemsDlg::OnInitDialog();
        if (!HasDefault()) {
            // Hides the button, the default's name and the window just before that name in the
            // dialog's order. The test of shown keeps GetWindow from being called on null.
            CWnd* shown = GetDlgItem(IDC_NAMED_DEFAULT);
            for (CWnd* control :
                 {GetDlgItem(IDC_NAMED_SET_DEFAULT), shown, shown ? shown->GetWindow(GW_HWNDPREV) : nullptr})
                if (control) control->ShowWindow(SW_HIDE);
            return result;
        }
        CDataFormat format;
        for (int row = 0; row < m_list.GetCount(); ++row) {
            const CString name = GetItemName(row);
            CString text;
            // The first row in list order whose flag is set wins. Should several carry it, OnOK
            // clears the others. A text that does not read is passed over, and with no flag found
            // m_strDefault stays empty.
            if (m_items.Lookup(name, text) && format.FromText(text) && format.m_nIsDefault) {
                SetDefaultName(name);
                break;
            }
        }
        return result;
    }

    void OnItemDeleted(LPCTSTR name) override
    {
        if (HasDefault() && m_strDefault == name) SetDefaultName(kNotUsed);
    }

    void OnItemRenamed(LPCTSTR oldName, LPCTSTR newName) override
    {
        // The default is tracked by name, so without this a renamed default would match nothing in
        // OnOK and lose its flag.
        if (HasDefault() && m_strDefault == oldName) SetDefaultName(newName);
    }

    void OnOK() override
    {
        // Flags must be settled in m_items before the base handler finishes the dialog.
        if (HasDefault()) {
            CDataFormat format;
            for (POSITION pos = m_items.GetStartPosition(); pos;) {
                CString name, text;
                m_items.GetNextAssoc(pos, name, text);
                // A text that does not read is left exactly as it is, rather than rewritten from a
                // partly filled format.
                if (!format.FromText(text)) continue;
                const int isDefault = name == m_strDefault;
                // The negations compare truth, not value, so a flag of 2 counts as set. When the
                // default moves from A to B, A is rewritten with 0 and B with 1, while C, already
                // 0, is skipped and keeps its text.
                if (!format.m_nIsDefault == !isDefault) continue;
                format.m_nIsDefault = isDefault;
                // The key is already in the map, so this replaces a value without adding an entry
                // during the walk.
                m_items.SetAt(name, format.ToText());
            }
        }
        CNamedItemsDlg::OnOK();
    }

    void OnSetDefault() { CSetDefaultFormatCommand(this).Run(); }
    void OnUpdateSetDefault(CCmdUI* pCmdUI) { CSetDefaultFormatCommand(this).UpdateUI(pCmdUI); }

    DECLARE_MESSAGE_MAP()

private:
    int m_nListKind;
};

BEGIN_MESSAGE_MAP(CDataFormatsDlg, CNamedItemsDlg)
ON_BN_CLICKED(IDC_NAMED_SET_DEFAULT, &CDataFormatsDlg::OnSetDefault)
ON_UPDATE_COMMAND_UI(IDC_NAMED_SET_DEFAULT, &CDataFormatsDlg::OnUpdateSetDefault)
END_MESSAGE_MAP()

BOOL CSetDefaultFormatCommand::IsEnabled()
{
    // The cast down holds because the command's constructor accepts nothing but a CDataFormatsDlg.
    // HasDefault is tested here as well, although the button is hidden for text pedigrees.
    const auto& dialog = *static_cast<CDataFormatsDlg*>(m_pOwner);
    return dialog.HasDefault() && !dialog.GetSelectedName().IsEmpty() && CCommand::IsEnabled();
}

void CSetDefaultFormatCommand::Execute()
{
    auto& dialog = *static_cast<CDataFormatsDlg*>(m_pOwner);
    // Records the name alone, so Cancel needs nothing undone.
    dialog.SetDefaultName(dialog.GetSelectedName());
}

} // namespace

BOOL ConfigureDataFormats(CDataFormatKind& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                          CString& selected)
{
    // One dialog class serves the format lists; the kind decides the template, whether there is a
    // default, and the words shown.
    CDataFormatsDlg dialog(context, list.GetListKind(), pParent);
    dialog.m_strSingular = list.GetSingularName();
    dialog.m_strPlural = list.GetPluralName();
    dialog.m_strHelp = list.GetHelpText();
    dialog.m_pItemClass = list.GetItemClass();
    return ConfigureNamedList(list, dialog, context, selected, current);
}

void InstallDataFormatEditor()
{
    // Hands over a function pointer, so the caller of the editor needs no knowledge of the dialog
    // class.
    SetDataFormatEditor(&EditDataFormat);
}

/*
 * Shows a window for trying out the genetics configuration: the user picks a rule set, types a
 * genotype for each parent, sees the phenotype at once and can predict the offspring. Side 0 is
 * the female and side 1 the male throughout. Any change of rule set or text runs UpdateParent,
 * which leaves the genotype, phenotype and validity of a side in members; the prediction button
 * and the report read those members and do not parse again. Buttons go through
 * CGeneticsConfigCommand, which decides both whether they are enabled and what they do. After the
 * configuration file changes, a posted reload command refreshes everything.
 */
#include "records/genetics/gui/GeneticsConfigDlg.h"

#include "records/genetics/engine/GeneticsConfigText.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "records/genetics/engine/MatingPrediction.h"
#include "records/genetics/engine/UserGenetics.h"
#include "records/genetics/gui/PopulationDefaultsSheet.h"
#include "records/genetics/gui/SelectGenotypeDlg.h"
#include "records/genetics/gui/StdGeneticsConfigDlg.h"
#include "persist/FileStatus.h"
#include "persist/LineBreaks.h"
#include "persist/PreferenceValues.h"
#include "persist/TextFiles.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/WaitCursor.h"
#include "platform/gui/WinApp.h"
#include "resources/asks.h"
#include "resources/genetics_config.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "text/TermTable.h"
#include "ui/controls/gui/EditTextDlg.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/MessageHelpers.h"

#include <iterator>

BEGIN_MESSAGE_MAP(CGeneticsConfigDlg, CTextDisplayWnd)
ON_LBN_SELCHANGE(IDC_GC_RULE_SETS, &CGeneticsConfigDlg::OnRuleSetChanged)
ON_EN_CHANGE(IDC_GC_FEMALE_GENOTYPE, &CGeneticsConfigDlg::OnFemaleChanged)
ON_EN_CHANGE(IDC_GC_MALE_GENOTYPE, &CGeneticsConfigDlg::OnMaleChanged)
// The buttons' ids are not contiguous: the edits, the list and the outputs lie between them.
ON_COMMAND_RANGE(IDC_GC_SELECT_FEMALE, IDC_GC_SELECT_MALE, &CGeneticsConfigDlg::OnCommandButton)
ON_COMMAND_RANGE(IDC_GC_EDIT_CONFIG, IDC_GC_EDIT_CONFIG, &CGeneticsConfigDlg::OnCommandButton)
ON_COMMAND_RANGE(IDC_GC_PREDICT, IDC_GC_PREDICT, &CGeneticsConfigDlg::OnCommandButton)
ON_COMMAND_RANGE(IDC_GC_POPULATION_DEFAULTS, IDC_GC_CHOOSE_STANDARD, &CGeneticsConfigDlg::OnCommandButton)
ON_UPDATE_COMMAND_UI_RANGE(IDC_GC_SELECT_FEMALE, IDC_GC_SELECT_MALE,
                           &CGeneticsConfigDlg::OnUpdateCommandButton)
ON_UPDATE_COMMAND_UI_RANGE(IDC_GC_EDIT_CONFIG, IDC_GC_EDIT_CONFIG, &CGeneticsConfigDlg::OnUpdateCommandButton)
ON_UPDATE_COMMAND_UI_RANGE(IDC_GC_PREDICT, IDC_GC_PREDICT, &CGeneticsConfigDlg::OnUpdateCommandButton)
ON_UPDATE_COMMAND_UI_RANGE(IDC_GC_POPULATION_DEFAULTS, IDC_GC_CHOOSE_STANDARD,
                           &CGeneticsConfigDlg::OnUpdateCommandButton)
END_MESSAGE_MAP()

namespace {

// Loads a resource text and puts the user's own words in place of its marked terms.
CString TermText(UINT id)
{
    return SubstitutedTerms(LoadedString(id));
}

BOOL ConfigurationFileExists()
{
    CString path;
    GetGeneticsFileNames(&path, nullptr, nullptr);
    return FileExists(path);
}

} // namespace

// One short-lived object serves one button for one call, either to run it or to update its state,
// so it holds no state beyond the dialog and the id.
class CGeneticsConfigCommand : public CCommand
{
public:
    CGeneticsConfigCommand(CGeneticsConfigDlg* dialog, UINT nId) : CCommand(dialog, nId), m_dialog(*dialog) {}

    BOOL IsEnabled() override
    {
        const BOOL loaded = GetGeneticsConfiguration() != nullptr;
        switch (m_nId) {
        case IDC_GC_PREDICT:
            // Both sides must have passed UpdateParent. An empty genotype counts as valid, so a
            // prediction is possible with nothing typed as long as a rule set with genes is
            // selected.
            return loaded && m_dialog.m_bValid[0] == 1 && m_dialog.m_bValid[1] == 1;
        case IDC_GC_POPULATION_DEFAULTS:
            return loaded;
        default:
            break;
        }
        // Prediction and population defaults were answered above without asking the base class;
        // the remaining buttons need its consent as well.
        if (!CCommand::IsEnabled()) return FALSE;
        if (m_nId == IDC_GC_EDIT_CONFIG) {
            int kind = 0;
            GetGeneticsFileNames(nullptr, nullptr, &kind);
            // Only a configuration kept as a text file can be opened in the editor.
            return kind == kGeneticsTextFileKind;
        }
        if (m_nId == IDC_GC_SHOW_NOTES) return loaded;
        // The window is built from the selected rule set: a configuration without one has nothing to
        // offer.
        if (m_nId == IDC_GC_SELECT_FEMALE || m_nId == IDC_GC_SELECT_MALE)
            return loaded && m_dialog.GetSelectedRuleSet() != nullptr;
        return TRUE;
    }

    void Execute() override
    {
        switch (m_nId) {
        case IDC_GC_RELOAD:
            m_dialog.Reload();
            break;
        case IDC_GC_EDIT_CONFIG:
            m_dialog.EditConfiguration();
            break;
        case IDC_GC_SHOW_NOTES:
            m_dialog.ShowNotes();
            break;
        case IDC_GC_SELECT_FEMALE:
            m_dialog.SelectGenotype(0);
            break;
        case IDC_GC_SELECT_MALE:
            m_dialog.SelectGenotype(1);
            break;
        case IDC_GC_CHOOSE_STANDARD:
            m_dialog.ChooseStandardConfiguration();
            break;
        case IDC_GC_PREDICT:
            m_dialog.PredictMatingResults();
            break;
        case IDC_GC_POPULATION_DEFAULTS:
            m_dialog.EditPopulationDefaults();
            break;
        default:
            break;
        }
    }

private:
    CGeneticsConfigDlg& m_dialog;
};

CGeneticsConfigDlg::CGeneticsConfigDlg(CObject* pDocument, CWnd* pParentWnd)
    : CTextDisplayWnd(pDocument, TEXTDISPLAY_CLOSE, pParentWnd, IDD_GENETICS_CONFIG)
{
    SetTitle(LoadedString(IDS_GC_REPORT_TITLE));
    SetCaptionF("%s", LPCTSTR(LoadedString(IDS_GC_CAPTION)));
}

// Without a configuration file the standard chooser comes first. Cancelling it returns 0 without
// opening this window, and so does accepting it, getting a file and declining to test it. In the
// other cases the window opens, after a notice if there is still no file.
INT_PTR CGeneticsConfigDlg::DoModal()
{
    BOOL report = TRUE;
    if (!ConfigurationFileExists()) {
        CStdGeneticsConfigDlg standard(m_pDocument, nullptr);
        const INT_PTR result = standard.DoModal();
        // Runs before the answer is tested, so the configuration is loaded again even after a
        // cancel.
        LoadGeneticsConfiguration(TRUE, FALSE);
        if (result == IDCANCEL) return 0;
        if (result == IDOK && ConfigurationFileExists() &&
            !AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(LoadedString(IDS_GC_TEST_NEW))))
            return 0;
        if (!ConfigurationFileExists()) {
            ShowInfoMsg(nullptr, 0, "%s", LPCTSTR(TermText(IDS_GC_NOT_SET_UP)));
            // The user has just been told that nothing is set up, so the load below is asked not
            // to report.
            report = FALSE;
        }
    }
    LoadGeneticsConfiguration(TRUE, report);
    return CTextDisplayWnd::DoModal();
}

void CGeneticsConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CTextDisplayWnd::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GC_RULE_SETS, m_ruleSets);
    if (!pDX->m_bSaveAndValidate) m_ruleSets.SetFont(GetDialogFont());
}

BOOL CGeneticsConfigDlg::OnInitDialog()
{
    // Holds back recomputing while the base sets up the controls; RefillRuleSets then computes
    // both sides once.
    ++m_nSuppress;
    const BOOL result = CTextDisplayWnd::OnInitDialog();
    --m_nSuppress;
    RefillRuleSets();
    return result;
}

CString CGeneticsConfigDlg::GetToolTipText(UINT nId, HWND hWnd)
{
    static constexpr struct
    {
        UINT control;
        UINT text;
    } kTips[] = {{IDC_GC_FEMALE_GENOTYPE, IDS_GC_TIP_FEMALE},
                 {IDC_GC_MALE_GENOTYPE, IDS_GC_TIP_MALE},
                 {IDC_GC_RELOAD, IDS_GC_TIP_RELOAD},
                 {IDC_GC_EDIT_CONFIG, IDS_GC_TIP_EDIT},
                 {IDC_GC_CHOOSE_STANDARD, IDS_GC_TIP_STANDARD},
                 {IDC_GC_PREDICT, IDS_GC_TIP_PREDICT},
                 {IDC_GC_SHOW_NOTES, IDS_GC_TIP_NOTES},
                 {IDC_GC_POPULATION_DEFAULTS, IDS_GC_TIP_DEFAULTS},
                 {IDC_GC_SELECT_FEMALE, IDS_GC_TIP_SELECT_FEMALE},
                 {IDC_GC_SELECT_MALE, IDS_GC_TIP_SELECT_MALE}};
    // Controls outside the table are left to the base class.
    for (const auto& tip : kTips)
        if (tip.control == nId) return TermText(tip.text);
    return CTextDisplayWnd::GetToolTipText(nId, hWnd);
}

// Rebuilds the list from the loaded configuration and keeps the selection by name, because
// positions can shift after a reload. When the old name is gone, or nothing was selected, the
// first rule set is taken.
void CGeneticsConfigDlg::RefillRuleSets()
{
    const CString previous = m_ruleSets.GetSelText();
    ++m_nSuppress;
    m_ruleSets.ResetContent();
    const CUserGenetics* config = GetGeneticsConfiguration();
    if (!config) {
        // Every way out has to lower the count again, or later edits would no longer be computed.
        --m_nSuppress;
        return;
    }
    for (int i = 0; i < config->GetSectionCount(); ++i) {
        const CGeneticsConfigParser& section = config->GetSection(i);
        if (section.GetKind() == CGeneticsConfigParser::kRulesSection)
            m_ruleSets.AddString(section.GetName());
    }
    if (previous.IsEmpty() || m_ruleSets.SelectString(-1, previous) < 0) {
        if (m_ruleSets.GetCount() > 0) m_ruleSets.SetCurSel(0);
    }
    --m_nSuppress;
    RecomputeBoth();
}

void CGeneticsConfigDlg::RecomputeBoth()
{
    if (m_nSuppress > 0) return;
    UpdateParent(IDC_GC_FEMALE_GENOTYPE, IDC_GC_FEMALE_OUTPUT, 0);
    UpdateParent(IDC_GC_MALE_GENOTYPE, IDC_GC_MALE_OUTPUT, 1);
}

// Looks the section up by name on each call and keeps no pointer, so a reload cannot leave the
// dialog holding one into the previous configuration. Names are compared without regard to case
// and the first match wins; null means no configuration, no selection or no such section.
CGeneticsConfigParser* CGeneticsConfigDlg::GetSelectedRuleSet() const
{
    const CUserGenetics* config = GetGeneticsConfiguration();
    if (!config) return nullptr;
    const CString name = m_ruleSets.GetSelText();
    if (name.IsEmpty()) return nullptr;
    for (int i = 0; i < config->GetSectionCount(); ++i) {
        CGeneticsConfigParser& section = config->GetSection(i);
        if (section.GetKind() == CGeneticsConfigParser::kRulesSection &&
            section.GetName().CompareNoCase(name) == 0)
            return &section;
    }
    return nullptr;
}

// Reads one parent's genotype, checks it against the selected rules and shows the resulting
// phenotype or the error. The members it fills are what the prediction works from later, so they
// are written on each change and not only when a prediction is asked for.
void CGeneticsConfigDlg::UpdateParent(UINT editId, UINT outputId, int side)
{
    m_strPhenotype[side].Empty();
    m_strAssumed[side].Empty();
    SetDlgItemText(outputId, "");
    GetDlgItemText(editId, m_strGenotype[side]);
    m_strGenotype[side].Trim();

    const CGeneticsConfigParser* rules = GetSelectedRuleSet();
    const CGeneticsConfigParser* genes = rules ? rules->GetGenesSection() : nullptr;
    if (!genes) {
        // Without rules or their genes section nothing can be checked, so the side is marked
        // invalid and prediction stays disabled.
        m_bValid[side] = 0;
        return;
    }
    // Starts from an empty genotype, so alleles of the previous text cannot remain; an empty text
    // skips the check and stays valid.
    m_genotype[side] = CGenotype();
    CString error;
    if (!m_strGenotype[side].IsEmpty())
        error = CheckAllelePairs(*rules, m_strGenotype[side], m_genotype[side], side, 0);
    m_bValid[side] = error.IsEmpty() ? 1 : 0;
    if (!error.IsEmpty()) {
        // The error text takes the phenotype's place, for the output box as well as the member.
        m_strPhenotype[side].Format(LoadedString(IDS_GC_ERROR), LPCTSTR(error));
        SetDlgItemText(outputId, m_strPhenotype[side]);
        return;
    }
    // The assumed alleles complete the genotype: the prediction uses them too.
    CGenotype applied;
    // Adds to m_genotype itself and also collects the additions in applied, so they can be shown
    // apart. m_strGenotype keeps the text as typed, which is what the report prints as specified.
    rules->AddAssumedAlleles(m_genotype[side], side, &applied);
    m_strAssumed[side] = applied.ToText(*rules);
    CString describedBy;
    m_strPhenotype[side] = rules->DescribeGenotype(m_genotype[side], DescribeWithCarriedTraits, &describedBy);
    if (m_strPhenotype[side].IsEmpty())
        m_strPhenotype[side] = "unknown";
    else if (describedBy != rules->GetName())
        m_strPhenotype[side] += " (" + describedBy + ")";
    CString output;
    output.Format(LoadedString(IDS_GC_COMPUTED), LPCTSTR(m_strPhenotype[side]));
    if (DisplayAssumedGenotypes && !m_strAssumed[side].IsEmpty()) {
        CString assumed;
        assumed.Format(LoadedString(IDS_GC_ASSUMED), LPCTSTR(m_strAssumed[side]));
        output += assumed;
    }
    SetDlgItemText(outputId, SubstitutedTerms(output));
}

void CGeneticsConfigDlg::OnRuleSetChanged()
{
    if (m_nSuppress == 0) RecomputeBoth();
}

void CGeneticsConfigDlg::OnFemaleChanged()
{
    if (m_nSuppress == 0) UpdateParent(IDC_GC_FEMALE_GENOTYPE, IDC_GC_FEMALE_OUTPUT, 0);
}

void CGeneticsConfigDlg::OnMaleChanged()
{
    if (m_nSuppress == 0) UpdateParent(IDC_GC_MALE_GENOTYPE, IDC_GC_MALE_OUTPUT, 1);
}

void CGeneticsConfigDlg::OnCommandButton(UINT nId)
{
    // The command is a temporary that exists only for this call; a handler that needs a reload
    // afterwards posts it as a message.
    CGeneticsConfigCommand(this, nId).Run();
}

void CGeneticsConfigDlg::OnUpdateCommandButton(CCmdUI* pCmdUI)
{
    CGeneticsConfigCommand(this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}

void CGeneticsConfigDlg::Reload()
{
    LoadGeneticsConfiguration(TRUE, TRUE);
    RefillRuleSets();
    // The displayed prediction was made with the configuration before the reload, so it is
    // removed.
    SetBodyText("");
}

void CGeneticsConfigDlg::EditConfiguration()
{
    CString path;
    GetGeneticsFileNames(&path, nullptr, nullptr);
    // A missing file is no error: the editor opens with no lines and saving writes to that path.
    CStringArray lines;
    // Lines are read whole (up to the edit's own limit): one split in two would be written back as two
    // lines and change the configuration.
    if (FileExists(path) && !LoadTextFileLines(lines, path, kGeneticsTextFileKind, kLongTextLimit + 1, FALSE))
        return;
    LONGLONG size = 0;
    // Counts two more characters for each line's break: lines of 10 and 5 characters take 12 and
    // 7, together 19. The total must stay below the limit, or the file is not opened for editing.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        size += lines[i].GetLength() + 2;
    if (size >= GetLongTextLimit()) {
        ShowInfoMsg(nullptr, 0, LoadedString(IDS_GC_TOO_LARGE), LPCTSTR(path));
        return;
    }
    CEditTextDlg editor(IDD_EDIT_TEXT, this);
    editor.SetCaptionF("%s", LPCTSTR(LoadedString(IDS_GC_EDIT_CAPTION)));
    editor.SetLines(lines);
    if (editor.DoModal() != IDOK) return;
    editor.GetLines(lines);
    // Posted, not called, so the reload runs after this handler has finished, and only when the
    // save succeeded.
    if (SaveTextFileLines(lines, path, kGeneticsTextFileKind)) PostMessage(WM_COMMAND, IDC_GC_RELOAD);
}

// Puts an introduction that depends on the kind of file before the notes. Terms are substituted in
// the introduction alone; the notes are appended exactly as they were written.
CString BuildGeneticsNotesText(const CString& notes, int fileKind)
{
    CString intro;
    if (!notes.IsEmpty()) intro += LoadedString(IDS_GC_NOTES_INTRO);
    if (fileKind == kGeneticsTextFileKind) intro += LoadedString(IDS_GC_NOTES_EDITABLE);
    if (fileKind == kStandardGeneticsFileKind) intro += LoadedString(IDS_GC_NOTES_STANDARD);
    return SubstitutedTerms(intro) + notes;
}

// Opens the notes in a separate text window and uses the caption as the printed title too.
void ShowGeneticsNotes(CObject* pDocument, CWnd* pParent, const CString& caption, const CString& text)
{
    CTextDisplayWnd notes(pDocument, TEXTDISPLAY_CLOSE | TEXTDISPLAY_NO_COPY, pParent);
    notes.SetCaptionF("%s", LPCTSTR(caption));
    notes.m_strPrintTitle = caption;
    notes.m_bPrintTitle = TRUE;
    notes.SetBodyText(text);
    notes.DoModal();
}

void CGeneticsConfigDlg::ShowNotes()
{
    const CUserGenetics* config = GetGeneticsConfiguration();
    if (!config) return;
    int kind = 0;
    GetGeneticsFileNames(nullptr, nullptr, &kind);
    ShowGeneticsNotes(m_pDocument, this, LoadedString(IDS_GC_NOTES_CAPTION),
                      BuildGeneticsNotesText(config->GetNotes(), kind));
}

// Opens the genotype chooser for one side, starting from what is typed in its edit, and writes the
// result back as text.
void CGeneticsConfigDlg::SelectGenotype(int side)
{
    const UINT editId = side == 0 ? IDC_GC_FEMALE_GENOTYPE : IDC_GC_MALE_GENOTYPE;
    CSelectGenotypeRequest request(this);
    request.m_nSex = side;
    CString text;
    GetDlgItemText(editId, text);
    text.Trim();
    request.m_pRulesSection = GetSelectedRuleSet();
    if (!request.m_pRulesSection) return;
    request.m_pGenesSection = request.m_pRulesSection->GetGenesSection();
    if (!text.IsEmpty()) {
        const CString error = CheckAllelePairs(*request.m_pRulesSection, text, request.m_genotype, side, 0);
        // The chooser starts from the parsed genotype, so a text that does not parse is reported
        // and left for the user to correct.
        if (!error.IsEmpty()) {
            ShowWarningMsg(nullptr, 0, LoadedString(IDS_GC_SELECT_ERROR),
                           LPCTSTR(SubstitutedTerms("~genotype~")), LPCTSTR(text), LPCTSTR(error));
            return;
        }
    }
    ShowInfoMsg("SelectGenotypeMsg", 0, "%s", LPCTSTR(TermText(IDS_GC_SELECT_PROMPT)));
    if (!request.Run()) return;
    // The edit's change notification recomputes the side.
    SetDlgItemText(editId, request.m_genotype.ToText(*request.m_pGenesSection));
}

void CGeneticsConfigDlg::ChooseStandardConfiguration()
{
    CStdGeneticsConfigDlg standard(m_pDocument, this);
    standard.m_bExplicitRequest = TRUE;
    // The configuration is read again only after OK; a cancelled choice leaves the current one and
    // the displayed prediction alone.
    if (standard.DoModal() == IDOK) PostMessage(WM_COMMAND, IDC_GC_RELOAD);
}

// Builds the report from the members UpdateParent left, so it describes the genotypes last
// computed. The parents come first, then either an error line that ends the report or four lists
// of outcomes.
CString CGeneticsConfigDlg::BuildPredictionReport() const
{
    CString report;
    CString line;
    line.Format("Maternal genotype specified: %s\n", LPCTSTR(m_strGenotype[0]));
    report += line;
    line.Format("Maternal phenotype:          %s\n", LPCTSTR(m_strPhenotype[0]));
    report += line;
    line.Format("Paternal genotype specified: %s\n", LPCTSTR(m_strGenotype[1]));
    report += line;
    line.Format("Paternal phenotype:          %s\n", LPCTSTR(m_strPhenotype[1]));
    report += line;
    const CGeneticsConfigParser* rules = GetSelectedRuleSet();
    const CUserGenetics* config = GetGeneticsConfiguration();
    // The rule set is named only when the configuration has more than one to tell apart.
    if (config && config->CountRulesSections() > 1 && rules) {
        line.Format("Rules section: %s\n", LPCTSTR(rules->GetName()));
        report += line;
    }
    CMatingOutcomeTable table;
    // The genotypes passed here already include the assumed alleles.
    const CString error = rules ? PredictOffspring(*rules, table, m_genotype[0], m_genotype[1])
                                : CString(kGeneticsUnavailableMessage);
    if (!error.IsEmpty()) {
        line.Format("\nError: %s\n", LPCTSTR(error));
        return report + line;
    }
    // The genotypes, then the phenotypes, with their carried traits, and the carried traits alone.
    static constexpr struct
    {
        int mode;
        const char* heading;
        bool indent;
    } kLists[] = {{ReportOutcomeGenotypes, "~genotypes~:\n", false},
                  {ReportPhenotypes, "~phenotypes~:\n", true},
                  {ReportPhenotypesWithCarriedTraits, "~phenotypeswithcarriedtraits~:\n", true},
                  {ReportCarriedTraits, "~carriedtraits~:\n", true}};
    for (const auto& list : kLists) {
        CStringArray entries;
        table.Report(list.mode, ReportSeparatorNewLine, &entries);
        line.Format("\n%d potential ", int(entries.GetSize()));
        report += line + SubstitutedTerms(list.heading);
        for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
            // Indented entries each end their own line. The others get a break only between
            // entries, and the one after the loop closes the last: two genotypes give "g1", a
            // break, "g2", and then the closing break.
            if (list.indent)
                report += " " + entries[i] + "\n";
            else
                report += entries[i] + (i + 1 < entries.GetSize() ? "\n" : "");
        }
        if (!list.indent) report += "\n";
    }
    return report;
}

void CGeneticsConfigDlg::PredictMatingResults()
{
    CWaitCursor wait;
    CString text;
    // The report uses bare line feeds; the carriage returns are added for the display.
    AddCarriageReturns(text, BuildPredictionReport());
    SetBodyText(text);
}

void CGeneticsConfigDlg::EditPopulationDefaults()
{
    // The leading :: is needed: inside the class the plain name would find this method, which
    // takes no arguments, and hide the free function.
    if (CUserGenetics* config = GetGeneticsConfiguration()) ::EditPopulationDefaults(*config, this);
}

// Registers the function that opens this dialog for a document. It has to be called before the
// configurer is used; each use builds a new dialog and discards it when closed.
void InstallGeneticsConfigDialog()
{
    SetGeneticsConfigurer([](CDatabaseDocument& document) {
        CGeneticsConfigDlg dialog(&document, AfxGetMainWnd());
        dialog.DoModal();
    });
}

/*
 * Creates new document forms, from a wizard's choice or from the default one, and adds fixed
 * one-box forms as named entries. Both ways of building first fill the form from the chosen entry,
 * then put the page settings in place together with the printing advice for labels or envelopes.
 * Bit 1 of the flags skips that second step. The wizard comes from a factory installed from
 * outside, so this code needs no knowledge of its windows.
 */
#include "forms/model/DocFormType.h"

#include "forms/model/DocForm.h"
#include "forms/model/FrameStyle.h"
#include "forms/model/TextBoxes.h"
#include "text/TermTable.h"

#include <memory>

IMPLEMENT_DYNAMIC(CDocFormType, CFormType)

namespace {

// Null until a factory is installed; CreateWizard then answers null.
DocFormWizardFactory g_docFormWizardFactory = nullptr;

// The ~AppName~ placeholder stays in the constant and is substituted each time the message is
// asked for. The steps quote menu and button captions, so they have to change along with those.
constexpr LPCTSTR kLabelsAdvice =
    "This form is designed for printing onto labels - i.e. sheets of paper that typically contain many "
    "labels arranged in a grid.\n\nIf you have not already done so, you should configure the type/size of "
    "labels you want to use.\n\nTo do this:\n1. Select Printer/Paper Properties from the Form menu.\n2. "
    "Click "
    "the Labels option and select a Label type.\n3. If you have a printer with a manual feed tray, you may "
    "want to set things up so that when printing to labels the paper is automatically taken from the manual "
    "tray. To do this, click Specific Printer, ensure that the printer you want to use is selected in the "
    "list below, and then click the Setup button. At this point you will see the printer's own setup window "
    "where you should be able to select the manual feed tray. Then close the printer setup window.\n4. Click "
    "the Use Smallest Margins button.\n5. Click the Calibrate Printer button and follow the instructions "
    "given to ensure accurate printing onto the Labels.\n\nPLEASE NOTE: Labels will almost certainly not be "
    "displayed correctly within ~AppName~ until you have configured the printer in this way.";

constexpr LPCTSTR kEnvelopesAdvice =
    "This form is designed for printing onto envelopes.\n\nIf you have not already done so, you should "
    "configure the type of envelope you want to use.\n\nTo do this:\n1. Select Printer/Paper Properties from "
    "the Form menu.\n2. Click Specific Printer, ensure that the printer you want to use is selected in the "
    "list below, and then click the Setup button. At this point you will see the printer's own setup window "
    "where you should be able to (a) select the envelope size, and optionally (b) select the manual feed "
    "tray (if your printer has one). Then close the printer setup window.\n3. Click the Use Smallest Margins "
    "button.\n4. Click the Calibrate Printer button and follow the instructions given to ensure accurate "
    "printing onto the envelopes.\n\nPLEASE NOTE: Envelopes will almost certainly not be displayed correctly "
    "within ~AppName~ until you have configured the printer in this way.";

} // namespace

DocFormWizardFactory SetDocFormWizardFactory(DocFormWizardFactory factory)
{
    // The factory being replaced is handed back so that a caller can put it back later.
    const DocFormWizardFactory previous = g_docFormWizardFactory;
    g_docFormWizardFactory = factory;
    return previous;
}

CString NewFormAdviceMessage(LPCTSTR printerPaper)
{
    // A null name is taken as empty, which matches neither paper and so gives no advice.
    // NewFormAdvicePromptName tests the same two names; a paper added to one function belongs in
    // the other too, or its message would have no prompt name.
    const CString name(printerPaper ? printerPaper : "");
    if (name == CDocFormType::kLabelsPrinterPaper) return SubstitutedTerms(kLabelsAdvice);
    if (name == CDocFormType::kEnvelopePrinterPaper) return SubstitutedTerms(kEnvelopesAdvice);
    return CString();
}

CString NewFormAdvicePromptName(LPCTSTR printerPaper)
{
    const CString name(printerPaper ? printerPaper : "");
    if (name == CDocFormType::kLabelsPrinterPaper) return CDocFormType::kLabelsPromptName;
    if (name == CDocFormType::kEnvelopePrinterPaper) return CDocFormType::kEnvelopesPromptName;
    return CString();
}

CDocFormType::CDocFormType()
{
    Reset();
    InitWizard();
}

void CDocFormType::InitWizard()
{
    m_nWizardDialogId = kDefaultWizardDialog;
    m_strWizardCaption = kDefaultWizardCaption;
    m_nNewFormFlag = 0;
}

CFormTypeWizard* CDocFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                            BOOL isForm)
{
    return g_docFormWizardFactory ? g_docFormWizardFactory(*this, reg, layoutName, styleId, parent, isForm)
                                  : nullptr;
}

CConfigItem* CDocFormType::CreateForm() const
{
    return new CDocForm;
}

void CDocFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                             LPARAM extra)
{
    // Without a wizard there are no page settings to apply, so the form keeps those that the
    // default choice's entry gives it.
    if (!wizard) {
        BuildFormFromChoice(flags, reg, form, m_defaultChoice, extra);
        return;
    }
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    const auto* docWizard = dynamic_cast<const CDocFormTypeWizard*>(wizard);
    // Both casts must succeed; for another kind of form or wizard nothing is built and the form
    // stays as it was passed in.
    if (docForm && docWizard)
        OnNewForm(flags, reg, *docForm, docWizard->GetFormChoice(), docWizard->GetPageSettings(), extra);
}

void CDocFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                       const CFormChoice& choice, LPARAM extra)
{
    InitFormFromEntry(flags, reg, form, choice, extra);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    // The form's own settings go through FinishNewForm just to gain the advice and the reserved
    // flag; they are passed as a copy because they are also what gets overwritten.
    if (docForm && !(flags & 1)) FinishNewForm(*docForm, CPrintSettings(docForm->m_settings));
}

void CDocFormType::OnNewForm(int flags, CRegister* reg, CDocForm& form, const CFormChoice& choice,
                             const CPrintSettings& pageSettings, LPARAM extra)
{
    // Copied first: the settings may be the form's own, which the layout's template replaces.
    CPrintSettings settings(pageSettings);
    InitFormFromEntry(flags, reg, form, choice, extra);
    // Applied after the entry has been loaded, so the given page settings win over the template's.
    // With bit 1 set the copy goes unused and the template's settings stand.
    if (!(flags & 1)) FinishNewForm(form, settings);
}

void CDocFormType::FinishNewForm(CDocForm& form, CPrintSettings settings) const
{
    // Both fields are set whatever the paper: for one that is neither labels nor envelopes they
    // become empty, which also removes advice carried over from an earlier choice of paper.
    settings.m_newFormMessage = NewFormAdviceMessage(settings.m_printerPaperName);
    settings.m_newFormPromptName = NewFormAdvicePromptName(settings.m_printerPaperName);
    form.m_settings = settings;
    form.m_reservedFlag = m_nNewFormFlag;
}

void CDocFormType::AddFixedForm(LPCTSTR name, LPCTSTR text, LPCTSTR style, int imageIndex,
                                LPCTSTR printerPaper)
{
    // The form is only a means to its template text: it is built here, written out by ToText for
    // the entry and then discarded.
    CDocForm form;
    form.m_settings.m_printerPaperName =
        printerPaper && *printerPaper ? printerPaper : CDocForm::kDefaultPrinterPaper;
    auto box = std::make_unique<CContentsBox>("Text");
    // A full-page box: a size of no percent would leave its text nowhere to be drawn.
    box->m_geometry.m_width.m_percent = box->m_geometry.m_height.m_percent = MakePercent(100);
    box->m_geometry.m_allowPageSpanning = 1;
    box->m_geometry.m_stretchHeight = 1;
    // Reset comes before the fields below are set, so that it cannot undo them.
    box->m_format.Reset();
    box->m_format.m_position = 6;
    box->m_format.m_styleName = style ? style : "";
    // Terms are substituted now, so the stored entry holds the final words and not the
    // placeholders.
    box->m_format.m_text = SubstitutedTerms(text);
    // The first box of a fresh form, so it gets the id 1. The form owns it from here on, and `box`
    // is empty.
    form.AddBox(std::move(box));
    AddNamedEntry(name, form.ToText(), imageIndex, TRUE, 1);
}

/*
 * Lets the user build a genotype with controls put together from the configuration's element list.
 * A request finds the sections, counts the pages for the sex and runs a dialog or a sheet on a
 * copy of its genotype, taking the copy back only on OK. Each dialog or page has a model that
 * registers its elements as layout fields, finishes them, and then rebuilds the genotype and
 * displays from the controls. The pages of a sheet share one working genotype and one remainder
 * through pointers, and each model replaces only the genes its own elements cover.
 */
#include "records/genetics/gui/SelectGenotypeDlg.h"

#include "records/genetics/engine/AnimalRecordGenetics.h"
#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GenotypeSelection.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/UserGenetics.h"
#include "resources/entry_layout.h"
#include "resources/genetics_config.h"
#include "store/records/Record.h"
#include "text/TermTable.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryLayout.h"

#include <algorithm>

namespace {

// The standard configuration's kind; it needs no advice on changing the configuration.
constexpr int kStandardConfigurationKind = 15;
// Elements on one page of the sheet before a continuation page starts.
constexpr int kMaxElementsPerPage = 13;

// Gives the new field's index in the layout; callers take a negative result as no field added.
// Kinds without a case of their own become choice fields.
int AddGenotypeField(CEntryLayout& layout, const CGenotypeFieldSpec& field)
{
    const DWORD options = field.m_nOptions;
    switch (field.m_nKind) {
    case CGenotypeFieldSpec::kText:
        return layout.AddTextField(field.m_strLabel, field.m_strHelp, options, field.m_strGroup, "", 60, 0,
                                   0);
    case CGenotypeFieldSpec::kMultiLine:
        return layout.AddMultiLineField(field.m_strLabel, field.m_strHelp, options, field.m_strGroup, "", 60,
                                        3, -1, -1);
    case CGenotypeFieldSpec::kCheckBox:
        return layout.AddFlagField(field.m_strLabel, field.m_strHelp, options, field.m_strGroup,
                                   field.m_nInitialIndex, "", "", "");
    case CGenotypeFieldSpec::kButton:
        return layout.AddButtonField(field.m_strLabel, field.m_strHelp, options, field.m_strGroup);
    default:
        break;
    }
    const CStringArray* others = field.m_bOtherValues ? &field.m_otherTexts : nullptr;
    // The initial choice goes in either as text or as an index; the two calls differ in nothing
    // else.
    if (field.m_bUseText)
        return layout.AddChoiceField(field.m_strLabel, field.m_strHelp, options, field.m_strGroup,
                                     field.m_names, nullptr, LPCTSTR(field.m_strText), 0, others,
                                     field.m_nEditWidth, field.m_strOtherHelp);
    return layout.AddChoiceField(field.m_strLabel, field.m_strHelp, options, field.m_strGroup, field.m_names,
                                 nullptr, field.m_nInitialIndex, 0, others, field.m_nEditWidth,
                                 field.m_strOtherHelp);
}

// Checks the element's type before the cast, so the loops over a model's elements can pass over
// buttons, menus and displays by testing for null.
CGenotypeChoiceElement* AsChoice(CGenotypeElement* element)
{
    return element->GetType() == CGenotypeElement::kChoice ? static_cast<CGenotypeChoiceElement*>(element)
                                                           : nullptr;
}

// The menu of a menu element below its button's top right corner; the chosen item, -1 for none.
int TrackElementMenu(CWnd* pWindow, UINT nButtonId, const CGenotypeMenuElement& menu)
{
    // Each item needs a command id of its own, so the menu takes no more items than the reserved
    // range has ids.
    const int count =
        std::min<int>(int(menu.m_items.size()), IDC_ENTRY_POPUP_LAST - IDC_ENTRY_POPUP_FIRST + 1);
    CMyPopupMenu popup;
    for (int i = 0; i < count; ++i) {
        // An ampersand of the item's name is shown, not taken for a mnemonic.
        CString text = menu.m_items[size_t(i)].m_strName;
        text.Replace("&", "&&");
        popup.AppendItem(MF_STRING, IDC_ENTRY_POPUP_FIRST + UINT(i), text);
    }
    CWnd* button = pWindow->GetDlgItem(int(nButtonId));
    CRect rect;
    if (button) button->GetWindowRect(&rect);
    // GetWindowRect has already given screen coordinates, so the position needs no conversion from
    // the window's.
    popup.m_bScreenFromWindow = FALSE;
    popup.SetPosition(pWindow, rect.right, rect.top);
    const UINT chosen = popup.Track(TPM_LEFTALIGN | TPM_RIGHTBUTTON);
    // An id outside those just appended counts as no choice. The first item's id gives 0, the
    // third's gives 2, which are indexes into m_items.
    if (chosen < IDC_ENTRY_POPUP_FIRST || chosen >= IDC_ENTRY_POPUP_FIRST + UINT(count)) return -1;
    return int(chosen - IDC_ENTRY_POPUP_FIRST);
}

CString NoSelectionMessage()
{
    int kind = 0;
    GetGeneticsFileNames(nullptr, nullptr, &kind);
    CString text =
        "The current genetics configuration does not allow for the ~genotype~ of ~aanimal~ to be chosen "
        "using the 'Select ~Genotype~' button. Instead, you must manually enter the ~genotype~ in the "
        "box(es) supplied.";
    if (kind != kStandardConfigurationKind)
        text +=
            "\n\nTo ~customise~ the genetics configuration so that you can use the 'Select ~Genotype~' "
            "button, please refer to the Genetics chapter in the Reference Manual (available from the Help "
            "menu).";
    text +=
        "\n\nNOTE: Depending on your version of ~AppName~, you may be able to select an appropriate standard "
        "genetics configuration. To see the available configurations, select Genetics from the Configure "
        "menu and then click the 'Choose A Standard Configuration' button.";
    // The terms are substituted once, after the optional paragraph has been added, so the marked
    // words of all the parts are replaced.
    return SubstitutedTerms(text);
}

} // namespace

// --- The request ---

CSelectGenotypeRequest::CSelectGenotypeRequest(CWnd* pParent)
    : m_strCaption(SubstitutedTerms("Select ~Genotype~")), m_pParent(pParent)
{
}

// m_nSex must be set before the call, as the starting text is read for it.
CString CSelectGenotypeRequest::PrepareForRecord(CRecord& record, const CString& start)
{
    const CUserGenetics* config = GetGeneticsConfiguration();
    // Both section pointers refer into the loaded configuration and are not owned by the request.
    m_pRulesSection = config ? config->FindSectionForRecord(CAnimalRecordSource(record)) : nullptr;
    m_pGenesSection = m_pRulesSection ? m_pRulesSection->GetGenesSection() : nullptr;
    if (!m_pGenesSection) return SubstitutedTerms(LoadedString(IDS_SG_NO_RULES));
    // Cleared first, so that a request used again does not keep the alleles of the previous
    // record; an empty starting text thus means an empty genotype.
    m_genotype = CGenotype();
    if (start.IsEmpty()) return CString();
    const CString error = CheckAllelePairs(*m_pRulesSection, start, m_genotype, m_nSex, 0);
    if (error.IsEmpty()) return CString();
    CString message;
    message.Format(LoadedString(IDS_SG_READ_ERROR), LPCTSTR(SubstitutedTerms("~genotype~")), LPCTSTR(start),
                   LPCTSTR(error));
    return message;
}

void CSelectGenotypeRequest::StoreInRecord(CRecord& record) const
{
    // Without a genes section, as after a preparation that found none, the record is left as it
    // was.
    if (m_pGenesSection) StoreGenotypeInRecord(*m_pGenesSection, m_genotype, record, 0);
}

BOOL CSelectGenotypeRequest::IsAvailable()
{
    return GetGeneticsConfiguration() != nullptr;
}

// A non-empty pending title means that a page is due but has no element yet. With one element
// before the tabs, a tab "A" without applicable elements and a tab "B" with two, the count is 2:
// "B" replaces "A" before anything is counted. Continuation pages are not counted, so a single tab
// with 20 applicable elements gives 1 and Run uses the dialog.
int CountSelectGenotypePages(const CGeneticsConfigParser& rules, int sex)
{
    CString pending = "General";
    int pages = 0;
    for (const auto& element : rules.GetGenotypeElements()) {
        if (element->GetType() == CGenotypeElement::kTab) {
            pending = static_cast<const CGenotypeTabElement&>(*element).m_strLabel;
        } else if (element->AppliesTo(rules, sex) && !pending.IsEmpty()) {
            ++pages;
            pending.Empty();
        }
    }
    return pages;
}

int CSelectGenotypeRequest::Run()
{
    if (!m_pRulesSection || !m_pGenesSection) return 0;
    const int pages = CountSelectGenotypePages(*m_pRulesSection, m_nSex);
    if (pages == 0) {
        ShowInfoMsg("SelectGenotypeMsg", 0, "%s", LPCTSTR(NoSelectionMessage()));
        return 0;
    }
    if (pages == 1) {
        CSelectGenotypeDlg dialog(m_pParent);
        dialog.SetCaptionF("%s", LPCTSTR(m_strCaption));
        // The dialog's constructor has already pointed the model at its working genotype and
        // remainder; only the sex and the sections are left to fill in.
        dialog.m_model.m_nSex = m_nSex;
        dialog.m_model.m_pRules = m_pRulesSection;
        dialog.m_model.m_pGenes = m_pGenesSection;
        dialog.m_working = m_genotype;
        if (dialog.DoModal() != IDOK) return 0;
        m_genotype = dialog.m_working;
        return 1;
    }
    CSelectGenotypeSheet sheet(m_strCaption, m_pParent);
    // These must be set before DoModal, which hands them on to every page it starts.
    sheet.m_nSex = m_nSex;
    sheet.m_pRules = m_pRulesSection;
    sheet.m_pGenes = m_pGenesSection;
    sheet.m_working = m_genotype;
    if (sheet.DoModal() != IDOK) return 0;
    m_genotype = sheet.m_working;
    return 1;
}

// --- The model ---

void CGenotypeSelectionModel::RegisterElement(CEntryLayout& layout, CGenotypeElement& element,
                                              const CString& group)
{
    CGenotypeFieldSpec field;
    // The element also gets the list of covered genes here, the one place where the model gathers
    // them. Until FinishFields the list may be unsorted and hold repeats.
    if (!element.DescribeField(*m_pRules, m_nSex, *m_pWorking, m_coveredGenes, group, field)) return;
    const int index = AddGenotypeField(layout, field);
    if (index < 0) return;
    // The two lists run in parallel: position i in both belongs to the same element.
    // OnFieldChanged relies on this to get from a field back to its element.
    m_fieldIndexes.push_back(index);
    m_elements.push_back(&element);
    // The indexes of the display fields are kept so that UpdateDisplays can fill them and
    // FinishFields adds only those still at -1.
    switch (element.GetType()) {
    case CGenotypeElement::kSpecified:
        m_nSpecifiedField = index;
        break;
    case CGenotypeElement::kPhenotype:
        m_nPhenotypeField = index;
        break;
    case CGenotypeElement::kAssumed:
        m_nAssumedField = index;
        break;
    default:
        break;
    }
}

void CGenotypeSelectionModel::FinishFields(CEntryLayout& layout)
{
    // KeepCoveredGenes does a binary search, which needs the list sorted. Genes gathered as 7, 3,
    // 7 become 3, 7.
    std::sort(m_coveredGenes.begin(), m_coveredGenes.end());
    m_coveredGenes.erase(std::unique(m_coveredGenes.begin(), m_coveredGenes.end()), m_coveredGenes.end());
    // The remainder starts as the whole starting genotype. Each model takes its own genes out, so
    // once every page is finished it holds just the genes that no page covers.
    RemoveCoveredGenes(*m_pRemainder);
    const struct
    {
        CGenotypeElement::EType type;
        int* field;
    } kDisplays[] = {{CGenotypeElement::kSpecified, &m_nSpecifiedField},
                     {CGenotypeElement::kAssumed, &m_nAssumedField},
                     {CGenotypeElement::kPhenotype, &m_nPhenotypeField}};
    // The table points at the members themselves, so one loop both tests for a missing display and
    // stores its new index. The table's order is the order in which the missing fields are added.
    for (const auto& display : kDisplays)
        if (*display.field < 0)
            *display.field = AddGenotypeField(layout, DescribeDisplayField(display.type, 0));
}

void CGenotypeSelectionModel::RemoveCoveredGenes(CGenotype& genotype) const
{
    // RemoveGene is repeated until it reports nothing removed, so a gene that occurs more than
    // once goes completely.
    for (UINT gene : m_coveredGenes)
        while (genotype.RemoveGene(gene)) {
        }
}

void CGenotypeSelectionModel::KeepCoveredGenes(CGenotype& genotype) const
{
    // Runs from the end, so that a removal does not shift the entries still to be visited. With
    // genes 3, 5, 7 and 3 and 7 covered, removing position 1 leaves position 0 in place.
    for (int i = genotype.GetCount() - 1; i >= 0; --i)
        if (!std::binary_search(m_coveredGenes.begin(), m_coveredGenes.end(), genotype[i].m_nGene))
            genotype.RemoveAt(i);
}

void CGenotypeSelectionModel::BuildGenotype(const CEntryLayout& layout)
{
    // The covered genes go first, so an allele whose choice was cleared does not linger. Genes of
    // other pages and those without a control stay in the working genotype.
    RemoveCoveredGenes(*m_pWorking);
    for (size_t i = 0; i < m_elements.size(); ++i) {
        CGenotypeChoiceElement* choice = AsChoice(m_elements[i]);
        const int field = m_fieldIndexes[i];
        // A disabled chooser adds nothing, and since its genes were removed above, they are absent
        // unless another chooser supplies them.
        if (!choice || !layout.IsFieldEnabled(field)) continue;
        // A check box passes its state with an empty text, any other chooser passes -1 with its
        // current text, so only one of the two carries the value.
        const bool box = choice->m_nPresentation == CGenotypeChoiceElement::kCheckBox;
        m_pWorking->Merge(choice->GetChosenAlleles(*m_pGenes, box ? layout.GetCheck(field) : -1,
                                                   box ? CString() : layout.GetCurrentChoice(field)));
    }
    m_pWorking->Sort();
}

void CGenotypeSelectionModel::UpdateDisplays(CEntryLayout& layout) const
{
    const int options = m_nSex == kSexUnknown ? GeneTextAbsent : 0;
    // Shows this window's or page's genes from a copy, followed by the uncovered genes in
    // brackets: "X" with a remainder "Y" reads "X (Y)".
    CGenotype specified(*m_pWorking);
    KeepCoveredGenes(specified);
    CString text = specified.ToText(*m_pGenes, options);
    const CString remainder = m_pRemainder->ToText(*m_pGenes, options);
    if (!remainder.IsEmpty()) text += " (" + remainder + ")";

    // The assumed alleles are added to a copy, so they never enter the genotype that is returned.
    // The phenotype comes from the whole completed genotype, including genes set on other pages,
    // while the assumed alleles shown are cut down to the covered genes.
    CGenotype completed(*m_pWorking), assumed;
    m_pRules->AddAssumedAlleles(completed, m_nSex, &assumed);
    KeepCoveredGenes(assumed);

    const CEntryLayout::CUpdating updating(layout);
    if (m_nSpecifiedField >= 0) layout.SetText(m_nSpecifiedField, text);
    if (m_nPhenotypeField >= 0)
        layout.SetText(m_nPhenotypeField, m_pRules->DescribeGenotype(completed, DescribeWithCarriedTraits));
    if (m_nAssumedField >= 0) layout.SetText(m_nAssumedField, assumed.ToText(*m_pGenes, options));
}

// The reverse of BuildGenotype: sets the choosers from the working genotype after a button or menu
// has changed it.
void CGenotypeSelectionModel::ShowGenotype(CEntryLayout& layout) const
{
    const CEntryLayout::CUpdating updating(layout);
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const CGenotypeChoiceElement* choice = AsChoice(m_elements[i]);
        const int field = m_fieldIndexes[i];
        if (!choice || !layout.IsFieldEnabled(field)) continue;
        int index = -1;
        CString text;
        // A chooser that has no value to show for this genotype keeps its present setting.
        if (!choice->GetShownValue(*m_pGenes, *m_pWorking, index, text)) continue;
        // The index starts at -1, so a value of 0 or more means that the element answered with a
        // check state; otherwise the text is the answer.
        if (index >= 0)
            layout.SetCheck(field, index);
        else
            layout.SetChoice(field, text);
    }
}

void CGenotypeSelectionModel::OnFieldChanged(CWnd* pWindow, CEntryLayout& layout, int nField)
{
    if (!layout.IsFieldEnabled(nField)) return;
    // Displays added by FinishFields are not in this list, so a change in one of them ends here.
    const auto found = std::find(m_fieldIndexes.begin(), m_fieldIndexes.end(), nField);
    if (found == m_fieldIndexes.end()) return;
    const CGenotypeElement& element = *m_elements[size_t(found - m_fieldIndexes.begin())];
    if (element.GetType() == CGenotypeElement::kButton || element.GetType() == CGenotypeElement::kMenu) {
        // The action reads the genotype as it was from this copy while it writes to the working
        // one.
        const CGenotype snapshot(*m_pWorking);
        if (element.GetType() == CGenotypeElement::kButton) {
            static_cast<const CGenotypeButtonElement&>(element).Act(*m_pGenes, snapshot, *m_pWorking);
        } else {
            const auto& menu = static_cast<const CGenotypeMenuElement&>(element);
            const auto* button = dynamic_cast<const CEntryButtonField*>(layout.GetField(nField));
            const int item = button ? TrackElementMenu(pWindow, button->m_nControlId, menu) : -1;
            menu.Act(*m_pGenes, item, snapshot, *m_pWorking);
        }
        // Must come before BuildGenotype, which reads the controls: with the old settings still in
        // them it would undo what the button or menu has just done.
        ShowGenotype(layout);
    }
    BuildGenotype(layout);
    UpdateDisplays(layout);
}

// --- The single page ---

CSelectGenotypeDlg::CSelectGenotypeDlg(CWnd* pParentWnd) : CGenericEntryDlg(pParentWnd)
{
    m_model.m_pWorking = &m_working;
    m_model.m_pRemainder = &m_snapshot;
}

INT_PTR CSelectGenotypeDlg::DoModal()
{
    // Taken here and not in the constructor, because the caller fills m_working after
    // construction. FinishFields later reduces this copy to the uncovered genes.
    m_snapshot = m_working;
    return CGenericEntryDlg::DoModal();
}

BOOL CSelectGenotypeDlg::OnInitDialog()
{
    // The fields have to be in the layout before the base class initialises the window. The test
    // for an empty list keeps them from being added twice.
    if (m_model.m_fieldIndexes.empty() && m_model.m_pRules) {
        CString group;
        for (const auto& element : m_model.m_pRules->GetGenotypeElements()) {
            if (element->GetType() == CGenotypeElement::kTab) {
                group = static_cast<const CGenotypeTabElement&>(*element).m_strGroup;
                continue;
            }
            const size_t before = m_model.m_elements.size();
            m_model.RegisterElement(m_layout, *element, group);
            // The group is used up only by an element that really added a field; if the first one
            // after a tab declines, the next still gets it.
            if (m_model.m_elements.size() != before) group.Empty();
        }
        m_model.FinishFields(m_layout);
    }
    const BOOL result = CGenericEntryDlg::OnInitDialog();
    // Brings the working genotype and the displays into line with the controls' initial values
    // before the user changes anything.
    if (m_layout.IsLaidOut()) {
        m_model.BuildGenotype(m_layout);
        m_model.UpdateDisplays(m_layout);
    }
    return result;
}

void CSelectGenotypeDlg::OnFieldChanged(int nField)
{
    m_model.OnFieldChanged(this, m_layout, nField);
}

// --- The sheet ---

BOOL CSelectGenotypePage::OnSetActive()
{
    if (!CGenericEntryPage::OnSetActive()) return FALSE;
    // Other pages may have changed the shared working genotype since this one was last shown,
    // which can alter the phenotype shown here.
    m_model.BuildGenotype(m_layout);
    m_model.UpdateDisplays(m_layout);
    return TRUE;
}

void CSelectGenotypePage::OnFieldChanged(int nField)
{
    m_model.OnFieldChanged(this, m_layout, nField);
}

CSelectGenotypeSheet::CSelectGenotypeSheet(LPCTSTR pszCaption, CWnd* pParentWnd)
    : CGenericEntrySheet(pszCaption, pParentWnd)
{
}

// Makes the pages that AddEntryPage adds selection pages; the cast in StartPage depends on it.
CGenericEntryPage* CSelectGenotypeSheet::CreatePage(UINT nTemplateId, UINT nCaptionId)
{
    return new CSelectGenotypePage(nTemplateId, nCaptionId);
}

CSelectGenotypePage* CSelectGenotypeSheet::StartPage(const CString& title)
{
    auto* page = static_cast<CSelectGenotypePage*>(AddEntryPage());
    if (!page) return nullptr;
    page->m_strTitle = title;
    // The model needs all five values before its first element is registered. Every page gets the
    // same two genotypes, which is how a choice on one page reaches the others.
    page->m_model.m_nSex = m_nSex;
    page->m_model.m_pRules = m_pRules;
    page->m_model.m_pGenes = m_pGenes;
    page->m_model.m_pWorking = &m_working;
    page->m_model.m_pRemainder = &m_snapshot;
    return page;
}

INT_PTR CSelectGenotypeSheet::DoModal()
{
    m_snapshot = m_working;
    // A non-empty pageTitle means that a new page is due, while baseTitle keeps the tab's title
    // for continuation pages. Likewise group is used up by the first element registered, and
    // baseGroup restores it on each new page.
    CString pageTitle = "General", baseTitle = "General", group = "Genes", baseGroup = "Genes";
    int part = 0, count = 0;
    CSelectGenotypePage* page = nullptr;
    for (const auto& element : m_pRules->GetGenotypeElements()) {
        if (element->GetType() == CGenotypeElement::kTab) {
            const auto& tab = static_cast<const CGenotypeTabElement&>(*element);
            pageTitle = baseTitle = tab.m_strLabel;
            baseGroup = tab.m_strGroup;
            part = 0;
            continue;
        }
        // Skipped before any page is started, so a tab without applicable elements gets no page,
        // as in CountSelectGenotypePages.
        if (!element->AppliesTo(*m_pRules, m_nSex)) continue;
        // With 30 applicable elements under a tab "Coat", the first 13 go to "Coat", the next 13
        // to "Coat 2" and the last 4 to "Coat 3".
        if (!pageTitle.IsEmpty() || count >= kMaxElementsPerPage) {
            if (pageTitle.IsEmpty()) {
                // A continuation page of the tab's elements beyond a full page.
                ++part;
                pageTitle = baseTitle;
            }
            CString title = pageTitle;
            if (part > 0) title.Format("%s %d", LPCTSTR(pageTitle), part + 1);
            // Past the last page the sheet can hold, the elements stay on the page they reached.
            if (CSelectGenotypePage* next = StartPage(title)) {
                // The previous page is finished only once its successor exists. If none could be
                // started, the page goes on taking elements, and its covered genes are not
                // complete yet.
                if (page) page->m_model.FinishFields(page->m_layout);
                page = next;
                group = baseGroup;
                count = 0;
            }
            pageTitle.Empty();
        }
        // Elements after a tab without a title before any page has begun have no page to go to.
        if (!page) continue;
        page->m_model.RegisterElement(page->m_layout, *element, group);
        group.Empty();
        ++count;
    }
    // The last page has no successor to trigger its finishing, so it is done here, before the
    // sheet opens.
    if (page) page->m_model.FinishFields(page->m_layout);
    return CGenericEntrySheet::DoModal();
}

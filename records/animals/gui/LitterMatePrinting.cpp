/*
 * Supplies the print road of the litter list. A print command reaches PrintLitterMateForm through
 * the installed road, which proposes the form remembered for that kind and stores the choice only
 * when the prompt succeeds.
 */
#include "records/animals/gui/LitterMatePrinting.h"

#include "forms/text/gui/PrintFormDlg.h"
#include "store/document/RegisterDatabase.h"
#include "records/animals/gui/LitterMatesDlg.h"
#include "store/document/DatabaseSettings.h"

namespace {

RecentText RememberedKind(int formKind)
{
    // Every kind other than the pedigree one lands in the sale agreement's slot.
    return formKind == CLitterMatesDlg::kPedigreeForm ? RecentText::PedigreeForm
                                                      : RecentText::SaleAgreementForm;
}

void PrintLitterMateForm(CRegister& animals, int r, int formKind, LPCTSTR defaultForm, CWnd* pParent)
{
    // A failed cast leaves null, which both helpers accept: the default form is proposed and
    // nothing is remembered.
    auto* settings = dynamic_cast<CDatabaseSettings*>(DatabaseSettingsOf(&animals));
    CString chosen;
    if (PromptPrintForm(pParent, animals, r, LitterMateFormName(settings, formKind, defaultForm), chosen))
        RememberLitterMateForm(settings, formKind, chosen);
}

} // namespace

CString LitterMateFormName(const CDatabaseSettings* settings, int formKind, LPCTSTR fallback)
{
    if (settings && !settings->GetRecentText(RememberedKind(formKind)).IsEmpty())
        return settings->GetRecentText(RememberedKind(formKind));
    return fallback ? fallback : "";
}

void RememberLitterMateForm(CDatabaseSettings* settings, int formKind, LPCTSTR chosen)
{
    if (settings && chosen && *chosen) settings->SetRecentText(RememberedKind(formKind), chosen);
}

void InstallLitterMatePrinting()
{
    // Setting replaces the whole struct, so the current roads are copied first; otherwise the sale
    // roads would be lost.
    CLitterMateRoads roads = GetLitterMateRoads();
    roads.printForm = PrintLitterMateForm;
    SetLitterMateRoads(roads);
}

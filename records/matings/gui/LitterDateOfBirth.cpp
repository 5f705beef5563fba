#include "records/matings/gui/LitterDateOfBirth.h"

#include "records/matings/MatingFields.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "ui/values/gui/DateDlg.h"

namespace {

// The document's change bracket and the mating's edit copy, both closed on every way out: kept when
// Commit was called, rolled back otherwise (a cancel, a raise).
class CLitterDateEdit
{
public:
    CLitterDateEdit(CRegistersDocument& doc, CRegister& matings, int r) : m_doc(doc), m_matings(matings)
    {
        m_doc.BeginUpdate(0);
        m_pCopy = m_matings.BeginUpdate(r);
    }
    ~CLitterDateEdit()
    {
        if (m_pCopy) m_matings.CancelUpdate(m_pCopy);
        m_doc.EndUpdate(m_bKeep, FALSE);
    }
    CLitterDateEdit(const CLitterDateEdit&) = delete;
    CLitterDateEdit& operator=(const CLitterDateEdit&) = delete;

    CRecord* Copy() const { return m_pCopy; }
    void Commit()
    {
        m_matings.CommitUpdate(m_pCopy);
        m_pCopy = nullptr;
        m_bKeep = TRUE;
    }
    // Nothing to change: the copy goes, the bracket ends as kept, with nothing in it.
    void Leave() { m_bKeep = TRUE; }

private:
    CRegistersDocument& m_doc;
    CRegister& m_matings;
    CRecord* m_pCopy = nullptr;
    BOOL m_bKeep = FALSE;
};

} // namespace

CLitterDatePrompt LitterDateDialog(CWnd* pParent)
{
    return [pParent](const CString& prompt, CPartialDate& date) {
        CDateDlg dialog(pParent, TRUE);
        dialog.m_bRequired = TRUE;
        dialog.m_strPrompt = prompt;
        dialog.m_date = date;
        dialog.SetCaptionF("%s", SubstitutedTerms("~DateOfBirth~").GetString());
        if (dialog.DoModal() != IDOK) return FALSE;
        date = dialog.m_date;
        return TRUE;
    };
}

BOOL CompleteLitterDateOfBirth(CRegistersDocument& doc, CRegister& matings, int r,
                               const CLitterDatePrompt& prompt)
{
    CLitterDateEdit edit(doc, matings, r);
    CRecord* mating = edit.Copy();
    if (!mating) return FALSE;
    CPartialDate date;
    mating->GetFieldTripleOrDefault(date, mating_fields::kDateOfBirth, CPartialDate(),
                                    CFieldType::kCurrentValues);
    if (!date.IsEmpty() && date.m_nMonth != 0 && date.m_nDay != 0) {
        edit.Leave();
        return TRUE;
    }
    const CString question =
        SubstitutedTerms(date.IsEmpty() ? "Please enter the ~dateofbirth~ for the ~litter~:"
                                        : "Please enter the complete ~dateofbirth~ for the ~litter~:");
    if (!prompt(question, date)) return FALSE;
    // Through the change rule, so that the earlier date is kept for the history of changes.
    mating->SetFieldDate(mating_fields::kDateOfBirth, date);
    mating->StampUpdated();
    edit.Commit();
    return TRUE;
}

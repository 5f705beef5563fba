// The Configure commands of the database document: the terminology the database carries and its
// accounting configuration.

#include "store/document/DatabaseConfigure.h"

#include "store/document/DatabaseDocument.h"

namespace {

// The views show the accounting configuration's words and numbers again.
constexpr LPARAM kConfigurationHint = 1;

CTerminologyEditor& InstalledTerminologyEditor()
{
    static CTerminologyEditor editor;
    return editor;
}

} // namespace

CTerminologyEditor SetTerminologyEditor(CTerminologyEditor editor)
{
    CTerminologyEditor previous = std::move(InstalledTerminologyEditor());
    InstalledTerminologyEditor() = std::move(editor);
    return previous;
}

void CDatabaseDocument::OnConfigureTerminology()
{
    int saveWithDatabase = m_bOwnTerminology ? 1 : 0;
    if (!InstalledTerminologyEditor() || !InstalledTerminologyEditor()(saveWithDatabase)) return;
    // A ticked box always marks the database, so that the next save stores the terms as they are now.
    const BOOL own = saveWithDatabase != 0;
    if (own || own != m_bOwnTerminology) {
        m_bOwnTerminology = own;
        SetModifiedFlag(TRUE);
    }
}

BOOL CDatabaseDocument::ApplyAccountsConfig(const CAccountsConfig& edited)
{
    if (edited.IsEqual(m_accountsConfig)) return FALSE;
    m_accountsConfig = edited;
    SetModifiedFlag(TRUE);
    NotifyViews(nullptr, kConfigurationHint);
    return TRUE;
}

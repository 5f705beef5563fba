#include "store/document/ConfigReset.h"

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/backups.h"
#include "store/document/ConfigCategories.h"
#include "store/document/ConfigChange.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/FormListType.h"
#include "text/TermTable.h"

namespace {

// Keeps the entries with a text: the templates the user changed or added.
void RemoveEmptyEntries(CNamedItemType& list)
{
    CStringArray empty;
    for (POSITION pos = list.m_items.GetStartPosition(); pos;) {
        CString name, text;
        list.m_items.GetNextAssoc(pos, name, text);
        if (text.IsEmpty()) empty.Add(name);
    }
    for (INT_PTR n = 0; n < empty.GetSize(); ++n) {
        list.m_items.RemoveKey(empty[n]);
        list.m_pictures.RemoveKey(empty[n]);
    }
}

} // namespace

void ResetConfigData(CRegistersDocument& document, int code)
{
    CString question;
    question.Format(LoadedString(IDS_CONFIG_RESET_QUESTION), LPCTSTR(GetConfigCategoryName(code)));
    if (!UserAskYesNo(SubstitutedTerms(question), EAnswer::no)) return;

    BOOL hasTemplates = FALSE;
    const std::vector<int> leaves = ExpandConfigCategory(code, &hasTemplates);
    BOOL resetOwnTemplates = FALSE;
    if (hasTemplates) {
        const int answer = UserAskYesNoCancel(
            nullptr, SubstitutedTerms(LoadedString(IDS_CONFIG_RESET_TEMPLATES)), EAnswer::no);
        if (answer == kAnswerCancel) return;
        resetOwnTemplates = answer == kAnswerYes;
    }

    GetUiServices().BeginWaitCursor();
    int changed = 0;
    for (int leaf : leaves) {
        CNamedItemType* list = GetConfigCollection(document, leaf);
        if (!list) continue;
        if (IsTemplateCategory(leaf) && !resetOwnTemplates)
            RemoveEmptyEntries(*list);
        else
            list->RemoveAll();
        // The stock templates come back as placeholders, and an emptied forms list as the stock forms.
        if (auto* formList = dynamic_cast<CFormListType*>(list)) formList->Refresh();
        ++changed;
    }
    if (changed > 0) NoteConfigChanged(document);
    GetUiServices().EndWaitCursor();
}

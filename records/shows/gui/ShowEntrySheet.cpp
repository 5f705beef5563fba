/*
 * Builds the entry sheet of a show record. Once InstallShowEntrySheet has registered
 * MakeShowEntrySheet, that function collects the lists and names the boxes offer, starting from
 * the record's register, and passes them to the sheet, whose constructor hands them to the show
 * pages and adds the pages of the simplified or the full form.
 */
#include "records/shows/gui/ShowEntrySheet.h"

#include "records/shows/ShowEntryFlags.h"
#include "records/shows/ShowHook.h"
#include "resources/record_entry.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/NamedItemType.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CShowEntrySheet, CRecordEntrySheet)

CShowEntrySheet::CShowEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                                 CWnd* pParentWnd, const CShowEntryChoices& choices)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd),
      m_general(pRecord, choices), m_entry(pRecord, choices), m_show(pRecord, choices),
      m_class(pRecord, choices), m_results(pRecord, choices), m_notes(pRecord, IDD_RECORD_NOTES_PAGE),
      m_userFields(pRecord, IDD_RECORD_USER_FIELDS_PAGE), m_admin(pRecord, IDD_RECORD_ADMIN_PAGE)
{
    // Every page object is built in either case; the flag decides only which are added. The
    // simplified form gets five pages and the full form seven, the last four being the same.
    if (nEntryFlags & show_entry::kSimplifiedForm) {
        AddPage(&m_general);
    } else {
        AddPage(&m_entry);
        AddPage(&m_show);
        AddPage(&m_class);
    }
    AddPage(&m_results);
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
}

namespace {

// The document's four lists of the show records, known by their words.
void FindShowLists(CRegistersDocument* doc, CShowEntryChoices& choices)
{
    // Without a document the lists stay null and the context 0.
    if (!doc) return;
    choices.listContext = reinterpret_cast<LPARAM>(doc);
    for (EDocumentNamedList kind : {kPlacingsList, kClassTypesList, kKindsOfShowList, kShowStatusesList}) {
        const CString plural = SubstitutedTerms(kDocumentNamedLists[kind].plural);
        for (int n = 0; n < doc->GetItemTypeCount(); ++n) {
            auto* collection = dynamic_cast<CNamedListCollection*>(doc->GetItemType(n));
            // Lists are matched by their plural name after term substitution, so both sides must
            // use the same wording; a list without a match stays null. The search doesn't stop at
            // a match, so with two lists of one name the later is used.
            if (collection && collection->GetList().GetPluralName() == plural)
                choices.lists[kind] = &collection->GetList();
        }
    }
}

CRecordEntryWindow* MakeShowEntrySheet(CRecord& record, BOOL newRecord, int entryFlags, LPCTSTR caption,
                                       CWnd* pParent)
{
    CShowEntryChoices choices;
    // A record outside any register gets empty choices, and the sheet is still made.
    if (record.m_pRegister) choices = FindShowEntryChoices(*record.m_pRegister);
    return new CShowEntrySheet(&record, newRecord, entryFlags, caption, pParent, choices);
}

} // namespace

CShowEntryChoices FindShowEntryChoices(CRegister& shows)
{
    CShowEntryChoices choices;
    FindShowLists(CRegistersDocument::FindHolding(&shows), choices);
    if (auto* hook = DynamicDowncast<CShowHook>(shows.GetHook())) {
        // These point into the hook's own arrays, so the hook must outlive any sheet given these
        // choices.
        choices.showNames = &hook->GetShowNames();
        choices.classNames = &hook->GetClassNames();
    }
    return choices;
}

void InstallShowEntrySheet()
{
    SetShowEntrySheetMaker(MakeShowEntrySheet);
}

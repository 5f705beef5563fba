#pragma once
// CRecordViewPlaces: the record views' answer to the database document's questions about places: the
// place the record list in front shows, and going to a record of a register in its record list,
// switching the index (asking first when the record is outside the active index) and the record type in
// front. The main frame installs one on its document over its record view bar.

#include "platform/base/MessageMap.h"
#include "store/document/RecordPlaceHost.h"

class CColumnList;
class CIndexConditionList;
class CMyMenu;
class CIndexItemList;
class CRecordIndex;
class CRecordListView;
class CRecordViewBar;
class CRegistersDocument;

class CRecordViewPlaces : public CRecordPlaceHost
{
public:
    // The prompt that may be suppressed before going to a record outside the active index.
    static constexpr LPCTSTR kGotoPrompt = "PromptGotoNonActiveIndex";
    // The history menu's item ids start here.
    static constexpr UINT kFirstHistoryItem = 56000;

    CRecordViewPlaces(CRegistersDocument& doc, CRecordViewBar& bar) : m_doc(doc), m_bar(bar) {}

    BOOL GetCurrentPlace(CRecordPosition& place) override;
    // `indexName` null: the active index, or the default one when the record is not in it (after the
    // question). Named: that index, or the default one when it does not list the record, without asking.
    BOOL GoToRecord(int registerNumber, LPCTSTR indexName, int record) override;
    int TrackHistoryMenu(const CStringArray& texts, const std::vector<int>& registerNumbers) override;
    // The history menu's items, ids from kFirstHistoryItem on, each with its record type's picture.
    static void FillHistoryMenu(CMyMenu& menu, const CStringArray& texts,
                                const std::vector<int>& registerNumbers);
    void Beep() override;
    void ActivateQuickSearch() override;
    BOOL GetRegisterPlace(int registerNumber, CRecordPosition& place) override;
    // The remembered register's page is handled last, so that its forms page is the last one chosen.
    BOOL RestoreRecordViews(int rememberedRegister) override;

    // Fills the register's search results index ("subset") from the criteria and sort keys, rebuilding
    // it from `source` only when they differ from what it holds, and shows it; the columns, when given,
    // and the selection text go with it. FALSE without the view or the index.
    BOOL ShowInSubset(int registerNumber, const CIndexConditionList& criteria, const CIndexItemList& keys,
                      const CColumnList* columns, CRecordIndex* source, LPCTSTR selectionText);
    // Tags the records of the index that meet the criteria (within the range the criteria narrow it to)
    // and tells how many ("PromptTagsAdded"); FALSE, silently, when none was tagged. Before the first
    // tag, records tagged already may be untagged (the register asks); Cancel there tags nothing and
    // answers FALSE.
    BOOL TagMatchingRecords(int registerNumber, const CIndexConditionList& criteria, CRecordIndex& index);

    // The register number of the record list in front; -1 without one.
    int CurrentRegisterNumber() const;
    // Brings the register's record list to the front (the switch itself not noted in the history),
    // refreshed and with its list focused (the refresh notes the new place once); the one in front
    // already is left untouched. FALSE when no page shows the register.
    BOOL SelectRegisterTab(int registerNumber) override;
    // Runs or updates a command of the Go To menu; FALSE for an id that is none of them. A command
    // asked about with `pHandlerInfo` is answered and not run.
    BOOL RouteGoToRegisterCommand(UINT nId, int nCode, void* pExtra,
                                  AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);

    // The bar's page showing the register, or -1.
    int FindRegisterPage(int registerNumber) const;

private:
    // The record list of the register and its page; null when there is none.
    CRecordListView* FindListView(int registerNumber, int& page) const;
    // Brings the page forward without the switch itself being noted in the history.
    void SelectPageQuietly(int page);

    CRegistersDocument& m_doc;
    CRecordViewBar& m_bar;
};

#pragma once
// The link-field commands of a record's menu: per link (an animal's father, mother, breeder and owner; a
// mating's or trial mating's father and mother) "Set/Change..." picks the linked record in the select
// dialog and stores the link, "Details..." opens the linked record's entry window and "Go To..." shows
// the linked record in its own record list. The commands keep their owner by register and number, so
// that a cache trim during their modal runs cannot take the owner away.

#include "platform/base/String.h"
#include "ui/dialogs/Command.h"

class CRecord;
class CRecordIndex;
class CRegister;
class CRegistersDocument;
class CWnd;

// The ids of the link positions, three per link (Set/Change, Details, Go To), on F2 to F5.
inline constexpr UINT kLinkCommandFirstId = 35318;
inline constexpr UINT kLinkCommandLastId = 35329;

// "Set/Change...\tF2", "Details...\tCtrl+F2", "Go To...\tShift+F2" and so on to F5; empty outside the
// range.
CString GetLinkCommandText(UINT nId);

// What a record type passes for one of its links.
struct CLinkFieldSettings
{
    int nRegisterIndex;
    const char* noun;
    const char* titleNoun;
    int nRestriction;
    int nSelectorKind;
    const char* index;
    const char* index2; // null: none
    int nLinkField;
};
// In link order: the first link is on F2.
extern const CLinkFieldSettings kAnimalLinkSettings[4];
extern const CLinkFieldSettings kMatingLinkSettings[2];
extern const CLinkFieldSettings kTrialMatingLinkSettings[2];

// What the commands need of the running program beyond the records: the document's batch of updates
// and views, the window to open dialogs on, and the record view. Until the application installs one,
// the commands change records without a batch, open dialogs without a parent and have no view to
// check or go to.
class CLinkCommandHost
{
public:
    virtual ~CLinkCommandHost() = default;
    virtual CRegistersDocument* GetDocument() = 0;
    // The active view of the main window, the parent of the commands' dialogs.
    virtual CWnd* GetActiveView() = 0;
    // The register whose records the document's record view lists, and that view's active index; null
    // when no record view is shown.
    virtual CRegister* GetShownRegister() = 0;
    virtual CRecordIndex* GetActiveIndex() = 0;
    // Makes record r the view's current row.
    virtual void MakeCurrentRecord(int r) = 0;
    // Shows record r of the register in that register's record view.
    virtual void GoToRecord(CRegister& reg, int r) = 0;
};
// Null removes the host.
void SetLinkCommandHost(CLinkCommandHost* pHost);

class CLinkFieldCommand : public CCommand
{
public:
    enum EMode
    {
        kSetChange = 0,
        kDetails = 1,
        kGoTo = 2,
    };
    static constexpr int kNoRecord = 1048576;

    // The nouns may hold term placeholders ("~father~"); they are stored substituted. The linked
    // register is the owner's sibling at `nRegisterIndex`.
    CLinkFieldCommand(CRecord* pOwner, UINT nId, int nMode, int nRegisterIndex, LPCTSTR lpszNoun,
                      LPCTSTR lpszTitleNoun, int nRestriction, int nSelectorKind, LPCTSTR lpszIndex,
                      LPCTSTR lpszIndex2, int nLinkField);
    // The command of link position `nId` from the record type's settings (in link order); the mode comes
    // from the id.
    CLinkFieldCommand(CRecord* pOwner, UINT nId, const CLinkFieldSettings* pSettings, int nSettingsCount);

    // Enabled only for a real record (not its register's prototype); Details and Go To only when the link
    // is set.
    BOOL IsEnabled() override;
    void Execute() override;

    int m_nMode = kSetChange;
    CRegister* m_pLinkedRegister = nullptr;
    CString m_strNoun;
    CString m_strTitleNoun;
    int m_nRestriction = 0;
    int m_nSelectorKind = 0;
    CString m_strIndex;
    CString m_strIndex2;
    int m_nLinkField = 0;

private:
    void Init(CRecord* pOwner, int nMode, int nRegisterIndex, LPCTSTR lpszNoun, LPCTSTR lpszTitleNoun,
              int nRestriction, int nSelectorKind, LPCTSTR lpszIndex, LPCTSTR lpszIndex2, int nLinkField);
    // The owner's link as stored now; kNoRecord when none.
    int GetLink();
    void SetChange();
    void ShowDetails();
    void GoTo();
    // After a change: the record view shows the owner as its current row, or says it left the active
    // index.
    void CheckActiveIndex();

    CRegister* m_pOwnerRegister = nullptr;
    int m_nOwner = kNoRecord;
    BOOL m_bPrototype = FALSE;
};

#pragma once
// CShowHook: the show register's listener. It keeps the show and class names in use for the entry
// pages' name boxes, and runs the database check "Inconsistencies in show records": shows whose records
// disagree about the show, classes whose records disagree about the class, and classes whose records
// name animals of the other sex. The check reports; it repairs nothing.
// For every show record added or changed by the user it offers the entry's follow-ups
// (ShowFeeFollowUps.cpp): accounting records for the entry fee and the prize money (asked again only
// when that amount changes) and, for a show still to come, an entry in the diary; all three need the
// show's organising body, which is asked for once when the record has none.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "store/registers/FollowUpHook.h"

class CShowHook : public CFollowUpHook
{
    DECLARE_DYNAMIC(CShowHook)
public:
    // The check's bit in the document's list of checks.
    static constexpr DWORD kShowInconsistencyCheck = 0x20;

    // Watches the entry fee and the prize money.
    explicit CShowHook(CRegister* pRegister);

    // The first change bracket builds the name lists from every record.
    void BeginUpdate(int mode) override;
    void RecordAdded(int r) override { NoteStoredRecord(r); }
    void RecordChanged(int r) override { NoteStoredRecord(r); }
    void GetCheckTitle(CDWordArray& checkBits, CStringArray& titles) override;
    // The check under its bit; 0 when the user cancelled, the lines written so far kept.
    int RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log) override;

    // The show and class names in use: trimmed, every word capitalised, in the accent-folding order
    // without two that compare equal. They only grow: the names of deleted records stay.
    const CStringArray& GetShowNames() const { return m_showNames; }
    const CStringArray& GetClassNames() const { return m_classNames; }
    // Record r's show and class names into the lists where they are missing.
    void NoteStoredRecord(int r);

    // Makes sure the organising body of show record r is known: when `body` is none, the user is asked
    // to choose one (and then to confirm going on without), a chosen one is stored in the record at
    // once, and `asked` is set. `body` stays none when the user went on without.
    void EnsureOrganisingBody(int& body, BOOL& asked, int r);

protected:
    void ProcessFollowUps(const CFollowUpItem& item) override;

private:
    void BuildNameLists();

    CStringArray m_showNames;
    CStringArray m_classNames;
    // Whether the lists were built from the stored records: from then on each stored record adds its own.
    BOOL m_bNamesListed = FALSE;
};

// The report lines of the check; every one is an error ("E" first).
extern const char* const kShowInconsistentShowLine;
extern const char* const kShowInconsistentSexLine;
extern const char* const kShowInconsistentClassLine;

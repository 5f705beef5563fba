#pragma once
// CImportPass: the state of one pass of an import and the operations that collect, match and write
// each import record, resolve its links and, at the end, run the link pass. The progress dialog of a
// pass shows it; the driver makes a new one for every pass, so every remembered answer starts afresh.

#include "interchange/import/ImportChoices.h"
#include "interchange/import/ImportCompletion.h"
#include "interchange/import/ImportKeyTexts.h"
#include "interchange/import/ImportTally.h"
#include "interchange/import/ImportValueNotes.h"
#include "interchange/import/ImportValues.h"
#include "persist/IdArray.h"
#include "platform/base/String.h"
#include "store/records/RecordSet.h"

#include <map>
#include <utility>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CFieldType;
class CImportSession;
struct CImportFileText;
class CIndexConditionList;
class CRecord;
class CRecordIndex;
class CRegister;

// A linked record of the import record's own register still to be created, after the pass.
struct CImportPendingLink
{
    int m_nTypeIndex = -1;
    int m_nRecord = 1048576;
    int m_nLinkId = 0;
    std::vector<std::unique_ptr<CFieldType>> m_values;
    // The texts of the file its key values stood for, which the record it finds must have been met by.
    std::vector<CImportKeyText> m_keyTexts;
    // A key lost letters: the link names only the record the run met by the same texts, and none is
    // created. The key that lost letters, as the summary names a link not made.
    BOOL m_bSameTextOnly = FALSE;
    CImportKeyText m_lostKey;
};

// The record a value of a linked record is meant for: the one the file's link named. The value is
// written there only, and only while the record's link names it.
struct CImportAttributeTarget
{
    // Found, created or remembered when the import record was written; 1,048,576 for none (the file
    // named no record, or the one it named was not made).
    int m_nRecord = 1048576;
    // Else the index of the pending creation of the link pass that finds or creates it; -1 for none.
    int m_nPendingCreation = -1;
    // The file's key values of it, in UTF-8, as the summary names it; empty when the file named none.
    std::string m_text;
};

// Values written into linked records after the pass.
struct CImportPendingAttributes
{
    int m_nTypeIndex = -1;
    int m_nRecord = 1048576;
    // The import record's number, which the summary names for a value not written.
    int m_nImportRecord = 0;
    // The clash answer the values obey on the records they are about, as the record's own values would:
    // under MergePreferExisting a value fills only an empty field.
    int m_nAnswer = MergePreferExisting;
    std::vector<int> m_linkIds;
    std::vector<std::unique_ptr<CFieldType>> m_values;
    // Same positions as the values: the record the file named for each, and its text as the file wrote it,
    // in UTF-8, where its letters changed on the way or the program spells it otherwise (empty where the
    // value stands for itself).
    std::vector<CImportAttributeTarget> m_targets;
    std::vector<std::string> m_fileTexts;
};

// One link of the current import record, resolved.
struct CImportResolvedLink
{
    int m_nLinkId = 0;
    int m_nStatus = LinkNoData;
    int m_nRecord = 1048576;
    // LinkKeyLostLetters: the index among the record's values of the key value that lost letters.
    INT_PTR m_nLostKey = -1;
    // Once the links are written: the record the file's link names (found, created or remembered),
    // 1,048,576 while none; or the index of the pending creation that finds or creates it, -1 for none.
    int m_nNamed = 1048576;
    int m_nNamedByPendingCreation = -1;
    // LinkKeyLostLetters for a key the program spells like that of a record the run met by another text
    // of the file: the key, and that other text.
    BOOL m_bSpelledAlike = FALSE;
    CImportKeyText m_spelledKey;
    std::string m_strEarlierText;
    // LinkKeyLostLetters for a key that lost letters and names no record the run has met by its text yet:
    // the link pass links it to the record the run meets by that text later, if any.
    BOOL m_bSameTextLater = FALSE;
    // Once the links are written: why the record refused the link, which was then not made; else empty.
    CString m_strRefusal;
    // Once the links are written: the clash answer kept the record's link, which names another record than
    // the one the file named.
    BOOL m_bKeptOther = FALSE;
};

class CImportPass
{
public:
    static constexpr int kNoRecord = 1048576;

    explicit CImportPass(CImportSession& session);
    ~CImportPass();
    CImportPass(const CImportPass&) = delete;
    CImportPass& operator=(const CImportPass&) = delete;

    // Collecting: the value is owned from now on (see CImportValues::Add).
    void AddFieldValue(CRegister* reg, CFieldType* value, int linkId, const CImportFileText* file = nullptr);
    // Reads the next record, which has the next record number while it is read and after; FALSE when
    // none was read (the number then goes back to that of the last record), `error` telling a read
    // error or cancellation from the end of the data.
    BOOL ReadNextImportRecord(BOOL& error);
    void ClearCurrentRecord();
    // Matches and writes the current import record: TRUE when it was added, updated, ignored by the
    // clash answer or set aside; FALSE when it stays for the user (a question cancelled, a failure
    // reported), which also ends automatic mode. In automatic mode a record whose key lost letters on its
    // way from the file and matches a stored record is set aside, neither added nor merged: the two may
    // be different records whose names became one.
    BOOL ImportCurrentRecord();
    // Whether the import data supply the required fields of a record to create: the current record's
    // own (link 0) or the one a link creates. The provided link ids count as given.
    BOOL CheckRequiredForImport(int linkId, const CIdArray& provided);

    // The Add All and Add Range commands: imports, clears and reads on until the data end (the pass
    // then ends), a record stays for the user or the run is stopped. With `rangeStart` above 0 the
    // records before it are read and dropped; with `rangeEnd` above 0 the pass ends as completed when
    // a record after it is reached. Between records the session lets the windows answer (Cancel ends
    // the pass there). The number of records imported.
    int AddAll(int rangeStart = 0, int rangeEnd = 0);
    BOOL IsAddAllRunning() const { return m_bAddAllRunning; }
    void StopAddAll() { m_bAddAllRunning = FALSE; }
    // After the current record was imported: it is dropped and the next one read.
    void MoveToNext();
    // The Skip command: the current record is dropped, counted as skipped by the user, and the next one
    // read.
    void Skip();
    // The Skip All command: the pass ends as completed, the rest of the file, from the current record
    // on, skipped.
    void SkipAll();
    // Ends the pass: completed when every record was read (or skipped), not on a read error or Cancel.
    void EndImport(BOOL completed);
    BOOL IsEnded() const { return m_bEnded; }
    BOOL IsCompleted() const { return m_bCompleted; }

    // A record of the type was added, or updated. A record the run added, or updated before, is not
    // counted again: the counts are of the records the database gained and of the stored ones changed.
    // TRUE when the record was counted as updated now.
    void CountAdded(int typeIndex, int record);
    BOOL CountUpdated(int typeIndex, int record);
    int GetUpdatedCount() const;
    int GetAddedCount() const;
    // What became of each import record of the pass, and what their links did besides.
    const CImportTally& GetTally() const { return m_tally; }
    // The counts line of the progress dialog: by record type, the updated then the added count of each
    // that is not 0, as "2 Animals updated", joined with ", ".
    CString GetCountsText() const;
    BOOL HasChanges() const { return !m_updatedCounts.empty() || !m_addedCounts.empty(); }

    // The link pass, after a pass that ended normally: FALSE stops the import.
    BOOL LinkRecords();
    int GetPendingLinkCount() const { return int(m_pendingCreations.size() + m_pendingAttributes.size()); }

    const CImportValues& GetValues() const { return m_values; }
    CRegister* GetCurrentRegister() const { return m_pCurrentRegister; }
    int GetRecordNumber() const { return m_nRecordNumber; }
    // "Record Number 7": the record as the Importing window and the questions about it name it.
    CString GetRecordNumberText() const;
    // The stored record the current import record matched, kept while the user examines it; 1,048,576
    // for none.
    int GetMatchedRecord() const { return m_nMatchedRecord; }
    BOOL HasCurrentRecord() const { return m_bHasCurrentRecord; }
    CImportSession& GetSession() const { return m_session; }

    // The values completed from the user's data (ImportPassCompletion.cpp): registering bodies, breeds
    // and titles of the record and of every linked animal, or the breeds alone when importing into the
    // breeds database and the titles alone when importing into the titles database. Titles the database lacks
    // are noted in `unknown`. Running it again changes nothing.
    void CompleteValues(std::vector<CImportNewTitle>& unknown);

private:
    // The values a lookup table did not translate, each told once for the summary.
    void NoteUntranslated(const std::vector<CImportUntranslated>& untranslated);
    // Matching (ImportMatcher.cpp): FALSE when the user cancelled.
    BOOL MatchCurrentRecord();
    BOOL TakeSimilarMatch(int match);
    BOOL PickAmongMatches(CRecordIndex& index, const CIndexConditionList& criteria, int first,
                          const CIdArray& missing);
    // The clash answer for the matched record; FALSE when the record stays (Cancel or ExamineFirst).
    // `lostKey`, when not -1, is the record's key value that lost letters: the question is asked
    // whatever was answered for all, with the file's text beside the stored one.
    BOOL DecideClash(int& answer, INT_PTR lostKey);

    // Links (ImportLinks.cpp).
    BOOL ResolveLinks(int answer, std::vector<CImportResolvedLink>& links);
    BOOL ResolveLink(int linkId, int answer, CImportResolvedLink& link);
    BOOL ResolveSingleLinkMatch(int linkId, CRegister& target, int match, const CIdArray& missing,
                                const CString& keyText, CImportResolvedLink& link);
    BOOL ResolveSeveralLinkMatches(int linkId, CRegister& target, CRecordIndex& index,
                                   const CIndexConditionList& criteria, int first, const CIdArray& missing,
                                   const CString& keyText, CImportResolvedLink& link);
    void AskToRememberLink(const CString& keyText, int record);
    BOOL CreateLinkWhenNoMatch(int linkId, CImportResolvedLink& link);
    // Writes the resolved links into the record, noting in each the record the file named; FALSE when
    // a linked record could not be created (reported; the record is then cancelled or discarded by the
    // caller).
    BOOL WriteLinks(CRecord& record, int answer, std::vector<CImportResolvedLink>& links, BOOL& changed);
    BOOL CreateLinkedRecordNow(CRecord& record, int linkId, CRegister& target, BOOL& changed);
    // A link by a key that lost letters, which names no record the run has met by its text: the link
    // pass links it to the record the run met by that text by then, and tells of it as not made if none.
    void AwaitSameText(const CRecord& record, CImportResolvedLink& link);
    // `answer` is the one the import record was written by; `isNew` when it was added.
    void NotePendingAttributes(const CRecord& record, const std::vector<CImportResolvedLink>& links,
                               int answer, BOOL isNew);
    // The clash answer that the values of an import record's linked records obey: the record's own, when
    // it matched a stored record; for a new record, which the clash question never asked about, the
    // answer given for all clashes when it writes, else the one that keeps what is stored.
    int LinkedValuesAnswer(int answer, BOOL isNew) const;
    // The file's key values of the record a link names, joined by spaces, in UTF-8.
    std::string NamedRecordText(int linkId) const;
    // The links not made because a key value lost letters, told of in the run's summary once the record
    // is written.
    void NoteLinksNotMade(const std::vector<CImportResolvedLink>& links);

    // The values of the current import record noted for their letters (those of the link, all for -1)
    // were not stored: the summary tells their fate.
    void SetValuesFate(int linkId, CImportValueNotes::EFate fate);
    // The import record matched a record and changed nothing: it is counted so, and its values are not
    // called stored (those whose fate is told already keep it). A value that a link writes into a linked
    // record in the link pass is called stored again there.
    void LeftUnchanged(int importRecord);
    // A link of the current import record (`importRecord`, for the link pass) was refused by its record
    // and is not made: the summary lists it, with the file's text of the record it named and why.
    void NoteLinkRefused(const CRegister& reg, int importRecord, int linkId, const std::string& named,
                         const CString& refusal);
    // The record's key lost letters and matched a stored record in automatic mode: it is set aside and
    // told of in the run's summary.
    void SetAside(INT_PTR lostKey);
    // A key value of the current record that lost letters: the summary's name of its field, and its text
    // as the file wrote it (or as it is stored, where the reader could not tell).
    CString KeyFieldName(int linkId, INT_PTR value) const;
    std::string KeyFileText(int linkId, INT_PTR value) const;

    // The texts of the file the keys stood for (ImportKeyChecks.cpp). The key values of the link (0: the
    // record's own), with the texts the file wrote them in.
    std::vector<CImportKeyText> KeyTexts(int linkId) const;
    // The record's key reads as that of a record the run met by another text: it is set aside and told
    // of in the run's summary. TRUE when so.
    BOOL SetAsideIfSpelledAlike();
    // A link found a record the run met by another text of its key: it is not made.
    void CheckLinkSpelling(CImportResolvedLink& link);
    // Whether the link's key reads as that of the record found, which the run met by another text: the
    // link is then told of as not made.
    BOOL IsSpelledLikeAnother(const CRegister& target, int found, int linkId);
    // The record of the register is met by the keys. A record already in the database met for the first
    // time (`stored`) by a key spelled otherwise than the file wrote it is told of beside its stored name.
    void MeetRecord(CRegister& reg, int record, const std::vector<CImportKeyText>& keys, BOOL stored);
    // The new title last noted for the link: FALSE, told of in the summary, when its text lost letters
    // or reads as another new title of the run that the file writes otherwise; it is then not to be added.
    BOOL KeepsNewTitleApart(int linkId, const CImportNewTitle& title);

    // Writing (ImportRecordWriter.cpp).
    BOOL WriteCurrentRecord(int answer, std::vector<CImportResolvedLink>& links);
    // `keptOut` receives the fields whose values the record kept out, holding others that the clash answer
    // keeps.
    BOOL ApplyOwnValues(CRecord& record, int answer, std::vector<int>& keptOut);
    CString CheckLinksSetFromFile(CRecord& record, const std::vector<int>& linksBefore);
    void DropPendingCreationsFrom(size_t count);
    BOOL Fail();

    // The link pass (ImportLinkPass.cpp).
    // The entries from `first` to before `last`, which name one import record.
    BOOL CreatePendingLinks(size_t first, size_t last);
    BOOL FindOrCreatePendingTarget(CRegister& source, const CImportPendingLink& entry, int& linked);
    BOOL MeetPendingTarget(CRegister& target, const CImportPendingLink& entry, int& linked);
    void PointPendingLink(CRegister& source, CRecord& record, const CImportPendingLink& entry, int linked,
                          BOOL& changed);
    BOOL ApplyPendingAttributes(CImportPendingAttributes& entry);
    // Writes the entry's value into the linked record by the entry's clash answer, and tells the summary
    // of a stored value it replaced or kept. `heldTitle`: the record held a title before the entry.
    void ApplyPendingAttribute(CImportPendingAttributes& entry, size_t value, CRegister& target, int linked,
                               BOOL heldTitle);

    // The values a new record starts with (ImportStartValues.cpp).
    // Whether the value is the one a new record of the register starts with ("No", "None").
    BOOL IsNewRecordDefault(const CRegister& reg, const CFieldType& value);
    // A line of the file gave the value to the field of record r: in a record the run made, a value a new
    // record starts with is the line's from now on, no longer a field left as it started.
    void NoteGiven(const CRegister& reg, int r, const CFieldType& value);
    // Whether the record's field holds nothing that preferring the existing data keeps: it is empty, or, in a
    // record the run made, still at the value a new record starts with, which no line of the file gave.
    BOOL IsEmptyForMerge(const CRecord& record, int fieldId);
    int GetMeantRecord(const CImportPendingAttributes& entry, size_t value) const;

    CImportSession& m_session;
    CImportValues m_values;
    CRegister* m_pCurrentRegister = nullptr;
    int m_nMatchedRecord = kNoRecord;
    // The record matched is the one the run met by the same texts of the file as the record's keys.
    BOOL m_bMatchedBySameText = FALSE;
    int m_nRecordNumber = 1;
    BOOL m_bHasCurrentRecord = TRUE;
    BOOL m_bEnded = FALSE;
    BOOL m_bCompleted = FALSE;
    BOOL m_bAddAllRunning = FALSE;
    int m_nClashChoice = ExamineFirst;
    BOOL m_bClashSameForAll = FALSE;
    int m_nSimilarRecordAnswer = 0;
    std::map<int, CRecordSet> m_linkCreatedRecords;
    std::map<CString, int> m_rememberedLinks;
    std::vector<std::unique_ptr<CImportPendingLink>> m_pendingCreations;
    std::vector<std::unique_ptr<CImportPendingAttributes>> m_pendingAttributes;
    // The link pass's searches by register and key text, while no record is created.
    std::map<CString, int> m_linkPassTargets;
    // The record the link pass found or created for each pending creation, by its index: the record the
    // file named, which the values of that linked record are meant for.
    std::vector<int> m_linkPassNamed;
    // The pending creations whose link the link pass told of as not made, nothing written through it.
    std::set<int> m_linkPassToldNotMade;
    // A new record of each register, by record type index, as it starts before any value is written.
    std::map<int, std::unique_ptr<CRecord>> m_newRecordDefaults;
    // The required fields a new record of a register fills by itself, by register and qualifier.
    std::map<std::pair<int, DWORD>, CIdArray> m_filledOnCreation;
    // The database's registering body names, read once a pass when first needed.
    CStringArray m_registeringBodyNames;
    BOOL m_bRegisteringBodiesRead = FALSE;
    // The values a lookup table did not translate, by import record and text, each told once however
    // often the record's values are completed.
    std::set<std::pair<int, std::string>> m_untranslatedNoted;
    std::vector<int> m_updatedCounts;
    std::vector<int> m_addedCounts;
    CImportTally m_tally;
    // Matched records that their import records left as they were but for links the link pass may still
    // set, by record type index and number, with the numbers of those import records: unchanged only if
    // the link pass leaves them so too.
    std::map<std::pair<int, int>, std::vector<int>> m_awaitingLinkPass;
};

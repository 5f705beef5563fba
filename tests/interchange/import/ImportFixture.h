#pragma once
// The import tests' database and importer. The database holds every register of the program with its
// standard indexes: two contacts (Ann Breeder, Bob Owner), a sire Rex (male) and a dam Bella (female)
// bred by Ann, and their son Pip, untagged, saved. The stand-in importer hands over prepared records,
// each a list of (link field, field, text) values, and can fail its source or its reader on demand.

#include "interchange/import/ImportCompletion.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "store/registers/RegisterLinks.h"
#include "tools/dbgen/HerdDatabase.h"

#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// One value of a prepared record: the link field it describes (0: the record's own), the field, the
// text (an empty text gives an empty value). For a text whose letters did not all come through from
// the file, as a reader would hand it: the file's text, and whether a stand-in took some of them (else
// they took their plain forms).
struct CPreparedValue
{
    int m_nLinkId;
    int m_nFieldId;
    std::string m_text;
    std::string m_fileText = "";
    bool m_bLost = false;
};
using CPreparedRecord = std::vector<CPreparedValue>;

// Hands the record's values to the session's pass under way, as a reader does.
void HandPreparedRecord(CImportSession& session, const CPreparedRecord& record);

// One column of a file's line: the link field it describes (0: the record's own), the field (a composite
// one, such as a titled name, spread over the fields it stands for), and the text as the file wrote it, in
// UTF-8.
struct CFileColumn
{
    int m_nLinkId;
    int m_nFieldId;
    std::string m_text;
};
using CFileLine = std::vector<CFileColumn>;

// Decodes each column of the line into the session's pass under way, as a text file's reader does: the
// file's letters turned into the program's, and those it cannot keep told of in the run's summary.
void HandFileLine(CImportSession& session, const CFileLine& line);

// Scripted answers, and a log of what was asked and shown.
class CScriptedImportQuestions : public CImportQuestions
{
public:
    CScriptedImportQuestions() { SetImportQuestions(this); }
    ~CScriptedImportQuestions() override { SetImportQuestions(nullptr); }
    int Ask(LPCTSTR caption, LPCTSTR text, UINT style, UINT answerSet) override;
    void Warn(LPCTSTR text) override { m_warnings.push_back(text); }
    void Inform(LPCTSTR promptName, const std::string& text) override
    {
        m_notices.push_back(std::string(promptName) + ": " + text);
    }
    int PickRecord(CRegister& reg, LPCTSTR indexName, LPCTSTR caption, LPCTSTR message, int selected,
                   int excluded) override;
    BOOL AskClash(const std::string& message, int& choice, BOOL& sameForAll) override;
    int AskFieldError(LPCTSTR message, BOOL offerIgnore) override;

    // Answers taken in order; the last one repeats.
    std::vector<int> m_answers;
    int m_nPicked = 1048576;
    int m_nClashChoice = 6;
    BOOL m_bClashOk = TRUE;
    BOOL m_bClashSameForAll = FALSE;
    int m_nFieldErrorChoice = -1;

    std::vector<std::string> m_asked;
    std::vector<std::string> m_warnings;
    // In UTF-8, as the notices and the clash question are.
    std::vector<std::string> m_notices;
    std::vector<std::string> m_clashMessages;
    std::vector<BOOL> m_fieldErrorOffers;
    std::vector<std::string> m_fieldErrors;
    int m_nPicks = 0;
    int m_nClashes = 0;

private:
    size_t m_nNextAnswer = 0;
};

// The titles database stand-in, installed for as long as it lives: titles found ignoring case, in their
// stored spelling; the titles added are logged as "full|short|style". Full title to (short title,
// style).
class CTitlesInMemory : public CImportTitleSource
{
public:
    CTitlesInMemory() { SetImportTitleSource(this); }
    ~CTitlesInMemory() override { SetImportTitleSource(nullptr); }

    BOOL Find(BOOL byFull, CString& key, CString& other, CString& style) override
    {
        m_searched.push_back(std::string(byFull ? "full:" : "short:") + LPCTSTR(key));
        for (const auto& [full, entry] : m_titles) {
            const CString& candidate = byFull ? full : entry.first;
            if (candidate.CompareNoCase(key) != 0) continue;
            key = candidate;
            other = byFull ? entry.first : full;
            style = entry.second;
            return TRUE;
        }
        return FALSE;
    }
    BOOL Add(const CString& fullTitle, const CString& shortTitle, const CString& style) override
    {
        m_added.push_back(std::string(fullTitle) + "|" + std::string(shortTitle) + "|" + std::string(style));
        m_titles[fullTitle] = {shortTitle, style};
        return TRUE;
    }

    std::map<CString, std::pair<CString, CString>> m_titles{{"Grand Champion", {"GR CH", "Bold"}}};
    std::vector<std::string> m_added;
    // Every search, as "full:key" or "short:key".
    std::vector<std::string> m_searched;
};

class CStandInImporter : public CImportSession
{
public:
    CStandInImporter(CRegistersDocument& document, int recordType);

    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR fileName) override;
    void CloseSource(LPCTSTR) override { ++m_nClosed; }
    BOOL BeginPass(int pass) override { return pass < m_nPasses; }
    BOOL ReadNextRecord(BOOL& error) override;
    void RunPass(CImportPass& pass) override;
    void OnRunStarted() override { m_bCloseLabel = TRUE; }
    // Hands the record's values to the pass under way, as a read does.
    void Hand(const CPreparedRecord& record);

    CImportOptions m_options;
    std::vector<CPreparedRecord> m_records;
    // The lines of a file, read in place of the prepared records when given.
    std::vector<CFileLine> m_lines;
    int m_nPasses = 1;
    // The source's message; empty opens it.
    CString m_strSourceError;
    // The reader reports an error in place of this record (-1: never).
    int m_nReadErrorAt = -1;
    // The run's Cancel after this many records of a pass (-1: never).
    int m_nCancelAfter = -1;
    BOOL m_bCloseLabel = FALSE;
    int m_nClosed = 0;

private:
    size_t m_nNext = 0;
};

// Runs the importer's records (or lines) through the whole import, in automatic mode, or in manual mode
// with `clashChoice` answered in the clash dialog (for all clashes with `sameForAll`), each record taken on
// as the Add button does; the summary it showed, in UTF-8.
std::string ImportForSummary(CStandInImporter& importer, BOOL automatic, int clashChoice,
                             BOOL sameForAll = FALSE);

// What an import changed in a database, found by comparing every record of it before and after: the
// records that came in, and the stored records whose values differ (the creation and update stamps and
// the history left out). The counts an import shows must agree with these.
struct CDatabaseChanges
{
    int m_nAdded = 0;
    int m_nUpdated = 0;
};

class CDatabaseSnapshot
{
public:
    explicit CDatabaseSnapshot(CRegistersDocument& document);
    CDatabaseChanges ChangesSince(const CDatabaseSnapshot& before) const;

private:
    // By register, each record's number and its values as text.
    std::vector<std::map<int, std::string>> m_records;
};

class CImportDatabase
{
public:
    // Without records, the registers and their standard indexes only.
    explicit CImportDatabase(bool withRecords = true);
    ~CImportDatabase();
    CRegistersDocument& Document() { return m_db.GetDocument(); }
    CRegister& Contacts() { return m_db.GetRegister(kHerdContacts); }
    CRegister& Animals() { return m_db.GetRegister(kHerdAnimals); }
    // The database's bytes as the program saves it.
    std::vector<char> SavedBytes();
    // The number of the first record of the register whose text field holds the text, or -1.
    int Find(CRegister& reg, int fieldId, LPCTSTR text);
    int Count(CRegister& reg) { return reg.m_allocated.GetCount(); }
    // Empty for a record that is not there, such as the one an empty link names.
    CString Text(CRegister& reg, int r, int fieldId);
    // The date field's year, month and day: 0 for a part unknown, all 0 for no date.
    std::tuple<int, int, int> Date(CRegister& reg, int r, int fieldId);
    int Link(CRegister& reg, int r, int fieldId);

    int m_nAnn = -1;
    int m_nBob = -1;
    int m_nRex = -1;
    int m_nBella = -1;
    int m_nPip = -1;

private:
    CHerdDatabase m_db;
    CRegisterLinks m_links;
    std::string m_strFolder;
};

// An animal as an import should leave it: its name, its sire's and dam's names ("" for none), its colour
// and notes.
struct CExpectedAnimal
{
    const char* name;
    const char* sire;
    const char* dam;
    const char* colour;
    const char* notes;
};
// Fails the test for each animal of `expected` that the database lacks or holds otherwise.
void ExpectAnimals(CImportDatabase& db, std::initializer_list<CExpectedAnimal> expected);

// The sire pairs whose names the program may spell alike, UTF-8: "王伟" and "王维" read alike in any
// spelling, the others ("Жора" and "Зора", "Маша" and "Маса", "Щука" and "Сука", "Ελένη" and "Ελένε") in
// one that drops the marks of each letter's transliteration; "Сніжний" and "Сніжнии" differ by the mark
// that makes й a letter of its own.
extern const std::pair<std::string, std::string> kSiresSpelledAlike[6];
// After an import of two sires, the first's note "Calm" and the second's "Wild", and the offspring "Kit
// One" and "Kit Two" naming them: two cavies where the program spells the names apart, each with its note
// and offspring; else the first alone, the second set aside and Kit Two's sire left empty, the summary
// naming both with the file's two texts at the import records numbered. Never is the second's note or
// offspring the first's.
void ExpectSiresApartOrSetAside(CImportDatabase& db, const std::string& first, const std::string& second,
                                const std::string& summary, int setAsideRecord, int linkRecord);

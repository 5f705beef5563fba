#pragma once
// What the run's summary tells of besides its counts, so that nothing changes or stays out without a
// word: the import records set aside and the links not made because a key lost letters on its way from
// the file; the values about a linked record written nowhere, since the record's link does not name the
// record the file named; the values that could not be read and were imported empty without the user
// being asked (automatic mode, or every field error ignored); the values that held letters the program
// cannot keep; and the lines of the lookup tables the run read that held such letters. Counted by field
// (by table for the lines), every one listed with its import record (line) and the file's text, in
// UTF-8. A key that reads as that of a record the run met by another text of the file sets its import
// record aside and leaves its link unmade too; a record already in the database matched by a key's Latin
// spelling, and a new title not added to the titles database, are told of as well. So are the links a
// record refuses, the parents a file names without holding them, the numbers past the ends of their
// files and the values a record has no further place for; and a value that held letters the program
// cannot keep is listed as stored only where it was, else with what became of its record or link, or with
// the value its record kept in its place.

#include "platform/base/String.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CImportValueNotes
{
public:
    // In the order the summary tells of them.
    enum EKind
    {
        kSetAside, // an import record neither added nor merged
        // An import record set aside, and a link not made, for a key the program spells like that of a
        // record the run met by another text of the file: listed with both texts of the file (NoteBeside).
        kSpelledSetAside,
        kLinkNotMade, // a link left as it stood, nothing written through it
        kSpelledLinkNotMade,
        kNotWritten,     // a value of a linked record, listed with the record the file named
        kLeftEmpty,      // a value that could not be read
        kLettersNotKept, // a value stored with letters changed or stand-ins, listed with what was stored
        // A record already in the database matched by a key's Latin spelling: listed with the stored name.
        kSpelledMatch,
        kLookupLettersNotKept, // a lookup table's line as it was read
        kLookupLineUnused,     // a lookup table's line not used, its key having lost letters
        // A lookup table's line not used, its key read as an earlier line's that the file writes otherwise.
        kLookupKeySpelledAlike,
        // A new title not added to the titles database: its text lost letters (listed with what was
        // stored), or reads as another new title's (NoteBeside, with both texts of the file).
        kTitleLostLetters,
        kTitleSpelledAlike,
        // A value about a linked record (a sire's notes) that the record keeps out, holding another that
        // the clash answer keeps: listed with the value, the record the file named and the value kept
        // (NoteChange). One written over the value the record held, or into a record the run did not
        // add: listed with the record, the value it held and the value written (NoteChange).
        kKeptStored,
        kChangedThroughLink,
        // A record already in the database matched by a key the file writes with letters the database
        // only reads alike ("Þór" for "Tor"): listed with the stored name.
        kFoldedMatch,
        // A value a lookup table did not translate: the key of the line it reads as is written otherwise
        // ("王伟" for "王维"). Listed by table with both texts (NoteBeside).
        kLookupKeyReadsAlike,
        // Links and values the run left out for what the file said, each listed with what became of it.
        kLinkRefused,    // a link the linked record refused (NoteBeside, with why): a parent of the wrong
                         // sex, an ancestor of the record, the record itself
        kParentUnknown,  // a parent the file names by an individual record it does not hold
        kPastEnd,        // a number pointing past the end of the file it points into
        kNoRoom,         // a value past the last place the record has for its kind
        kLettersLeftOut, // a value with letters the program cannot keep, whose record or link was not stored
        // A value with letters the program cannot keep that its record kept out, holding another that the
        // clash answer keeps.
        kLettersKeptOut,
        kKindCount,
    };

    // A listed text is cut to this many characters, so that one long value cannot swamp the summary.
    static constexpr size_t kListedTextLength = 40;

    // A text of the program's letters as the summary names it: cut to kListedTextLength characters,
    // "..." telling of the rest.
    static CString Shortened(LPCTSTR text);

    // Where a value listed for its letters ended up, when its import record or its link was not stored.
    enum EFate
    {
        kStored,
        kRecordSetAside,
        kRecordSkipped,
        kRecordUnchanged, // matched a record and changed nothing
        kNotLinked,
        // A value about a linked record written nowhere: its link names another record, or the record
        // holds another value that the clash answer keeps.
        kValueNotWritten,
        // A value of the import record's own that its record kept out, holding another that the clash
        // answer keeps.
        kKeptOut,
    };

    void Clear()
    {
        m_fields.clear();
        m_letters.clear();
        m_lettersOf.clear();
    }
    // Record numbers start again with each pass: what SetFate says is of the records of the pass begun
    // last.
    void BeginPass() { ++m_nPass; }
    // The values of the import record (those of the link `linkId`, or all of them for -1; only those of
    // `field` when it is named) that were noted for their letters were not stored: they are listed with
    // their fate, never as stored.
    void SetFate(int record, int linkId, EFate fate, const CString& field = CString());
    // The same for those still listed as stored: a fate told of them already (a link not made, a value
    // kept out) stands.
    void SetFateOfStored(int record, int linkId, EFate fate);
    // A value with letters the program cannot keep, as Note(kLettersNotKept) notes it, by the link it
    // belongs to (0: the record's own), so that its fate follows its record's or its link's.
    void NoteLetters(const CString& field, int record, int linkId, const std::string& fileText,
                     const CString& stored);
    // `field` is the field's name as the user knows it, or the lookup table's file name; `record` the
    // import record's number, or the line's; `fileText` the text as the file wrote it, in UTF-8 (for a
    // value not written, the record the file named, empty for none); `stored`, for letters not kept,
    // the text as stored, which is listed alone where the reader could not tell the file's text.
    void Note(EKind kind, const CString& field, int record, const std::string& fileText,
              const CString& stored = CString());
    // A note that names a second text beside the file's, both in UTF-8: the other text of the file that
    // reads alike, or the stored name a spelling matched.
    void NoteBeside(EKind kind, const CString& field, int record, const std::string& fileText,
                    const std::string& beside);
    // A value about a linked record kept out or written (kKeptStored, kChangedThroughLink): `named` is
    // the record the file named, `stored` the value it held (empty for none), `written` the file's value,
    // all in UTF-8.
    void NoteChange(EKind kind, const CString& field, int record, const std::string& named,
                    const std::string& stored, const std::string& written);
    BOOL IsEmpty() const { return m_fields.empty() && m_letters.empty(); }
    // Every value noted, however many: for each kind and field, by kind in the order above, then in the
    // order the fields were first met, the line that tells how many were noted and why, ending in a
    // colon, then each value on a line of its own, indented. Empty when there were none.
    std::string Describe() const;

private:
    struct CField;
    // The entry of the kind and field among `fields`, made when first met, counted once more.
    static CField* Counted(std::vector<CField>& fields, EKind kind, const CString& field);

    struct CField
    {
        EKind m_nKind = kLeftEmpty;
        CString m_strName;
        int m_nCount = 0;
        std::vector<std::string> m_listed;
    };
    std::vector<CField> m_fields;

    // The values noted for their letters, listed once their fates are known.
    struct CLetters
    {
        int m_nPass = 0;
        int m_nRecord = 0;
        int m_nLinkId = 0;
        CString m_strField;
        std::string m_strFileText;
        CString m_strStored;
        EFate m_nFate = kStored;
    };
    std::vector<CLetters> m_letters;
    // The places in m_letters of each import record's values, by pass and record: a record's fate is set
    // without reading the notes of every other, however large the import.
    std::map<std::pair<int, int>, std::vector<size_t>> m_lettersOf;
    int m_nPass = 0;
    // Every entry: those of m_fields and those of the values noted for their letters.
    std::vector<CField> AllFields() const;

    // The fields by kind in the summary's order, then in the order they were first met.
    static std::vector<const CField*> InSummaryOrder(const std::vector<CField>& fields);
    static std::string KindLine(const CField& field);
};

#pragma once
// The animal values an import completes from the user's data before a record is written: the
// registering body a registration number names, the breed fields the breeds database knows for a
// breed, coat colour or variety, and the full title, short title and highlight style the titles
// database knows. A title the database does not know is only noted here; it is added when
// the import commits, so that a record skipped or an import cancelled leaves the titles file alone.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <utility>
#include <vector>

class CImportOptions;
class CImportValues;
struct CImportUntranslated;

// The text of the value collected for the link and field; empty when there is none or it is empty.
CString GetImportText(const CImportValues& values, int linkId, int fieldId);
// Nothing for an empty text; otherwise the collected value takes the text, or a new text value of the
// field is collected for the link.
void SetImportText(CImportValues& values, int linkId, int fieldId, const CString& text);

// With AutoDetectRegistry set, for both pairs of registration number and registering body whose number
// is given and body is not: the longest registering body name found in the number becomes the body,
// and cut from the number's front when the number starts with it; then DefaultRegistry fills a body
// still empty. With AutoDetectRegistry clear nothing is done.
void DetectRegistries(CImportValues& values, int linkId, const CImportOptions& options,
                      const CStringArray& bodyNames);

// Where the breeds are looked up: the loaded breeds database, or a stand-in in the tests.
class CImportBreedSource
{
public:
    virtual ~CImportBreedSource() = default;
    // The fields a breed is known by, in the breeds database's order; none without a database.
    virtual std::vector<int> GetKeyFields() = 0;
    // The breed whose `keyField` equals `key` ignoring case: TRUE, `key` then in its stored spelling
    // and `others` the texts of the breed's other fields (at most 20) by field id.
    virtual BOOL Find(int keyField, CString& key, std::vector<std::pair<int, CString>>& others) = 0;
};

// Never null: the loaded breeds database until another source is installed (null puts it back).
CImportBreedSource& GetImportBreedSource();
void SetImportBreedSource(CImportBreedSource* source);

// When the import gives no breed field at all for the link: a coat colour without a variety gives the
// variety, and a variety without a coat colour the coat colour; with a lookup table in the options,
// the variety's translation (else the coat colour's, when it differs) goes to the first breed field
// whose breed the database holds. Then each breed field given (in the database's order) fills the
// empty texts of the breed's other fields and takes the breed's stored spelling.
// A line of the table whose key only reads as the file's text of the variety or the coat colour translates
// nothing, and is told of through `untranslated` when given (TranslateAsWritten).
void CompleteBreed(CImportValues& values, int linkId, const CImportOptions& options,
                   CImportBreedSource& breeds, std::vector<CImportUntranslated>* untranslated = nullptr);

// Where the titles are looked up: the loaded titles database, or a stand-in in the tests.
class CImportTitleSource
{
public:
    virtual ~CImportTitleSource() = default;
    // By full title (`byFull`) or short title: TRUE when found, `key` then in its stored spelling,
    // `other` the other title and `style` the highlight style.
    virtual BOOL Find(BOOL byFull, CString& key, CString& other, CString& style) = 0;
    // Adds a title; FALSE when it could not be added (reported by the source).
    virtual BOOL Add(const CString& fullTitle, const CString& shortTitle, const CString& style) = 0;
};

// Never null: the loaded titles database until another source is installed (null puts it back).
CImportTitleSource& GetImportTitleSource();
void SetImportTitleSource(CImportTitleSource* source);

// A title to add to the titles database once the import has committed.
struct CImportNewTitle
{
    CString m_strFull;
    CString m_strShort;
    bool operator==(const CImportNewTitle&) const = default;
};

// The highlight style a title gets when nothing else gives one.
inline constexpr LPCTSTR kDefaultTitleStyle = "Default";

// When a full or short title is collected for the link: each found in the titles database fills the
// empty other title and highlight style, a full title without a style gets "Default", and the
// non-empty texts are written back. A title the database holds under neither is appended to `unknown`
// (the missing one of the two taken from the other) when `unknown` is given, unless already there.
void CompleteTitles(CImportValues& values, int linkId, CImportTitleSource& titles,
                    std::vector<CImportNewTitle>* unknown);

// Adds the noted titles that the titles database still does not hold, with the "Default" style.
void AddNewTitles(CImportTitleSource& titles, const std::vector<CImportNewTitle>& unknown);

#pragma once
// Field references that lead through links: "FatherShortTitledName" reads "ShortTitledName" of the
// record the Father link points to, "Key..Field" reads the same record. The longest link key that a
// reference begins with is taken first. And the two seams through which the layers above answer what
// a register cannot: document-wide fields ("$Name") and the bracket markup of record names.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "store/registers/FieldConversion.h"

class CFieldType;
class CRecordSchema;
class CRegister;

// The steps of a reference through links, for the readers that resolve a reference once and follow it
// for many records. The position in the schema's link keys of the longest one that `text` begins with
// (any letter case), or -1.
int FindLinkKey(const CRecordSchema& schema, const CString& text);
// Whether ".." follows at `at`: "Key.." names the record itself.
BOOL FollowsWithDots(const CString& text, int at);
// The register a link field of the register's type leads to; null when it leads nowhere.
CRegister* GetLinkTarget(CRegister& reg, int linkField);

// A plain reference taken apart against a register's type (see CRegister::ResolveFieldReference).
struct CFieldReferenceParts
{
    // The key, without a leading "@"; a document field's keeps its "$".
    CString name;
    // The arguments after the first ",", trimmed, "(" and ")" made angle brackets, the "cnv=" one taken
    // out; a title highlight field without any gets "titlehighlight".
    CStringArray arguments;
    CFieldConversion conversion;
    BOOL convert = FALSE;
    BOOL wantsPrototype = FALSE;
    // The field the key names; 0 for none.
    int fieldId = 0;
    // The reference asks for the field's name ("Key,name") rather than its value.
    BOOL namesField = FALSE;
    // For the highlighting of a title highlight style field (its markup, HTML colour or effects): the
    // fields of the titles the style is for. A style highlights a title, so a record without any of
    // them shows none, whatever style it keeps.
    int titleFields[2] = {0, 0};
    BOOL HighlightsTitles() const { return titleFields[0] != 0; }
    BOOL IsDocumentField() const { return !name.IsEmpty() && name[0] == '$'; }
};
// Whether a title field's value shows a title: not empty nor blank.
BOOL IsTitleShown(const CFieldType* title, const CRecordSchema& schema, int r);
// Whether record r shows any of the titles its title highlight style field `styleField` is for: a style
// highlights a title, so a record without one shows plainly, whatever style it keeps.
BOOL ShowsHighlightedTitle(CRegister& reg, int r, int styleField);

// `reference` must not be empty.
void SplitFieldReference(const CRegister& reg, LPCTSTR reference, CFieldReferenceParts& parts);

// How deep angle fields are open inside each other across every register, so that a template from a
// file cannot nest without bound: a filler of a template holds one of these while it fills it, and
// fills nothing when the limit is reached already.
class CFieldNestingGuard
{
public:
    CFieldNestingGuard();
    ~CFieldNestingGuard();
    CFieldNestingGuard(const CFieldNestingGuard&) = delete;
    CFieldNestingGuard& operator=(const CFieldNestingGuard&) = delete;
    static BOOL IsAtLimit();
};

// The text of reference `text` for record r of `reg`: link prefixes are followed (a link to a number
// without a record reads as empty), and so are the prefixes a record type answers itself
// (CRecord::ResolveIndexedLink of the prototype); then the plain reference is resolved by the register
// that holds the field.
void ResolveFieldText(CString& out, CRegister& reg, int r, LPCTSTR text, int options);
// The template's angle fields filled as CRegister::FormatRecordName fills them, each value passed
// through `escape` before it joins the output, so that what a record holds reaches the output as text
// and never as markup of the output. The references themselves are filled without it; the escaper is
// given each value's reference ("FatherName", "TitleHighlightStyle,htmleffectson") with the value.
using FieldValueEscaper = CString (*)(const CString& reference, const CString& value);
CString FormatRecordNameEscaped(CRegister& reg, int r, LPCTSTR templateText, FieldValueEscaper escape);
// One step of a dotted reference: when `text` begins with a link key of the register's type, the key
// (and ".." after it) is taken off and the register and record it leads to are given. FALSE when no
// key matches or the link is empty or names a number without a record.
BOOL StepLinkPrefix(CRegister& reg, int r, CString& text, CRegister*& pNextRegister, int& nextRecord);
// A whole link path ("Sire", "SireSire", "Sire..") followed from record r of the register, one step at a
// time. FALSE for an empty path, no register, a record the register does not hold, or a step that leads
// nowhere; else the register and record reached, where asked for.
BOOL ResolveLinkPath(LPCTSTR path, CRegister* reg, int r, CRegister** pReached = nullptr,
                     int* pReachedRecord = nullptr);

// Document-wide fields ("$Name"); empty until start-up installs the answer. `pRegister` is the register
// whose record is being expanded, through which the answer finds its document (none: no document).
using DocumentFieldResolver = CString (*)(const CRegister* pRegister, LPCTSTR name,
                                          const CStringArray& arguments, int options);
void SetDocumentFieldResolver(DocumentFieldResolver resolver);
CString ResolveDocumentField(const CRegister* pRegister, LPCTSTR name, const CStringArray& arguments,
                             int options);

// The bracket markup of names ("[...]"); a text without "[" passes unchanged, and so does every text
// until the markup's subsystem installs its expander.
using NameMarkupExpander = CString (*)(const CString& text);
void SetNameMarkupExpander(NameMarkupExpander expander);
CString ExpandNameMarkup(const CString& text);

/*
 * Reads the individuals of a GEDCOM file as animal records, going over the lines twice. OpenBytes,
 * which Open calls with the file's bytes, sets up the chosen fields and lets ReadFamilies collect
 * names and parent links from the whole file, because a child's record may come before its parents
 * or its family. After the rewind each ReadRecord call hands one individual to the import session.
 * The passes share the line reader and the maps keyed by id; m_strPendingId and m_line carry the
 * start of the next individual from one call to the next.
 */
#include "interchange/import/gedcom/GedcomImport.h"

#include "interchange/import/CompositeValueType.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/gedcom/GedcomDate.h"
#include "persist/CommaText.h"
#include "persist/FileErrorMessage.h"
#include "persist/IdArray.h"
#include "persist/TextFiles.h"
#include "records/animals/AnimalFields.h"
#include "resources/gedcom_import.h"
#include "store/registers/Register.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "text/NumberText.h"
#include "text/Replace.h"
#include "text/TextEdits.h"
#include "text/TermTable.h"
#include "text/Trim.h"

#include <cstdio>

namespace {

// The items ToText writes and FromText insists on; adding one means changing all three together.
constexpr INT_PTR kOptionsTextCount = 4;
// CString lengths are ints; a file beyond this could not be held.
constexpr long kMaxFileSize = 0x40000000L;
// The parents listed in the report of those left out.
constexpr INT_PTR kListedUnknownParents = 20;

// A GEDCOM name as genealogy programs show it: the slashes around the surname become word breaks and
// every run of white space one blank, trimmed. "John /Smith/" and "John/Smith/" both give "John Smith",
// and "Edward  /Wettin/" gives "Edward Wettin".
CString PlainName(const CString& value)
{
    // The slashes go first, as they can leave double or trailing blanks: "John /Smith/" is "John",
    // two blanks, "Smith" and a blank before the next two steps tidy it.
    CString name = ReplaceCharWithText(value, '/', " ");
    CollapseSpaces(name);
    TrimText(name);
    return name;
}

// How a line's value came from the file, and the file's text where not all came through.
CImportFileText FileTextOf(const CGedcomLine& line)
{
    CImportFileText file;
    file.m_fit = line.m_fit;
    file.m_text = line.m_strFileText;
    return file;
}

} // namespace

void CImportGedcomOptions::Reset()
{
    CImportOptions::Reset();
    m_importFields.RemoveAll();
    m_bNamesIncludeTitles = 0;
}

// The field list is encoded into a single item of the outer list, so the outer count stays at four
// however many fields are chosen. FromText checks for the leading "a".
CString CImportGedcomOptions::ToText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteText());
    list.Add(EncodeStringList(m_importFields));
    list.Add(TriStateCode(m_bNamesIncludeTitles));
    return EncodeStringList(list);
}

// Takes over all of the text or none of it: the parts are decoded into locals first, and a text
// that fails a check leaves the options as Reset made them.
void CImportGedcomOptions::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    CStringArray fields;
    int namesIncludeTitles = 0;
    // The order of the tests matters: the count is checked before any item is indexed.
    if (!DecodeStringList(text, list) || list.GetSize() != kOptionsTextCount || list[0] != "a" ||
        !DecodeStringList(list[2], fields) || !ParseTriState(list[3], namesIncludeTitles))
        return;
    ReadText(list[1]);
    m_importFields.Copy(fields);
    m_bNamesIncludeTitles = namesIncludeTitles;
}

// Leaves out the fields ReadRecord fills by itself from the NAME and SEX lines and the families.
// OpenBytes uses the same list as the fields it allows, so options naming one of these are not
// accepted.
void GetGedcomImportableFieldIds(CIdArray& ids, const CRegister& animals)
{
    CIdArray all;
    GetImportableFieldIds(all, animals);
    ids.RemoveAll();
    using namespace animal_fields;
    for (INT_PTR n = 0; n < all.GetSize(); ++n) {
        const int id = all[n];
        if (id != kName && id != kTitledName && id != kSex && id != kFather && id != kMother) ids.Add(id);
    }
}

CString GetGedcomDefaultOptions(const CFieldType& type, const CRecordSchema& schema)
{
    if (dynamic_cast<const CDateFieldType*>(&type)) return MakeImportDateOptions(kGedcomDateFormat);
    CString options;
    type.GetDefaultFormat(options, schema);
    return options;
}

// Prepares the plain and the titled variant of each name, since the choice between them comes only
// with the options in OpenBytes. The register must already have its schema, which MakeBuiltIn
// dereferences. Close leaves these items alone, so they serve every file opened later.
CGedcomSource::CGedcomSource(CRegister& animals) : m_animals(animals)
{
    using namespace animal_fields;
    MakeBuiltIn(m_name, kName, 0);
    MakeBuiltIn(m_titledName, kTitledName, 0);
    MakeBuiltIn(m_sex, kSex, 0);
    MakeBuiltIn(m_fatherName, kFather, kName);
    MakeBuiltIn(m_fatherTitledName, kFather, kTitledName);
    MakeBuiltIn(m_motherName, kMother, kName);
    MakeBuiltIn(m_motherTitledName, kMother, kTitledName);
}

CGedcomSource::~CGedcomSource() = default;

// Animals link to animals, so a parent's field takes its type from the same schema.
void CGedcomSource::MakeBuiltIn(CBuiltIn& builtIn, int fieldId, int linkedFieldId)
{
    const CRecordSchema& schema = *m_animals.GetSchema();
    builtIn.m_pType.reset(CreateImportFieldValue(schema, linkedFieldId ? linkedFieldId : fieldId));
    builtIn.m_item.m_nTargetFieldId = fieldId;
    builtIn.m_item.m_nLinkedFieldId = linkedFieldId;
    // A bare pointer into what m_pType owns: the item is usable only while its CBuiltIn lives and
    // keeps that type.
    builtIn.m_item.m_pValueType = builtIn.m_pType.get();
    if (builtIn.m_pType) builtIn.m_pType->GetDefaultFormat(builtIn.m_item.m_strParameter, schema);
}

// Returns an empty text on success, otherwise the message to show. The source is closed first, so
// a file that cannot be read leaves nothing of the previous one behind.
CString CGedcomSource::Open(const CImportGedcomOptions& options, LPCTSTR fileName)
{
    Close();
    FILE* file = OpenFileStream(fileName, "rb");
    if (!file) return GetFileErrorMessage(FileErrorOpenRead, fileName, 0);
    std::string bytes;
    char buffer[65536];
    size_t got;
    BOOL tooLarge = FALSE;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Tested before appending, so the text held never exceeds the limit.
        if (bytes.size() + got > size_t(kMaxFileSize)) {
            tooLarge = TRUE;
            break;
        }
        bytes.append(buffer, got);
    }
    // fread gives 0 at the end of the file and on an error alike; only the stream can tell which,
    // and only until it is closed.
    const BOOL failed = ferror(file) != 0;
    CloseFileStream(file);
    if (tooLarge) return LoadedString(IDS_GEDCOM_FILE_TOO_LARGE);
    if (failed) return GetFileErrorMessage(FileErrorOpenRead, fileName, 0);
    return OpenBytes(options, std::move(bytes), fileName);
}

// Returns an empty text when the source is ready for ReadRecord, otherwise the message to show.
// The fields are checked before any line is read, so a bad option is reported without going
// through the file.
CString CGedcomSource::OpenBytes(const CImportGedcomOptions& options, std::string bytes, LPCTSTR fileName)
{
    Close();
    // The option is a tri-state value: only 1 stands for yes, and any other value means names
    // without titles.
    m_bNamesIncludeTitles = options.m_bNamesIncludeTitles == 1;
    CIdArray allowed;
    GetGedcomImportableFieldIds(allowed, m_animals);
    for (INT_PTR n = 0; n < options.m_importFields.GetSize(); ++n) {
        std::unique_ptr<CImportLayoutField> field =
            ParseImportLayoutField(options.m_importFields[n], m_animals, allowed);
        if (!field) {
            m_runFields.clear();
            return LoadedString(IDS_GEDCOM_INVALID_FIELD);
        }
        // A GEDCOM file writes its dates one way, whatever format a field chose long ago or by mistake.
        if (dynamic_cast<const CDateFieldType*>(field->m_pType.get()))
            field->m_pType = std::make_unique<CGedcomDateType>(field->m_pType->m_nFieldId);
        m_runFields.push_back(std::move(field));
    }
    m_lines.SetBytes(std::move(bytes));
    if (!m_lines.HoldsText()) {
        Close();
        return GetFileErrorMessage(FileErrorNotText, fileName, 0);
    }
    const CString problem = ReadFamilies();
    // ReadFamilies has used up the lines, and ReadRecord has to start again from the first one.
    m_lines.Rewind();
    return problem;
}

// Empties everything that belongs to one file. Ids are unique only within a file, so links or
// names left over could attach a parent from an earlier file to an animal of the next.
void CGedcomSource::Close()
{
    m_lines.SetBytes(std::string());
    m_runFields.clear();
    m_nameById.clear();
    m_fatherByChild.clear();
    m_motherByChild.clear();
    m_unknownParents.RemoveAll();
    m_strPendingId.Empty();
    m_nIndividuals = 0;
}

// The first pass: every individual's name, and each child's father and mother from the families
// that list it; a later family overrides an earlier one only with a parent it names.
CString CGedcomSource::ReadFamilies()
{
    BOOL inFamily = FALSE;
    BOOL inIndividual = FALSE;
    CString individual, husband, wife;
    CStringArray children;
    std::vector<CString> parentsNamed;
    // Links are made only once the family is complete, because its CHIL lines may stand before
    // HUSB or WIFE. Both parents are also noted for the check at the end, even when the family
    // lists no children.
    auto closeFamily = [&] {
        if (!inFamily) return;
        for (INT_PTR n = 0; n < children.GetSize(); ++n) {
            if (!husband.IsEmpty()) m_fatherByChild[children[n]] = husband;
            if (!wife.IsEmpty()) m_motherByChild[children[n]] = wife;
        }
        if (!husband.IsEmpty()) parentsNamed.push_back(husband);
        if (!wife.IsEmpty()) parentsNamed.push_back(wife);
        inFamily = FALSE;
    };
    CGedcomLine line;
    while (m_lines.NextLine(line)) {
        if (line.m_nLevel > 0) {
            if (inFamily) {
                // Only the family's direct lines count; deeper ones merely add detail to them.
                if (line.m_nLevel != 1) continue;
                if (line.m_strWord == "HUSB")
                    husband = line.m_strValue;
                else if (line.m_strWord == "WIFE")
                    wife = line.m_strValue;
                else if (line.m_strWord == "CHIL")
                    children.Add(line.m_strValue);
            } else if (inIndividual && line.m_nLevel == 1 && line.m_strWord == "NAME") {
                // A second NAME line replaces the first, so the last one counts.
                m_nameById[individual] = {PlainName(line.m_strValue), FileTextOf(line)};
            }
            continue;
        }
        // Has to come before the resets below, which empty the husband, wife and children it still
        // needs.
        closeFamily();
        inIndividual = FALSE;
        // In a level 0 line such as "0 @I1@ INDI" the kind of record is in m_strValue and the id
        // in m_strWord; in the lines below it m_strWord holds the tag.
        if (line.m_strValue == "FAM") {
            inFamily = TRUE;
            husband.Empty();
            wife.Empty();
            children.RemoveAll();
        } else if (line.m_strValue == "INDI") {
            inIndividual = TRUE;
            individual = line.m_strWord;
            ++m_nIndividuals;
        }
    }
    if (!m_lines.GetError().IsEmpty()) return m_lines.GetError();
    // A family that is the last record has no following level 0 line to close it.
    closeFamily();
    // Waits until all lines are read, since an individual may follow the family that names it. A
    // parent counts as unknown when no individual has its id and also when that individual has no
    // name, as links are made by name.
    for (const CString& parent : parentsNamed) {
        const auto found = m_nameById.find(parent);
        if (found != m_nameById.end() && !found->second.m_strName.IsEmpty()) continue;
        BOOL listed = FALSE;
        // Several families may name the same parent; the search keeps each id in the list once, in
        // the order first met.
        for (INT_PTR n = 0; n < m_unknownParents.GetSize() && !listed; ++n)
            listed = m_unknownParents[n] == parent;
        if (!listed) m_unknownParents.Add(parent);
    }
    return CString();
}

// Returns FALSE so that a caller can warn, set `error` and leave in one statement.
BOOL CGedcomSource::Fail(const CString& message, BOOL& error)
{
    GetImportQuestions().Warn(message);
    error = TRUE;
    return FALSE;
}

// Sets `error` when the field does not take the value, so that ReadRecord can return at once.
BOOL CGedcomSource::Decode(CImportSession& session, const CImportFieldItem& item, const CString& text,
                           BOOL& error, const CImportFileText* file, EImportLettersNote note)
{
    int cancel = 0;
    if (DecodeImportField(session, item, text, cancel, nullptr, file, note)) return TRUE;
    error = TRUE;
    return FALSE;
}

// TRUE means one individual has been handed over. FALSE with `error` unset is the normal end of
// the file; FALSE with `error` set is a failure.
BOOL CGedcomSource::ReadRecord(CImportSession& session, BOOL& error)
{
    error = FALSE;
    // Told with the first record, so that a run that stops before the end tells it too.
    if (const CString note = m_lines.TakeCharacterSetNote(); !note.IsEmpty())
        session.m_sourceNotes.push_back(note);
    // An id is pending when the previous call stopped at an INDI line, which m_line still holds.
    // Otherwise, as on the first call or after a record of another kind, the lines up to the next
    // individual are skipped.
    if (m_strPendingId.IsEmpty()) {
        while (m_strPendingId.IsEmpty()) {
            if (!m_lines.NextLine(m_line)) {
                if (!m_lines.GetError().IsEmpty()) return Fail(m_lines.GetError(), error);
                if (!m_unknownParents.IsEmpty()) {
                    CString list;
                    for (INT_PTR n = 0; n < m_unknownParents.GetSize() && n < kListedUnknownParents; ++n)
                        list += (n ? ", " : "") + m_unknownParents[n];
                    // With 23 unknown parents, the first 20 are listed and the dots stand for the
                    // other three.
                    if (m_unknownParents.GetSize() > kListedUnknownParents) list += ", ...";
                    CString text;
                    text.Format(LoadedString(IDS_GEDCOM_UNKNOWN_PARENTS), LPCTSTR(list));
                    GetImportQuestions().Warn(text);
                    // Emptied so that another call at the end of the file does not warn again.
                    m_unknownParents.RemoveAll();
                }
                return FALSE;
            }
            if (m_line.m_nLevel == 0 && m_line.m_strValue == "INDI") m_strPendingId = m_line.m_strWord;
        }
    }
    // The id and line number are copied now, because the loop below overwrites both members when
    // it meets the next record.
    const CString id = m_strPendingId;
    const int firstLine = m_line.m_nLineNumber;
    m_strPendingId.Empty();
    CString name;
    CImportFileText nameFile;
    CString sexLetter;
    int previousLevel = 0;
    CStringArray path;
    while (m_lines.NextLine(m_line)) {
        if (m_line.m_nLevel == 0) {
            // The reader has already moved past this line, so the id must be kept here or the next
            // individual would be missed.
            if (m_line.m_strValue == "INDI") m_strPendingId = m_line.m_strWord;
            break;
        }
        // A line may go one level deeper than the one before or back up by any number: level 3
        // after level 1 fails, level 1 after level 3 is fine. A jump would leave a gap in `path`.
        if (m_line.m_nLevel > previousLevel + 1) {
            CString text;
            text.Format(LoadedString(IDS_GEDCOM_LEVEL_JUMP), m_line.m_nLevel, previousLevel,
                        m_line.m_nLineNumber);
            return Fail(text, error);
        }
        previousLevel = m_line.m_nLevel;
        // Cuts off deeper tags or makes room for one more. BIRT at level 1 and DATE at level 2
        // give "BIRT|DATE"; a DEAT at level 1 then shortens the path to "DEAT".
        path.SetSize(m_line.m_nLevel);
        path[m_line.m_nLevel - 1] = m_line.m_strWord;
        CString joined = path[0];
        for (INT_PTR n = 1; n < path.GetSize(); ++n)
            joined += "|" + path[n];

        BOOL taken = FALSE;
        // The first chosen field with this tag path takes the line, and the search ends there.
        for (const auto& field : m_runFields) {
            if (field->m_strTag.CompareNoCase(joined) != 0) continue;
            const CImportFieldItem item{field->m_nFieldId, field->m_nSubFieldId, field->m_strOptions,
                                        field->m_pType.get()};
            const CImportFileText file = FileTextOf(m_line);
            if (!Decode(session, item, m_line.m_strValue, error, &file)) return FALSE;
            taken = TRUE;
            break;
        }
        // A line taken by a chosen field is not used again, so a field tied to SEX keeps that line
        // from setting the animal's sex below.
        if (taken || m_line.m_nLevel != 1) continue;
        if (m_line.m_strWord == "NAME") {
            name = PlainName(m_line.m_strValue);
            nameFile = FileTextOf(m_line);
        } else if (m_line.m_strWord == "SEX" && (m_line.m_strValue == "F" || m_line.m_strValue == "M"))
            sexLetter = m_line.m_strValue == "M" ? "~MaleAnimalLetter~" : "~FemaleAnimalLetter~";
    }
    // NextLine ends the loop both at the end of the file and on a read problem. Checking here
    // keeps a record cut short from being reported as one without a name.
    if (!m_lines.GetError().IsEmpty()) return Fail(m_lines.GetError(), error);
    // A NAME line may be there and still give nothing: "//" becomes blanks, which PlainName trims
    // away.
    if (name.IsEmpty()) {
        CString text;
        text.Format(LoadedString(IDS_GEDCOM_NO_NAME), firstLine);
        return Fail(text, error);
    }

    // The animal and its parents go by the same choice, so a parent's link uses the same kind of
    // name as the parent's own record.
    const BOOL titled = m_bNamesIncludeTitles;
    if (!Decode(session, (titled ? m_titledName : m_name).m_item, name, error, &nameFile)) return FALSE;
    if (!sexLetter.IsEmpty()) {
        CString letter;
        SubstituteTerms(sexLetter, letter);
        if (!Decode(session, m_sex.m_item, letter, error)) return FALSE;
    }
    // A child without a known parent is no failure: TRUE lets the record go on without that link.
    // FALSE comes only from a parent's name that Decode could not place. The name is looked up in
    // what the first pass collected, so the parent's record may come later in the file.
    const auto parent = [&](const std::map<CString, CString>& byChild, const CBuiltIn& plain,
                            const CBuiltIn& titledItem) {
        const auto parentId = byChild.find(id);
        if (parentId == byChild.end()) return TRUE;
        const auto parentName = m_nameById.find(parentId->second);
        if (parentName == m_nameById.end() || parentName->second.m_strName.IsEmpty()) {
            // The message at the end names each such parent once; the summary lists every child left
            // without one.
            if (const CRegister* reg = session.GetRegister())
                session.NoteLeftOut(CImportValueNotes::kParentUnknown,
                                    GetImportFieldName(*reg, plain.m_item.m_nTargetFieldId, 0, FALSE),
                                    parentId->second.ToUtf8());
            return TRUE;
        }
        // A parent's name is told of where the parent's own record is read, not again at each child's link.
        return Decode(session, (titled ? titledItem : plain).m_item, parentName->second.m_strName, error,
                      &parentName->second.m_file, EImportLettersNote::kElsewhere);
    };
    // Father and mother are looked up separately, so a child with only one of them known still
    // gets that link.
    if (!parent(m_fatherByChild, m_fatherName, m_fatherTitledName)) return FALSE;
    if (!parent(m_motherByChild, m_motherName, m_motherTitledName)) return FALSE;
    return TRUE;
}

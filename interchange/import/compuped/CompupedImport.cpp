#include "interchange/import/compuped/CompupedImport.h"

#include "interchange/import/AddressLayout.h"
#include "interchange/import/CompanionFile.h"
#include "interchange/import/ImportCompletion.h"
#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/compuped/CompupedRecords.h"
#include "persist/FileErrorMessage.h"
#include "persist/PersonName.h"
#include "persist/TextFiles.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "text/Trim.h"
#include "resources/compuped_import.h"

#include <memory>

namespace {

namespace layout = compuped;

// The field value the register's schema makes for the field, when it is of the family asked for.
template <class T> std::unique_ptr<T> MakeValue(CRegister& reg, int fieldId)
{
    std::unique_ptr<CFieldType> value(reg.GetSchema()->CreateFieldItem(fieldId));
    if (!dynamic_cast<T*>(value.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(value.release()));
}

} // namespace

CCompupedSource::CCompupedSource(CRegistersDocument& document) : m_document(document) {}

CCompupedSource::~CCompupedSource()
{
    Close();
}

void CCompupedSource::Close()
{
    EndPass();
    m_nCurrentPass = -1;
}

void CCompupedSource::EndPass()
{
    if (m_pPassStream) CloseFileStream(m_pPassStream);
    m_pPassStream = nullptr;
}

CString CCompupedSource::Open(const CImportCompupedOptions& options, LPCTSTR animalsPath)
{
    Close();
    m_options.CopyFrom(options);
    m_contactTitles.RemoveAll();
    m_contactForenames.RemoveAll();
    m_contactSurnames.RemoveAll();
    m_animalNames.RemoveAll();
    m_notes.clear();
    m_strContactsFile.Empty();
    m_strAnimalsFile.Empty();
    m_strNotesFile.Empty();
    m_nPastEnd = 0;
    m_cutFiles.RemoveAll();
    CString error;

    ULONGLONG size = 0;
    if (m_options.m_bImportNotes == 1) {
        if (FILE* file = OpenCompanionFile(animalsPath, layout::kNotesExtension, &m_strNotesFile, &size)) {
            NoteIfCut(m_strNotesFile, size, layout::kNoteBlockSize);
            BYTE block[layout::kNoteBlockSize];
            const ULONGLONG count = size / layout::kNoteBlockSize;
            m_notes.resize(size_t(count));
            for (ULONGLONG n = 0; n < count; ++n) {
                if (!ReadFixedRecord(error, file, m_strNotesFile, n, block, sizeof block).IsEmpty()) {
                    m_notes.resize(size_t(n));
                    error.Empty();
                    break;
                }
                CCompupedNote& note = m_notes[size_t(n)];
                note.m_bValid =
                    n > 0 && IsCompupedBlockInUse(block, layout::note::kFlag1, layout::note::kFlag2);
                if (!note.m_bValid) continue;
                note.m_strText = ReadCompupedText(block, layout::note::kText, layout::note::kTextWidth);
                note.m_nAnimal = ReadCompupedNumber(block, layout::note::kAnimal);
                note.m_nNextNote = ReadCompupedNumber(block, layout::note::kNext);
            }
            CloseFileStream(file);
        }
    }

    if (m_options.m_bImportContacts == 1) {
        CString path;
        if (FILE* file = OpenCompanionFile(animalsPath, layout::kContactsExtension, &path, &size)) {
            NoteIfCut(path, size, layout::kContactBlockSize);
            const ULONGLONG count = size / layout::kContactBlockSize;
            m_contactTitles.SetSize(INT_PTR(count));
            m_contactForenames.SetSize(INT_PTR(count));
            m_contactSurnames.SetSize(INT_PTR(count));
            BYTE block[layout::kContactBlockSize];
            for (ULONGLONG n = 1; n < count && error.IsEmpty(); ++n) {
                if (!ReadFixedRecord(error, file, path, n, block, sizeof block).IsEmpty()) break;
                if (!IsCompupedBlockInUse(block, layout::contact::kFlag1, layout::contact::kFlag2)) continue;
                CString surname, title, forenames;
                if (!SplitPersonName(
                        ReadCompupedText(block, layout::contact::kName, layout::contact::kNameWidth),
                        &surname, &title, &forenames))
                    continue;
                m_contactTitles[INT_PTR(n)] = title;
                m_contactForenames[INT_PTR(n)] = forenames;
                m_contactSurnames[INT_PTR(n)] = surname;
            }
            CloseFileStream(file);
            if (!error.IsEmpty()) {
                m_contactTitles.RemoveAll();
                m_contactForenames.RemoveAll();
                m_contactSurnames.RemoveAll();
                return error;
            }
            m_strContactsFile = path;
        }
    }

    CString path;
    FILE* file = OpenCompanionFile(animalsPath, layout::kAnimalsExtension, &path, &size);
    if (!file) return GetFileErrorMessage(FileErrorOpenRead, animalsPath, 0);
    NoteIfCut(path, size, layout::kAnimalBlockSize);
    // A file shorter than its header holds no animals.
    const ULONGLONG blocks = size / layout::kAnimalBlockSize;
    const ULONGLONG count = blocks > layout::kAnimalHeaderBlocks ? blocks - layout::kAnimalHeaderBlocks : 0;
    m_animalNames.SetSize(INT_PTR(count));
    BYTE block[layout::kAnimalBlockSize];
    for (ULONGLONG n = 1; n < count; ++n) {
        if (!ReadFixedRecord(error, file, path, n + layout::kAnimalHeaderBlocks, block, sizeof block)
                 .IsEmpty())
            break;
        if (IsCompupedBlockInUse(block, layout::animal::kFlag1, layout::animal::kFlag2))
            m_animalNames[INT_PTR(n)] =
                ReadCompupedText(block, layout::animal::kName, layout::animal::kNameWidth);
    }
    CloseFileStream(file);
    if (!error.IsEmpty()) {
        m_animalNames.RemoveAll();
        return error;
    }
    m_strAnimalsFile = path;
    return CString();
}

BOOL CCompupedSource::BeginPass(int pass)
{
    EndPass();
    m_nCurrentPass = pass;
    m_nNextRecordNumber = 0;
    return pass == 0 || (pass == 1 && m_options.m_bImportContacts == 1);
}

BOOL CCompupedSource::ReadRecord(CImportSession& session, BOOL& error)
{
    error = FALSE;
    if (m_nCurrentPass == 0 && m_options.m_bImportContacts == 1) return ReadContact(session);
    return ReadAnimal(session, error);
}

void CCompupedSource::NoteIfCut(const CString& file, ULONGLONG size, size_t blockSize)
{
    if (size % blockSize != 0) m_cutFiles.Add(file);
}

// Once the animals are read: the files cut short and the numbers past the ends of their files, in one
// message, so that records left out are never left out unsaid.
void CCompupedSource::ReportDamage()
{
    CString text;
    for (INT_PTR n = 0; n < m_cutFiles.GetSize(); ++n) {
        CString line;
        line.Format(LoadedString(IDS_COMPUPED_CUT_SHORT), LPCTSTR(m_cutFiles[n]));
        text += (text.IsEmpty() ? "" : "\n") + line;
    }
    if (m_nPastEnd > 0) {
        CString line;
        line.Format(LoadedString(IDS_COMPUPED_NUMBERS_PAST_END), LPCTSTR(m_strAnimalsFile), m_nPastEnd);
        text += (text.IsEmpty() ? "" : "\n") + line;
    }
    m_cutFiles.RemoveAll();
    m_nPastEnd = 0;
    if (!text.IsEmpty()) GetImportQuestions().Warn(text);
}

BOOL CCompupedSource::IsPastEnd(CImportSession& session, const CRegister& reg, int fieldId, DWORD number,
                                INT_PTR count, const CString& file)
{
    if (number == 0 || number < DWORD(count)) return FALSE;
    // Numbers into a file that is absent, or was not read, name nothing and are no damage.
    if (file.IsEmpty()) return TRUE;
    ++m_nPastEnd;
    CString text;
    text.Format("%lu", static_cast<unsigned long>(number));
    session.NoteLeftOut(CImportValueNotes::kPastEnd, GetImportFieldName(reg, fieldId, 0, FALSE),
                        text.ToUtf8());
    return TRUE;
}

void CCompupedSource::HandText(CImportSession& session, CRegister& reg, int fieldId, const CString& text,
                               int linkId)
{
    CRegister* holder = linkId ? GetLinkTargetRegister(reg, linkId) : &reg;
    if (!holder) return;
    std::unique_ptr<CTextFieldType> value = MakeValue<CTextFieldType>(*holder, fieldId);
    if (!value) return;
    CImportFileText file;
    const CString kept = CompupedKeptLetters(text, file);
    value->SetTextOrEmpty(kept);
    session.AddFieldValue(&reg, value.release(), linkId, &file);
    // A contact's name at an animal's link is told of where the contact's own record is read.
    if (!file.m_fit.IsExact() && linkId == 0) session.NoteLettersNotKept(reg, fieldId, 0, file, kept);
}

void CCompupedSource::HandFlag(CImportSession& session, CRegister& reg, int fieldId, BOOL flag, int linkId)
{
    CRegister* holder = linkId ? GetLinkTargetRegister(reg, linkId) : &reg;
    if (!holder) return;
    std::unique_ptr<CBoolFieldType> value = MakeValue<CBoolFieldType>(*holder, fieldId);
    if (!value) return;
    value->SetFlag(flag);
    session.AddFieldValue(&reg, value.release(), linkId);
}

void CCompupedSource::HandDate(CImportSession& session, CRegister& reg, int fieldId, DWORD packed)
{
    CPartialDate date;
    if (fieldId == kIgnoreFieldId || packed == 0) return;
    if (!DecodeCompupedDate(packed, date)) {
        session.NoteUnreadValue(reg, fieldId, 0, CompupedDateText(packed));
        return;
    }
    std::unique_ptr<CDateFieldType> value = MakeValue<CDateFieldType>(reg, fieldId);
    if (!value) return;
    value->SetTriple(date);
    session.AddFieldValue(&reg, value.release(), 0);
}

void CCompupedSource::HandLetter(CImportSession& session, CRegister& reg, int fieldId, BYTE letter)
{
    if (fieldId == kIgnoreFieldId || !IsCompupedLetterGiven(letter)) return;
    const char text = char(letter);
    HandText(session, reg, fieldId, CString(&text, 1));
}

void CCompupedSource::HandTitles(CImportSession& session, CRegister& reg, BYTE letter)
{
    const int index = CompupedTitleIndex(letter);
    CString title = index >= 0 && index < m_titleTexts.GetSize() ? m_titleTexts[index] : CString();
    TrimText(title);
    CString full, brief;
    if (!title.IsEmpty()) {
        CImportTitleSource& titles = GetImportTitleSource();
        CString key = title, other, style;
        if (titles.Find(TRUE, key, other, style)) {
            full = key;
            brief = other;
        } else if (key = title, titles.Find(FALSE, key, other, style)) {
            brief = key;
            full = other;
        } else if (m_options.m_bAddNewTitles == 1) {
            brief = title;
        } else {
            // A title the titles database lacks, not to be added there: the animal goes without it, and
            // the summary says so.
            session.NoteUnreadValue(reg, animal_fields::kFullTitle, 0, title);
        }
    } else if (IsCompupedLetterGiven(letter)) {
        // A letter that names no title of the file's table.
        session.NoteUnreadValue(reg, animal_fields::kFullTitle, 0, CString(char(letter)));
    }
    if (!full.IsEmpty() && brief.IsEmpty()) brief = full;
    if (!brief.IsEmpty() && full.IsEmpty()) full = brief;
    HandText(session, reg, animal_fields::kFullTitle, full);
    HandText(session, reg, animal_fields::kShortTitle, brief);
}

void CCompupedSource::HandContactLink(CImportSession& session, CRegister& reg, DWORD number, int linkId,
                                      BOOL breeder)
{
    if (number == 0 ||
        IsPastEnd(session, reg, linkId, number, m_contactSurnames.GetSize(), m_strContactsFile))
        return;
    const INT_PTR n = INT_PTR(number);
    if (m_contactSurnames[n].IsEmpty()) return;
    HandText(session, reg, contact_fields::kTitle, m_contactTitles[n], linkId);
    HandText(session, reg, contact_fields::kForenames, m_contactForenames[n], linkId);
    HandText(session, reg, contact_fields::kSurname, m_contactSurnames[n], linkId);
    if (breeder) HandFlag(session, reg, contact_fields::kIsBreeder, TRUE, linkId);
}

BOOL CCompupedSource::ReadContact(CImportSession& session)
{
    CRegister* reg = m_document.GetRegister(CDatabaseDocument::kContactRegister);
    if (m_strContactsFile.IsEmpty() || !reg) return FALSE;
    if (!m_pPassStream) {
        m_pPassStream = OpenFileStream(m_strContactsFile, "rb");
        if (!m_pPassStream) return FALSE;
        m_nNextRecordNumber = 1;
    }
    namespace c = layout::contact;
    BYTE block[layout::kContactBlockSize];
    CString surname, title, forenames, error;
    for (;;) {
        const DWORD n = m_nNextRecordNumber++;
        // The end of the file, or a damaged tail, ends the pass.
        if (!ReadFixedRecord(error, m_pPassStream, m_strContactsFile, n, block, sizeof block).IsEmpty()) {
            EndPass();
            return FALSE;
        }
        if (IsCompupedBlockInUse(block, c::kFlag1, c::kFlag2) &&
            SplitPersonName(ReadCompupedText(block, c::kName, c::kNameWidth), &surname, &title, &forenames))
            break;
    }
    using namespace contact_fields;
    HandText(session, *reg, kSurname, surname);
    HandText(session, *reg, kForenames, forenames);
    HandText(session, *reg, kTitle, title);

    CAddressLayoutParts parts;
    parts.street1 = ReadCompupedText(block, c::kStreet1, c::kStreetWidth);
    parts.street2 = ReadCompupedText(block, c::kStreet2, c::kStreetWidth);
    parts.town = ReadCompupedText(block, c::kTown, c::kTownWidth);
    parts.region = ReadCompupedText(block, c::kRegion, c::kRegionWidth);
    parts.postcode = ReadCompupedText(block, c::kPostcode, c::kPostcodeWidth);
    parts.country = NormaliseCountry(ReadCompupedText(block, c::kCountry, c::kCountryWidth));
    CString address, country, addressFormat;
    GetAddressLayoutForCountry(parts, m_options.m_bIncludeCountryInAddress == 1,
                               m_options.m_strDefaultCountry, address, country, addressFormat);
    HandText(session, *reg, kAddress, address);
    HandText(session, *reg, kCountry, country);
    HandText(session, *reg, kAddressFormat, addressFormat);

    const struct
    {
        size_t offset;
        int field;
        int formatField;
    } numbers[] = {
        {c::kPhone, kPhone, kPhoneFormat}, {c::kMobile, kMobile, kMobileFormat}, {c::kFax, kFax, kFaxFormat}};
    CString texts[std::size(numbers)];
    for (size_t n = 0; n < std::size(numbers); ++n) {
        texts[n] = ReadCompupedText(block, numbers[n].offset, c::kPhoneWidth);
        HandText(session, *reg, numbers[n].field, texts[n]);
    }
    for (size_t n = 0; n < std::size(numbers); ++n) {
        CString format;
        DetectPhoneFormat(m_document, texts[n], format);
        HandText(session, *reg, numbers[n].formatField, format);
    }

    for (int n = 0; n < CImportCompupedOptions::kContactUserFieldCount; ++n)
        if (m_options.m_contactUserFields[n] != kIgnoreFieldId)
            HandText(session, *reg, m_options.m_contactUserFields[n],
                     ReadCompupedText(block, c::kUserTexts[n], c::kUserTextWidths[n]));

    CString notes = ReadCompupedText(block, c::kNotes1, c::kNotesWidth);
    const CString more = ReadCompupedText(block, c::kNotes2, c::kNotesWidth);
    if (!more.IsEmpty()) notes += (notes.IsEmpty() ? "" : "\r\n") + more;
    HandText(session, *reg, kNotes, notes);
    return TRUE;
}

// The notes of the animal: the chain from its first note, while each note is in use and belongs to it,
// up to its last note. A chain that comes back to a note already taken is corrupt.
BOOL CCompupedSource::CollectNotes(CImportSession& session, const CRegister& reg, const BYTE* block,
                                   DWORD animal, CString& notes, CString& error)
{
    const DWORD last = ReadCompupedNumber(block, layout::animal::kLastNote);
    for (DWORD k = ReadCompupedNumber(block, layout::animal::kFirstNote); k != 0;) {
        if (IsPastEnd(session, reg, animal_fields::kNotes, k, INT_PTR(m_notes.size()), m_strNotesFile)) break;
        CCompupedNote& note = m_notes[k];
        if (!note.m_bValid || note.m_nAnimal != animal) break;
        // A note belongs to one animal and each animal is read once, so a note already marked with this
        // animal's number was taken before in this chain.
        if (note.m_nTakenBy == animal) {
            error.Format(LoadedString(IDS_COMPUPED_NOTES_LOOP), LPCTSTR(m_strNotesFile), unsigned(animal));
            return FALSE;
        }
        note.m_nTakenBy = animal;
        if (!notes.IsEmpty()) notes += "\r\n";
        notes += note.m_strText;
        if (k == last) break;
        k = note.m_nNextNote;
    }
    return TRUE;
}

BOOL CCompupedSource::ReadAnimal(CImportSession& session, BOOL& error)
{
    CRegister* reg = m_document.GetRegister(CDatabaseDocument::kAnimalRegister);
    if (m_strAnimalsFile.IsEmpty() || !reg) return FALSE;
    CString readError;
    if (!m_pPassStream) {
        m_pPassStream = OpenFileStream(m_strAnimalsFile, "rb");
        if (!m_pPassStream) return FALSE;
        m_titleTexts.RemoveAll();
        BYTE header[layout::kAnimalHeaderSize];
        if (ReadFixedRecord(readError, m_pPassStream, m_strAnimalsFile, 0, header, sizeof header).IsEmpty())
            for (size_t n = 0; n < layout::kTitleCount; ++n)
                m_titleTexts.Add(ReadCompupedText(header, layout::kTitleTableOffset + n * layout::kTitleWidth,
                                                  layout::kTitleWidth));
        m_nNextRecordNumber = 1;
    }
    namespace a = layout::animal;
    BYTE block[layout::kAnimalBlockSize];
    DWORD n = 0;
    CString name;
    for (;;) {
        n = m_nNextRecordNumber++;
        if (!ReadFixedRecord(readError, m_pPassStream, m_strAnimalsFile,
                             ULONGLONG(n) + layout::kAnimalHeaderBlocks, block, sizeof block)
                 .IsEmpty()) {
            EndPass();
            ReportDamage();
            return FALSE;
        }
        if (!IsCompupedBlockInUse(block, a::kFlag1, a::kFlag2)) continue;
        name = ReadCompupedText(block, a::kName, a::kNameWidth);
        if (!name.IsEmpty()) break;
    }

    CString notes;
    if (m_options.m_bImportNotes == 1 && !CollectNotes(session, *reg, block, n, notes, readError)) {
        EndPass();
        GetImportQuestions().Warn(readError);
        error = TRUE;
        return FALSE;
    }

    using namespace animal_fields;
    HandText(session, *reg, kName, name);
    HandText(session, *reg, kRegNo, ReadCompupedText(block, a::kRegNo, a::kRegNoWidth));
    HandText(session, *reg, kVariety, ReadCompupedText(block, a::kVariety, a::kVarietyWidth));
    BOOL male = FALSE, entire = FALSE;
    const BYTE sex = block[a::kSexLetter];
    if (DecodeCompupedSex(sex, male, entire)) {
        HandFlag(session, *reg, kSex, male);
        HandFlag(session, *reg, kStatus, entire);
    } else if (IsCompupedLetterGiven(sex)) {
        session.NoteUnreadValue(*reg, kSex, 0, CString(char(sex)));
    }
    HandDate(session, *reg, kDateOfBirth, ReadCompupedNumber(block, a::kBirth));
    HandDate(session, *reg, kDateOfDeath, ReadCompupedNumber(block, a::kDeath));
    HandDate(session, *reg, m_options.m_nUserDateField, ReadCompupedNumber(block, a::kUserDate));
    HandTitles(session, *reg, block[a::kTitleLetter]);

    HandContactLink(session, *reg, ReadCompupedNumber(block, a::kBreeder), kBreeder, TRUE);
    HandContactLink(session, *reg, ReadCompupedNumber(block, a::kOwner), kOwner, FALSE);
    for (const auto& [offset, link] : {std::pair{a::kFather, kFather}, std::pair{a::kMother, kMother}}) {
        const DWORD parent = ReadCompupedNumber(block, offset);
        if (parent == 0 || IsPastEnd(session, *reg, link, parent, m_animalNames.GetSize(), m_strAnimalsFile))
            continue;
        if (!m_animalNames[INT_PTR(parent)].IsEmpty())
            HandText(session, *reg, kName, m_animalNames[INT_PTR(parent)], link);
    }
    if (!notes.IsEmpty()) HandText(session, *reg, kNotes, notes);

    for (int k = 0; k < CImportCompupedOptions::kUserFieldCount; ++k)
        if (m_options.m_userFields[k] != kIgnoreFieldId)
            HandText(session, *reg, m_options.m_userFields[k],
                     ReadCompupedText(block, a::kUserTexts[k], a::kUserTextWidths[k]));
    HandLetter(session, *reg, m_options.m_nTagField, block[a::kTag]);
    HandLetter(session, *reg, m_options.m_nUserLetterField, block[a::kUserLetter]);
    const BYTE* genes = block + a::kGenes;
    if (m_options.m_bMergeGenes == 1) {
        if (m_options.m_nMergedGeneField != kIgnoreFieldId)
            HandText(session, *reg, m_options.m_nMergedGeneField, MergeCompupedGenes(genes));
    } else {
        for (int k = 0; k < CImportCompupedOptions::kGeneFieldCount; ++k)
            HandLetter(session, *reg, m_options.m_geneFields[k], genes[k]);
    }
    return TRUE;
}

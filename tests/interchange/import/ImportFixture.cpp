/*
 * Drives import runs against a small herd database without a window, a user or a real source file.
 * CStandInImporter replays records held in memory, either as ready-made field values or as file
 * columns that go through the text reading and decoding first, while CScriptedImportQuestions
 * answers the questions a run asks and keeps what was asked. CImportDatabase builds the herd, and
 * its lookups tell what an import left behind. CDatabaseSnapshot, taken once before and once after
 * a run, counts the records that differ. The Expect functions at the end check the resulting
 * pedigrees and the summary text.
 */
#include "tests/interchange/import/ImportFixture.h"

#include "interchange/import/CompositeValueType.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportPass.h"
#include "persist/UiServices.h"
#include "platform/base/PlainLetters.h"
#include "records/animals/AnimalFields.h"
#include "persist/UserPrompts.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

// The scripted answers are given in order and the last one repeats: with two answers, the third
// question gets the second answer again. With no answers scripted, every question is cancelled.
int CScriptedImportQuestions::Ask(LPCTSTR caption, LPCTSTR text, UINT, UINT)
{
    m_asked.push_back(std::string(caption) + "|" + text);
    if (m_answers.empty()) return kAnswerCancel;
    const int answer = m_answers[std::min(m_nNextAnswer, m_answers.size() - 1)];
    ++m_nNextAnswer;
    return answer;
}

// The question goes into the same list as those of Ask, so m_asked keeps the order of both kinds.
int CScriptedImportQuestions::PickRecord(CRegister&, LPCTSTR, LPCTSTR caption, LPCTSTR message, int, int)
{
    ++m_nPicks;
    m_asked.push_back(std::string(caption) + "|" + message);
    return m_nPicked;
}

// A refused clash returns FALSE and leaves choice and sameForAll as the caller set them, though
// the message is still counted and kept.
BOOL CScriptedImportQuestions::AskClash(const std::string& message, int& choice, BOOL& sameForAll)
{
    ++m_nClashes;
    m_clashMessages.push_back(message);
    if (!m_bClashOk) return FALSE;
    choice = m_nClashChoice;
    sameForAll = m_bClashSameForAll;
    return TRUE;
}

int CScriptedImportQuestions::AskFieldError(LPCTSTR message, BOOL offerIgnore)
{
    m_fieldErrors.push_back(message);
    m_fieldErrorOffers.push_back(offerIgnore);
    return m_nFieldErrorChoice;
}

CStandInImporter::CStandInImporter(CRegistersDocument& document, int recordType)
    : CImportSession(document, m_options, recordType)
{
    // Automatic is the starting mode; ImportForSummary sets it anew for each run.
    m_bAutomaticMode = TRUE;
}

// Opening starts again at the first record. A text returned here is the reason the source could
// not be opened, and an empty one lets the run go on.
CString CStandInImporter::OpenSource(LPCTSTR)
{
    m_nNext = 0;
    return m_strSourceError;
}

BOOL CStandInImporter::ReadNextRecord(BOOL& error)
{
    // The error is tested before the end of the records, so an index equal to their number fails
    // where the end would have been reported. The position stays put, so reading again fails
    // again.
    if (m_nReadErrorAt >= 0 && m_nNext == size_t(m_nReadErrorAt)) {
        error = TRUE;
        return FALSE;
    }
    // File lines take precedence: once m_lines holds anything, m_records is not read. The end
    // returns FALSE without touching error, which is how it differs from a failure.
    if (m_nNext >= (m_lines.empty() ? m_records.size() : m_lines.size())) {
        // Every pass reads the same records.
        m_nNext = 0;
        return FALSE;
    }
    if (m_lines.empty())
        Hand(m_records[m_nNext]);
    else
        HandFileLine(*this, m_lines[m_nNext]);
    ++m_nNext;
    return TRUE;
}

// Hands over values that are already decoded. A value with a link id is created from the schema of
// the register the link points to, yet is added under the importing register together with that
// link id.
void HandPreparedRecord(CImportSession& session, const CPreparedRecord& record)
{
    CRegister& reg = *session.GetRegister();
    for (const CPreparedValue& prepared : record) {
        CRegister* holder = prepared.m_nLinkId ? GetLinkTargetRegister(reg, prepared.m_nLinkId) : &reg;
        // The cast requires each prepared field to be a text field. The value is not freed here,
        // as it is handed to the session below.
        auto* value = static_cast<CTextFieldType*>(holder->GetSchema()->CreateFieldItem(prepared.m_nFieldId));
        // An empty text leaves the value never set, rather than set to an empty string.
        if (!prepared.m_text.empty()) value->SetText(prepared.m_text.c_str());
        CImportFileText file;
        // At most one of the two counts becomes 1: the lost one when m_bLost is set, otherwise the
        // plain one. Without a file text the chosen count is 0.
        file.m_text = prepared.m_fileText;
        (prepared.m_bLost ? file.m_fit.nLost : file.m_fit.nPlain) = prepared.m_fileText.empty() ? 0 : 1;
        session.AddFieldValue(&reg, value, prepared.m_nLinkId, &file);
    }
}

// Unlike HandPreparedRecord, this takes the raw column text through ReadFileText and
// DecodeImportField, so reading and decoding are tested as well.
void HandFileLine(CImportSession& session, const CFileLine& line)
{
    CRegister& reg = *session.GetRegister();
    for (const CFileColumn& column : line) {
        CRegister* holder = column.m_nLinkId ? GetLinkTargetRegister(reg, column.m_nLinkId) : &reg;
        const std::unique_ptr<CFieldType> type(
            CreateImportFieldValue(*holder->GetSchema(), column.m_nFieldId));
        // The first id is the field of the importing register and the second the field behind the
        // link: a father's name becomes {father, name}, the animal's own name {name, 0}. The item
        // borrows the type, which is freed at the end of each column.
        const CImportFieldItem item{column.m_nLinkId ? column.m_nLinkId : column.m_nFieldId,
                                    column.m_nLinkId ? column.m_nFieldId : 0, CString(), type.get()};
        CImportFileText file;
        const CString text = ReadFileText(column.m_text, ETextReading::kUtf8, file);
        int cancel = 0;
        // Neither the result nor cancel is looked at, so the columns after one that fails to
        // decode are still handed over.
        DecodeImportField(session, item, text, cancel, nullptr, &file);
    }
}

void CStandInImporter::Hand(const CPreparedRecord& record)
{
    HandPreparedRecord(*this, record);
}

// With a negative m_nCancelAfter the session runs the pass as usual. Otherwise records are taken
// on one at a time, and a pass still open after that many turns is ended as cancelled.
void CStandInImporter::RunPass(CImportPass& pass)
{
    if (m_nCancelAfter < 0) {
        CImportSession::RunPass(pass);
        return;
    }
    // A turn is used up even when the record could not be imported, and the pass then stays on
    // that record. This bounds the loop when a record never goes through.
    for (int i = 0; i < m_nCancelAfter && !pass.IsEnded(); ++i)
        if (pass.ImportCurrentRecord()) pass.MoveToNext();
    if (!pass.IsEnded()) pass.EndImport(FALSE);
}

// Runs the import and returns its closing notice. In manual mode the limit of 100 turns must
// exceed what the file needs, since a pass still open then is cancelled, the run is rolled back
// and the outcome check fails.
std::string ImportForSummary(CStandInImporter& importer, BOOL automatic, int clashChoice, BOOL sameForAll)
{
    CScriptedImportQuestions questions;
    questions.m_nClashChoice = clashChoice;
    questions.m_bClashSameForAll = sameForAll;
    importer.m_bAutomaticMode = automatic;
    // Manual mode: each record taken on as the Add button does, until the file ends.
    if (!automatic) importer.m_nCancelAfter = 100;
    // A run that changed nothing, its note aside, ends as an empty import.
    const int outcome = RunImport(importer).m_nOutcome;
    EXPECT_TRUE(outcome == kImportCommitted || outcome == kImportEmpty) << outcome;
    EXPECT_EQ(questions.m_notices.size(), 1u);
    // The count check above does not stop the function, so an empty list must be caught before
    // back() is called.
    return questions.m_notices.empty() ? std::string() : questions.m_notices.back();
}

namespace {

int AddRecord(CRegister& reg, std::initializer_list<std::pair<int, const char*>> texts, DWORD flags = 0)
{
    CRecord* record = reg.CreateRecord(nullptr, nullptr, flags, nullptr);
    for (const auto& [fieldId, text] : texts)
        record->SetFieldText(fieldId, text);
    // The number is read before the commit, so the record pointer is not used after it has been
    // handed to the register.
    const int r = record->m_nRecordNumber;
    reg.CommitNewRecord(record);
    return r;
}

// The link is set on the copy from BeginUpdate and reaches the register through CommitUpdate.
void SetLink(CRegister& reg, int r, int fieldId, int target)
{
    CRecord* copy = reg.BeginUpdate(r);
    copy->SetFieldLink(fieldId, target);
    reg.CommitUpdate(copy);
}

} // namespace

// Keep one of these alive at a time in a process: the folder is named by process id and the linked
// records are set globally, so destroying one would take both away from another.
CImportDatabase::CImportDatabase(bool withRecords) : m_links(m_db.GetDocument().GetRegisterTable())
{
    SetLinkedRecords(&m_links);
    m_strFolder =
        (std::filesystem::temp_directory_path() / ("pellidor-import-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(m_strFolder);
    m_db.CreateStandardIndexes();
    // An empty database still has its indexes, but the record number members are not assigned.
    if (!withRecords) return;
    CRegistersDocument& document = Document();
    document.BeginUpdate(0);
    m_nAnn = AddRecord(Contacts(), {{kHerdContactForename, "Ann"}, {kHerdContactSurname, "Breeder"}});
    m_nBob = AddRecord(Contacts(), {{kHerdContactForename, "Bob"}, {kHerdContactSurname, "Owner"}});
    m_nRex = AddRecord(Animals(), {{kHerdAnimalName, "Rex"}}, 0x1);
    m_nBella = AddRecord(Animals(), {{kHerdAnimalName, "Bella"}}, 0x2);
    m_nPip = AddRecord(Animals(), {{kHerdAnimalName, "Pip"}}, 0x1);
    // Links need the target's record number, so they follow once all records exist. Pip is the
    // child of Rex and Bella, who share the breeder Ann; nothing links to Bob.
    SetLink(Animals(), m_nRex, kHerdAnimalBreeder, m_nAnn);
    SetLink(Animals(), m_nBella, kHerdAnimalBreeder, m_nAnn);
    SetLink(Animals(), m_nPip, kHerdAnimalFather, m_nRex);
    SetLink(Animals(), m_nPip, kHerdAnimalMother, m_nBella);
    document.EndUpdate(TRUE);
    // Clearing the flag lets a test take IsModified as a sign of its own changes, not of this
    // setup.
    document.SetModifiedFlag(FALSE);
}

CImportDatabase::~CImportDatabase()
{
    SetLinkedRecords(nullptr);
    std::filesystem::remove_all(m_strFolder);
}

// Saves to a file, reads it back and removes it, so two calls can be compared byte for byte.
std::vector<char> CImportDatabase::SavedBytes()
{
    const std::string path = m_strFolder + "/herd.cav";
    m_db.Save(CString::FromUtf8(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Walks up the allocated numbers, so of several records with the same text the lowest numbered is
// returned. The result is -1 when none matches.
int CImportDatabase::Find(CRegister& reg, int fieldId, LPCTSTR text)
{
    for (int r = reg.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = reg.m_allocated.NextMember(r + 1))
        if (reg.GetRecord(r)->GetFieldText(fieldId, CFieldType::kCurrentValues) == text) return r;
    return -1;
}

// A missing record reads as empty text, which lets ExpectAnimals pass on the link of an animal
// without a parent.
CString CImportDatabase::Text(CRegister& reg, int r, int fieldId)
{
    CRecord* record = reg.GetRecord(r);
    return !record || record->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)
               ? CString()
               : record->GetFieldText(fieldId, CFieldType::kCurrentValues);
}

std::tuple<int, int, int> CImportDatabase::Date(CRegister& reg, int r, int fieldId)
{
    CPartialDate date;
    reg.GetRecord(r)->GetFieldTripleOrDefault(date, fieldId, CPartialDate(), CFieldType::kCurrentValues);
    return {date.m_nYear, date.m_nMonth, date.m_nDay};
}

// Needs an existing record, as Date does: the record is used unchecked, so a -1 from Find must be
// caught first.
int CImportDatabase::Link(CRegister& reg, int r, int fieldId)
{
    return GetLinkedRecord(*reg.GetRecord(r), fieldId);
}

CDatabaseSnapshot::CDatabaseSnapshot(CRegistersDocument& document)
{
    for (int n = 0; n < document.GetRegisterCount(); ++n) {
        // Added before the null check, so that position n stands for register n in both snapshots
        // even when a register is absent.
        m_records.emplace_back();
        CRegister* reg = document.GetRegister(n);
        if (!reg) continue;
        CIdArray fields;
        // Limited to the importable fields, so a change to a date or time stamp alone does not
        // count as an update.
        GetImportableFields(fields, *reg);
        for (int r = reg->m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = reg->m_allocated.NextMember(r + 1)) {
            CRecord* record = reg->GetRecord(r);
            std::string text;
            for (INT_PTR f = 0; record && f < fields.GetSize(); ++f) {
                const int fieldId = int(fields[f]);
                // A link's text is empty: the record it names is its value.
                text += GetLinkTargetRegister(*reg, fieldId)
                            ? std::to_string(GetLinkedRecord(*record, fieldId))
                            : std::string(LPCTSTR(record->GetFieldText(fieldId, CFieldType::kCurrentValues)));
                text += "|";
            }
            m_records.back()[r] = text;
        }
    }
}

// Call it on the later snapshot. A record counts once however many of its fields changed: from {1:
// "a|", 2: "b|"} to {1: "a|", 2: "c|", 3: "d|"} gives one updated and one added. Records that have
// since gone are not counted.
CDatabaseChanges CDatabaseSnapshot::ChangesSince(const CDatabaseSnapshot& before) const
{
    CDatabaseChanges changes;
    for (size_t n = 0; n < m_records.size() && n < before.m_records.size(); ++n)
        for (const auto& [r, text] : m_records[n]) {
            const auto old = before.m_records[n].find(r);
            if (old == before.m_records[n].end())
                ++changes.m_nAdded;
            else if (old->second != text)
                ++changes.m_nUpdated;
        }
    return changes;
}

const std::pair<std::string, std::string> kSiresSpelledAlike[6] = {
    {"\xE7\x8E\x8B\xE4\xBC\x9F", "\xE7\x8E\x8B\xE7\xBB\xB4"},
    {"\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0", "\xD0\x97\xD0\xBE\xD1\x80\xD0\xB0"},
    {"\xD0\x9C\xD0\xB0\xD1\x88\xD0\xB0", "\xD0\x9C\xD0\xB0\xD1\x81\xD0\xB0"},
    {"\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0", "\xD0\xA1\xD1\x83\xD0\xBA\xD0\xB0"},
    {"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB5"},
    {"\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBD\xD0\xB8\xD0\xB9",
     "\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBD\xD0\xB8\xD0\xB8"},
};

// Accepts either of two outcomes, depending on whether the names still differ once turned into
// plain letters. The first sire and Kit One's link to him are required in both.
void ExpectSiresApartOrSetAside(CImportDatabase& db, const std::string& first, const std::string& second,
                                const std::string& summary, int setAsideRecord, int linkRecord)
{
    using namespace animal_fields;
    CRegister& animals = db.Animals();
    const std::string firstSpelled = Utf8ToCp1252Plain(first);
    const std::string secondSpelled = Utf8ToCp1252Plain(second);
    const int firstSire = db.Find(animals, kName, firstSpelled.c_str());
    const int kitOne = db.Find(animals, kName, "Kit One");
    const int kitTwo = db.Find(animals, kName, "Kit Two");
    // These must be ASSERTs, because a -1 would be used as a record number below. They leave this
    // function but not the calling test.
    ASSERT_GE(firstSire, 0) << summary;
    ASSERT_GE(kitOne, 0) << summary;
    ASSERT_GE(kitTwo, 0) << summary;
    EXPECT_EQ("Calm", db.Text(animals, firstSire, kNotes));
    EXPECT_EQ(firstSire, db.Link(animals, kitOne, kFather));
    const std::string beside = "'" + second + "' beside '" + first + "'";
    // Case is ignored, so spellings such as "Rex" and "REX" count as alike. Names that stay apart
    // must give two sires, each with his own notes and child, and no word of the pair in the
    // summary.
    if (CString(firstSpelled.c_str()).CompareNoCase(secondSpelled.c_str()) != 0) {
        const int secondSire = db.Find(animals, kName, secondSpelled.c_str());
        ASSERT_GE(secondSire, 0) << summary;
        EXPECT_EQ("Wild", db.Text(animals, secondSire, kNotes));
        EXPECT_EQ(secondSire, db.Link(animals, kitTwo, kFather));
        EXPECT_EQ(std::string::npos, summary.find(beside)) << summary;
        return;
    }
    // For names that read alike, Kit Two must be left without a father rather than be given the
    // first sire. The summary must report both the sire's own record and the record that linked to
    // him.
    EXPECT_EQ(CRegister::kNoRecord, db.Link(animals, kitTwo, kFather));
    EXPECT_NE(std::string::npos, summary.find("; 1 import record(s) were set aside")) << summary;
    for (const std::string& told :
         {std::string("set aside, neither added nor merged: its Name reads as that of another record of this "
                      "import, which the file writes otherwise:"),
          "record " + std::to_string(setAsideRecord) + " " + beside,
          std::string(", Name was not made and nothing was written through it: the text reads as that of "
                      "another record of this import, which the file writes otherwise:"),
          "record " + std::to_string(linkRecord) + " " + beside})
        EXPECT_NE(std::string::npos, summary.find(told)) << summary;
}

void ExpectAnimals(CImportDatabase& db, std::initializer_list<CExpectedAnimal> expected)
{
    using namespace animal_fields;
    CRegister& animals = db.Animals();
    for (const CExpectedAnimal& e : expected) {
        const int r = db.Find(animals, kName, e.name);
        if (r < 0) {
            // A missing animal is reported and skipped, so the remaining ones are still checked.
            ADD_FAILURE() << e.name << " is not in the database";
            continue;
        }
        // An expected sire or dam of "" means that no parent is linked, or that the parent has no
        // name.
        EXPECT_EQ(db.Text(animals, db.Link(animals, r, kFather), kName), e.sire) << e.name;
        EXPECT_EQ(db.Text(animals, db.Link(animals, r, kMother), kName), e.dam) << e.name;
        EXPECT_EQ(db.Text(animals, r, kCoatColour), e.colour) << e.name;
        EXPECT_EQ(db.Text(animals, r, kNotes), e.notes) << e.name;
    }
}

#include "interchange/export/WebExport.h"

#include "forms/render/BracketMarkup.h"
#include "interchange/export/ExportFile.h"
#include "interchange/export/ExportProgress.h"
#include "interchange/export/WebBreedings.h"
#include "interchange/export/WebExportSettings.h"
#include "interchange/export/WebExportText.h"
#include "interchange/export/WebPictures.h"
#include "persist/FileErrorMessage.h"
#include "persist/KeyedNumberGroups.h"
#include "persist/UiServices.h"
#include "pictures/BusyProgress.h"
#include "platform/base/FileSave.h"
#include "platform/base/ReplacementFile.h"
#include "records/animals/AnimalFields.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/Register.h"
#include "store/registers/TemplateFiller.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "text/Fold.h"
#include "text/NumberText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// How many animals the checking pass reads between two looks at the progress window.
constexpr int kCheckPumpEvery = 1000;
constexpr const char* kSexCodeReference = "<SexAndStatus,M,N,F,S>";
constexpr int kPictureFields[] = {animal_fields::kPictureFileName1, animal_fields::kPictureFileName2,
                                  animal_fields::kPictureFileName3, animal_fields::kPictureFileName4};

// What a line whose ids do not name exported animals is told by.
CString RenumberingError(EWebRenumbering fault, const CString& id)
{
    const char* what = fault == EWebRenumbering::kInvalidSire  ? "sire"
                       : fault == EWebRenumbering::kInvalidDam ? "dam"
                                                               : "record";
    CString text;
    text.Format("Invalid %s ID '%s' seen - probably you have an invalid custom string set", what,
                LPCTSTR(id));
    return text;
}

CString OffsetText(LONGLONG offset)
{
    CString text;
    text.Format("%lld", static_cast<long long>(offset));
    return text;
}

CString WithoutSeparators(CString text)
{
    text.Remove('|');
    return text;
}

// A text field as the record's typed read reads it.
CString TextOf(const CRecordCursor& record, int fieldId)
{
    const auto* value = DynamicDowncast<CTextFieldType>(record.GetValue(fieldId));
    return value ? value->m_strText : CString();
}

// A template whose only field reference is one of the database's own ("<$...>") gives the same text
// for every animal.
BOOL IsRecordless(const CString& templateText)
{
    const int open = templateText.Find('<');
    return open >= 0 && open + 1 < templateText.GetLength() && templateText[open + 1] == '$' &&
           templateText.Find('<', open + 1) < 0;
}

// One output file of the web database; it knows the offset of its next line.
class CWebFile
{
public:
    CWebFile(const CString& path, LPCTSTR lineEnd) : m_file(path), m_strLineEnd(lineEnd) {}

    BOOL Open() { return m_file.Open(); }
    LONGLONG GetOffset() const { return m_nOffset; }

    BOOL Add(const CString& line)
    {
        m_nOffset += line.GetLength() + m_strLineEnd.GetLength();
        return m_file.Append(line.GetString(), size_t(line.GetLength())) &&
               m_file.Append(m_strLineEnd.GetString(), size_t(m_strLineEnd.GetLength()));
    }
    // The last bytes written, the file flushed to the disk and closed.
    BOOL Finish() { return m_file.Finish(); }
    // In the target's place.
    BOOL Commit() { return m_file.Commit(); }

private:
    CExportFile m_file;
    CString m_strLineEnd;
    LONGLONG m_nOffset = 0;
};

struct CExportedAnimal
{
    int record;
    // The Name field, which orders the animals with accents and case folded, and its folded start,
    // which orders most of them alone.
    CString sortName;
    ULONGLONG sortPrefix;
    // The name template expanded, as the keywords take it.
    CString name;
    // What the breedings take, read in the same pass so that no record is loaded again for them: the
    // parents' record numbers and the date of birth (empty when not set).
    int father;
    int mother;
    CPartialDate born;
    // The line as built, with record ids: the renumbering waits for the numbers of every animal.
    CString line;
};

class CWebExportRun
{
public:
    CWebExportRun(const CWebExportSettings& settings, CRecordIterator& scope, CWnd* owner)
        : m_settings(settings), m_scope(scope), m_reg(*scope.m_pRegister), m_owner(owner),
          m_files(settings.m_strFile), m_pictures(settings.m_strFile), m_keywords(CompareFolded)
    {
    }

    EWebExportOutcome Run();

private:
    // Every template of the animals' lines taken apart once, the record's own fields read with them.
    void PrepareTemplates();
    // A template filled for the animal the filler is on.
    CString Expand(const CString& templateText)
    {
        return ExpandBracketMarkup(m_pFiller->Fill(m_templateNumbers.at(templateText)));
    }
    CString ExpandField(const CString& templateText) { return CleanWebField(Expand(templateText)); }
    // A template that names no field of a record, filled once for all.
    CString ExpandRecordless(const CString& templateText)
    {
        return CleanWebField(ExpandBracketMarkup(
            m_reg.FormatRecordName(CRecordSchema::kNoRecord, templateText, "", "", kExportOutputRendering)));
    }

    // Progress by one step; FALSE once the user has cancelled.
    BOOL Step();
    BOOL Check();
    void Sort();
    BOOL IndexBreedings();
    BOOL IndexKeywords();
    BOOL OpenFiles();
    EWebExportOutcome WriteMainFile();
    BOOL WriteBreedings();
    BOOL WriteKeywords();
    BOOL FinishFiles();

    CString StandardLine(const CExportedAnimal& animal, const CRecordCursor& record);
    CString CustomLine();
    CString PictureUrl(const CRecordCursor& record);
    int NumberOf(int record) const
    {
        const auto found = m_numbers.find(record);
        return found == m_numbers.end() ? -1 : found->second;
    }

    const CWebExportSettings& m_settings;
    CRecordIterator& m_scope;
    CRegister& m_reg;
    CWnd* m_owner;
    CWebExportFiles m_files;
    // The pictures the URL field names, copied beside the files.
    CWebPictures m_pictures;
    std::unique_ptr<CProgressDisplay> m_progress;
    LONGLONG m_nStep = 0;
    LONGLONG m_nSteps = 0;
    int m_nIgnored = 0;
    std::vector<CExportedAnimal> m_animals;
    std::unordered_map<int, int> m_numbers;
    CWebBreedings m_breedings;
    CKeyedGroups m_keywords;
    std::unique_ptr<CTemplateFiller> m_pFiller;
    std::map<CString, int> m_templateNumbers;
    std::vector<std::unique_ptr<CWebFile>> m_open;
    CWebFile* m_main = nullptr;
    CWebFile* m_index = nullptr;
    CWebFile* m_breedingFile = nullptr;
    CWebFile* m_breedingIndex = nullptr;
    CWebFile* m_keywordFile = nullptr;
    // The email and web fields, when their templates name only the database's own fields.
    std::optional<CString> m_email;
    std::optional<CString> m_web;
};

BOOL CWebExportRun::Step()
{
    ++m_nStep;
    if (m_nStep % kExportReleaseEvery == 0) m_reg.ReleaseLoadedClusters(FALSE);
    if (!m_progress) return TRUE;
    m_progress->SetRange(m_nStep, m_nSteps);
    m_progress->PumpMessages();
    return !m_progress->IsCancelled();
}

void CWebExportRun::PrepareTemplates()
{
    m_pFiller = std::make_unique<CTemplateFiller>(m_reg, "", "", kExportOutputRendering);
    CIdArray fields({animal_fields::kSex, animal_fields::kName, animal_fields::kFather,
                     animal_fields::kMother, animal_fields::kDateOfBirth});
    for (const int picture : kPictureFields)
        fields.Add(DWORD(picture));
    m_pFiller->AddRecordFields(fields);
    std::vector<CString> templates{m_settings.m_strNameTemplate};
    if (m_settings.m_bUseCustomString) {
        for (const CString& piece : SplitWebTemplate(m_settings.m_strCustomString))
            templates.push_back(piece);
    } else {
        templates.insert(templates.end(), {m_settings.m_strOtherUrl, m_settings.m_strEmailTemplate,
                                           m_settings.m_strWebTemplate, m_settings.m_strDobTemplate,
                                           m_settings.m_strTitleTemplate, m_settings.m_strRegTemplate,
                                           m_settings.m_strBreedTemplate, CString(kSexCodeReference),
                                           m_settings.m_strAwardsTemplate, m_settings.m_strExtraTemplate});
    }
    for (const CString& text : templates)
        if (!m_templateNumbers.contains(text)) m_templateNumbers.emplace(text, m_pFiller->Add(text));
}

BOOL CWebExportRun::Check()
{
    if (m_progress) m_progress->SetMessage("Checking...");
    PrepareTemplates();
    int seen = 0;
    for (int r = m_scope.First(FALSE); r != CRecordIterator::kNoRecord; r = m_scope.Next()) {
        if (++seen % kExportReleaseEvery == 0) m_reg.ReleaseLoadedClusters(FALSE);
        if (seen % kCheckPumpEvery == 0 && m_progress) {
            m_progress->PumpMessages();
            if (m_progress->IsCancelled()) return FALSE;
        }
        m_pFiller->MoveTo(r);
        const CRecordCursor* record = m_pFiller->GetRecord();
        if (!record) continue;
        if (record->IsEmpty(animal_fields::kSex)) {
            ++m_nIgnored;
            continue;
        }
        CExportedAnimal animal{r,
                               TextOf(*record, animal_fields::kName),
                               0,
                               Expand(m_settings.m_strNameTemplate),
                               CRecordSchema::kNoRecord,
                               CRecordSchema::kNoRecord,
                               CPartialDate(),
                               CString()};
        // An animal without a name cannot be found by one: it is left out, and counted nowhere.
        if (CleanWebField(animal.name).IsEmpty()) continue;
        animal.sortPrefix = FoldedPrefix(animal.sortName, TRUE);
        animal.father = record->GetInt(animal_fields::kFather, CRecordSchema::kNoRecord);
        animal.mother = record->GetInt(animal_fields::kMother, CRecordSchema::kNoRecord);
        animal.born = record->GetDate(animal_fields::kDateOfBirth);
        // Built while the record is at hand, so that no pass reads it again.
        animal.line = m_settings.m_bUseCustomString ? CustomLine() : StandardLine(animal, *record);
        m_animals.push_back(std::move(animal));
    }
    return TRUE;
}

void CWebExportRun::Sort()
{
    std::stable_sort(m_animals.begin(), m_animals.end(),
                     [](const CExportedAnimal& a, const CExportedAnimal& b) {
                         if (a.sortPrefix != b.sortPrefix) return a.sortPrefix < b.sortPrefix;
                         return CompareFoldedNoCase(a.sortName, b.sortName) < 0;
                     });
    if (m_progress) m_progress->SetMessage("Assigning record numbers...");
    m_numbers.reserve(m_animals.size());
    for (size_t n = 0; n < m_animals.size(); ++n)
        m_numbers[m_animals[n].record] = int(n);
}

BOOL CWebExportRun::IndexBreedings()
{
    if (m_progress) m_progress->SetMessage("Indexing Breedings...");
    for (size_t n = 0; n < m_animals.size(); ++n) {
        const CExportedAnimal& animal = m_animals[n];
        if (!animal.born.IsEmpty())
            m_breedings.Add(int(n), NumberOf(animal.father), NumberOf(animal.mother), animal.born,
                            m_settings.m_bMissingParents);
        if (!Step()) return FALSE;
    }
    return TRUE;
}

BOOL CWebExportRun::IndexKeywords()
{
    if (m_progress) m_progress->SetMessage("Indexing Keywords...");
    ResetKeyedGroups(m_keywords);
    for (size_t n = 0; n < m_animals.size(); ++n) {
        CString text = m_animals[n].name;
        if (m_settings.m_bRemoveAccentsKeywords) MakePlainText(text);
        // Whatever the accents, no character that a line may not hold reaches the keyword file.
        for (const CString& keyword : SplitWebKeywords(KeepWebLineCharacters(text)))
            AddKeyedNumber(keyword, DWORD(n), m_keywords);
        if (!Step()) return FALSE;
    }
    FlushKeyedGroups(m_keywords);
    return TRUE;
}

BOOL CWebExportRun::OpenFiles()
{
    const LPCTSTR lineEnd = m_settings.m_nPlatform == CWebExportSettings::kWindows ? "\r\n" : "\n";
    const auto open = [&](const CString& path) -> CWebFile* {
        m_open.push_back(std::make_unique<CWebFile>(path, lineEnd));
        return m_open.back()->Open() ? m_open.back().get() : nullptr;
    };
    if (!(m_main = open(m_files.m_strMain)) || !(m_index = open(m_files.m_strIndex))) return FALSE;
    if (m_settings.m_bBreedings && (!(m_breedingFile = open(m_files.m_strBreedings)) ||
                                    !(m_breedingIndex = open(m_files.m_strBreedingIndex))))
        return FALSE;
    if (m_settings.m_bKeywords && !(m_keywordFile = open(m_files.m_strKeywords))) return FALSE;
    return TRUE;
}

CString CWebExportRun::PictureUrl(const CRecordCursor& record)
{
    const int picture = std::clamp(m_settings.m_nPictureNumber, CWebExportSettings::kFirstPicture,
                                   CWebExportSettings::kLastPicture);
    CString name = TextOf(record, kPictureFields[picture - 1]);
    name.Trim();
    if (name.IsEmpty()) return name;
    // With a prefix the breeder's site already holds the picture under its own name.
    if (m_settings.m_bUrlPrefix) {
        const int slash = std::max(name.ReverseFind('\\'), name.ReverseFind('/'));
        return m_settings.m_strUrlPrefix + name.Mid(slash + 1);
    }
    return m_pictures.Publish(name);
}

CString CWebExportRun::StandardLine(const CExportedAnimal& animal, const CRecordCursor& record)
{
    const int r = animal.record;
    const auto link = [&](int field) {
        const int linked = record.GetInt(field, CRecordSchema::kNoRecord);
        return linked == CRecordSchema::kNoRecord ? CString("-1") : IntToString(linked);
    };
    CString url;
    if (m_settings.m_nUrlField == CWebExportSettings::kPictureUrl)
        url = PictureUrl(record);
    else if (m_settings.m_nUrlField == CWebExportSettings::kOtherUrl)
        url = WithoutSeparators(Expand(m_settings.m_strOtherUrl));
    const CString email = m_email ? *m_email : ExpandField(m_settings.m_strEmailTemplate);
    CString web = m_web ? *m_web : ExpandField(m_settings.m_strWebTemplate);
    if (!web.IsEmpty() && web.Find("://") < 0) web = "http://" + web;

    CString line = IntToString(r);
    for (const CString& field :
         {CleanWebField(animal.name), WithoutSeparators(Expand(m_settings.m_strDobTemplate)),
          link(animal_fields::kFather), link(animal_fields::kMother), WithoutSeparators(url),
          ExpandField(m_settings.m_strTitleTemplate), ExpandField(m_settings.m_strRegTemplate),
          ExpandField(m_settings.m_strBreedTemplate), ExpandField(kSexCodeReference),
          ExpandField(m_settings.m_strAwardsTemplate), email, web})
        line += "|" + field;
    if (!m_settings.m_strExtraTemplate.IsEmpty()) line += "|" + ExpandField(m_settings.m_strExtraTemplate);
    return line;
}

CString CWebExportRun::CustomLine()
{
    // The custom string's own "|" are its separators: each piece between them is expanded alone and
    // loses any "|" of its values, so that no value adds a field.
    CString line;
    bool first = true;
    for (const CString& piece : SplitWebTemplate(m_settings.m_strCustomString)) {
        if (!first) line += "|";
        first = false;
        line += WithoutSeparators(Expand(piece));
    }
    return line;
}

EWebExportOutcome CWebExportRun::WriteMainFile()
{
    if (m_progress) m_progress->SetMessage("Generating .DBW/.IXW files...");
    const WebNumberOf numberOf = [this](int record) { return NumberOf(record); };
    for (size_t n = 0; n < m_animals.size(); ++n) {
        CString line = std::move(m_animals[n].line);
        CString wrong;
        const EWebRenumbering renumbered = RenumberWebLine(line, int(n), numberOf, wrong);
        if (renumbered != EWebRenumbering::kDone) {
            ShowWarningText(RenumberingError(renumbered, wrong));
            return EWebExportOutcome::kFailed;
        }
        if (m_settings.m_bRemoveAccentsMain) MakePlainText(line);
        line = KeepWebLineCharacters(line);
        const LONGLONG offset = m_main->GetOffset();
        if (!m_main->Add(line) || !m_index->Add(IntToString(int(n)) + "|" + OffsetText(offset)))
            return EWebExportOutcome::kFailed;
        if (!Step()) return EWebExportOutcome::kCancelled;
    }
    return EWebExportOutcome::kDone;
}

BOOL CWebExportRun::WriteBreedings()
{
    if (m_progress) m_progress->SetMessage("Generating .BRW/.BXW files...");
    for (const CString& line : m_breedings.GetLines()) {
        const LONGLONG offset = m_breedingFile->GetOffset();
        const int bar = line.Find('|');
        if (!m_breedingFile->Add(line) || !m_breedingIndex->Add(line.Left(bar) + "|" + OffsetText(offset)))
            return FALSE;
    }
    return TRUE;
}

BOOL CWebExportRun::WriteKeywords()
{
    if (m_progress) m_progress->SetMessage("Generating .KXW file...");
    for (const CKeyedNumberList* keyword : m_keywords.m_sorted) {
        CString line = keyword->m_strKey + "|";
        for (size_t n = 0; n < keyword->m_numbers.size(); ++n)
            line += (n > 0 ? "," : "") + IntToString(int(keyword->m_numbers[n]));
        if (!m_keywordFile->Add(line)) return FALSE;
    }
    return TRUE;
}

BOOL CWebExportRun::FinishFiles()
{
    // Every file whole on the disk before any takes its target's place.
    for (const auto& file : m_open)
        if (!file->Finish()) return FALSE;
    for (const auto& file : m_open)
        if (!file->Commit()) return FALSE;
    return TRUE;
}

EWebExportOutcome CWebExportRun::Run()
{
    m_progress = CreateBusyProgressDisplay();
    if (m_progress && !m_progress->Show(m_owner, kExportAnimation, "", "Exporting...", kExportProgressFlags))
        m_progress.reset();
    if (IsRecordless(m_settings.m_strEmailTemplate))
        m_email = ExpandRecordless(m_settings.m_strEmailTemplate);
    if (IsRecordless(m_settings.m_strWebTemplate)) m_web = ExpandRecordless(m_settings.m_strWebTemplate);
    if (!Check()) return EWebExportOutcome::kCancelled;
    Sort();
    const LONGLONG count = LONGLONG(m_animals.size());
    m_nSteps = count * (2 + (m_settings.m_bBreedings ? 1 : 0) + (m_settings.m_bKeywords ? 1 : 0)) +
               LONGLONG(m_pictures.GetCount());
    m_nStep = count;
    if (m_settings.m_bBreedings && !IndexBreedings()) return EWebExportOutcome::kCancelled;
    if (m_settings.m_bKeywords && !IndexKeywords()) return EWebExportOutcome::kCancelled;
    if (!OpenFiles()) return EWebExportOutcome::kFailed;
    const EWebExportOutcome written = WriteMainFile();
    if (written != EWebExportOutcome::kDone) return written;
    if (m_settings.m_bBreedings && !WriteBreedings()) return EWebExportOutcome::kFailed;
    if (m_settings.m_bKeywords && !WriteKeywords()) return EWebExportOutcome::kFailed;
    // Before the files take their places: a picture that fails leaves the earlier export as it was.
    if (m_progress && m_pictures.GetCount() > 0) m_progress->SetMessage("Copying pictures...");
    const EWebExportOutcome copied = m_pictures.CopyAll([this] { return Step(); });
    if (copied != EWebExportOutcome::kDone) return copied;
    m_progress.reset();
    if (!FinishFiles()) return EWebExportOutcome::kFailed;
    if (m_nIgnored > 0) {
        CString text;
        text.Format("%d record(s) ignored because the sex was not set.", m_nIgnored);
        GetUiServices().ShowMessage(text, kMessageBoxInformation, 0);
    }
    return EWebExportOutcome::kDone;
}

} // namespace

CWebExportFiles::CWebExportFiles(const CString& mainFile) : m_strMain(mainFile)
{
    // Only the file name's own extension is cut, never a "." of a folder above it.
    const int slash = mainFile.ReverseFind('/');
    const int dot = mainFile.ReverseFind('.');
    const CString base = dot > slash ? mainFile.Left(dot) : mainFile;
    m_strIndex = base + ".ixw";
    m_strBreedings = base + ".brw";
    m_strBreedingIndex = base + ".bxw";
    m_strKeywords = base + ".kxw";
}

EWebExportOutcome RunWebExport(const CWebExportSettings& settings, CRecordIterator& scope, CWnd* owner)
{
    if (!scope.m_pRegister) return EWebExportOutcome::kFailed;
    CWebExportRun run(settings, scope, owner);
    return run.Run();
}

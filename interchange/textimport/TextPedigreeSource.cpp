#include "interchange/textimport/TextPedigreeSource.h"

#include "interchange/import/CompositeValueType.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/textimport/AutomaticPedigreeFormats.h"
#include "interchange/textimport/TextPedigreeImportOptions.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/TextPedigree.h"
#include "persist/FileErrorMessage.h"
#include "persist/IdArray.h"
#include "persist/TextFiles.h"
#include "persist/TextStream.h"
#include "platform/base/MatchFolding.h"
#include "records/animals/AnimalFields.h"
#include "resources/text_file_import.h"
#include "resources/text_pedigree_import.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "store/registers/Register.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <algorithm>
#include <set>

namespace {

using namespace animal_fields;

constexpr char kPedigreeNameField[] = "Name";
constexpr size_t kMaxPedigreeText = size_t(16) << 20;
constexpr char kPedigreeTitledNameField[] = "TitledName";

// The path of an item name: what stands before its first "_", when that is only sire and dam letters.
BOOL GetItemPath(const CString& name, CString& path)
{
    const int underscore = name.Find('_');
    if (underscore < 0) return FALSE;
    for (int i = 0; i < underscore; ++i)
        if (name[i] != 'S' && name[i] != 'D') return FALSE;
    path = name.Left(underscore);
    return TRUE;
}

BOOL StartsWithIgnoreWord(const CString& value, const CStringArray& words)
{
    for (INT_PTR i = 0; i < words.GetSize(); ++i) {
        const CString& word = words[i];
        if (!word.IsEmpty() && value.GetLength() >= word.GetLength() &&
            value.Left(word.GetLength()).CompareNoCase(word) == 0)
            return TRUE;
    }
    return FALSE;
}

// The items the parse named and filled: how well a definition fits the text.
int ScoreParse(const CFormatParser& parser)
{
    int score = 0;
    for (int i = 0; i < parser.GetCount(); ++i)
        if (parser.GetElement(i).IsNamed() && !parser.GetValue(i).IsEmpty()) ++score;
    return score;
}

CString FormatPedigreeMessage(UINT id, LPCTSTR argument)
{
    CString text;
    text.Format(LoadedString(id), argument);
    return text;
}

} // namespace

CTextPedigreeSource::CTextPedigreeSource(CRegister& animals) : m_animals(animals)
{
    SetUpLinkField(m_sireByName, kFather, kName);
    SetUpLinkField(m_sireByTitledName, kFather, kTitledName);
    SetUpLinkField(m_damByName, kMother, kName);
    SetUpLinkField(m_damByTitledName, kMother, kTitledName);
    SetUpLinkField(m_sex, kSex, 0);
}

CTextPedigreeSource::~CTextPedigreeSource() = default;

// Animals link to animals, so a parent's field takes its type from the same schema.
void CTextPedigreeSource::SetUpLinkField(SLinkField& field, int fieldId, int linkedFieldId)
{
    const CRecordSchema& schema = *m_animals.GetSchema();
    field.m_pType.reset(CreateImportFieldValue(schema, linkedFieldId ? linkedFieldId : fieldId));
    field.m_item.m_nTargetFieldId = fieldId;
    field.m_item.m_nLinkedFieldId = linkedFieldId;
    field.m_item.m_pValueType = field.m_pType.get();
    if (field.m_pType) field.m_pType->GetDefaultFormat(field.m_item.m_strParameter, schema);
}

void CTextPedigreeSource::Clear()
{
    m_values.clear();
    m_fileTexts.clear();
    m_paths.RemoveAll();
    m_fieldMap.clear();
    m_fieldsByPath.clear();
    m_nCursor = 0;
    m_nDepth = 0;
}

CString CTextPedigreeSource::Open(const CTextPedigreeImportOptions& options, LPCTSTR definition,
                                  LPCTSTR fileName, const CString& clipboardText)
{
    Clear();
    if (!fileName) {
        if (clipboardText.IsEmpty()) return LoadedString(IDS_IMPORT_NO_CLIPBOARD_TEXT);
        CTextStream stream(clipboardText);
        stream.ChooseReading();
        if (!stream.HoldsText()) return LoadedString(IDS_IMPORT_CLIPBOARD_NOT_TEXT);
        return Decode(stream, options, definition);
    }
    FILE* file = OpenFileStream(fileName, "rb");
    if (!file) return GetFileErrorMessage(FileErrorOpenRead, fileName, 0);
    CTextStream stream(file);
    stream.ChooseReading();
    if (!stream.HoldsText()) {
        CloseFileStream(file);
        return GetFileErrorMessage(FileErrorNotText, fileName, 0);
    }
    CString message = Decode(stream, options, definition);
    if (stream.HasFailed()) {
        Clear();
        message = GetFileErrorMessage(FileErrorOpenRead, fileName, 0);
    }
    CloseFileStream(file);
    return message;
}

CString CTextPedigreeSource::Decode(CTextStream& stream, const CTextPedigreeImportOptions& options,
                                    LPCTSTR definition)
{
    Clear();
    m_reading = stream.GetReading();
    // Lines are trimmed first: the format language does not trim the text, and pasted pedigrees come
    // indented, quoted or with trailing blanks.
    CStringArray lines;
    CString line;
    size_t total = 0;
    while (stream.ReadLine(line)) {
        // A pedigree is a few pages at most: a larger text is refused before it is held twice.
        total += size_t(line.GetLength()) + 1;
        if (total > kMaxPedigreeText) return LoadedString(IDS_PEDIGREE_IMPORT_TOO_LARGE);
        line.Trim();
        if (!line.IsEmpty() || lines.GetSize() > 0) lines.Add(line);
    }
    if (lines.GetSize() == 0) return LoadedString(IDS_PEDIGREE_IMPORT_EMPTY);
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += lines[i] + "\n";
    lines.RemoveAll();

    CFormatParser parser;
    CString message = ChooseDefinition(text, options, definition, parser);
    if (message.IsEmpty()) {
        CollectValues(parser);
        DropAbsentAncestors(options.m_ignoreWords);
        message = BuildImportFields(parser, options);
    }
    if (message.IsEmpty()) {
        for (const auto& [name, value] : m_values)
            if (!value.IsEmpty()) m_nDepth = std::max(m_nDepth, name.Find('_'));
        if (m_nDepth == 0) message = LoadedString(IDS_PEDIGREE_IMPORT_NO_ANCESTORS);
    }
    if (message.IsEmpty()) message = FindOwnAncestor();
    if (!message.IsEmpty()) Clear();
    return message;
}

CString CTextPedigreeSource::InTextReading(LPCTSTR definition) const
{
    return CString(FileText(definition ? definition : "", m_reading));
}

CString CTextPedigreeSource::ChooseDefinition(const CString& text, const CTextPedigreeImportOptions& options,
                                              LPCTSTR definition, CFormatParser& chosen)
{
    if (options.m_bAutomatic != 1) {
        const CString message = chosen.Parse(InTextReading(definition));
        // The message may quote the definition.
        if (!message.IsEmpty()) return CString(ProgramText(message.View(), m_reading));
        // Whatever the items matched goes on to the checks and to the user's verification.
        chosen.MatchText(text, TRUE);
        return CString();
    }
    const int count = BuildAutomaticFormats(options.m_nGenerations);
    if (count == 0) {
        CString message;
        message.Format(LoadedString(IDS_PEDIGREE_IMPORT_NO_FORMATS), options.m_nGenerations);
        return message;
    }
    int best = -1;
    for (int i = 0; i < count; ++i) {
        CFormatParser parser;
        if (!parser.Parse(InTextReading(GetAutomaticFormat(i))).IsEmpty()) continue;
        if (!parser.MatchText(text, TRUE).IsEmpty()) continue;
        // On equal scores the earlier definition, the importable one, stays.
        const int score = ScoreParse(parser);
        if (score <= best) continue;
        best = score;
        chosen = std::move(parser);
    }
    return best < 0 ? LoadedString(IDS_PEDIGREE_IMPORT_UNDECODED) : CString();
}

void CTextPedigreeSource::CollectValues(const CFormatParser& parser)
{
    std::set<CString> paths;
    for (int i = 0; i < parser.GetCount(); ++i) {
        const CFormatElement& element = parser.GetElement(i);
        CString path;
        if (element.m_strName.IsEmpty() || element.m_strValue.IsEmpty() ||
            !GetItemPath(element.m_strName, path))
            continue;
        CImportFileText file;
        m_values[element.m_strName] = ReadFileText(element.m_strValue.View(), m_reading, file);
        if (!file.m_fit.IsExact()) m_fileTexts[element.m_strName] = std::move(file);
        paths.insert(path);
    }
    // Byte order: the subject, then "D", "DD", "DS", "S", "SD", "SS".
    for (const CString& path : paths)
        m_paths.Add(path);
}

// An ancestor whose name and titled name are both missing or begin with an ignore word ("unknown")
// is not imported; its own ancestors still are.
void CTextPedigreeSource::DropAbsentAncestors(const CStringArray& ignoreWords)
{
    for (INT_PTR n = 0; n < m_paths.GetSize();) {
        const CString prefix = m_paths[n] + "_";
        BOOL named = FALSE;
        for (const char* field : {kPedigreeNameField, kPedigreeTitledNameField}) {
            auto value = m_values.find(prefix + field);
            if (value == m_values.end()) continue;
            if (StartsWithIgnoreWord(value->second, ignoreWords)) value->second.Empty();
            if (!value->second.IsEmpty()) named = TRUE;
        }
        if (named) {
            ++n;
            continue;
        }
        auto first = m_values.lower_bound(prefix);
        auto last = first;
        while (last != m_values.end() && last->first.Left(prefix.GetLength()) == prefix)
            ++last;
        m_values.erase(first, last);
        m_paths.RemoveAt(n);
    }
}

const CString* CTextPedigreeSource::FindValue(const CString& name) const
{
    const auto value = m_values.find(name);
    return value == m_values.end() ? nullptr : &value->second;
}

const CImportFileText* CTextPedigreeSource::FindFileText(const CString& name) const
{
    const auto file = m_fileTexts.find(name);
    return file == m_fileTexts.end() ? nullptr : &file->second;
}

std::string CTextPedigreeSource::FileTextOf(const CString& name) const
{
    const CImportFileText* file = FindFileText(name);
    if (file && !file->m_text.empty()) return file->m_text;
    const CString* value = FindValue(name);
    return value ? value->ToUtf8() : std::string();
}

BOOL CTextPedigreeSource::LostLetters(const CString& name) const
{
    const CImportFileText* file = FindFileText(name);
    return file && file->HasLostLetters();
}

// An ancestor that bears the name or titled name of an animal on its own line down to the subject
// would make that animal its own ancestor: the whole pedigree is refused before anything is written.
// A name that lost letters on its way from the file links nothing, so it makes no animal its own
// ancestor, however alike two such names read; and two names are one only where the file's texts are
// ("Жора" and "Зора" are two animals, however the program spells them).
CString CTextPedigreeSource::FindOwnAncestor() const
{
    for (INT_PTR n = 0; n < m_paths.GetSize(); ++n) {
        const CString& path = m_paths[n];
        for (const char* field : {kPedigreeTitledNameField, kPedigreeNameField}) {
            const CString* value = FindValue(path + "_" + field);
            if (!value || value->IsEmpty() || LostLetters(path + "_" + field)) continue;
            for (int length = 0; length < path.GetLength(); ++length) {
                const CString below = path.Left(length) + "_" + field;
                const CString* belowValue = FindValue(below);
                if (belowValue && !LostLetters(below) &&
                    FoldedForMatching(FileTextOf(below)) == FoldedForMatching(FileTextOf(path + "_" + field)))
                    return FormatPedigreeMessage(IDS_PEDIGREE_IMPORT_OWN_ANCESTOR, *value);
            }
        }
    }
    return CString();
}

std::unique_ptr<CImportLayoutField>
CTextPedigreeSource::MakeImportField(const CString& fieldName, const CString& parameter,
                                     const CTextPedigreeImportOptions& options) const
{
    int fieldId = 0, linkedFieldId = 0;
    if (fieldName == kPedigreeNameField)
        fieldId = kName;
    else if (fieldName == kPedigreeTitledNameField)
        fieldId = kTitledName;
    else if (!LookupAncestorFieldReference(fieldName, fieldId, linkedFieldId))
        return nullptr;

    auto field = std::make_unique<CImportLayoutField>();
    field->m_nFieldId = fieldId;
    field->m_nSubFieldId = linkedFieldId;
    CIdArray importable;
    GetImportableFieldIds(importable, m_animals);
    CRegister* target = &m_animals;
    int valueField = fieldId;
    if (fieldId != 0 && field->IsLinkField(m_animals)) {
        target = GetLinkTargetRegister(m_animals, fieldId);
        valueField = linkedFieldId;
        if (target) GetImportableFieldIds(importable, *target);
    }
    // What a pedigree shows but an import cannot set (a column of its own, a computed field) is read
    // and thrown away.
    if (fieldId == 0 || !target || !target->GetSchema() || importable.Find(valueField) < 0) {
        field->m_nFieldId = CImportLayoutField::kIgnoreField;
        field->m_nSubFieldId = 0;
        field->m_pType = std::make_unique<CIgnoreFieldType>();
        return field;
    }
    const CRecordSchema& schema = *target->GetSchema();
    field->m_pType.reset(CreateImportFieldValue(schema, valueField));
    if (!field->m_pType) return nullptr;
    field->m_strOptions = parameter;
    if (parameter.IsEmpty()) {
        if (dynamic_cast<const CDateFieldType*>(field->m_pType.get()))
            field->m_strOptions = MakeImportDateOptions(options.m_strDateFormat);
        else
            field->m_pType->GetDefaultFormat(field->m_strOptions, schema);
    }
    return field;
}

CString CTextPedigreeSource::BuildImportFields(const CFormatParser& parser,
                                               const CTextPedigreeImportOptions& options)
{
    for (INT_PTR n = 0; n < m_paths.GetSize(); ++n) {
        const CString prefix = m_paths[n] + "_";
        CImportLayoutFields& fields = m_fieldsByPath[m_paths[n]];
        for (auto value = m_values.lower_bound(prefix);
             value != m_values.end() && value->first.Left(prefix.GetLength()) == prefix; ++value) {
            // A name emptied for its ignore word is not imported: the titled name holds the name, so
            // an empty one would clear the name the animal is known by, and the two would clash.
            if (value->second.IsEmpty()) continue;
            const CString& name = value->first;
            const int element = parser.FindElement(name, 0, FALSE, FALSE);
            const CString parameter =
                element < 0
                    ? CString()
                    : CString(ProgramText(parser.GetElement(element).m_strParameter.View(), m_reading));
            std::unique_ptr<CImportLayoutField> field =
                MakeImportField(name.Mid(prefix.GetLength()), parameter, options);
            if (!field) return FormatPedigreeMessage(IDS_PEDIGREE_IMPORT_INVALID_FIELD, name);
            m_fieldMap[name] = field.get();
            fields.push_back(std::move(field));
        }
        const CString problem = CheckImportFieldList(fields, m_animals);
        if (!problem.IsEmpty()) {
            CString message;
            message.Format(LoadedString(IDS_PEDIGREE_IMPORT_FIELD_CHECK), LPCTSTR(m_paths[n]),
                           LPCTSTR(problem));
            return message;
        }
    }
    return CString();
}

CString CTextPedigreeSource::GetVerifyText() const
{
    CTextPedigreeStyle style;
    style.m_nGenerations = std::max(1, m_nDepth);
    return BuildVerifyText(style, m_values);
}

BOOL CTextPedigreeSource::ReadRecord(CImportSession& session, int& cancel)
{
    cancel = 0;
    if (m_nCursor >= m_paths.GetSize()) return FALSE;
    const CString path = m_paths[m_nCursor++];
    const CString prefix = path + "_";
    const CString label = path.IsEmpty() ? CString() : path + ": ";
    for (auto value = m_values.lower_bound(prefix);
         value != m_values.end() && value->first.Left(prefix.GetLength()) == prefix; ++value) {
        const auto field = m_fieldMap.find(value->first);
        if (field == m_fieldMap.end()) continue;
        const CImportLayoutField& layout = *field->second;
        const CImportFieldItem item{layout.m_nFieldId, layout.m_nSubFieldId, layout.m_strOptions,
                                    layout.m_pType.get()};
        if (!DecodeImportField(session, item, value->second, cancel, label, FindFileText(value->first)))
            return FALSE;
    }
    // A parent is named by its titled name, or by its name when it has no titled name or that began
    // with an ignore word: a parent imported by its name is then still linked.
    const struct
    {
        char letter;
        const SLinkField& byTitledName;
        const SLinkField& byName;
        UINT label;
    } parents[] = {{'S', m_sireByTitledName, m_sireByName, IDS_PEDIGREE_IMPORT_SIRE_OF},
                   {'D', m_damByTitledName, m_damByName, IDS_PEDIGREE_IMPORT_DAM_OF}};
    for (const auto& parent : parents) {
        const CString parentPrefix = path + parent.letter + "_";
        const CString* titled = FindValue(parentPrefix + kPedigreeTitledNameField);
        const CString* name = FindValue(parentPrefix + kPedigreeNameField);
        const SLinkField* link = nullptr;
        const CString* text = nullptr;
        const CImportFileText* file = nullptr;
        if (titled && !titled->IsEmpty()) {
            link = &parent.byTitledName;
            text = titled;
            file = FindFileText(parentPrefix + kPedigreeTitledNameField);
        } else if (name && !name->IsEmpty()) {
            link = &parent.byName;
            text = name;
            file = FindFileText(parentPrefix + kPedigreeNameField);
        }
        if (!link || !link->m_pType) continue;
        if (!DecodeImportField(session, link->m_item, *text, cancel,
                               FormatPedigreeMessage(parent.label, path), file,
                               EImportLettersNote::kElsewhere))
            return FALSE;
    }
    if (!path.IsEmpty() && m_sex.m_pType) {
        const CString letter =
            SubstitutedTerms(path.Right(1) == "S" ? "~MaleAnimalLetter~" : "~FemaleAnimalLetter~");
        if (!DecodeImportField(session, m_sex.m_item, letter, cancel,
                               FormatPedigreeMessage(IDS_PEDIGREE_IMPORT_SEX_OF, path)))
            return FALSE;
    }
    return TRUE;
}

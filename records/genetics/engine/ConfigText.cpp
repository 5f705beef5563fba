/*
 * Reads the text of a genetics configuration into its sections, description, notes and version.
 * Parse copies the lines with their numbers, then merges the extension blocks, removes comments
 * and joins continued lines, in that order, because each step relies on the one before. It then
 * takes out the general lines, and ParseSections divides the rest at the section headers. An empty
 * string means success throughout, and the first message found ends the reading.
 */
#include "records/genetics/engine/UserGenetics.h"

#include "records/genetics/engine/GeneticsMessages.h"

namespace {

// The configuration's lines with their numbers, as the steps of the reading change them.
struct CConfigLines
{
    std::vector<CString> m_texts;
    std::vector<int> m_numbers;

    void Erase(size_t index)
    {
        m_texts.erase(m_texts.begin() + std::ptrdiff_t(index));
        m_numbers.erase(m_numbers.begin() + std::ptrdiff_t(index));
    }
};

// A marker of an extension block: more than two characters, beginning with "#$"; the rest, trimmed,
// names the block.
bool IsExtensionMarker(const CString& line, CString& name)
{
    // A bare "#$" is too short to be a marker. "#$ Coat " names the block "Coat".
    if (line.GetLength() <= 2 || line.Left(2) != "#$") return false;
    name = line.Mid(2);
    name.Trim();
    return true;
}

// Puts each block of the extension file in place of the first marker of its name in the configuration.
CString MergeExtensionBlocks(CConfigLines& config, const CStringArray& extension)
{
    bool begun = false;
    CString blockName;
    CConfigLines block;
    const int count = int(extension.GetSize());
    // A block is put in place when the next marker turns up, so one pass beyond the last line
    // closes the final block. With "#$A", "x", "#$B", "y", block A is inserted at number 3 and
    // block B at number 5.
    for (int number = 1; number <= count + 1; ++number) {
        CString line;
        if (number <= count) {
            line = extension[number - 1];
            line.Trim();
        }
        CString markerName;
        const bool marker = number <= count && IsExtensionMarker(line, markerName);
        // A repeated marker of the open block does not start a new one; its lines continue the
        // same block.
        if (marker && begun && markerName == blockName) continue;
        if (!marker && number <= count) {
            if (begun) {
                block.m_texts.push_back(line);
                block.m_numbers.push_back(-number);
            }
            // Lines before the first marker belong to no block and are dropped.
            continue;
        }
        if (begun) {
            size_t target = 0;
            CString name;
            while (target < config.m_texts.size() &&
                   !(IsExtensionMarker(config.m_texts[target], name) && name.CompareNoCase(blockName) == 0))
                ++target;
            if (target == config.m_texts.size())
                return FormatGeneticsMessage(kMsgUnrecognizedExtension, blockName.GetString(), number);
            // The marker line itself goes away, so a later block of the same name needs another
            // marker of its own in the configuration.
            config.Erase(target);
            config.m_texts.insert(config.m_texts.begin() + std::ptrdiff_t(target), block.m_texts.begin(),
                                  block.m_texts.end());
            config.m_numbers.insert(config.m_numbers.begin() + std::ptrdiff_t(target),
                                    block.m_numbers.begin(), block.m_numbers.end());
        }
        begun = marker;
        blockName = markerName;
        block = CConfigLines();
    }
    return CString();
}

void RemoveComments(CConfigLines& config)
{
    // Backwards, so that erasing a line does not shift those still to be visited. Markers that
    // received no block also begin with '#' and disappear here, which is why the merging has to
    // come first.
    for (size_t i = config.m_texts.size(); i-- > 0;) {
        CString& text = config.m_texts[i];
        if (text.GetLength() > 0 && text[0] == '#') {
            config.Erase(i);
            continue;
        }
        const int comment = text.Find('#');
        if (comment >= 0) text = text.Left(comment);
    }
}

// Going backwards joins a run of continued lines into one.
void JoinContinuedLines(CConfigLines& config)
{
    // Starts at the last line but one, since the last has nothing to join with. For "a\", "b\",
    // "c" the second line becomes "bc" and then the first "abc", which keeps the number of the
    // first line.
    for (size_t i = config.m_texts.size() < 2 ? 0 : config.m_texts.size() - 1; i-- > 0;) {
        CString& text = config.m_texts[i];
        if (text.IsEmpty() || text[text.GetLength() - 1] != '\\') continue;
        text = text.Left(text.GetLength() - 1) + config.m_texts[i + 1];
        config.Erase(i + 1);
    }
}

bool StartsWithNoCase(const CString& text, const char* word)
{
    const int length = int(std::char_traits<char>::length(word));
    return text.GetLength() >= length && text.Left(length).CompareNoCase(word) == 0;
}

void AppendLine(CString& text, const CString& line)
{
    // The break is added only when there is text already, so the result does not begin with an
    // empty line.
    if (!text.IsEmpty()) text += '\n';
    text += line;
}

} // namespace

bool ParseSectionHeader(const CString& line, CString* name, int* kind)
{
    const int length = line.GetLength();
    if (length < 3 || line[0] != '[' || line[length - 1] != ']') return false;
    CString inside = line.Mid(1, length - 2);
    inside.Trim();
    // The first blank ends the keyword and the name may contain more: "[genes Coat Colour]" gives
    // the name "Coat Colour". "[genes]" has no blank and is not a header. The outputs are written
    // only for a valid header.
    const int blank = inside.Find(' ');
    if (blank < 0) return false;
    const CString keyword = inside.Left(blank);
    CString sectionName = inside.Mid(blank + 1);
    sectionName.Trim();
    const bool genes = keyword.CompareNoCase("genes") == 0;
    if ((!genes && keyword.CompareNoCase("rules") != 0) || sectionName.IsEmpty()) return false;
    if (name) *name = sectionName;
    if (kind) *kind = genes ? CGeneticsConfigParser::kGenesSection : CGeneticsConfigParser::kRulesSection;
    return true;
}

CString CUserGenetics::Parse(const CStringArray& lines, const std::vector<int>& numbers,
                             const CStringArray* extensionLines)
{
    CConfigLines config;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        config.m_texts.push_back(lines[i]);
        // Lines beyond the given numbers are numbered by position, counted from 1.
        config.m_numbers.push_back(size_t(i) < numbers.size() ? numbers[size_t(i)] : int(i) + 1);
    }
    // Reset comes before the first possible error, so a failed reading does not bring the previous
    // configuration back.
    Reset();
    if (extensionLines) {
        const CString error = MergeExtensionBlocks(config, *extensionLines);
        if (!error.IsEmpty()) return error;
    }
    RemoveComments(config);
    // Comment lines are already gone here, so one standing between two continued lines does not
    // break the joining.
    JoinContinuedLines(config);

    CStringArray sectionLines;
    std::vector<int> sectionNumbers;
    for (size_t i = 0; i < config.m_texts.size(); ++i) {
        CString text = config.m_texts[i];
        text.Trim();
        // The keyword must stand alone or be followed by a space, so a line that begins with
        // "description" is not taken. These general lines are recognized anywhere, also between
        // the lines of a section.
        if ((text.GetLength() == 4 && text.CompareNoCase("desc") == 0) || StartsWithNoCase(text, "desc ")) {
            CString description = text.Mid(4);
            description.Trim();
            AppendLine(m_strDescription, description);
        } else if (text.GetLength() >= 5 && StartsWithNoCase(text, "notes")) {
            // Notes meant for another program are left out.
            if (StartsWithNoCase(text, "notestosk")) continue;
            CString notes = text.Mid(StartsWithNoCase(text, "notesvrel") ? 9 : 5);
            notes.Trim();
            AppendLine(m_strNotes, notes);
        } else if (text.GetLength() >= 7 && StartsWithNoCase(text, "version")) {
            CString version = text.Mid(7);
            version.Trim();
            // The first version that is not empty wins: "version 2" followed by "version 3" gives
            // "2".
            if (m_strVersion.IsEmpty()) m_strVersion = version;
        } else {
            sectionLines.Add(text);
            sectionNumbers.push_back(config.m_numbers[i]);
        }
    }

    CString error = ParseSections(sectionLines, sectionNumbers);
    // Needs the complete list of sections, so it runs only after they have all been read.
    if (error.IsEmpty()) error = CheckGotoTargets();
    if (error.IsEmpty() && m_sections.empty()) error = kMsgNoSections;
    if (error.IsEmpty()) error = ExpandNotesCodes();
    return error;
}

CString CUserGenetics::ParseSections(const CStringArray& lines, const std::vector<int>& numbers)
{
    INT_PTR header = 0;
    while (header < lines.GetSize() && !ParseSectionHeader(lines[header]))
        ++header;
    if (header == lines.GetSize()) return kMsgNoStartLine;
    while (header < lines.GetSize()) {
        CString name;
        int kind = 0;
        // The result needs no test: the loops leave header either on a section header or at the
        // end of the lines.
        ParseSectionHeader(lines[header], &name, &kind);
        const CString label = FormatConfigLineLabel(numbers[size_t(header)]);
        // Compared with the sections stored so far, so the message points at the second header of
        // that name.
        if (FindSection(name)) return FormatGeneticsMessage(kMsgDuplicateSection, label.GetString());
        CStringArray ownLines;
        std::vector<int> ownNumbers;
        INT_PTR next = header + 1;
        for (; next < lines.GetSize() && !ParseSectionHeader(lines[next]); ++next) {
            ownLines.Add(lines[next]);
            ownNumbers.push_back(numbers[size_t(next)]);
        }
        if (ownLines.GetSize() == 0) return FormatGeneticsMessage(kMsgEmptySection, label.GetString());
        auto section = std::make_unique<CGeneticsConfigParser>();
        // Owner, name and kind are set before the lines are parsed. ReadAnimalGenotype later finds
        // its way back to the configuration through the owner.
        section->SetOwner(this);
        section->SetName(name);
        section->SetKind(kind);
        const CString error = section->ParseSection(ownLines, ownNumbers);
        if (!error.IsEmpty()) return error;
        // Stored only after it parsed without error; sections read before a failing one remain in
        // the list.
        m_sections.push_back(std::move(section));
        header = next;
    }
    return CString();
}

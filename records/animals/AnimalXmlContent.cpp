// What an animal carries in the XML interchange file beyond its field list, written and read back.
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalXmlRead.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactInterchange.h"
#include "records/contacts/ContactRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "persist/PersonName.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/Trim.h"

#include <cstdio>
#include <map>
#include <set>
#include <vector>

using namespace animal_fields;

namespace {

constexpr int kPreTitleFid = 520;
constexpr int kPostTitleFid = 522;
constexpr int kPreTitleStyleFid = -116;
constexpr int kPostTitleStyleFid = -117;
constexpr int kWinFid = 807;
constexpr int kPictureFid = 802;
constexpr int kNotesFid = 804;
// Notes that other writers give under a fid of their own; read with those of 804.
constexpr int kOtherNotesFid = 803;
constexpr int kRegNoFid = 530;
constexpr int kRegDateFid = 532;
constexpr int kRegCountryFid = 533;
constexpr int kRegBodyFid = 531;
constexpr int kBreedFid = 710;

// Each fid is declared once, even where elements with and without the short attribute share it.
// The fids of the contact groups are not declared here, nor is 803, which is only read.
constexpr struct
{
    int fid;
    LPCTSTR name;
    LPCTSTR type;
} kDeclarations[] = {
    {kPreTitleFid, "Pre Title", "string"},
    {kPostTitleFid, "Post Title", "string"},
    {kPreTitleStyleFid, "Pre Title Style", "string"},
    {kPostTitleStyleFid, "Post Title Style", "string"},
    {kWinFid, "Win", "string"},
    {kPictureFid, "Picture", "string"},
    {kNotesFid, "Notes", "string"},
    {kRegNoFid, "Reg No", "string"},
    {kRegDateFid, "Reg Date", "date"},
    {kRegCountryFid, "Reg Country", "string"},
    {kRegBodyFid, "Reg Body", "string"},
    {kBreedFid, "Full Breed Description", "string"},
};

// The contacts an animal names, in the order they are written, and the first fid of each one's group
// (full name, title, forenames, surname).
constexpr struct
{
    int linkField;
    int baseFid;
} kContactGroups[] = {
    {kBreeder, 630},
    {kOwner, 634},
    {kUsualVet, 575},
    {kBoughtFrom, 612},
    {kSoldTo, 606},
    {kAdditionalBreeder2, 630},
    {kAdditionalBreeder3, 630},
    {kAdditionalOwner2, 634},
    {kAdditionalOwner3, 634},
};

// The record fields of one registration. The file uses the same four fids for both registrations,
// so only the group an element stands in tells which number, date, country and body belong
// together.
struct CRegistration
{
    int number, date, country, body;
};
// The order counts: the reader gives the first number element of the file to the first entry and
// the second to the next.
constexpr CRegistration kRegistrations[] = {
    {kRegNo, kRegDate, kRegCountry, kRegBody},
    {kRegNoAlt, kRegDateAlt, kRegCountryAlt, kRegBodyAlt},
};

constexpr int kGroupIndent = 2;

// The non-empty lines of a text, whatever its line breaks.
std::vector<CString> NonEmptyLines(const CString& text)
{
    std::vector<CString> lines;
    CString line;
    // The loop runs one step past the end and takes a line break there, so that the last line is
    // stored without a break of its own. The empty line between '\r' and '\n' is dropped with the
    // other empty ones: "A\r\n\r\nB" gives "A" and "B".
    for (int i = 0; i <= text.GetLength(); ++i) {
        const char c = i < text.GetLength() ? text[i] : '\n';
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (!line.IsEmpty()) lines.push_back(line);
        line.Empty();
    }
    return lines;
}

// Writes the elements and groups of one record. Each method returns FALSE when a line could not be
// written, so calls can be chained with || and stop at the first failure. It keeps a reference
// only, so the writer must outlive it.
class CElementWriter
{
public:
    explicit CElementWriter(CInterchangeWriter& writer) : m_writer(writer) {}

    // The element, its text escaped; `attribute` (" short='1'" or empty) after the fid.
    BOOL Field(int fid, const CString& text, LPCTSTR attribute = "")
    {
        CString line;
        line.Format("<f fid='%d'%s>", fid, attribute);
        return m_writer.WriteLine(line + m_writer.Escape(text) + "</f>");
    }
    // The element only when the text is not empty.
    BOOL FieldIfSet(int fid, const CString& text, LPCTSTR attribute = "")
    {
        // Nothing to write counts as success, otherwise an empty field would end the export.
        return text.IsEmpty() || Field(fid, text, attribute);
    }
    BOOL OpenGroup()
    {
        // The indent grows only after the opening tag and shrinks before the closing one, so both
        // tags stand at the same depth with their elements between them.
        if (!m_writer.WriteLine("<g>")) return FALSE;
        m_writer.Indent(kGroupIndent);
        return TRUE;
    }
    BOOL CloseGroup()
    {
        m_writer.Indent(-kGroupIndent);
        return m_writer.WriteLine("</g>");
    }

private:
    CInterchangeWriter& m_writer;
};

} // namespace

BOOL CAnimalRecord::WriteXmlFieldList(CInterchangeWriter& writer)
{
    for (const auto& declaration : kDeclarations) {
        CString line;
        line.Format("<field name='%s' fid='%d' type='%s'/>", declaration.name, declaration.fid,
                    declaration.type);
        if (!writer.WriteLine(line)) return FALSE;
    }
    return TRUE;
}

// The names are read from the contact's record once and then answered from the cache. The key
// holds the type index in its upper half and the record number in its lower: index 3 and record 7
// give 3 * 2^32 + 7. The casts through 32 unsigned bits keep a negative number from spreading its
// sign into the other half.
const CAnimalRecord::CXmlContactNames::CNames& CAnimalRecord::CXmlContactNames::Get(CRegister& contacts,
                                                                                    int r)
{
    // An export reads one contact register: its type index tells registers apart.
    const auto [at, isNew] =
        m_names.try_emplace(std::uint64_t(std::uint32_t(contacts.GetTypeIndex())) << 32 | std::uint32_t(r));
    if (!isNew) return at->second;
    CRecordPtr holder(&contacts, r);
    // A record that is missing or no contact leaves the names empty, and that answer is cached
    // too. WriteXmlRecord then passes the contact over for its empty surname.
    if (auto* contact = dynamic_cast<CContactRecord*>(holder.Get())) {
        at->second.surname = ContactText(*contact, contact_fields::kSurname);
        at->second.full = contact->GetFullName();
        at->second.title = ContactText(*contact, contact_fields::kTitle);
        at->second.forenames = ContactText(*contact, contact_fields::kForenames);
    }
    return at->second;
}

// Writes titles, pictures, wins, registrations, breed, contacts and notes in that order and
// returns FALSE at the first line that fails. What the record does not hold gives no element.
BOOL CAnimalRecord::WriteXmlRecord(CFieldValueSource& animal, CRegister& animals, CXmlContactNames& contacts,
                                   CInterchangeWriter& writer)
{
    CElementWriter out(writer);
    // As the record's typed reads read them.
    const auto text = [&animal](int fieldId) {
        const auto* value =
            DynamicDowncast<CTextFieldType>(animal.GetTypedFieldValue(fieldId, CFieldType::kCurrentValues));
        return value ? value->m_strText : CString();
    };
    const auto isEmpty = [&animal](int fieldId) {
        const CFieldType* value = animal.PeekFieldValue(fieldId, CFieldType::kCurrentValues);
        return !value || value->m_bEmpty;
    };

    const CString fullTitle = text(kFullTitle);
    const CString shortTitle = text(kShortTitle);
    // Both forms of the title and their style share one group. A style without a title is not
    // written.
    if (!fullTitle.IsEmpty() || !shortTitle.IsEmpty()) {
        // A group left half open would break every line after it: a failure ends the writing anyway.
        if (!out.OpenGroup() || !out.FieldIfSet(kPreTitleFid, fullTitle) ||
            !out.FieldIfSet(kPreTitleFid, shortTitle, " short='1'") ||
            !out.FieldIfSet(kPreTitleStyleFid, text(kTitleHighlightStyle)) || !out.CloseGroup())
            return FALSE;
    }

    const std::vector<CString> postTitles = NonEmptyLines(text(kAdditionalTitles));
    for (const CString& title : postTitles)
        if (!out.Field(kPostTitleFid, title)) return FALSE;
    // One style element serves all the additional titles, so it follows the last of them and is
    // left out when there are none.
    if (!postTitles.empty() && !out.FieldIfSet(kPostTitleStyleFid, text(kAdditionalTitlesHighlightStyle)))
        return FALSE;

    for (const int picture : {kPictureFileName1, kPictureFileName2, kPictureFileName3, kPictureFileName4})
        if (!out.FieldIfSet(kPictureFid, text(picture))) return FALSE;
    for (const CString& win : NonEmptyLines(text(kWins)))
        if (!out.Field(kWinFid, win)) return FALSE;

    for (const CRegistration& registration : kRegistrations) {
        const CString number = text(registration.number);
        const CString country = text(registration.country);
        const CString body = text(registration.body);
        // The year stays 0 unless a date is read below, and year 0 gives no date element.
        CPartialDate date;
        if (!isEmpty(registration.date))
            if (const auto* value = DynamicDowncast<CDateFieldType>(
                    animal.GetTypedFieldValue(registration.date, CFieldType::kCurrentValues)))
                date = value->m_date;
        CString dateText;
        // Parts not known are written as zeros to keep the eight digits ParseXmlDate asks for: May
        // 2004 without a day becomes 20040500.
        if (date.m_nYear != 0) dateText.Format("%04d%02d%02d", date.m_nYear, date.m_nMonth, date.m_nDay);
        // A registration with nothing in it gets no group at all, not an empty one.
        if (number.IsEmpty() && dateText.IsEmpty() && country.IsEmpty() && body.IsEmpty()) continue;
        if (!out.OpenGroup() || !out.FieldIfSet(kRegNoFid, number) ||
            !out.FieldIfSet(kRegDateFid, dateText) || !out.FieldIfSet(kRegCountryFid, country) ||
            !out.FieldIfSet(kRegBodyFid, body) || !out.CloseGroup())
            return FALSE;
    }

    // Both descriptions use the same fid; ReadBreed tells them apart by the short attribute alone.
    if (!out.FieldIfSet(kBreedFid, text(kType)) ||
        !out.FieldIfSet(kBreedFid, text(kAbbrevType), " short='1'"))
        return FALSE;

    // The links are resolved through the register's table. Without one the contacts are left out
    // and the rest of the record is still written.
    if (animals.GetTable()) {
        CRegisterLinks links(*animals.GetTable());
        for (const auto& group : kContactGroups) {
            // Tested first, so that an unset link costs no lookup of its register or contact.
            if (isEmpty(group.linkField)) continue;
            CRegister* contactRegister = links.GetLinkedRegister(*animals.GetSchema(), group.linkField);
            const auto* link = DynamicDowncast<CReferenceFieldType>(
                animal.GetTypedFieldValue(group.linkField, CFieldType::kCurrentValues));
            const int linked = link ? link->m_nRecord : CRecordSchema::kNoRecord;
            if (!contactRegister || linked == CRecordSchema::kNoRecord) continue;
            const CXmlContactNames::CNames& names = contacts.Get(*contactRegister, linked);
            // The reader's first pass finds a group by its surname element, so a contact without a
            // surname is left out whole. For a breeder the fids are 630 for the full name, 631 for
            // the title, 632 for the forenames and 633 for the surname.
            if (names.surname.IsEmpty()) continue;
            if (!out.OpenGroup() || !out.Field(group.baseFid, names.full) ||
                !out.FieldIfSet(group.baseFid + 1, names.title) ||
                !out.FieldIfSet(group.baseFid + 2, names.forenames) ||
                !out.Field(group.baseFid + 3, names.surname) || !out.CloseGroup())
                return FALSE;
        }
    }

    // The notes go out as one element with their line breaks, not split into lines as the wins
    // are.
    return out.FieldIfSet(kNotesFid, text(kNotes));
}

BOOL ParseXmlDate(const CString& text, CPartialDate& date)
{
    // The date parser is lenient about separators and widths; the file holds exactly eight digits.
    if (text.GetLength() != 8) return FALSE;
    for (int i = 0; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9') return FALSE;
    // Parsed into a local, so that the caller's date changes only when every test has passed.
    CPartialDate read;
    if (text.Left(4) == "0000" || !read.Parse(text, "yyyymmdd", TRUE) || read.m_nYear == 0) return FALSE;
    date = read;
    return TRUE;
}

namespace {

// The links an incoming contact group may name, by the fid of its surname; breeders and owners take
// the next of their three links with each group.
constexpr int kBreederLinks[] = {kBreeder, kAdditionalBreeder2, kAdditionalBreeder3};
constexpr int kOwnerLinks[] = {kOwner, kAdditionalOwner2, kAdditionalOwner3};

// Turns the field elements of one record into values for the value list. The text sources it
// passes on point into the caller's field list, so that list must stay unchanged while they are in
// use. The contact counters and the set of contacts left out belong to one record, so each record
// needs a reader of its own.
class CAnimalXmlReader
{
public:
    CAnimalXmlReader(const CXmlIncomingFields& fields, BOOL fromSelf, CImportValueList& values)
        : m_fields(fields), m_bFromSelf(fromSelf), m_values(values)
    {
    }

    void Read()
    {
        ReadTitles();
        ReadAdditionalTitles();
        ReadPictures();
        SetJoined(kWins, kWinFid);
        ReadRegistrations();
        ReadBreed();
        // The parts must be read before the full names. A contact given both ways is then stored
        // from its separate parts, and its full name finds the link taken, so the name is split
        // into words only when the file gives no parts.
        ReadContactsFromParts();
        ReadContactsFromFullNames();
        ReadNotes();
    }

private:
    static CString Trimmed(const CXmlIncomingField& field)
    {
        CString text = field.m_strText;
        TrimText(text);
        return text;
    }
    static CString Join(const CString& a, const CString& b, LPCTSTR separator)
    {
        // The separator comes only between two texts that both hold something: joining "" and "Ch"
        // gives "Ch", with no separator in front.
        return a.IsEmpty() ? b : b.IsEmpty() ? a : a + separator + b;
    }

    void SetText(int fieldId, const CString& text, int linkField = 0,
                 const CXmlIncomingField* source = nullptr)
    {
        // An empty text sets nothing, so a blank element neither adds an entry nor replaces one
        // that is already there.
        if (text.IsEmpty()) return;
        auto* value = new CTextFieldType;
        value->m_nFieldId = fieldId;
        value->SetTextOrEmpty(text);
        // The value list takes the new value over, so it must not be deleted or used here
        // afterwards.
        m_values.SetValue(value, linkField, source);
    }
    // A text that holds the texts of the file's `sources`, the key of a record or a title: the reader
    // tells by them how the file wrote it.
    void SetText(int fieldId, const CString& text, int linkField, const std::vector<CXmlTextSource>& sources,
                 LPCTSTR separator = "")
    {
        if (text.IsEmpty()) return;
        auto* value = new CTextFieldType;
        value->m_nFieldId = fieldId;
        value->SetTextOrEmpty(text);
        m_values.SetValueFrom(value, linkField, sources, separator);
    }
    // The trimmed text of the first element of the fid, or of the last one in the group.
    BOOL FirstText(int fid, CString& text) const
    {
        // An element that is there but blank still counts as found and empties `text`. When there
        // is none, `text` keeps what the caller put in it, which the callers use for their default
        // style.
        for (const CXmlIncomingField& field : m_fields)
            if (field.m_nFid == fid) {
                text = Trimmed(field);
                return TRUE;
            }
        return FALSE;
    }
    // The pointer leads into the field list and is null when the group has no such element. Group
    // 0 takes in all elements outside groups, so those are matched with one another.
    const CXmlIncomingField* LastFieldInGroup(int fid, int group) const
    {
        const CXmlIncomingField* last = nullptr;
        for (const CXmlIncomingField& field : m_fields)
            if (field.m_nFid == fid && field.m_nGroup == group) last = &field;
        return last;
    }
    CString LastInGroup(int fid, int group) const
    {
        const CXmlIncomingField* field = LastFieldInGroup(fid, group);
        return field ? Trimmed(*field) : CString();
    }
    // The non-empty trimmed texts of the fid's elements joined by the separator.
    CString Joined(int fid, LPCTSTR separator) const
    {
        CString joined;
        for (const CXmlIncomingField& field : m_fields)
            if (field.m_nFid == fid) joined = Join(joined, Trimmed(field), separator);
        return joined;
    }
    void SetJoined(int fieldId, int fid) { SetText(fieldId, Joined(fid, "\r\n")); }

    void ReadTitles()
    {
        CString brief, full;
        std::vector<CXmlTextSource> briefSources, fullSources;
        for (const CXmlIncomingField& field : m_fields) {
            if (field.m_nFid != kPreTitleFid) continue;
            const BOOL isBrief = field.m_strShort == "1";
            CString& title = isBrief ? brief : full;
            // Several title elements of one form become one text: "Ch" followed by "Am Ch" gives
            // "Ch& Am Ch". SetText is handed the same separator below, so that the sources
            // describe the text as it was joined.
            title = Join(title, Trimmed(field), "& ");
            (isBrief ? briefSources : fullSources).push_back({&field});
        }
        // When the file gives only one form, it serves for both, together with its sources. After
        // these two steps either both titles hold text or neither does, so testing one of them is
        // enough for the style.
        if (brief.IsEmpty()) {
            brief = full;
            briefSources = fullSources;
        }
        if (full.IsEmpty()) {
            full = brief;
            fullSources = briefSources;
        }
        CString style = brief.IsEmpty() ? CString() : CString("Default");
        // Only a file from this program has its style taken. A blank style element there clears
        // the default, and SetText then sets no style.
        if (m_bFromSelf) FirstText(kPreTitleStyleFid, style);
        // A title is kept apart from another that the program spells alike by the file's text.
        SetText(kShortTitle, brief, 0, briefSources, "& ");
        SetText(kFullTitle, full, 0, fullSources, "& ");
        SetText(kTitleHighlightStyle, style);
    }

    void ReadAdditionalTitles()
    {
        // The reverse of the export, which writes one element for each line: the lines come back
        // in file order, without the blank ones.
        const CString lines = Joined(kPostTitleFid, "\r\n");
        CString style = lines.IsEmpty() ? CString() : CString("Default");
        if (m_bFromSelf) FirstText(kPostTitleStyleFid, style);
        SetText(kAdditionalTitles, lines);
        SetText(kAdditionalTitlesHighlightStyle, style);
    }

    void ReadPictures()
    {
        constexpr int pictures[] = {kPictureFileName1, kPictureFileName2, kPictureFileName3,
                                    kPictureFileName4};
        size_t next = 0;
        for (const CXmlIncomingField& field : m_fields) {
            // An element of another type is passed over without taking a place or being told of.
            if (field.m_nFid != kPictureFid || field.m_strType != "string") continue;
            const CString text = Trimmed(field);
            if (text.IsEmpty()) continue;
            // With all four names filled, `next` is 4 and the entry before it, the fourth picture,
            // is named as the last place for every further one.
            if (next == std::size(pictures))
                m_values.LeaveOut(pictures[next - 1], text, &field);
            else
                SetText(pictures[next++], text);
        }
    }

    void ReadRegistrations()
    {
        size_t n = 0;
        for (const CXmlIncomingField& field : m_fields) {
            // A number element opens a registration; its body, date and country are then looked up
            // by its group.
            if (field.m_nFid != kRegNoFid) continue;
            if (n == std::size(kRegistrations)) {
                // Past the last place only a number that holds text is told of; a blank one is
                // dropped silently.
                if (const CString number = Trimmed(field); !number.IsEmpty())
                    m_values.LeaveOut(kRegistrations[n - 1].number, number, &field);
                continue;
            }
            // The place is used up even when the number is blank, so the other details of that
            // group still have somewhere to go and do not mix with those of the next.
            const CRegistration& target = kRegistrations[n++];
            SetText(target.number, Trimmed(field));
            SetText(target.body, LastInGroup(kRegBodyFid, field.m_nGroup));
            CPartialDate date;
            // A date that is missing or does not parse sets no value; the rest of the registration
            // is still read.
            if (ParseXmlDate(LastInGroup(kRegDateFid, field.m_nGroup), date)) {
                auto* value = new CDateFieldType;
                value->m_nFieldId = target.date;
                value->SetTriple(date);
                m_values.SetValue(value, 0, nullptr);
            }
            SetText(target.country, LastInGroup(kRegCountryFid, field.m_nGroup));
        }
    }

    void ReadBreed()
    {
        CString full, brief;
        for (const CXmlIncomingField& field : m_fields) {
            if (field.m_nFid != kBreedFid) continue;
            (field.m_strShort == "1" ? brief : full) = Trimmed(field);
        }
        SetText(kType, full);
        SetText(kAbbrevType, brief);
    }

    // The link of a contact group by the fid of its full name; 0 once the breeders or owners are used up.
    int LinkFor(int baseFid) const
    {
        switch (baseFid) {
        case 630:
            // The counter is the index of the next link: after one breeder is taken, it is 1 and
            // gives kAdditionalBreeder2. At 3 no link is left and the answer is 0.
            return m_nBreeders < std::size(kBreederLinks) ? kBreederLinks[m_nBreeders] : 0;
        case 634:
            return m_nOwners < std::size(kOwnerLinks) ? kOwnerLinks[m_nOwners] : 0;
        case 575:
            return kUsualVet;
        case 612:
            return kBoughtFrom;
        case 606:
            return kSoldTo;
        default:
            return 0;
        }
    }
    // A part of a contact's name, with the field element (or its words) it came from: a name is the key
    // the link finds its contact by.
    struct CNamePart
    {
        CString m_strText;
        CXmlTextSource m_source;
    };
    // The name the link's contact was given: title, forenames and surname.
    CString LinkedName(int link) const
    {
        CString name;
        // The order and the blanks between the parts must match the name TakeContact builds,
        // because the two are compared to tell whether they are the same contact.
        for (const int part : {contact_fields::kTitle, contact_fields::kForenames, contact_fields::kSurname})
            if (const auto* text = dynamic_cast<const CTextFieldType*>(m_values.FindValue(part, link)))
                name = Join(name, text->m_strText, " ");
        return name;
    }
    // The last link a contact group of the fid may name.
    static int LastLinkFor(int baseFid)
    {
        switch (baseFid) {
        case 630:
            return kBreederLinks[std::size(kBreederLinks) - 1];
        case 634:
            return kOwnerLinks[std::size(kOwnerLinks) - 1];
        default:
            return 0;
        }
    }
    // The contact's name parts for the link, unless the link has a surname already. A contact the
    // record has no further link for is left out and told of once, whether the file gives it by its
    // name's parts, its full name or both.
    void TakeContact(int baseFid, const CNamePart& surname, const CNamePart& title,
                     const CNamePart& forenames)
    {
        // A fourth breeder gets link 0 with kAdditionalBreeder3 as the last link, so there is no
        // place and it is told of against that link. A second usual vet gets its link, finds it
        // taken and has no place if the name differs. The same vet met again under the same name
        // has a place that is taken, and is passed over silently.
        const int link = LinkFor(baseFid);
        const int last = LastLinkFor(baseFid);
        const CString name = Join(Join(title.m_strText, forenames.m_strText, " "), surname.m_strText, " ");
        const BOOL taken = link && m_values.FindValue(contact_fields::kSurname, link);
        // Every link of the kind taken, or its single link taken by another name.
        const BOOL noPlace = link ? !last && taken && LinkedName(link) != name : last != 0;
        // The set remembers each contact by fid and name, so one that both passes meet is told of
        // only the first time.
        if (noPlace && m_leftOut.insert({baseFid, name}).second)
            m_values.LeaveOut(link ? link : last, name, surname.m_source.m_pField);
        if (noPlace || taken) return;
        // The surname marks the link as taken, which is why callers must pass one that is not
        // empty. Title and forenames may be empty and then set nothing.
        SetText(contact_fields::kSurname, surname.m_strText, link, {surname.m_source});
        SetText(contact_fields::kTitle, title.m_strText, link, {title.m_source});
        SetText(contact_fields::kForenames, forenames.m_strText, link, {forenames.m_source});
        // Counted only once a contact was really stored, so one passed over does not use up a
        // link.
        if (baseFid == 630) ++m_nBreeders;
        if (baseFid == 634) ++m_nOwners;
    }
    static BOOL IsContactBase(int fid)
    {
        for (const auto& group : kContactGroups)
            if (group.baseFid == fid) return TRUE;
        return FALSE;
    }

    void ReadContactsFromParts()
    {
        for (const CXmlIncomingField& field : m_fields) {
            // The surname stands three above the group's base, so 633 leads to 630. The title and
            // forenames are then read from the same group at 631 and 632.
            const int base = field.m_nFid - 3;
            if (!IsContactBase(base)) continue;
            const CString surname = Trimmed(field);
            if (surname.IsEmpty()) continue;
            TakeContact(
                base, {surname, {&field}},
                {LastInGroup(base + 1, field.m_nGroup), {LastFieldInGroup(base + 1, field.m_nGroup)}},
                {LastInGroup(base + 2, field.m_nGroup), {LastFieldInGroup(base + 2, field.m_nGroup)}});
        }
    }

    void ReadContactsFromFullNames()
    {
        // The full names start again at the first link, so a breeder already read from its parts
        // meets a taken link. With the counter left at 1, the same breeder would be stored a
        // second time as kAdditionalBreeder2.
        m_nBreeders = m_nOwners = 0;
        for (const CXmlIncomingField& field : m_fields) {
            if (!IsContactBase(field.m_nFid)) continue;
            CString surname, title, forenames;
            if (!SplitPersonName(Trimmed(field), &surname, &title, &forenames) || surname.IsEmpty()) continue;
            int titleWords = 0, forenameWords = 0, surnameWords = 0;
            CountPersonNameWords(Trimmed(field), titleWords, forenameWords, surnameWords);
            // The sources are runs of words within the one element, in the order title, forenames,
            // surname. For "Mr John Smith" counted as one word each, the title starts at word 0,
            // the forenames at 1 and the surname at 2.
            TakeContact(field.m_nFid, {surname, {&field, titleWords + forenameWords, surnameWords}},
                        {title, {&field, 0, titleWords}}, {forenames, {&field, titleWords, forenameWords}});
        }
    }

    // Joins the notes of both fids in file order. They are not trimmed, so blanks and line breaks
    // at their ends are kept.
    void ReadNotes()
    {
        CString notes;
        BOOL any = FALSE;
        for (const CXmlIncomingField& field : m_fields) {
            if (field.m_nFid != kOtherNotesFid && field.m_nFid != kNotesFid) continue;
            // `any` and not the text tells whether a separator is due, so a blank element in the
            // middle keeps its line: "a", "" and "b" give three lines.
            notes = any ? notes + "\r\n" + field.m_strText : field.m_strText;
            any = TRUE;
        }
        SetText(kNotes, notes);
    }

    const CXmlIncomingFields& m_fields;
    BOOL m_bFromSelf;
    CImportValueList& m_values;
    // How many links of the kind the current pass has filled, which is also the index of the next
    // one to use.
    size_t m_nBreeders = 0;
    size_t m_nOwners = 0;
    // The contacts left out, by the fid of their group and name.
    std::set<std::pair<int, CString>> m_leftOut;
};

} // namespace

// Content that cannot be used is skipped or reported through `values`, so the result is TRUE
// whatever the elements hold.
BOOL CAnimalRecord::ReadXmlRecord(const std::vector<CXmlIncomingField>& fields, BOOL fromSelf,
                                  CImportValueList& values)
{
    CAnimalXmlReader(fields, fromSelf, values).Read();
    return TRUE;
}

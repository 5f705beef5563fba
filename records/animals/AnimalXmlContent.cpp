// What an animal carries in the XML interchange file beyond its field list.
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactInterchange.h"
#include "records/contacts/ContactRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/RecordSchema.h"

#include <cstdio>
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
constexpr int kRegNoFid = 530;
constexpr int kRegDateFid = 532;
constexpr int kRegCountryFid = 533;
constexpr int kRegBodyFid = 531;
constexpr int kBreedFid = 710;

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

struct CRegistration
{
    int number, date, country, body;
};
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
        return text.IsEmpty() || Field(fid, text, attribute);
    }
    BOOL OpenGroup()
    {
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

BOOL CAnimalRecord::WriteXmlRecord(CInterchangeWriter& writer)
{
    CElementWriter out(writer);
    const auto text = [this](int fieldId) { return GetFieldText(fieldId, CFieldType::kCurrentValues); };

    const CString fullTitle = text(kFullTitle);
    const CString shortTitle = text(kShortTitle);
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
        CPartialDate date;
        if (!IsFieldEmpty(registration.date, CFieldType::kCurrentValues))
            GetFieldTripleOrDefault(date, registration.date, CPartialDate(), CFieldType::kCurrentValues);
        CString dateText;
        if (date.m_nYear != 0) dateText.Format("%04d%02d%02d", date.m_nYear, date.m_nMonth, date.m_nDay);
        if (number.IsEmpty() && dateText.IsEmpty() && country.IsEmpty() && body.IsEmpty()) continue;
        if (!out.OpenGroup() || !out.FieldIfSet(kRegNoFid, number) ||
            !out.FieldIfSet(kRegDateFid, dateText) || !out.FieldIfSet(kRegCountryFid, country) ||
            !out.FieldIfSet(kRegBodyFid, body) || !out.CloseGroup())
            return FALSE;
    }

    if (!out.FieldIfSet(kBreedFid, text(kType)) ||
        !out.FieldIfSet(kBreedFid, text(kAbbrevType), " short='1'"))
        return FALSE;

    if (m_pRegister && m_pRegister->GetTable()) {
        CRegisterLinks links(*m_pRegister->GetTable());
        for (const auto& group : kContactGroups) {
            if (IsFieldEmpty(group.linkField, CFieldType::kCurrentValues)) continue;
            CRegister* contacts = links.GetLinkedRegister(*m_pSchema, group.linkField);
            const int linked =
                GetFieldInt(group.linkField, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
            if (!contacts || linked == CRecordSchema::kNoRecord) continue;
            CRecordPtr holder(contacts, linked);
            auto* contact = dynamic_cast<CContactRecord*>(holder.Get());
            if (!contact) continue;
            const CString surname = ContactText(*contact, contact_fields::kSurname);
            if (surname.IsEmpty()) continue;
            if (!out.OpenGroup() || !out.Field(group.baseFid, contact->GetFullName()) ||
                !out.FieldIfSet(group.baseFid + 1, ContactText(*contact, contact_fields::kTitle)) ||
                !out.FieldIfSet(group.baseFid + 2, ContactText(*contact, contact_fields::kForenames)) ||
                !out.Field(group.baseFid + 3, surname) || !out.CloseGroup())
                return FALSE;
        }
    }

    return out.FieldIfSet(kNotesFid, text(kNotes));
}

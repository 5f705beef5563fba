/*
 * Writes a scope's animals, and on request the contacts their breeder and owner links name, as one
 * indented XML text. RunXmlExport checks the scope and builds one run object, whose Run selects
 * the record numbers, opens the file, writes the definitions, then the data, and commits.
 * Definitions and data take their fids from the same field list. Contacts are gathered while the
 * animals are written, so the animals' data must come first. A failed write or a Cancel passes
 * FALSE up the chain, which ends before the commit.
 */
#include "interchange/export/XmlExport.h"

#include "interchange/export/ExportFile.h"
#include "interchange/export/XmlExportSettings.h"
#include "interchange/export/XmlText.h"
#include "persist/FileErrorMessage.h"
#include "persist/UiServices.h"
#include "pictures/BusyProgress.h"
#include "platform/base/ReplacementFile.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactInterchange.h"
#include "records/contacts/ContactRecord.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordScope.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "store/namedlists/NamedItemType.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "text/TermTable.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace {

// Animals selected between two looks at the progress window: a scope of 2500 looks after 1000 and
// 2000.
constexpr int kSelectionPumpEvery = 1000;
// Places by which the lines inside an element stand further in than its tags.
constexpr int kLevel = 2;
// The contacts an exported animal brings with it.
constexpr int kContactLinks[] = {
    animal_fields::kBreeder, animal_fields::kAdditionalBreeder2, animal_fields::kAdditionalBreeder3,
    animal_fields::kOwner,   animal_fields::kAdditionalOwner2,   animal_fields::kAdditionalOwner3};
// The record numbers a link may hold.
constexpr int kHighestRecord = 1048575;

// The whole file, lines indented and ended with CR LF.
class CXmlFile : public CInterchangeWriter
{
public:
    explicit CXmlFile(const CString& path) : m_file(path) {}

    BOOL Open() { return m_file.Open(); }
    // Writes the indent in pieces of at most 64 blanks, then the line and its end: an indent of 70
    // goes out as 64 and 6, one of 0 skips the loop. The line is not escaped here, so callers
    // escape the texts they put into it.
    BOOL WriteLine(LPCTSTR line) override
    {
        static const std::string blanks(64, ' ');
        for (int left = m_nIndent; left > 0; left -= int(blanks.size()))
            if (!m_file.Append(blanks.data(), size_t(std::min(left, int(blanks.size()))))) return FALSE;
        return m_file.Append(line, std::strlen(line)) && m_file.Append("\r\n", 2);
    }
    CString Escape(LPCTSTR text) const override { return EscapeXmlText(text); }
    // Held at zero or above, so that one step back too many cannot leave a negative indent for
    // later steps to make up.
    void Indent(int places) override { m_nIndent = std::max(0, m_nIndent + places); }
    // The last bytes written and the file in its target's place.
    BOOL Commit() { return m_file.Finish() && m_file.Commit(); }

private:
    CExportFile m_file;
    int m_nIndent = 0;
};

// One record type's entries of the field-id table.
struct CXmlFieldList
{
    // The five arrays run in parallel: entry n of each describes the same field, and the loops
    // take their length from this one.
    CDWordArray fids;
    CIdArray fields;
    // Zero for a field of the record itself; otherwise the field to read in the record that the
    // link in fields[n] names.
    CDWordArray linked;
    // Nonzero on the entry that begins a group, as groupEnds is on its last; one entry may carry
    // both.
    CDWordArray groupStarts;
    CDWordArray groupEnds;
};

// The extra attributes after the fid or the type: a blank before them when there are any.
CString WithExtra(const CString& extra)
{
    return extra.IsEmpty() ? extra : " " + extra;
}

// The contact's address taken apart by the database's address format the contact names.
class CDatabaseAddressFormats : public CContactInterchangeServices
{
public:
    // Looks the address formats up once for the run. Without a contact register, a prototype, a
    // database or a format field the pointer stays null, and SplitAddress then refuses every
    // address.
    explicit CDatabaseAddressFormats(CRegister* contacts)
    {
        CRegistersDocument* database = contacts ? DatabaseOf(contacts) : nullptr;
        const int formatField = contacts && contacts->GetPrototype()
                                    ? contacts->GetPrototype()->GetFormatField(contact_fields::kAddress)
                                    : 0;
        m_formats = database && formatField ? database->FindFieldFormats(formatField) : nullptr;
    }

    // Returns FALSE with the parts untouched when the format name is unknown, its stored text
    // cannot be read or its definition does not parse; only after all three checks is an element
    // extracted.
    BOOL SplitAddress(LPCTSTR formatName, LPCTSTR address, CAddressParts& parts) override
    {
        CString stored;
        CDataFormat format;
        if (!m_formats || !m_formats->m_items.Lookup(formatName, stored) || !format.FromText(stored) ||
            !CFormatParser().Parse(format.m_strDefinition).IsEmpty())
            return FALSE;
        const auto item = [&](LPCTSTR name) { return format.ExtractElements(address, name, nullptr); };
        parts.street1 = item("Street1");
        parts.street2 = item("Street2");
        parts.street3 = item("Street3");
        parts.street4 = item("Street4");
        parts.town = item("TownOrCity");
        parts.state = item("StateOrRegion");
        parts.code = item("ZipOrPostcode");
        return TRUE;
    }

private:
    CNamedItemType* m_formats = nullptr;
};

// The state of one export, used for a single Run: the step count, the gathered contacts and the
// cached texts are not reset for a second one. It keeps references to the settings and the scope,
// which must outlive it.
class CXmlExportRun
{
public:
    CXmlExportRun(const CXmlExportSettings& settings, CRecordIterator& scope, CWnd* owner)
        : m_settings(settings), m_animals(*scope.m_pRegister), m_scope(scope), m_owner(owner),
          m_file(settings.m_strFile), m_links(*scope.m_pRegister->GetTable())
    {
        // Null when the breeder link leads to no register; Run then leaves the contacts out even
        // if the settings ask for them.
        m_contacts = m_links.GetLinkedRegister(*m_animals.GetSchema(), animal_fields::kBreeder);
        m_contactServices = std::make_unique<CDatabaseAddressFormats>(m_contacts);
    }

    EExportOutcome Run();

private:
    BOOL Select();
    // The contacts the animal's breeder and owner links name, into the contact set.
    void GatherContacts(CFieldValueSource& animal);
    // The field of the linked record as the file writes it, each linked record read once per run.
    void GetLinkedText(CRegister& reg, CFieldValueSource& record, int field, int subfield, CString& text,
                       CString& extra);
    // Counts one record written and lets the progress window react; FALSE means cancelled.
    BOOL Step();
    BOOL Line(LPCTSTR text) { return m_file.WriteLine(text); }
    // Open and Close must pair up: the tag is written at the outer level and the indent moved
    // after it, while Close moves back first so that its tag lines up with the opening one.
    BOOL Open(LPCTSTR text)
    {
        if (!Line(text)) return FALSE;
        m_file.Indent(kLevel);
        return TRUE;
    }
    BOOL Close(LPCTSTR text)
    {
        m_file.Indent(-kLevel);
        return Line(text);
    }
    void GetFieldList(CRegister& reg, CXmlFieldList& list) const
    {
        reg.GetPrototype()->GetXmlFieldIds(list.fids, list.fields, list.linked, list.groupStarts,
                                           list.groupEnds, m_settings.m_bUserFields);
    }
    BOOL WriteDefinition(CRegister& reg, LPCTSTR name, LPCTSTR tid);
    BOOL WriteData(CRegister& reg, const std::vector<int>& records, LPCTSTR tid);
    BOOL WriteContacts();
    // The record's fields read from `record`: an animal through the run's cursor, a contact from its
    // record object, which its content needs.
    BOOL WriteRecord(CRegister& reg, CFieldValueSource& record, const CXmlFieldList& list);
    BOOL WriteExtraDeclarations(CRegister& reg);
    BOOL WriteExtraContent(CRegister& reg, CFieldValueSource& record);

    const CXmlExportSettings& m_settings;
    CRegister& m_animals;
    CRegister* m_contacts = nullptr;
    CRecordIterator& m_scope;
    CWnd* m_owner;
    CXmlFile m_file;
    CRegisterLinks m_links;
    std::unique_ptr<CContactInterchangeServices> m_contactServices;
    std::unique_ptr<CProgressDisplay> m_progress;
    std::vector<int> m_animalRecords;
    std::vector<int> m_contactRecords;
    // Filled by WriteData as it passes the animals and read by WriteContacts; a contact named by
    // several animals is in it once.
    CRecordSet m_contactSet;
    CAnimalRecord::CXmlContactNames m_contactNames;
    // The texts of linked records' fields already read, by link field, subfield and record; the
    // cursors that read them, by register and subfield.
    std::map<std::tuple<int, int, int>, std::pair<CString, CString>> m_linkedTexts;
    std::map<std::pair<const CRegister*, int>, std::unique_ptr<CRecordCursor>> m_linkedCursors;
    std::string m_element;
    // Runs on through the selection, the animals and the contacts without being reset, so an
    // animal counts twice and a contact once.
    LONGLONG m_nStep = 0;
    LONGLONG m_nSteps = 0;
    // Tells Run whether a FALSE from below was a Cancel or a failure, as both stop the writing in
    // the same way.
    BOOL m_bCancelled = FALSE;
};

BOOL CXmlExportRun::Step()
{
    ++m_nStep;
    // Without a window nothing can cancel the run, and only the count goes on.
    if (!m_progress) return TRUE;
    m_progress->SetRange(m_nStep, m_nSteps);
    m_progress->PumpMessages();
    m_bCancelled = m_progress->IsCancelled();
    return !m_bCancelled;
}

// Collects the scope's record numbers, sorted and without duplicates: 7, 3, 7 becomes 3, 7. The
// records are thus written in ascending order of number, whatever the scope's own order. Returns
// FALSE only on Cancel.
BOOL CXmlExportRun::Select()
{
    // Only the numbers: each animal is loaded once, as it is written, and its contacts gathered then.
    if (m_progress) m_progress->SetMessage("Preparing...");
    int seen = 0;
    for (int r = m_scope.First(FALSE); r != CRecordIterator::kNoRecord; r = m_scope.Next()) {
        m_animalRecords.push_back(r);
        ++m_nStep;
        if (++seen % kSelectionPumpEvery == 0 && m_progress) {
            m_progress->SetRange(m_nStep, m_nSteps);
            m_progress->PumpMessages();
            if ((m_bCancelled = m_progress->IsCancelled())) return FALSE;
        }
    }
    std::sort(m_animalRecords.begin(), m_animalRecords.end());
    m_animalRecords.erase(std::unique(m_animalRecords.begin(), m_animalRecords.end()), m_animalRecords.end());
    return TRUE;
}

// The record number a link value names; none for an empty link.
int LinkedNumber(CFieldValueSource& record, int field)
{
    const auto* link =
        DynamicDowncast<CReferenceFieldType>(record.GetTypedFieldValue(field, CFieldType::kCurrentValues));
    return link && !link->m_bEmpty ? link->m_nRecord : CRecordSchema::kNoRecord;
}

void CXmlExportRun::GatherContacts(CFieldValueSource& animal)
{
    for (const int link : kContactLinks) {
        const int contact = LinkedNumber(animal, link);
        // The range test also drops the value that stands for no link, so the set receives only
        // numbers it may hold.
        if (contact >= 0 && contact <= kHighestRecord) m_contactSet.Add(contact);
    }
}

BOOL CXmlExportRun::WriteExtraDeclarations(CRegister& reg)
{
    return &reg == &m_animals ? CAnimalRecord::WriteXmlFieldList(m_file) : WriteContactXmlFieldList(m_file);
}

BOOL CXmlExportRun::WriteExtraContent(CRegister& reg, CFieldValueSource& record)
{
    if (&reg == &m_animals) return CAnimalRecord::WriteXmlRecord(record, reg, m_contactNames, m_file);
    // A contact comes as its record object, and the cast recovers it from the general field
    // source. Any other source has no extra content, which is not an error.
    if (auto* contact = dynamic_cast<CContactRecord*>(&record))
        return WriteContactXmlRecord(*contact, m_file, *m_contactServices);
    return TRUE;
}

BOOL CXmlExportRun::WriteDefinition(CRegister& reg, LPCTSTR name, LPCTSTR tid)
{
    CXmlFieldList list;
    GetFieldList(reg, list);
    CString tag;
    tag.Format("<table name='%s' tid='%s'>", LPCTSTR(EscapeXmlAttribute(name)), tid);
    if (!Open(tag)) return FALSE;
    std::set<int> handled;
    for (INT_PTR n = 0; n < list.fids.GetSize(); ++n) {
        const int fid = int(list.fids[n]);
        // A fid is declared once, by its first entry in the list, though WriteRecord goes through
        // all entries. Zero and negative fids are not declared.
        if (!handled.insert(fid).second || fid <= 0) continue;
        const int field = int(list.fields[n]);
        const int subfield = int(list.linked[n]);
        // As the user sees it, in the database's own terms.
        CString label = SubstitutedTerms(reg.GetFieldLabel(field));
        CString type, extra;
        CRegister* typeRegister = &reg;
        int typeField = field;
        // For a field of a linked record the label is the link's followed by the linked field's,
        // and the type comes from the linked register's prototype. If the link leads to no
        // register, the entry gets no declaration.
        if (subfield != 0) {
            typeRegister = m_links.GetLinkedRegister(*reg.GetSchema(), field);
            if (!typeRegister) continue;
            label += " " + SubstitutedTerms(typeRegister->GetFieldLabel(subfield));
            typeField = subfield;
        }
        // The prototype's value is asked for its type only; when it has none, the type attribute
        // is written empty.
        if (CFieldType* value =
                typeRegister->GetPrototype()->GetTypedFieldValue(typeField, CFieldType::kCurrentValues))
            value->GetInterchangeType(type, extra);
        CString declaration;
        declaration.Format("<field name='%s' fid='%d' type='%s'%s/>", LPCTSTR(EscapeXmlAttribute(label)), fid,
                           LPCTSTR(type), LPCTSTR(WithExtra(extra)));
        if (!Line(declaration)) return FALSE;
    }
    return WriteExtraDeclarations(reg) && Close("</table>");
}

// Both texts must be empty on entry: they stay so when nothing can be read, and whatever they hold
// at the end is remembered for the key.
void CXmlExportRun::GetLinkedText(CRegister& reg, CFieldValueSource& record, int field, int subfield,
                                  CString& text, CString& extra)
{
    const int linked = LinkedNumber(record, field);
    if (linked == CRecordSchema::kNoRecord) return;
    const auto key = std::make_tuple(field, subfield, linked);
    const auto known = m_linkedTexts.find(key);
    if (known != m_linkedTexts.end()) {
        text = known->second.first;
        extra = known->second.second;
        return;
    }
    if (CRegister* linkedReg = m_links.GetLinkedRegister(*reg.GetSchema(), field)) {
        // The reference is to the map's own slot, so the cursor made below is kept. Links into the
        // same register that want the same subfield share one cursor.
        std::unique_ptr<CRecordCursor>& cursor = m_linkedCursors[{linkedReg, subfield}];
        if (!cursor)
            cursor = std::make_unique<CRecordCursor>(*linkedReg, std::initializer_list<int>{subfield});
        if (cursor->MoveTo(linked) && !cursor->IsEmpty(subfield))
            if (CFieldType* value = cursor->GetTypedFieldValue(subfield, CFieldType::kCurrentValues))
                value->GetInterchangeValue(text, 0, extra);
    }
    // An empty result is remembered too, so a linked record that is missing or has no value is not
    // looked up again for the same link and subfield.
    m_linkedTexts.emplace(key, std::make_pair(text, extra));
}

// Writes an element for each entry with a text and nothing for the others. A group's tag waits for
// its first text: with three entries of which only the second has one, the group opens before the
// second and closes after the third, and a group with no text leaves no trace.
BOOL CXmlExportRun::WriteRecord(CRegister& reg, CFieldValueSource& record, const CXmlFieldList& list)
{
    if (!Open("<record>")) return FALSE;
    bool pending = false;
    bool open = false;
    for (INT_PTR n = 0; n < list.fids.GetSize(); ++n) {
        if (list.groupStarts[n]) pending = true;
        const int field = int(list.fields[n]);
        const int subfield = int(list.linked[n]);
        CString text, extra;
        const CFieldType* present = record.PeekFieldValue(field, CFieldType::kCurrentValues);
        // For a linked entry this tests the link itself, so an empty link costs no lookup.
        if (present && !present->m_bEmpty) {
            if (subfield == 0) {
                if (CFieldType* value = record.GetTypedFieldValue(field, CFieldType::kCurrentValues))
                    value->GetInterchangeValue(text, 0, extra);
            } else {
                GetLinkedText(reg, record, field, subfield, text, extra);
            }
        }
        if (!text.IsEmpty()) {
            if (pending && !open) {
                if (!Open("<g>")) return FALSE;
                open = true;
            }
            // Made in one buffer kept from line to line: a record writes dozens.
            m_element.assign("<f fid='");
            m_element += std::to_string(int(list.fids[n]));
            m_element += '\'';
            m_element += WithExtra(extra).Str();
            m_element += '>';
            AppendEscapedXmlText(m_element, text);
            m_element += "</f>";
            if (!Line(m_element.c_str())) return FALSE;
        }
        if (list.groupEnds[n]) {
            if (open && !Close("</g>")) return FALSE;
            // Reset even if the group never opened; otherwise the next entry outside it with a
            // text would open it.
            pending = open = false;
        }
    }
    return WriteExtraContent(reg, record) && Close("</record>");
}

// Writes one table's records in the order given. A number whose record cannot be reached is passed
// over without an error, but still counts as a step so that the progress reaches its end.
BOOL CXmlExportRun::WriteData(CRegister& reg, const std::vector<int>& records, LPCTSTR tid)
{
    CXmlFieldList list;
    GetFieldList(reg, list);
    CString tag;
    tag.Format("<t tid='%s'>", tid);
    if (!Open(tag)) return FALSE;
    if (m_progress) {
        CString status;
        status.Format("Emitting %s...", LPCTSTR(reg.GetSchema()->m_strPluralName));
        m_progress->SetMessage(status);
    }
    // The animals through one cursor over every field they store; a contact's content needs its record.
    std::unique_ptr<CRecordCursor> cursor;
    if (&reg == &m_animals) cursor = std::make_unique<CRecordCursor>(reg, reg.GetSchema()->m_storedFields);
    for (const int r : records) {
        if (cursor) {
            if (cursor->MoveTo(r)) {
                // Done before the record is written and while the cursor stands on it;
                // WriteContacts relies on this having run for all the animals.
                if (m_settings.m_bContacts) GatherContacts(*cursor);
                if (!WriteRecord(reg, *cursor, list)) return FALSE;
            }
        } else {
            // The holder lives for one turn of the loop, so the contact's record is let go before
            // the clusters are released below.
            CRecordPtr holder(&reg, r);
            if (CRecord* record = holder.Get())
                if (!WriteRecord(reg, *record, list)) return FALSE;
        }
        if (!Step()) return FALSE;
        // Goes by the count for the whole run, which the selection has already advanced, so the
        // first release may come after fewer records than the interval.
        if (m_nStep % kExportReleaseEvery == 0) reg.ReleaseLoadedClusters(FALSE);
    }
    return Close("</t>");
}

BOOL CXmlExportRun::WriteContacts()
{
    // The range counted every contact of the database until the animals named theirs.
    for (int r = m_contactSet.NextMember(0); r != CRecordSet::kNoRecord; r = m_contactSet.NextMember(r + 1))
        m_contactRecords.push_back(r);
    // With 300 animals and 5000 contacts in the database the range was 5600; if the animals name
    // 120 contacts it becomes 720, of which 600 steps are done.
    m_nSteps = 2 * LONGLONG(m_animalRecords.size()) + LONGLONG(m_contactRecords.size());
    return WriteData(*m_contacts, m_contactRecords, "2");
}

EExportOutcome CXmlExportRun::Run()
{
    m_progress = CreateBusyProgressDisplay();
    // A window that cannot be shown is dropped, and the export goes on without progress or Cancel.
    if (m_progress && !m_progress->Show(m_owner, kExportAnimation, "", "Exporting...", kExportProgressFlags))
        m_progress.reset();
    const BOOL contacts = m_settings.m_bContacts && m_contacts;
    // Each animal is counted for its selection and for its writing. The contacts to write are not
    // known yet, so all of them are counted for now.
    m_nSteps = 2 * LONGLONG(m_scope.Count()) + (contacts ? m_contacts->GetRecordCount() : 0);
    // Before the file is opened, so a Cancel during the selection never touches the disk.
    if (!Select()) return EExportOutcome::kCancelled;
    if (!m_file.Open()) return EExportOutcome::kFailed;

    CString root;
    root.Format("<vozu version='2' source='pellidor' sourcever='4.65a' animal='ravo' description='%s'>",
                LPCTSTR(EscapeXmlAttribute(m_settings.m_strDescription)));
    // The chain runs strictly from left to right and stops at the first FALSE. The tids "1" and
    // "2" tie each data table to its definition, so the two places, and the "2" in WriteContacts,
    // must agree. The encoding named here is the one the escaping functions produce.
    const BOOL written = Line("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>") && Line("") && Open(root) &&
                         Open("<definition>") && WriteDefinition(m_animals, "Cavies", "1") &&
                         (!contacts || WriteDefinition(*m_contacts, "Contacts", "2")) &&
                         Close("</definition>") && Open("<data>") &&
                         WriteData(m_animals, m_animalRecords, "1") && (!contacts || WriteContacts()) &&
                         Close("</data>") && Close("</vozu>");
    // Asked before the result, since a Cancel makes that FALSE as well and would be reported as a
    // failure.
    if (m_bCancelled) return EExportOutcome::kCancelled;
    if (!written) return EExportOutcome::kFailed;
    // The window goes before the commit, so no Cancel can arrive once the file is about to take
    // its place.
    m_progress.reset();
    return m_file.Commit() ? EExportOutcome::kDone : EExportOutcome::kFailed;
}

} // namespace

EExportOutcome RunXmlExport(const CXmlExportSettings& settings, CRecordIterator& scope, CWnd* owner)
{
    // The run's constructor dereferences both the register and its table, so they are checked
    // before it is built.
    if (!scope.m_pRegister || !scope.m_pRegister->GetTable()) return EExportOutcome::kFailed;
    CXmlExportRun run(settings, scope, owner);
    return run.Run();
}

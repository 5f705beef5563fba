/*
 * Holds rules for entering an animal: the entry mode, automatic names, the registering body found
 * in a number, the contacts a name implies and the age gap to the parents. The functions return
 * their findings and leave the record unchanged, so the caller decides what to apply.
 * DeriveContactsFromName combines the prefix and suffix searches through the lookup it is given,
 * while CheckGenerationGap reads the birth dates itself and leaves the judgement to the
 * month-based check.
 */
#include "records/animals/AnimalEntryRules.h"

#include "persist/Crc32.h"
#include "pedigree/analysis/ParentLinkChecks.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactHook.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <cctype>

using namespace animal_fields;

namespace {

// Also stands for a parent that is not set, in ParentBirth and CheckGenerationGap.
constexpr int kNoContact = CRecordSchema::kNoRecord;

// The end of the candidate word ending at `space`: an apostrophe after `from` cuts it short.
int CandidateEnd(const CString& name, int from, int space)
{
    const int apostrophe = name.Find('\'', from);
    return apostrophe >= 0 && apostrophe < space ? apostrophe : space;
}

int FindPrefixContact(const CString& name, const CCatteryNames& catteries)
{
    // The name must contain a space, which DeriveContactsFromName checks before calling.
    int space = name.Find(' ');
    int found = catteries.find(name.Left(CandidateEnd(name, 0, space)));
    // Lengthens the candidate by one word at a time, and the shortest match wins. "Blue Moon's
    // Star" is tried as "Blue", then as "Blue Moon", cut at the apostrophe. The last word is not
    // included, since a candidate has to end at a space.
    for (int attempt = 0; found == kNoContact && attempt < catteries.maxSpaces; ++attempt) {
        const int next = name.Find(' ', space + 1);
        if (next < 0) break;
        found = catteries.find(name.Left(CandidateEnd(name, space + 1, next)));
        space = next;
    }
    return found;
}

int FindSuffixContact(const CString& name, const CCatteryNames& catteries)
{
    int space = name.ReverseFind(' ');
    int found = catteries.find(name.Mid(space + 1));
    // Grows leftwards from the last word: "Star of Blue Moon" is tried as "Moon", "Blue Moon",
    // then "of Blue Moon", as far as maxSpaces allows. The whole name is not tried, as no space
    // stands before its first word.
    for (int attempt = 0; found == kNoContact && attempt < catteries.maxSpaces && space > 0; ++attempt) {
        const int before = name.Left(space).ReverseFind(' ');
        if (before < 0) break;
        space = before;
        found = catteries.find(name.Mid(space + 1));
    }
    return found;
}

// The parent's date of birth when it has a month; FALSE for none.
BOOL ParentBirth(CRegister& animals, int parent, CPartialDate& date)
{
    if (parent == kNoContact) return FALSE;
    CRecordPtr holder(&animals, parent);
    CRecord* record = holder.Get();
    if (!record) return FALSE;
    record->GetFieldTripleOrDefault(date, kDateOfBirth, CPartialDate(), CFieldType::kCurrentValues);
    // A year alone is not enough, because the gap is worked out from month numbers.
    return !date.IsEmpty() && date.m_nMonth != 0;
}

} // namespace

int ChooseAnimalEntryMode(int entryFlags)
{
    // The preference applies only when the caller has set none of the mode flags.
    if (!(entryFlags & animal_entry::kModes) && UseSimplifiedAnimalEntSheet)
        entryFlags |= animal_entry::kSimplifiedSheet;
    return entryFlags;
}

CString AdvanceAutoName(const CString& name)
{
    CString next = name;
    // Counts up from the right and carries: "A9" becomes "B0". Other characters stay as they are
    // and let the carry pass, so "Kit-9" becomes "Kiu-0". The length does not grow: "Z9" wraps
    // round to "A0".
    for (int i = next.GetLength() - 1; i >= 0; --i) {
        const char c = next[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            next.SetAt(i, c == '9' ? '0' : char(c + 1));
            if (c != '9') break;
        } else if (std::islower(static_cast<unsigned char>(c))) {
            next.SetAt(i, c == 'z' ? 'a' : char(c + 1));
            if (c != 'z') break;
        } else if (std::isupper(static_cast<unsigned char>(c))) {
            next.SetAt(i, c == 'Z' ? 'A' : char(c + 1));
            if (c != 'Z') break;
        }
    }
    return next;
}

CString GuidStampedName(const CString& name, const DWORD words[4])
{
    CString stamped;
    stamped.Format("%s-%08x%08x%08x%08x", LPCTSTR(name), unsigned(words[0]), unsigned(words[1]),
                   unsigned(words[2]), unsigned(words[3]));
    // The checksum covers the name, the hyphen and the 32 hex digits, so it has to be computed
    // after they are joined.
    CString checked;
    checked.Format("%s-%08x", LPCTSTR(stamped),
                   unsigned(ComputeCrc32(LPCTSTR(stamped), stamped.GetLength())));
    return checked;
}

int FindRegisteringBody(const CString& number, const CStringArray& bodies)
{
    CString text = number;
    text.Trim();
    if (text.IsEmpty()) return -1;
    text.MakeUpper();
    int best = -1;
    for (int i = 0; i < int(bodies.GetSize()); ++i) {
        CString body = bodies[i];
        // Keeps the longest body found in the number: with "AB" and "ABC" in the list, "abc 12"
        // gives "ABC". Of two equally long matches the earlier stays. An empty body is passed over
        // because it would be found in any text.
        if (body.IsEmpty() || (best >= 0 && body.GetLength() <= bodies[best].GetLength())) continue;
        body.MakeUpper();
        if (text.Find(LPCTSTR(body)) >= 0) best = i;
    }
    return best;
}

CNameContacts DeriveContactsFromName(const CString& name, BOOL forced, BOOL breederFree, BOOL ownerFree,
                                     int entryFlags, BOOL assumeBreederIsOwner,
                                     const CCatteryNames& catteries)
{
    CNameContacts result{kNoContact, kNoContact};
    // Covers a name without a space and one that begins with a space.
    if (name.Find(' ') <= 0) return result;
    // Looked up even when the breeder may not be filled in, because it can still serve as the
    // owner below.
    const int prefix = FindPrefixContact(name, catteries);
    if (prefix != kNoContact && (forced || (breederFree && !(entryFlags & animal_entry::kNoAutoBreeder))))
        result.breeder = prefix;
    // Forcing overrides both the occupied field and the flag; otherwise the owner has to be free
    // and automatic filling allowed.
    if (!forced && !(ownerFree && !(entryFlags & animal_entry::kNoAutoOwner))) return result;
    const int suffix = FindSuffixContact(name, catteries);
    if (suffix != kNoContact)
        result.owner = suffix;
    else if (assumeBreederIsOwner && prefix != kNoContact)
        result.owner = prefix;
    return result;
}

CString NameFromBreederCatteries(const CString& catteries)
{
    CStringArray names;
    CContactHook::SplitCatteryNames(catteries, names);
    // The space lets the animal's own name follow directly.
    return names.IsEmpty() ? CString() : names[0] + " ";
}

std::vector<CString> CheckGenerationGap(CRegister& animals, CRecord& animal, int minGap, int maxGap)
{
    std::vector<CString> problems;
    CPartialDate born;
    animal.GetFieldTripleOrDefault(born, kDateOfBirth, CPartialDate(), CFieldType::kCurrentValues);
    int bornMonth = 0;
    if (born.IsEmpty() || !GetBirthMonthNumber(born.m_nYear, born.m_nMonth, bornMonth)) return problems;
    int parentMonths[2] = {};
    // A null pointer stands for a parent whose birth month is not known, so that a month number of
    // 0 need not carry that meaning.
    const int* known[2] = {};
    const int parentFields[2] = {kMother, kFather};
    for (int i = 0; i < 2; ++i) {
        CPartialDate parentBorn;
        if (ParentBirth(animals, animal.GetFieldInt(parentFields[i], kNoContact, CFieldType::kCurrentValues),
                        parentBorn) &&
            GetBirthMonthNumber(parentBorn.m_nYear, parentBorn.m_nMonth, parentMonths[i]))
            known[i] = &parentMonths[i];
    }
    CStringArray messages;
    // Not a recursion: the month numbers and pointers select the overload that fills a list of
    // messages.
    CheckGenerationGap(bornMonth, known[0], known[1], minGap, maxGap, messages);
    for (INT_PTR i = 0; i < messages.GetSize(); ++i)
        problems.push_back(messages[i]);
    return problems;
}

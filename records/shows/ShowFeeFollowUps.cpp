// The show hook's follow-ups of show records: the entry fee and the prize money booked as accounting
// records, and the diary entry of a show still to come, each with the show's organising body as the
// other party.

#include "persist/PreferenceValues.h"
#include "records/accounting/AccountingCompletion.h"
#include "records/accounting/FeeAccounting.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/DiaryFields.h"
#include "records/diary/DiarySchema.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowHook.h"
#include "resources/follow_ups.h"
#include "store/records/Record.h"
#include "store/registers/FollowUpValues.h"
#include "store/registers/RecordChoice.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

namespace sf = show_fields;

namespace {

// The watched values: the entry fee and the prize money.
constexpr DWORD kEntryFeeChanged = 0x1;
constexpr DWORD kPrizeMoneyChanged = 0x2;
// The diary entry's animal, contact and date are fixed on its entry sheet.
constexpr int kShowDiaryEntryFlags = 7;
// How the organising body is chosen: the selector's mode and the organising-body role.
constexpr int kBodySelectorMode = 3;
constexpr int kBodyChoiceRole = 16;

DWORD ReadShowFeeChanges(CRegister& shows, int r)
{
    return (FollowUpAmountChanged(shows, r, sf::kEntryFee) ? kEntryFeeChanged : 0) |
           (FollowUpAmountChanged(shows, r, sf::kPrizeMoney) ? kPrizeMoneyChanged : 0);
}

// What the follow-ups read of one show record, read before any question so that no record is held
// across a dialog.
struct CShowEntry
{
    int animal = CRegister::kNoRecord;
    int body = CRegister::kNoRecord;
    CString name;
    CPartialDate date;
    CCurrencyAmount entryFee;
    CCurrencyAmount prizeMoney;
};

BOOL ReadShowEntry(CRegister& shows, int r, CShowEntry& entry)
{
    CRecordPtr held(&shows, r);
    CRecord* record = held.Get();
    if (!record) return FALSE;
    entry.animal = record->GetFieldInt(sf::kAnimal, CRegister::kNoRecord, CFieldType::kCurrentValues);
    entry.body = record->GetFieldInt(sf::kOrganisingBody, CRegister::kNoRecord, CFieldType::kCurrentValues);
    entry.name = record->GetFieldTextOrDefault(sf::kShowName, "", CFieldType::kCurrentValues);
    record->GetFieldTripleOrDefault(entry.date, sf::kShowDate, CPartialDate(), CFieldType::kCurrentValues);
    record->GetFieldPairOrDefault(entry.entryFee, sf::kEntryFee, 0, FALSE, CFieldType::kCurrentValues);
    record->GetFieldPairOrDefault(entry.prizeMoney, sf::kPrizeMoney, 0, FALSE, CFieldType::kCurrentValues);
    return entry.animal != CRegister::kNoRecord && entry.date.m_nYear != 0 && !entry.name.IsEmpty();
}

// A fee of a show entry: its other party is the organising body, asked for once per record.
class CShowFeeBooking : public CFeeBooking
{
public:
    CShowFeeBooking(CShowHook& hook, int& body, BOOL& asked) : m_hook(hook), m_body(body), m_asked(asked) {}

    BOOL EnsureOtherParty() override
    {
        m_hook.EnsureOrganisingBody(m_body, m_asked, m_nRecord);
        m_nContact = m_body;
        return m_body != CRegister::kNoRecord;
    }

private:
    CShowHook& m_hook;
    int& m_body;
    BOOL& m_asked;
};

} // namespace

CShowHook::CShowHook(CRegister* pRegister) : CFollowUpHook(pRegister, ReadShowFeeChanges) {}

void CShowHook::ProcessFollowUps(const CFollowUpItem& item)
{
    CShowEntry entry;
    if (!ReadShowEntry(*m_pRegister, item.r, entry)) return;
    CString description;
    description.Format(LoadedString(IDS_FOLLOWUP_SHOW_DESCRIPTION), LPCTSTR(entry.name),
                       LPCTSTR(entry.date.Format(OutputDateFormat)));
    int body = entry.body;
    BOOL asked = FALSE;
    // Going on without a body ends the record's remaining offers.
    const auto bodyDeclined = [&] { return body == CRegister::kNoRecord && asked; };

    struct CFeeOffer
    {
        const CCurrencyAmount& fee;
        DWORD changedBit;
        int flagField;
        UINT words, paidQuestion, category;
        BOOL income;
        DWORD completionFlags;
    };
    const CFeeOffer offers[] = {
        {entry.entryFee, kEntryFeeChanged, sf::kHasAddedEntryFeeRecord, IDS_FOLLOWUP_ENTRY_FEE_WORDS,
         IDS_FOLLOWUP_ENTRY_FEE_PAID, IDS_FOLLOWUP_SHOW_FEE_CATEGORY, FALSE, 0},
        // Prize money is income the user took no invoice number for, and bears no VAT.
        {entry.prizeMoney, kPrizeMoneyChanged, sf::kHasAddedPrizeMoneyRecord, IDS_FOLLOWUP_PRIZE_MONEY_WORDS,
         IDS_FOLLOWUP_PRIZE_MONEY_PAID, IDS_FOLLOWUP_PRIZE_MONEY_CATEGORY, TRUE,
         kCompletionNoInvoiceNumber | kCompletionNotRegistered},
    };
    for (const CFeeOffer& offer : offers) {
        if (bodyDeclined()) return;
        CShowFeeBooking booking(*this, body, asked);
        booking.m_nRecord = item.r;
        booking.m_bAdded = item.added;
        booking.m_nFlagField = offer.flagField;
        booking.m_bFeeChanged = (item.changedValues & offer.changedBit) != 0;
        booking.m_fee = offer.fee;
        booking.m_strFeeWords = LoadedString(offer.words);
        booking.m_strPaidQuestion = LoadedString(offer.paidQuestion);
        booking.m_date = entry.date;
        booking.m_nContact = body;
        booking.m_nAnimal = entry.animal;
        booking.m_strCategory = SubstitutedTerms(LoadedString(offer.category));
        booking.m_strDescription = description;
        booking.m_bIncome = offer.income;
        booking.m_nCompletionFlags = offer.completionFlags;
        BookFee(*this, booking);
    }

    if (bodyDeclined() || !entry.date.IsAfterToday()) return;
    if (!AskAddDiaryEntry(item.added, item.r, sf::kHasAddedAppointmentRecord,
                          LoadedString(IDS_FOLLOWUP_SHOW_RECORD_WORDS),
                          LoadedString(IDS_FOLLOWUP_SHOW_ENTRY_WORDS)))
        return;
    EnsureOrganisingBody(body, asked, item.r);
    CRegister* diary = m_pRegister->GetSiblingRegister(kAppointmentTypeIndex);
    if (body == CRegister::kNoRecord || !diary) return;
    CFollowUpValues values;
    values.AddLink(diary_fields::kAnimal, entry.animal);
    values.AddLink(diary_fields::kContact, body);
    values.AddDate(diary_fields::kDate, entry.date);
    values.AddText(diary_fields::kDescription, description);
    AddFollowUpRecord(item.r, sf::kHasAddedAppointmentRecord, *diary, values.GetPresets(),
                      kShowDiaryEntryFlags);
}

void CShowHook::EnsureOrganisingBody(int& body, BOOL& asked, int r)
{
    if (body != CRegister::kNoRecord) return;
    CRegister* contacts = m_pRegister->GetSiblingRegister(kContactTypeIndex);
    CRecordChoiceRequest request;
    request.m_strNoun = SubstitutedTerms(LoadedString(IDS_FOLLOWUP_ORGANISING_BODY));
    request.m_nSelectorMode = kBodySelectorMode;
    request.m_nRestriction = kBodyChoiceRole;
    request.m_strIndex = "d-uniq";
    request.m_strIndex2 = "d-c-showorganisingbodies";
    for (;;) {
        int chosen = CRegister::kNoRecord;
        if (contacts && ChooseRecord(*contacts, request, chosen)) {
            body = chosen;
            // Stored at once, so that it stays whatever becomes of the sheets that follow.
            if (CRecord* copy = BeginFollowUpUpdate(*m_pRegister, r)) {
                copy->SetFieldLink(sf::kOrganisingBody, body);
                copy->StampUpdated();
                m_pRegister->CommitUpdate(copy);
            }
            AddChangedRecord(r);
            break;
        }
        if (AskFollowUpYesNo(LoadedString(IDS_FOLLOWUP_NO_ORGANISING_BODY))) break;
    }
    asked = TRUE;
}

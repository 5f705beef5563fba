#pragma once
// Test support for the record types' older stored versions. A version's table lists the fields it
// stored, kind by kind, as the stored layout gives them; the writer is a record type whose current
// fields are exactly those, so it writes the golden block of that version with every field holding a
// value, independently of the decoder under test.

#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <initializer_list>
#include <vector>

struct COlderVersionFields
{
    std::vector<int> flags, texts, dates, times, currencies, links, counts;
};

inline void AppendFieldIds(std::vector<int>& ids, std::initializer_list<int> more)
{
    ids.insert(ids.end(), more);
}

class COlderVersionWriter : public CRecord
{
public:
    COlderVersionWriter(const COlderVersionFields& t, BYTE recordTag, int version, BYTE lastPlainVersion)
    {
        static CStringArray choices;
        if (choices.GetSize() == 0) {
            choices.Add("No");
            choices.Add("Yes");
        }
        for (int id : t.flags)
            m_schema.AddChoiceField(id, 0, "F\nF\nF\nF\n4", &choices, nullptr, -1, -1, -1);
        for (int id : t.texts)
            m_schema.AddTextField(id, 0, "T\nT\nT\nT\n4", nullptr);
        for (int id : t.dates)
            m_schema.AddDateField(id, 0, "D\nD\nD\nD\n4");
        for (int id : t.times)
            m_schema.AddTimeField(id, 0, "H\nH\nH\nH\n4");
        for (int id : t.currencies)
            m_schema.AddCurrencyField(id, 0, "C\nC\nC\nC\n4");
        int linkId = 1;
        for (int id : t.links)
            m_schema.AddLinkField(id, 0, "L\nL\nL\nL\n4", 0, linkId++, "link", 0, 0);
        for (int id : t.counts)
            m_schema.AddCountField(id, 0, "N\nN\nN\nN\n4");
        m_schema.Finish();
        m_schema.m_nRecordTag = recordTag;
        m_schema.m_nRecordVersion = BYTE(version);
        m_schema.m_nLastPlainVersion = lastPlainVersion;
        m_pSchema = &m_schema;
        SizeValueArrays();
        for (int id : t.flags)
            SetFieldFlag(id, TRUE);
        for (int id : t.texts)
            SetFieldText(id, "x");
        for (int id : t.dates)
            SetFieldDate(id, CPartialDate(2001, 2, 3));
        for (int id : t.times)
            SetFieldTime(id, 620);
        CCurrencyAmount amount;
        amount.FromDouble(4.5);
        amount.m_bHasValue = TRUE;
        for (int id : t.currencies)
            SetFieldCurrency(id, amount);
        int number = 7;
        for (int id : t.links)
            SetFieldLink(id, number++);
        for (int id : t.counts)
            SetFieldNumber(id, 7);
    }
    CRecord* Clone() const override { return nullptr; }

private:
    CRecordSchema m_schema;
};

/*
 * Tests how contacts go out to XML and how incoming ones are completed. Going out, the full name
 * and address parts are composed from the contact's fields and written under ids of their own;
 * coming in, they are taken apart or joined again, but only to supply values that did not arrive
 * themselves. A writer that keeps its lines and a small set of address and phone formats stand in
 * for the real services.
 */
#include "persist/IdArray.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactInterchange.h"
#include "records/contacts/ContactRecord.h"

#include <gtest/gtest.h>

#include <vector>

using namespace contact_fields;

namespace {

// Keeps the lines; fails from the line `failAt` on (-1: never). Escapes "&" only, to show it is asked.
class CLineWriter : public CInterchangeWriter
{
public:
    // A refused line is not kept, so the count stays at failAt and later calls fail too. With
    // failAt = 2 exactly two lines are held.
    BOOL WriteLine(LPCTSTR line) override
    {
        if (failAt >= 0 && int(lines.size()) >= failAt) return FALSE;
        lines.push_back(CString(' ', indent) + line);
        return TRUE;
    }
    CString Escape(LPCTSTR text) const override
    {
        CString escaped = text;
        escaped.Replace("&", "&amp;");
        return escaped;
    }
    // Relative, so a negative number takes the indent back: the parts inside a group stand two
    // places in, and "</g>" is at the margin again.
    void Indent(int places) override { indent += places; }

    std::vector<CString> lines;
    int indent = 0;
    int failAt = -1;
};

// Knows one address format, "UK": street lines, then town, then postcode.
class CFormats : public CContactInterchangeServices
{
public:
    // The parts are fixed, whatever the address says. street2 is not set, and the record expected
    // from this format has no line for it.
    BOOL SplitAddress(LPCTSTR formatName, LPCTSTR address, CAddressParts& parts) override
    {
        if (CString(formatName) != "UK") return FALSE;
        parts.street1 = "1 Mill Lane";
        parts.street3 = "Upper Fenby";
        parts.street4 = "Fenby Parva";
        parts.town = "Lincoln";
        parts.code = "LN1 2AB";
        return TRUE;
    }
    // An empty result means that no format is known, as for a number beginning with "+44".
    CString FindPhoneFormat(LPCTSTR number) override
    {
        return CString(number).Left(1) == "0" ? "UK phone" : "";
    }
};

TEST(ContactInterchange, TheContactsEntriesFollowThoseOfEveryRecord)
{
    CContactRecord contact;
    CDWordArray fids, linked, starts, ends;
    CIdArray fields;
    contact.GetXmlFieldIds(fids, fields, linked, starts, ends, FALSE);
    CDWordArray common, l3, l4, l5;
    CIdArray commonFields;
    CRecord& asRecord = contact;
    // The qualified call bypasses the contact's override and gives only the entries common to all
    // records. Their count is where the contact's own begin, so the test needs no fixed offset.
    asRecord.CRecord::GetXmlFieldIds(common, commonFields, l3, l4, l5, FALSE);
    const INT_PTR first = common.GetSize();
    ASSERT_EQ(fids.GetSize(), first + 43);
    EXPECT_EQ(int(fids[first]), 225);
    EXPECT_EQ(int(fields[first]), kNotes);
    EXPECT_EQ(int(fids[first + 1]), 202);
    // Marks the start of a group that runs from this entry to the one with id 204, where the end
    // is marked; the entry between them has no end mark.
    EXPECT_EQ(starts[first + 1], 1u);
    EXPECT_EQ(int(fids[first + 3]), 204);
    EXPECT_EQ(ends[first + 3], 1u);
    EXPECT_EQ(ends[first + 2], 0u);
    EXPECT_EQ(int(fids[first + 11]), -209);
    EXPECT_EQ(int(fields[first + 11]), kIsBreeder);
    for (INT_PTR i = first; i < fids.GetSize(); ++i) {
        EXPECT_EQ(linked[i], 0u);
        // The country and the full name, id 201, must not be listed here: WriteContactXmlRecord
        // writes them, and they would go out twice.
        EXPECT_NE(int(fields[i]), kCountry);
        EXPECT_NE(int(fids[i]), 201);
    }
}

TEST(ContactInterchange, DeclarationsNameTheCompositeFieldsOnly)
{
    CLineWriter writer;
    ASSERT_TRUE(WriteContactXmlFieldList(writer));
    ASSERT_EQ(writer.lines.size(), 8u);
    EXPECT_STREQ(writer.lines[0], "<field name='Full Name' fid='201' type='string'/>");
    EXPECT_STREQ(writer.lines[7], "<field name='Postcode or Zip' fid='212' type='string'/>");

    CLineWriter failing;
    failing.failAt = 2;
    // The third write is refused, and the function must stop there and report it.
    EXPECT_FALSE(WriteContactXmlFieldList(failing));
    EXPECT_EQ(failing.lines.size(), 2u);
}

TEST(ContactInterchange, ARecordWritesItsFullNameAndTheAddressPartsItHas)
{
    CContactInterchangeServices noFormats;
    CContactRecord bare;
    CLineWriter writer;
    ASSERT_TRUE(WriteContactXmlRecord(bare, writer, noFormats));
    // The full name is written even when empty, but a group without any address part is left out
    // altogether.
    EXPECT_EQ(writer.lines, (std::vector<CString>{"<f fid='201'></f>"}));

    // An address without a known format: the country alone.
    CContactRecord abroad;
    abroad.SetFieldText(kSurname, "Smith & Co");
    abroad.SetFieldText(kAddress, "Somewhere");
    abroad.SetFieldText(kAddressFormat, "Mars");
    abroad.SetFieldText(kCountry, "France");
    CFormats formats;
    CLineWriter grouped;
    ASSERT_TRUE(WriteContactXmlRecord(abroad, grouped, formats));
    EXPECT_EQ(grouped.lines, (std::vector<CString>{"<f fid='201'>Smith &amp; Co</f>", "<g>",
                                                   "  <f fid='211'>France</f>", "</g>"}));

    CContactRecord home;
    home.SetFieldText(kSurname, "Hay");
    home.SetFieldText(kAddress, "1 Mill Lane\r\nUpper Fenby\r\nFenby Parva\r\nLincoln\r\nLN1 2AB");
    home.SetFieldText(kAddressFormat, "UK");
    CLineWriter full;
    ASSERT_TRUE(WriteContactXmlRecord(home, full, formats));
    // street3 and street4 share one line, joined by a comma, and no country line appears because
    // none was set.
    EXPECT_EQ(full.lines,
              (std::vector<CString>{"<f fid='201'>Hay</f>", "<g>", "  <f fid='206'>1 Mill Lane</f>",
                                    "  <f fid='208'>Upper Fenby, Fenby Parva</f>",
                                    "  <f fid='209'>Lincoln</f>", "  <f fid='212'>LN1 2AB</f>", "</g>"}));

    CLineWriter failing;
    // Three lines succeed, the name, "<g>" and the first street, so the failure comes inside the
    // group and must still reach the caller.
    failing.failAt = 3;
    EXPECT_FALSE(WriteContactXmlRecord(home, failing, formats));
}

TEST(ContactInterchange, IncomingFullNameFillsOnlyWhatDidNotArrive)
{
    CContactInterchangeServices composer;
    CIncomingContact named;
    // An arrived surname makes the whole full name be ignored: John is not even taken for the
    // missing forenames.
    named.values[kSurname] = "Jones";
    named.fids[201] = "Mr John Smith";
    CompleteIncomingContact(named, composer);
    EXPECT_STREQ(named.values[kSurname], "Jones");
    EXPECT_EQ(named.values.count(kForenames), 0u);

    CIncomingContact split;
    // Without a surname the full name is split into Dr, John and Smith, yet Jack, which arrived,
    // is kept in place of John.
    split.values[kForenames] = "Jack";
    split.fids[201] = "Dr John Smith";
    CompleteIncomingContact(split, composer);
    EXPECT_STREQ(split.values[kSurname], "Smith");
    EXPECT_STREQ(split.values[kTitle], "Dr");
    EXPECT_STREQ(split.values[kForenames], "Jack");
}

TEST(ContactInterchange, IncomingAddressPartsAndNumbersCompleteTheContact)
{
    CFormats services;
    CIncomingContact incoming;
    incoming.fids[206] = " 1 Mill Lane ";
    incoming.fids[209] = "Lincoln";
    incoming.fids[211] = " England ";
    incoming.fids[213] = "01234 567890";
    incoming.fids[215] = "+44 7700 900000";
    CompleteIncomingContact(incoming, services);
    // The parts are trimmed and joined by line breaks in the order of their ids; the missing ones
    // between 206 and 209 leave no blank line.
    EXPECT_STREQ(incoming.values[kAddress], "1 Mill Lane\r\nLincoln");
    EXPECT_STREQ(incoming.values[kCountry], "England");
    EXPECT_STREQ(incoming.values[kPhoneFormat], "UK phone");
    // The mobile number has no known format, so no value is entered at all, not even an empty one.
    EXPECT_EQ(incoming.values.count(kMobileFormat), 0u);

    CIncomingContact arrived;
    arrived.values[kAddress] = "Own";
    arrived.values[kCountry] = "Wales";
    arrived.fids[206] = "1 Mill Lane";
    arrived.fids[211] = "England";
    CompleteIncomingContact(arrived, services);
    EXPECT_STREQ(arrived.values[kAddress], "Own");
    EXPECT_STREQ(arrived.values[kCountry], "Wales");
}

} // namespace

#include "persist/PreferenceValues.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactNames.h"
#include "records/contacts/ContactRecord.h"
#include "store/indexes/IndexItemList.h"
#include "store/registers/BackReferences.h"
#include "store/schema/ConditionList.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

using namespace contact_fields;

namespace {

CString Computed(CContactRecord& contact, LPCTSTR name)
{
    return contact.GetComputedFieldValue(name, "", 0);
}

TEST(ContactBehaviour, FullNameJoinsThePartsOnlyWithASurname)
{
    struct Case
    {
        LPCTSTR title, forenames, surname, full;
    };
    const Case cases[] = {
        {"Mr", "", "Smith", "Mr Smith"},
        {"", "John", "Smith", "John Smith"},
        {"Dr", "Ann Marie", "Lee", "Dr Ann Marie Lee"},
        {"Mr", "John", "", ""},
    };
    for (const Case& c : cases) {
        CContactRecord contact;
        for (auto [id, text] : {std::pair{kTitle, c.title}, {kForenames, c.forenames}, {kSurname, c.surname}})
            if (*text) contact.SetFieldText(id, text);
        EXPECT_STREQ(Computed(contact, "FullName"), c.full) << c.full;
        EXPECT_STREQ(Computed(contact, "fULLnAME"), c.full);
    }
}

TEST(ContactBehaviour, AttributesNameTheSetRolesInTheirOrder)
{
    CContactRecord contact;
    EXPECT_STREQ(Computed(contact, "Attributes"), "");
    contact.SetFieldFlag(kIsJudge, TRUE);
    contact.SetFieldFlag(kIsBreeder, TRUE);
    contact.SetFieldFlag(kIsVet, FALSE);
    EXPECT_STREQ(Computed(contact, "Attributes"), "Breeder, Judge");

    CContactRecord enquirer;
    enquirer.SetFieldFlag(kSaleEnquiry, TRUE);
    const CString attributes = Computed(enquirer, "attributes");
    EXPECT_TRUE(attributes.Find("SaleEnquiry") >= 0) << LPCTSTR(attributes);
    EXPECT_NE(attributes.Right(1), "?");
}

TEST(ContactBehaviour, CountsCountTheirLinksAndShowNothingAtZero)
{
    struct Case
    {
        int fieldId;
        LPCTSTR name;
        int linkId;
    };
    const Case cases[] = {
        {406, "OwnedCount", 4},
        {407, "BredCount", 5},
        {408, "PurchasedFromCount", 6},
        {409, "SoldToCount", 7},
        {410, "VetRecordCount", 14},
        {411, "VaccinationRecordCount", 16},
        {412, "AccountingRecordCount", 23},
        {413, "AppointmentRecordCount", 21},
    };
    for (const Case& c : cases) {
        CContactRecord contact;
        CIdArray links;
        contact.GetCountedLinks(c.fieldId, links);
        ASSERT_EQ(links.GetSize(), 1) << c.name;
        EXPECT_EQ(int(links[0]), c.linkId);
        EXPECT_STREQ(Computed(contact, c.name), "") << c.name;
        contact.m_backReferences.Add(MakeBackReference(3, 1, c.linkId));
        contact.m_backReferences.Add(MakeBackReference(8, 1, c.linkId));
        // The additional breeders and owners of an animal are not counted.
        for (int extra = 32; extra <= 35; ++extra)
            contact.m_backReferences.Add(MakeBackReference(9, 1, extra));
        EXPECT_STREQ(Computed(contact, c.name), "2") << c.name;
    }
    CContactRecord contact;
    CIdArray links;
    contact.GetCountedLinks(kSurname, links);
    EXPECT_EQ(links.GetSize(), 0);
}

TEST(ContactBehaviour, NewContactsTakeTheirRolesAndTheDefaultCountry)
{
    const CString kept = DefaultCountry;
    DefaultCountry = "France";
    CContactRecord contact;
    contact.InitNew(CObArray(), 0x2001);
    DefaultCountry = kept;
    EXPECT_EQ(contact.GetFieldInt(kIsBreeder, 0, 0), 1);
    EXPECT_EQ(contact.GetFieldInt(kStudEnquiry, 0, 0), 1);
    EXPECT_TRUE(contact.IsFieldEmpty(kIsJudge, 0));
    EXPECT_STREQ(contact.GetFieldText(kCountry, 0), "France");

    CContactRecord plain;
    plain.InitNew(CObArray(), 0);
    EXPECT_TRUE(plain.IsFieldEmpty(kCountry, 0));
}

TEST(ContactBehaviour, TheHiddenFlagsFollowEmailAndWebsite)
{
    CContactRecord contact;
    contact.SetFieldText(kEmail, "");
    contact.SetFieldText(kWebsite, "www.example.org");
    contact.UpdateDerivedFields(0);
    EXPECT_EQ(contact.GetFieldInt(kHasEmail, -1, 0), 0);
    EXPECT_EQ(contact.GetFieldInt(kHasWebsite, -1, 0), 1);

    contact.SetTracking(TRUE);
    contact.ClearField(kWebsite);
    contact.UpdateDerivedFields(0);
    EXPECT_EQ(contact.GetFieldInt(kHasWebsite, -1, 0), 0);
    // The change goes through the record's tracking like any edit.
    EXPECT_EQ(contact.GetFieldInt(kHasWebsite, -1, 1), 1);
}

TEST(ContactBehaviour, NameCriteriaFindEmptyPartsByNoValue)
{
    CFieldConditionList conditions;
    conditions.Add(new CTextFieldCondition);
    BuildContactNameCriteria(conditions, "", "", "");
    ASSERT_EQ(conditions.GetSize(), 3);
    const int order[] = {kTitle, kForenames, kSurname};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(conditions.GetCondition(i)->m_nFieldId, order[i]);
        EXPECT_EQ(conditions.GetCondition(i)->m_nMode, CFieldCondition::kNoValue);
    }
    CContactRecord contact;
    contact.BuildContactNameCriteria(conditions, "Mr", "", "Smith");
    EXPECT_EQ(conditions.GetCondition(0)->m_nMode, CFieldCondition::kSpecific);
    EXPECT_EQ(conditions.GetCondition(1)->m_nMode, CFieldCondition::kNoValue);
    EXPECT_STREQ(static_cast<CTextFieldCondition*>(conditions.GetCondition(2))->m_strPattern, "Smith");
}

TEST(ContactBehaviour, LinkedNameCriteriaNeedASurname)
{
    constexpr int kOwnerLink = 24;
    CContactRecord nameless;
    nameless.SetFieldText(kForenames, "John");
    CFieldConditionList conditions;
    EXPECT_FALSE(nameless.AddNameSearchCriterion(conditions, kOwnerLink));
    EXPECT_EQ(conditions.GetSize(), 0);

    CContactRecord smith;
    smith.SetFieldText(kSurname, "Smith");
    smith.SetFieldText(kTitle, "Mr");
    ASSERT_TRUE(smith.AddNameSearchCriterion(conditions, kOwnerLink));
    ASSERT_EQ(conditions.GetSize(), 3);
    const int parts[] = {kSurname, kForenames, kTitle};
    const int modes[] = {CFieldCondition::kSpecific, CFieldCondition::kNoValue, CFieldCondition::kSpecific};
    for (int i = 0; i < 3; ++i) {
        auto* link = dynamic_cast<CReferenceFieldCondition*>(conditions.GetCondition(i));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->m_nFieldId, kOwnerLink);
        EXPECT_EQ(link->m_pSubCondition->m_nFieldId, parts[i]);
        EXPECT_EQ(link->m_pSubCondition->m_nMode, modes[i]);
    }
}

TEST(ContactBehaviour, SortKeysOrderBySurnameForenamesTitle)
{
    constexpr int kBreederLink = 25;
    CIndexItemList keys;
    AddLinkedContactSortKeys(keys, kBreederLink);
    AddContactNameSortKeys(keys);
    ASSERT_EQ(keys.GetSize(), 6);
    const int parts[] = {kSurname, kForenames, kTitle};
    for (int i = 0; i < 3; ++i) {
        auto* linked = dynamic_cast<CReferenceFieldItem*>(keys.GetItem(i));
        ASSERT_NE(linked, nullptr);
        EXPECT_EQ(linked->m_nFieldId, kBreederLink);
        EXPECT_EQ(linked->m_pSubKey->m_nFieldId, parts[i]);
        EXPECT_EQ(keys.GetItem(3 + i)->m_nFieldId, parts[i]);
    }
}

TEST(ContactBehaviour, FormatFieldsPairWithTheirNumbers)
{
    const CContactRecord contact;
    EXPECT_EQ(contact.GetFormatField(kPhone), kPhoneFormat);
    EXPECT_EQ(contact.GetFormatField(kPhoneAlt), kPhoneFormat);
    EXPECT_EQ(contact.GetFormatField(kFax), kFaxFormat);
    EXPECT_EQ(contact.GetFormatField(kMobile), kMobileFormat);
    EXPECT_EQ(contact.GetFormatField(kAddress), kAddressFormat);
    EXPECT_EQ(contact.GetFormatField(kEmail), 0);
}

} // namespace

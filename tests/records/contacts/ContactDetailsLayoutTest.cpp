#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/RecordDetailsFormTypes.h"
#include "forms/text/TextForm.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// The text form of "All Details", line breaks written as LF.
constexpr const char* kAllDetailsText = R"([e,[m[27r~ContactTitle~:]] %
,[m<Title>]][e,[m[27r~Forenames~/~Initials~:]] %
,[m<Forenames>]][e,[m[27r~Surname~/~Organisation~:]] %
,[m<Surname>]]
[e,[m[27r~Cattery~:]] %
,[m<Prefixes>]][e,[m[27r~Cattery~ ~ShortNumber~:]] %
,[m<PrefixNo>]][e,[m[27r~Attributes~:]] %
,[m<Attributes>]][e,[m[27r~SaleEnquiry~ ~Date~:]] %
,[m<SaleEnqDate>]][e,[m[27r~StudEnquiry~ ~Date~:]] %
,[m<StudEnqDate>]]
[e,[m[27r~Phone~:]] %
,[m<Phone>]][e,[m[27r~Phone~ (~ShortAlternate~):]] %
,[m<PhoneAlt>]][e,[m[27r~Fax~:]] %
,[m<Fax>]][e,[m[27r~Mobile~:]] %
,[m<Mobile>]][e,[m[27r~Email~:]] %
,[m[u<Email>]]][e,[m[27r~Email~ (~ShortAlternate~):]] %
,[m[u<EmailAlt>]]][e,[m[27r~WebSite~:]] %
,[m[u<Website>]]]
[e,[m[27r~Breeder~ ~Of~:]] %
,[m[
                            j<BreederOf>]]]
[e,[m[27r~ClubSecretary~ ~Of~:]] %
,[m[
                            j<ClubSecretaryOf>]]]
[e,[m[27r~ShowManager~ ~For~:]] %
,[m[
                            j<ShowManagerOf>]]]
[e,[m[27r~Judge~ ~Of~:]] %
,[m[
                            j<JudgeOf>]]]
[e,[m[27r~Member~ ~Of~:]] %
,[m[
                            j<MemberOf>]]]
[e,[m[27r~Address~:]] %
,[m[
                            j<Address>]]][e,[m[27r~Country~:]] %
,[m<Country>]]
[e,[m[27r<User1,name>:]] %
,[m<User1>]][e,[m[27r<User2,name>:]] %
,[m<User2>]][e,[m[27r<User3,name>:]] %
,[m<User3>]][e,[m[27r<User4,name>:]] %
,[m<User4>]][e,[m[27r<User5,name>:]] %
,[m<User5>]][e,[m[27r~UserDefined~ ~Attributes~:]] %
,[m<UserAttributes>]][e,[m[27r<UserDate1,name>:]] %
,[m<UserDate1>]][e,[m[27r<UserDate2,name>:]] %
,[m<UserDate2>]][e,[m[27r<UserDate3,name>:]] %
,[m<UserDate3>]][e,[m[27r<UserDate4,name>:]] %
,[m<UserDate4>]][e,[m[27r<UserDate5,name>:]] %
,[m<UserDate5>]][e,[m[27r<UserCurrency1,name>:]] %
,[m<UserCurrency1>]][e,[m[27r<UserCurrency2,name>:]] %
,[m<UserCurrency2>]][e,[m[27r<UserCurrency3,name>:]] %
,[m<UserCurrency3>]][e,[m[27r<UserCurrency4,name>:]] %
,[m<UserCurrency4>]][e,[m[27r<UserCurrency5,name>:]] %
,[m<UserCurrency5>]][e,[m[27r<UserCount1,name>:]] %
,[m<UserCount1>]][e,[m[27r<UserCount2,name>:]] %
,[m<UserCount2>]][e,[m[27r<UserCount3,name>:]] %
,[m<UserCount3>]][e,[m[27r<UserCount4,name>:]] %
,[m<UserCount4>]][e,[m[27r<UserCount5,name>:]] %
,[m<UserCount5>]]
[e,[m[27r~Notes~:]] %
,[m[e,
%
,[m<Notes>]]]]
[e,[m[27r~Source~:]] %
,[m<Source>]][e,[m[27r~Date~ ~Record~ ~Created~:]] %
,[m<DateCreated>[e, ,[m<TimeCreated>]]]][e,[m[27r~LastUpdated~:]] %
,[m<DateUpdated>[e, ,[m<TimeUpdated>]]]]
[e,[m[27r~History~:]] %
,[m[e,
%
,[m<History>]]]]
[e,[m[27r#~Owned~:]] %
,[m<OwnedCount>]][e,[m[27r#~Bred~:]] %
,[m<BredCount>]][e,[m[27r#~BoughtFrom~:]] %
,[m<PurchasedFromCount>]][e,[m[27r#~SoldTo~:]] %
,[m<SoldToCount>]][e,[m[27r#~VetRecords~:]] %
,[m<VetRecordCount>]][e,[m[27r#~VaccinationRecords~:]] %
,[m<VaccinationRecordCount>]][e,[m[27r#~AccountingRecords~:]] %
,[m<AccountingRecordCount>]][e,[m[27r#~Appointments~/~Tasks~:]] %
,[m<AppointmentRecordCount>]])";

CString WithLineFeeds(CString text)
{
    text.Replace("\r\n", "\n");
    return text;
}

TEST(ContactDetailsLayout, AllDetailsAsATextForm)
{
    const CContactRecord contact;
    const CString text = contact.GetDetailsFormSpec(1, 1, 0);
    EXPECT_STREQ(WithLineFeeds(text), kAllDetailsText);
    // Every line break is CR LF.
    CString bare = text;
    bare.Replace("\r\n", "");
    EXPECT_EQ(bare.FindOneOf("\r\n"), -1);
}

TEST(ContactDetailsLayout, StylesHeadedByTheNameAndUnknownOnesEmpty)
{
    const CContactRecord contact;
    for (int style = 0; style < 4; ++style) {
        const CString document = contact.GetDetailsFormSpec(0, style, 0);
        EXPECT_EQ(document.Find("[m<Title>]]\r\n[e,{b+}[m"), document.Find("[m<Title>]]")) << style;
        EXPECT_NE(contact.GetDetailsFormSpec(1, style, 0).Find("[m<Surname>]]"), -1) << style;
        EXPECT_STREQ(contact.GetDetailsFormSpec(2, style, 0), "") << style;
    }
    EXPECT_NE(contact.GetDetailsFormSpec(1, 0, 0).Find("<AppointmentRecordCount>"), -1);
    EXPECT_EQ(contact.GetDetailsFormSpec(1, 0, 0).Find("<Notes>"), -1);
    EXPECT_NE(contact.GetDetailsFormSpec(1, 2, 0).Find("<Notes>"), -1);
    EXPECT_NE(contact.GetDetailsFormSpec(1, 3, 0).Find("<UserCount5>"), -1);
    for (int unknown : {-1, 4})
        EXPECT_STREQ(contact.GetDetailsFormSpec(1, unknown, 0), "") << unknown;
}

TEST(ContactDetailsLayout, TheRecordDetailsTypesFillANewFormFromTheContactsLayout)
{
    CRegisterTable table;
    CRegister contacts;
    contacts.Attach(table, ContactSchema());
    const CContactRecord contact;

    CRecordDetailsTextFormType textType("<FullName>");
    CTextForm notes;
    textType.BuildFormFromChoice(0, &contacts, notes, {"Fixed", 2}, 0);
    EXPECT_EQ(notes.m_nPictureKind, 43);
    EXPECT_STREQ(notes.m_options.m_strTitle, "<FullName>");
    EXPECT_STREQ(notes.m_strText, SubstitutedTerms(contact.GetDetailsFormSpec(1, 2, 0)));
    CTextForm unknown;
    textType.BuildFormFromChoice(0, &contacts, unknown, {"Fixed", 9}, 0);
    EXPECT_TRUE(unknown.m_strText.IsEmpty());

    CRecordDetailsDocFormType documentType;
    for (const int style : {1, 9}) {
        CDocForm form;
        documentType.BuildFormFromChoice(0, &contacts, form, {"Fixed", style}, 0);
        const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->m_format.m_text, SubstitutedTerms(contact.GetDetailsFormSpec(0, style, 0)))
            << style;
        EXPECT_EQ(box->m_format.m_suppressBlankLines, 1) << style;
        EXPECT_EQ(box->m_format.m_position, 6) << style;
    }
    EXPECT_EQ(documentType.GetEntryCount(), 1);
}

} // namespace

// The contact's labels and envelopes: each style's name-and-address block as a contact prints it, the
// envelope's two layouts, and the ready-made forms a new database gets.

#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/TextFormOutput.h"
#include "records/contacts/ContactAddressForms.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace cf = contact_fields;

// Holds a contacts register attached to a table, and helpers that add a contact, make a form from
// a layout and style, and expand its address block as text. The tests can so compare printed lines
// without drawing anything.
struct ContactAddressForms : ::testing::Test
{
    ContactAddressForms() { contacts.Attach(table, ContactSchema()); }

    int AddContact(LPCTSTR address, LPCTSTR phone, LPCTSTR country)
    {
        // The new record is created, filled and committed inside one transaction. Every contact is
        // called Ann Dutton, which is why the expected blocks all begin with that name.
        BeginTableTransaction(table, 0);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(cf::kForenames, "Ann");
        record->SetFieldText(cf::kSurname, "Dutton");
        record->SetFieldText(cf::kAddress, address);
        record->SetFieldText(cf::kPhone, phone);
        record->SetFieldText(cf::kCountry, country);
        // Taken while the record is still in hand, as the pointer is not used again after the
        // commit.
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    // A new form of the type from the layout and style, as the wizard makes it.
    static std::unique_ptr<CDocForm> Make(CDocFormType& type, LPCTSTR layout, int style)
    {
        // The cast is unchecked, so the type passed in must be one that makes a CDocForm. The
        // pointer then owns the new form.
        std::unique_ptr<CDocForm> form(static_cast<CDocForm*>(type.CreateForm()));
        type.BuildFormFromChoice(0, nullptr, *form, {layout, style}, 0);
        return form;
    }

    // A missing box is reported as a failure, and an empty one is returned so that callers need no
    // null check. The reference to a found box is good only as long as its form.
    static const CContentsBox& AddressBox(const CDocForm& form)
    {
        const auto* box = dynamic_cast<const CContentsBox*>(form.FindBox(kNameAndAddressBox));
        EXPECT_NE(box, nullptr);
        static const CContentsBox none;
        return box ? *box : none;
    }

    std::string Printed(const CDocForm& form, int r)
    {
        return std::string(ExpandTextFormMarkup(contacts, r, AddressBox(form).m_format.m_text));
    }

    // Declared before the register attached to it, so it is destroyed after that register.
    CRegisterTable table;
    CRegister contacts;
};

TEST_F(ContactAddressForms, ALabelShowsThePhoneLineOnlyForAContactWithAPhone)
{
    CLabelFormType label;
    const auto form = Make(label, "Fixed", 1);
    EXPECT_EQ(form->m_settings.m_printerPaperName, "Default-Labels");
    EXPECT_EQ(form->m_settings.m_newFormPromptName, "DisplayFormDesignedForLabels");
    const CContentsBox& box = AddressBox(*form);
    EXPECT_EQ(box.m_format.m_position, 0);
    EXPECT_EQ(box.m_format.m_styleName, "Label");

    const int full = AddContact("1 Mill Lane\r\nOxford", "01865 123", "England");
    // A contact with a name and nothing else, to show what the block does with empty fields.
    const int bare = AddContact("", "", "");
    const CString phone = SubstitutedTerms("~Phone~");
    EXPECT_EQ(Printed(*form, full),
              "Ann Dutton\r\n1 Mill Lane\r\nOxford\r\n" + std::string(phone) + ": 01865 123");
    // An empty address is replaced by two lines saying so, while an empty phone takes its whole
    // line away, label included.
    EXPECT_EQ(Printed(*form, bare), "Ann Dutton\r\n*** Address ***\r\n*** Not Given ***");

    // Style 0 names no phone, style 2 adds the country.
    EXPECT_EQ(Printed(*Make(label, "Fixed", 0), full), "Ann Dutton\r\n1 Mill Lane\r\nOxford");
    EXPECT_EQ(Printed(*Make(label, "Fixed", 2), full), "Ann Dutton\r\n1 Mill Lane\r\nOxford\r\nEngland");
}

TEST_F(ContactAddressForms, TheStoredTextHoldsThePhoneWordOfTheMomentItWasMade)
{
    const CString kept = SubstitutedTerms("~Phone~");
    // The term is changed before the form is made and put back straight after, since the term
    // table is shared with the other tests.
    AddTerm("Phone", "Tel", 0);
    CLabelFormType label;
    // The form is a temporary that is gone at the end of this statement, so its text is copied and
    // no reference to the box is kept.
    const CString text = AddressBox(*Make(label, "Fixed", 1)).m_format.m_text;
    AddTerm("Phone", kept, 0);
    // The phone word is already fixed in the stored text as \"Tel\", with no ~Phone~ left to look
    // up later. The name is still the field <FullName>, filled in for each contact when the form
    // is printed.
    EXPECT_NE(text.Find("[mTel]: "), -1) << LPCTSTR(text);
    EXPECT_EQ(text.Find("~Phone~"), -1);
    EXPECT_NE(text.Find("<FullName>"), -1);
}

TEST_F(ContactAddressForms, OnlyTheEnvelopeWithTheCountryStyleCarriesTheCountryLine)
{
    CEnvelopeFormType envelope;
    // The contact has a phone and a country, so their absence from the printed text is the style's
    // doing and not due to empty fields.
    const int r = AddContact("1 Mill Lane", "01865 123", "England");
    for (LPCTSTR layout : {"Name & Address", "Name & Address & Logo"}) {
        const auto plain = Make(envelope, layout, 0);
        const auto withCountry = Make(envelope, layout, 1);
        EXPECT_EQ(plain->m_settings.m_printerPaperName, "Default-Envelope");
        EXPECT_EQ(plain->m_settings.m_newFormPromptName, "DisplayFormDesignedForEnvelopes");
        EXPECT_EQ(AddressBox(*plain).m_format.m_styleName, "Envelope");
        EXPECT_EQ(Printed(*plain, r), "Ann Dutton\r\n1 Mill Lane") << layout;
        EXPECT_EQ(Printed(*withCountry, r), "Ann Dutton\r\n1 Mill Lane\r\nEngland") << layout;
    }
    // A style the type does not know leaves the block empty.
    EXPECT_TRUE(AddressBox(*Make(envelope, "Name & Address", 2)).m_format.m_text.IsEmpty());
}

TEST_F(ContactAddressForms, TheLogoLayoutStandsTheAddressBlockBelowTheLogo)
{
    CEnvelopeFormType envelope;
    const auto plain = Make(envelope, "Name & Address", 0);
    // Stops the test unless the address block is the form's only box, which then fills the whole
    // page.
    ASSERT_EQ(plain->GetBoxCount(), 1);
    const CBoxGeometry& alone = AddressBox(*plain).m_geometry;
    EXPECT_EQ(alone.m_y.m_anchor, kAnchorPageStart);
    EXPECT_TRUE(alone.m_width.IsEqual(PercentOfPage(100)));
    EXPECT_TRUE(alone.m_height.IsEqual(PercentOfPage(100)));

    const auto withLogo = Make(envelope, "Name & Address & Logo", 0);
    ASSERT_EQ(withLogo->GetBoxCount(), 2);
    const auto* logo = dynamic_cast<const CLogoBox*>(withLogo->GetBox(0));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->m_geometry.m_x.m_anchor, kAnchorPageStart);
    EXPECT_EQ(logo->m_geometry.m_y.m_anchor, kAnchorPageStart);
    const CBoxGeometry& below = AddressBox(*withLogo).m_geometry;
    EXPECT_EQ(below.m_y.m_anchor, kAnchorAfterBox);
    // The block is placed after a particular box, so its reference must carry the logo's id for it
    // to stand below the logo.
    EXPECT_EQ(UINT(below.m_y.m_refBoxId), UINT(logo->m_geometry.m_id));
    // The logo and the block share the page's height between them.
    EXPECT_TRUE(below.m_height.IsEqual(PercentOfPage(100 - 30)));
    EXPECT_TRUE(logo->m_geometry.m_height.IsEqual(PercentOfPage(30)));
}

// A layout changed by other means may have lost its address box: the style then has nothing to fill
// and the form stays as it was read.
TEST_F(ContactAddressForms, AFormWithoutTheAddressBoxIsLeftAsRead)
{
    CLabelFormType label;
    CDocForm form;
    auto other = std::make_unique<CContentsBox>("Text");
    other->m_format.m_text = "kept";
    form.AddBox(std::move(other));
    // The whole form is compared as text before and after, so a change to any part that the text
    // holds would show, not just one to the box.
    const CString before = form.ToText();
    label.AdjustForm(nullptr, form, 1, 0);
    EXPECT_EQ(form.ToText(), before);
}

TEST_F(ContactAddressForms, ANewDatabaseHoldsTheSampleLabelAndEnvelope)
{
    const CRecordSchema& schema = ContactSchema();
    const CFormType* label = schema.FindFormType(kFormKindDocument, "Label");
    const CFormType* envelope = schema.FindFormType(kFormKindDocument, "Envelope");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(label->m_nDefaultImageIndex, 45);
    EXPECT_EQ(envelope->m_nDefaultImageIndex, 44);

    // Each sample is followed from its name to its stored text, from the text to a form, and from
    // the form to the printed lines, so a fault at any of these steps shows up.
    const auto& forms = static_cast<CFormListType&>(contacts.GetFormListType(kFormKindDocument));
    struct
    {
        LPCTSTR name;
        const char* text;
        int boxes;
    } const cases[] = {
        {"Label - Name & Address", "Ann Dutton\r\n1 Mill Lane", 1},
        {"Label - Name & Address & Country", "Ann Dutton\r\n1 Mill Lane\r\nEngland", 1},
        {"Envelope - Name & Address", "Ann Dutton\r\n1 Mill Lane", 1},
        {"Envelope - Name & Address & Logo", "Ann Dutton\r\n1 Mill Lane", 2},
        {"Envelope - Name & Address & Country & Logo", "Ann Dutton\r\n1 Mill Lane\r\nEngland", 2},
    };
    // The country is given, so it may print only for the samples with Country in their names. The
    // boxes number two where the name includes the logo.
    const int r = AddContact("1 Mill Lane", "", "England");
    for (const auto& c : cases) {
        int image = -1;
        CString text;
        ASSERT_TRUE(forms.MakeStockFormByName(0, c.name, image, text)) << c.name;
        CDocForm form;
        ASSERT_TRUE(form.FromText(text)) << c.name;
        EXPECT_EQ(form.GetBoxCount(), c.boxes) << c.name;
        EXPECT_EQ(Printed(form, r), c.text) << c.name;
    }

    // A form that is not found gives \"(none)\", so the comparison fails with a readable text
    // instead of following a null pointer.
    auto titleOf = [&](LPCTSTR name) {
        const CBuiltInForm* form = schema.FindBuiltInForm(kFormKindDocument, name);
        return form ? form->m_strTitle : CString("(none)");
    };
    // The form is found by its name, which spells out the layout, but carries a different title.
    EXPECT_EQ(titleOf("Label - Name & Address"), "Label - Sample Label");
    EXPECT_EQ(titleOf("Envelope - Name & Address & Logo"), "Envelope - Sample Envelope");
}

} // namespace

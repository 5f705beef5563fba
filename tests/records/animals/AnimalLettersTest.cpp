// The animal's agreements and letters: which styles have a text, the sale contract as it prints for
// an animal with and without its breeder's address, and the ready-made forms a new database lists.

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/LetterFormWizard.h"
#include "forms/text/TextFormOutput.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalLetters.h"
#include "records/animals/AnimalSchema.h"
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

#include <string>

namespace {

using namespace animal_fields;

// Find returns -1 when the text is absent and 0 when it stands at the very start. The sale
// contract may therefore contain its heading anywhere, while the two samples must begin with the
// date line.
TEST(AnimalLetters, TheBlankAgreementAndLetterHaveNoText)
{
    EXPECT_NE(GetAnimalAgreementText(0).Find("Sales Contract"), -1);
    EXPECT_EQ(
        GetAnimalAgreementText(1).Find("\r\n<$Date>\r\n\r\nThis is an example of the type of form you might "
                                       "use for an agreement/contract or other document."),
        0);
    EXPECT_EQ(
        GetAnimalLetterText(0).Find("\r\n<$Date>\r\n\r\nThis is an example of the type of form you might "
                                    "use for a letter or other document."),
        0);
    // A style number outside the known ones, such as -1, gives an empty text just as a blank style
    // does.
    for (int blank : {2, 3, -1})
        EXPECT_TRUE(GetAnimalAgreementText(blank).IsEmpty()) << blank;
    for (int blank : {1, 2, -1})
        EXPECT_TRUE(GetAnimalLetterText(blank).IsEmpty()) << blank;
}

// Unlike the text checks, the printing tests need stored records: the fixture supplies both
// registers on one table, and its Add helpers open no transaction, so the test must wrap them in
// one.
struct AnimalAgreement : ::testing::Test
{
    AnimalAgreement()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
    }

    int AddContact(LPCTSTR surname, LPCTSTR address)
    {
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kSurname, surname);
        // The address is set even when it is empty, so that contact holds an empty text rather
        // than no value.
        record->SetFieldText(contact_fields::kAddress, address);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        return r;
    }

    int AddAnimal(LPCTSTR name, LPCTSTR petName, int breeder, int owner)
    {
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, name);
        record->SetFieldText(kPetName, petName);
        // Record numbers start at 0, so only a negative argument leaves the link out.
        if (breeder >= 0) record->SetFieldLink(kBreeder, breeder);
        if (owner >= 0) record->SetFieldLink(kOwner, owner);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        return r;
    }

    // The ready-made form of that name as a new database gets it, its "Text" box printed for r.
    std::string Printed(LPCTSTR formName, int r)
    {
        // The form goes through the same steps as a real one: it is looked up by name, parsed from
        // its text into a form, and the markup of its text box is expanded for record r.
        const auto& forms = static_cast<CFormListType&>(animals.GetFormListType(kFormKindDocument));
        int image = -1;
        CString text;
        // A method that returns a value can't use the ASSERT macros, so a failure is recorded here
        // and the method carries on.
        EXPECT_TRUE(forms.MakeStockFormByName(0, formName, image, text)) << formName;
        CDocForm form;
        EXPECT_TRUE(form.FromText(text));
        const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
        // A form without such a box gives a text of its own, so that the blank forms, expected to
        // print nothing, can't pass merely because the box is absent.
        return box ? std::string(ExpandTextFormMarkup(animals, r, box->m_format.m_text)) : "(no text box)";
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
};

TEST_F(AnimalAgreement, AMissingAddressIsSaidAndAMissingPetNameLeftOut)
{
    BeginTableTransaction(table, 0);
    const int breeder = AddContact("Smith", "");
    const int owner = AddContact("Jones", "2 Hill Road\r\nLeeds");
    // Rosie has both contacts, but only her owner has an address; Daisy has no owner and no pet
    // name. Between them they reach both notices for a missing address and both ways of printing
    // the name.
    const int named = AddAnimal("Rosie", "Rosebud", breeder, owner);
    const int unnamed = AddAnimal("Daisy", "", breeder, -1);
    EndTableTransaction(table, TRUE, 0, FALSE);

    const std::string contract = Printed("Agreement - Sale Agreement", named);
    EXPECT_NE(contract.find("(the 'Vendor') of *** Breeder Address Not Given *** and"), std::string::npos)
        << contract;
    // The address has two lines, and only the first is looked for, so the check doesn't depend on
    // how the line break is printed.
    EXPECT_NE(contract.find("(the 'Purchaser') of 2 Hill Road"), std::string::npos) << contract;
    EXPECT_NE(contract.find("Rosie (Rosebud)"), std::string::npos) << contract;
    EXPECT_EQ(contract.find("~"), std::string::npos) << "every term substituted";

    const std::string plain = Printed("Agreement - Sale Agreement", unnamed);
    EXPECT_NE(plain.find("*** Owner Address Not Given ***"), std::string::npos) << plain;
    // An opening bracket after the name would mean that empty brackets were printed for the
    // missing pet name.
    EXPECT_EQ(plain.find("Daisy ("), std::string::npos) << plain;

    EXPECT_EQ(Printed("Agreement - Blank", named), "");
    EXPECT_EQ(Printed("Letter - Blank", named), "");
}

TEST(AnimalLetters, TheAgreementsAreListedAsTheLitterMatesListNamesThem)
{
    const CRecordSchema& schema = AnimalSchema();
    const auto* agreement =
        dynamic_cast<const CLetterFormWizard*>(schema.FindFormType(kFormKindDocument, "Agreement"));
    const auto* letter =
        dynamic_cast<const CLetterFormWizard*>(schema.FindFormType(kFormKindDocument, "Letter"));
    // The cast gives null both for a missing form type and for one of another class, so this must
    // hold before the members are read.
    ASSERT_NE(agreement, nullptr);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(agreement->m_defaultChoice.m_nStyleId, 0);
    EXPECT_EQ(letter->m_defaultChoice.m_nStyleId, 1);

    CDWordArray ids;
    CStringArray names;
    schema.GetFormStyles(agreement->GetRuntimeClass(), ids, names);
    // The two arrays run in parallel and follow the order of the list, not the numbers: style 2
    // stands at position 1 and style 1 at position 2.
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], "Sale Agreement");
    EXPECT_EQ(ids[1], 2u);
    EXPECT_EQ(ids[2], 1u);

    // Forms are found by name, while the title may be worded differently. A missing form yields
    // (none), which fails the comparison without a null pointer being read.
    auto titleOf = [&](LPCTSTR name) {
        const CBuiltInForm* form = schema.FindBuiltInForm(kFormKindDocument, name);
        return form ? form->m_strTitle : CString("(none)");
    };
    EXPECT_EQ(titleOf("Agreement - Sale Agreement"), "Agreements - Sale Agreement");
    EXPECT_EQ(titleOf("Agreement - New"), "Agreements - New Agreement");
    EXPECT_EQ(titleOf("Letter - Sample"), "Letter - Sample Letter");
}

} // namespace

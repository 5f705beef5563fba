#include "records/animals/AnimalLetters.h"

#include "forms/text/LetterFormWizard.h"
#include "store/schema/RecordSchema.h"

namespace {

constexpr LPCTSTR kBreederLetterhead =
    "[\r\nj<BreederFullName>\r\n<BreederAddress>[e,\r\n[m~Phone~]: ,[m<BreederPhone>]][e,\r\n[m~Fax~]: "
    ",[m<BreederFax>]][e,\r\n[m~Email~]: ,[m[u<BreederEmail>]]][e,\r\n[m~Web~]: ,[m[u<BreederWebsite>]]]]";

constexpr const char kSaleContract[] =
    "{u+}{c+}{i+}{b+}~Child~ Sales Contract{b-}{i-}{c-}{u-}\r\n\r\n"
    "Between <BreederFullName> (the 'Vendor') of [e*** Breeder Address Not Given "
    "***,,[m[j<BreederAddress>]]] "
    "and <OwnerFullName> (the 'Purchaser') of [e*** Owner Address Not Given "
    "***,,[m[j<OwnerAddress>]]].\r\n\r\n"
    "{c+}{i+}{b+}Whereby it is agreed as follows:{b-}{i-}{c-}\r\n\r\n"
    "1. The Vendor sells and the Purchaser(s) buy the ~child~ named below at the price of <SalePrice>. The "
    "Vendor confirms that the ~child~ is in good health at the time of sale, and that it has been inoculated "
    "and wormed.\r\n"
    "{b+}~Child~ Name: {c+}<FullTitledName>[e, (%),<PetName>]{c-}\r\n"
    "~DateOfBirth~: <DateOfBirth>{b-}\r\n\r\n"
    "2. The ~child~ is sold subject to the following conditions:\r\n"
    "- The ~child~ is sold as a pet and shall not be used for breeding; this is a condition of the pet "
    "price.\r\n"
    "- The ~child~ shall not be sold or given to a pet shop or to any research establishment.\r\n"
    "- The ~child~ shall not be taken out of the Purchaser's country without the Vendor's written "
    "consent.\r\n"
    "- The ~child~ shall not be sold or given away without the Vendor's knowledge and consent.\r\n"
    "- Should the Purchaser at any time be unable to keep the ~child~, the Vendor has the right to take it "
    "back.\r\n"
    "- The ~child~ shall be ~neuteredorspayed~ at 6 months of age.\r\n\r\n"
    "3. The Purchaser(s) warrant that:\r\n"
    "- the ~child~ will be kept indoors or in safe, clean and suitable housing, and properly fed and cared "
    "for;\r\n"
    "- its vaccinations will be kept up to date;\r\n"
    "- it will receive veterinary care whenever it needs it.\r\n\r\n"
    "Should any of the above conditions be broken, the Purchaser(s) agree to surrender the ~child~ to the "
    "Vendor on demand, without refund of the purchase price.\r\n\r\n"
    "The Transfer of Ownership document will be supplied on receipt of a copy of this contract signed by "
    "the Purchaser(s), of the full payment, and of evidence of ~neuteringorspaying~.\r\n\r\n"
    "{T60}SIGNED by the above mentioned Vendor:{t}..................................................\r\n\r\n"
    "SIGNED by the above mentioned Purchaser(s):{t}..................................................\r\n\r\n"
    "DATE:{t}<$Date>";

// The explanation both examples give after their first sentence, up to their TIP.
#define ANIMAL_EXAMPLE_BODY                                                                                  \
    " You can create any number of such forms. You can ~customise~ the text of the form's contents. "        \
    "Normally this would include special items called 'Field Codes' that are replaced with actual data "     \
    "drawn from the selected record. A field consists of a special word enclosed in angle brackets, "        \
    "e.g.:\r\n\r\n  {b+}\\<FullTitledName>{b-} is the ~fulltitledname~ of the ~animal~.\r\nor\r\n  "         \
    "{b+}\\<BreederFullName>{b-} is the full name of the ~animal~'s breeder.\r\n\r\nFull details of the "    \
    "available fields are given in the Reference Manual.\r\n\r\nTo create a new form, select {b+}New "       \
    "Form{b-} from the {b+}Form{b-} menu.\r\nOR to ~customise~ this form, please select {b+}Design "         \
    "Mode{b-} from the {b+}Form{b-} menu and then double-click this text.\r\nOR you might instead want to "  \
    "create a copy of this form, and then change the copy. To do this, select {b+}~Organise~ Forms...{b-} "  \
    "from the {b+}Form{b-} menu, click on the name of this form, and then click the {b+}Duplicate "          \
    "Form...{b-} button. Then edit it using Design Mode as above.\r\n\r\n"

constexpr const char kExampleAgreement[] =
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for an agreement/contract or "
    "other document." ANIMAL_EXAMPLE_BODY
    "TIP: It may be useful for you to take a look at how the standard sale agreement we supply has been set "
    "up. To do this:\r\na. Switch to that form: click the {b+}Display{b-} button, select "
    "{b+}Agreements{b-}, then {b+}Sale Agreement{b-}.\r\nb. Right-click over the text of the agreement and "
    "select {b+}Design Mode{b-}.\r\nc. Double-click over the text of the displayed form. This will open the "
    "{b+}Text Box Details{b-} window. Here you can view the formatting instructions that were used to "
    "create this form.";

constexpr const char kExampleLetter[] =
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other "
    "document." ANIMAL_EXAMPLE_BODY
    "TIP: It may be useful for you to take a look at how another similar kind of form has been set up. To "
    "do this:\r\na. Switch to the standard sale agreement we supply: click the {b+}Display{b-} button, "
    "select {b+}Agreements{b-}, then {b+}Sale Agreement{b-}.\r\nb. Right-click over the displayed form and "
    "select {b+}Design Mode{b-}.\r\nc. Double-click over the text of the displayed agreement. This will "
    "open the {b+}Text Box Details{b-} window. Here you can view the formatting instructions that were used "
    "to create this form. You use similar instructions when creating a letter.";

#undef ANIMAL_EXAMPLE_BODY

constexpr int kSaleAgreement = 0;
constexpr int kNewAgreement = 1;
constexpr int kBlankAgreement = 2;
constexpr int kSampleLetter = 0;
constexpr int kBlankLetter = 1;

} // namespace

CString GetAnimalAgreementText(int variant)
{
    if (variant == kSaleAgreement) return kSaleContract;
    return variant == kNewAgreement ? CString(kExampleAgreement) : CString();
}

CString GetAnimalLetterText(int variant)
{
    return variant == kSampleLetter ? CString(kExampleLetter) : CString();
}

void AddAnimalLetters(CRecordSchema& schema)
{
    auto* agreement = new CPrimaryLetterFormWizard("Agreement", kBreederLetterhead,
                                                   CLetterFormWizard::kOwnPicture, GetAnimalAgreementText);
    agreement->m_strTitlePrefix = "Agreements";
    AddLetterFormType(
        schema, agreement,
        {{kSaleAgreement, "Sale Agreement"}, {kBlankAgreement, "Blank"}, {kNewAgreement, "New"}});
    schema.SetBuiltInFormTitle(*agreement, "Agreement - Sale Agreement", "Sale Agreement", FALSE);
    schema.SetBuiltInFormTitle(*agreement, "Agreement - New", "New Agreement", FALSE);

    auto* letter = new CSecondaryLetterFormWizard("Letter", kBreederLetterhead,
                                                  CLetterFormWizard::kOwnPicture, GetAnimalLetterText);
    AddLetterFormType(schema, letter, {{kBlankLetter, "Blank"}, {kSampleLetter, "Sample"}});
    schema.SetBuiltInFormTitle(*letter, "Letter - Sample", "Sample Letter", FALSE);
}

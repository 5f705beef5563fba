/*
 * Holds the wording of the ready-made agreements and letters and registers their form types with a
 * record schema. AddLetters walks a table of form types, has a maker create the wizard for each
 * letter type, registers it with its stock forms as styles, and then titles its samples. A wizard
 * is not given its text but a function that answers a variant number with the text, or with an
 * empty string where there is none. Matings and trial matings share this loop and differ in their
 * tables, letterhead and maker.
 */
#include "records/matings/MatingLetters.h"

#include "forms/text/LetterFormWizard.h"
#include "records/contacts/ContactStockItems.h"
#include "records/matings/MatingStockItems.h"
#include "store/schema/RecordSchema.h"

namespace {

// The pieces are joined with nothing between them, so each must bring its own space or line break
// where it ends. The ~term~ marks and <field> codes are still in place when GetMatingAgreementText
// returns the text. In the second clause the % marks where the value of <ReadyWhenPeriod> goes.
constexpr const char kMatingAgreement[] =
    "\r\nI have agreed to be bound by the following:\r\n\r\n1. NO male ~children~ will at any time "
    "be bred from, either in the British Isles or abroad, without the full and prior agreement, in "
    "writing, from <FatherOwnerFullName>, the Stud Owner.\r\n\r\n[e,2. None of the ~children~ from "
    "the mating between <FatherFullTitledName> and <MotherFullTitledName> will be released to "
    "their new homes until they are at least % old.\r\n\r\n,[m<ReadyWhenPeriod>]]I have read and "
    "agreed the above terms, and have had them fully explained to "
    "me.\r\n\r\nSigned:{T10}{t}.............................\r\n\r\nDate: "
    "{t}.............................\r\n\r\n<MotherOwnerFullName>\r\n<MotherOwnerAddress>";

// The doubled backslash leaves a single one before a field code, so the reader sees the code
// itself as a sample. <$Date> at the top has none, because there the date is wanted and not the
// code.
constexpr const char kExampleAgreement[] =
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for an agreement or "
    "other document. You can create any number of such forms. You can ~customise~ the text of the "
    "form's contents. Normally this would include special items called 'Field Codes' that are "
    "replaced with actual data drawn from the selected record. A field consists of a special word "
    "enclosed in angle brackets, e.g.:\r\n\r\n  {b+}\\<FatherBreederFullName>{b-} is the full name "
    "of the breeder of the ~father~.\r\nor\r\n  {b+}\\<MotherDateOfBirth>{b-} is the ~dateofbirth~ "
    "of the ~mother~.\r\n\r\nFull details of the available fields are given in the Reference "
    "Manual.\r\n\r\nTo create a new form, select {b+}New Form{b-} from the {b+}Form{b-} "
    "menu.\r\nOR to ~customise~ this form, please select {b+}Design Mode{b-} from the {b+}Form{b-} "
    "menu and then double-click this text.\r\nOR you might instead want to create a copy of this "
    "form, and then change the copy. To do this, select {b+}~Organise~ Forms...{b-} from the "
    "{b+}Form{b-} menu, click on the name of this form, and then click the {b+}Duplicate "
    "Form...{b-} button. Then edit it using Design Mode as above.\r\n\r\nTIP: It may be useful for "
    "you to take a look at how the standard mating agreement we supply has been set up. To do "
    "this:\r\na. Switch to that form: click the {b+}Display{b-} button, select {b+}Agreements{b-}, "
    "then {b+}Mating Agreement{b-}.\r\nb. Right-click over the text of the agreement and select "
    "{b+}Design Mode{b-}.\r\nc. Double-click over the text of the displayed form. This will open "
    "the {b+}Text Box Details{b-} window. Here you can view the formatting instructions that were "
    "used to create this form.";

// Like the example agreement, this sends the reader to "Agreements" and then "Mating Agreement".
// The first is the title prefix set in AddMatingLetters, so if that prefix changes, the directions
// in both texts have to change with it.
constexpr const char kExampleLetter[] =
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter other "
    "document. You can create any number of such forms. You can ~customise~ the text of the form's "
    "contents. Normally this would include special items called 'Field Codes' that are replaced "
    "with actual data drawn from the selected record. A field consists of a special word enclosed "
    "in angle brackets, e.g.:\r\n\r\n  {b+}\\<FatherBreederFullName>{b-} is the full name of the "
    "breeder of the ~father~.\r\nor\r\n  {b+}\\<MotherDateOfBirth>{b-} is the ~dateofbirth~ of the "
    "~mother~.\r\n\r\nFull details of the available fields are given in the Reference "
    "Manual.\r\n\r\nTo create a new form, select {b+}New Form{b-} from the {b+}Form{b-} "
    "menu.\r\nOR to ~customise~ this form, please select {b+}Design Mode{b-} from the {b+}Form{b-} "
    "menu and then double-click this text.\r\nOR you might instead want to create a copy of this "
    "form, and then change the copy. To do this, select {b+}~Organise~ Forms...{b-} from the "
    "{b+}Form{b-} menu, click on the name of this form, and then click the {b+}Duplicate "
    "Form...{b-} button. Then edit it using Design Mode as above.\r\n\r\nTIP: It may be useful for "
    "you to take a look at how another similar kind of form has has been set up. To do this:\r\na. "
    "Switch to the standard mating agreement we supply: click the {b+}Display{b-} button, select "
    "{b+}Agreements{b-}, then {b+}Mating Agreement{b-}.\r\nb. Right-click over the displayed form "
    "and select {b+}Design Mode{b-}.\r\nc. Double-click over the text of the displayed agreement. "
    "This will open the {b+}Text Box Details{b-} window. Here you can view the formatting "
    "instructions that were used to create this form. You use similar instructions when creating a "
    "letter.";

// The directions lead to the sale agreement of the animal records, so they depend on the menus and
// form titles of another record type. A renamed button, menu or form there has to be followed up
// here by hand.
constexpr const char kTrialMatingExample[] =
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other "
    "document that is associated with trial mating records. You can create any number of such "
    "forms. You can ~customise~ the text of the form's contents. Normally this would include "
    "special items called 'Field Codes' that are replaced with actual data drawn from the selected "
    "record. A field consists of a special word enclosed in angle brackets, e.g.:\r\n\r\n  "
    "{b+}\\<FatherBreederFullName>{b-} is the full name of the breeder of the ~father~.\r\nor\r\n  "
    "{b+}\\<FatherOwnerAddress>{b-} is the postal address of the owner of the ~father~.\r\nor\r\n  "
    "{b+}\\<FatherFullTitledName>{b-} is the ~fulltitledname~ of the ~father~ "
    "concerned.\r\n\r\nFull details of the available fields are given in the Reference "
    "Manual.\r\n\r\nTo create a new form, select {b+}New Form{b-} from the {b+}Form{b-} "
    "menu.\r\nOR to ~customise~ this form, please select {b+}Design Mode{b-} from the {b+}Form{b-} "
    "menu and then double-click this text.\r\nOR you might instead want to create a copy of this "
    "form, and then change the copy. To do this, select {b+}~Organise~ Forms...{b-} from the "
    "{b+}Form{b-} menu, click on the name of this form, and then click the {b+}Duplicate "
    "Form...{b-} button. Then edit it using Design Mode as above.\r\n\r\nTIP: It may be useful for "
    "you to take a look at how other letter or agreement-style forms are set up with other record "
    "types, as its all done in the same sort of way. To do this:\r\na. Switch to ~animal~ records: "
    "click on the {b+}Go to{b-} menu (near the top of the screen), then select "
    "{b+}~Animals~{b-}\r\nb. If you haven't yet added ~aanimal~ record, add one now by clicking "
    "the {b+}Add Record{b-} button near the top of the screen.\r\nc. Switch to the standard sale "
    "agreement form: click the {b+}Display{b-} button, select {b+}Agreements{b-}, then {b+}Sale "
    "Agreement{b-}.\r\nd. Right-click over the text of the agreement and select {b+}Design "
    "Mode{b-}.\r\ne. Double-click over the text of the displayed form. This will open the {b+}Text "
    "Box Details{b-} window. Here you can view the formatting instructions that were used to "
    "create this form. You use the same techniques when creating a letter or similar for any type "
    "of record.";

// Files the letter types of the table that the makers give, each with its styles, its stock forms and
// the titles its samples are listed by.
void AddLetters(CRecordSchema& schema, const std::vector<CMatingFormType>& types,
                const std::vector<CMatingFormTitle>& titles, CLetterFormWizard* (*make)(const CString& name))
{
    for (const CMatingFormType& type : types) {
        // The tables list other kinds of form as well; only this kind is handled here. The CString
        // makes it a comparison of characters and not of addresses.
        if (CString(type.kind) != "LetterWizard") continue;
        // The maker chooses the wizard's class by the type's name alone. It may return null to
        // leave a type out, and then neither its styles nor its titles are filed.
        CLetterFormWizard* letter = make(type.name);
        if (!letter) continue;
        // Styles keep the order of the stock forms in the table, each with the number and name
        // given there.
        std::vector<SLetterStyle> styles;
        for (const CMatingStockForm& form : type.forms)
            styles.push_back({form.number, form.name});
        // Comes before the titles, which are set on a wizard the schema already has. The pointer
        // is used again below, so the wizard has to outlive this call.
        AddLetterFormType(schema, letter, styles);
        // A title belongs to this type if the kind is the same and its entry name begins with the
        // type's name and " - ". For the type "Agreement", "Agreement - Plain" is found at 0 and
        // taken; "Letter - Agreement - Plain" is found at 9 and passed over, and so is a bare
        // "Agreement", which gives -1. The separator also keeps a longer name such as "Agreements
        // - Plain" from matching.
        for (const CMatingFormTitle& title : titles)
            if (CString(title.kind) == type.kind &&
                CString(title.entryName).Find(type.name + CString(" - ")) == 0)
                schema.SetBuiltInFormTitle(*letter, title.entryName, title.caption, title.makeDefault);
    }
}

} // namespace

// Variant 0 is the agreement for real use and 1 the example that explains how forms are made; any
// other number gives an empty string.
CString GetMatingAgreementText(int variant)
{
    if (variant == 0) return kMatingAgreement;
    return variant == 1 ? CString(kExampleAgreement) : CString();
}

// Only variant 0 has a text here, the example letter.
CString GetMatingLetterText(int variant)
{
    return variant == 0 ? CString(kExampleLetter) : CString();
}

// The numbering differs from GetMatingLetterText: the example is variant 1, and 0 gives an empty
// string.
CString GetTrialMatingLetterText(int variant)
{
    return variant == 1 ? CString(kTrialMatingExample) : CString();
}

void AddMatingLetters(CRecordSchema& schema)
{
    // The lambda captures nothing, so it converts to the plain function pointer that AddLetters
    // takes. Its return type is written out because the two branches return pointers to different
    // classes, from which no common type would be deduced.
    AddLetters(schema, MatingFormTypes(), MatingFormTitles(), [](const CString& name) -> CLetterFormWizard* {
        // The agreements come first and the letters second; both head with the father's owner.
        if (name == "Agreement") {
            // The text function is passed, not called, so the wizard can ask for the variant it
            // needs. The name compared above has to match the table's spelling exactly, or the
            // agreement would fall through to the branch for letters and get their texts.
            auto* agreement = new CPrimaryLetterFormWizard(
                name, GetMatingLetterhead(), CLetterFormWizard::kParentPictures, GetMatingAgreementText);
            // Under "Agreements", with the ready-made fancy agreement, as the cavies' agreements are.
            agreement->m_strTitlePrefix = "Agreements";
            return agreement;
        }
        // Reached by every letter type not named "Agreement", so a new type in the table becomes a
        // letter with the example text unless it gets a branch of its own.
        return new CSecondaryLetterFormWizard(name, GetMatingLetterhead(), CLetterFormWizard::kParentPictures,
                                              GetMatingLetterText);
    });
}

void AddTrialMatingLetters(CRecordSchema& schema)
{
    // The tables must be the trial-mating pair: titles are matched by type name, so titles from
    // the other table could be set on these wizards wherever the names agree.
    AddLetters(schema, TrialMatingFormTypes(), TrialMatingFormTitles(),
               [](const CString& name) -> CLetterFormWizard* {
                   // Every letter type gets the same class and text function here, whatever its
                   // name. The letterhead is the contacts' one, where the mating forms use
                   // GetMatingLetterhead.
                   return new CPrimaryLetterFormWizard(name, GetContactLetterhead(),
                                                       CLetterFormWizard::kParentPictures,
                                                       GetTrialMatingLetterText);
               });
}

/*
 * Supplies the sample letter texts of two record types and registers their letter, custom and
 * merge form types. Each sample is one string constant, joined at compile time from a common head,
 * a few words of its own and a common tail. The registration is common too: the types differ only
 * in the text function handed to the letter wizard, which takes a stock index and returns the
 * matching text.
 */
#include "records/health/HealthLetters.h"

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/LetterFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "records/contacts/ContactStockItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

namespace {

// These two numbers are the stock indexes: they are paired with the form names at registration,
// and the text functions are written to take the same numbers.
constexpr int kBlankLetter = 0;
constexpr int kSampleLetter = 1;

// The opening of both samples, for records of `kind`, up to the vet of their first example.
#define HEALTH_LETTER_HEAD(kind)                                                                             \
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other "         \
    "document that is associated with " kind                                                                 \
    " records. You can create as many forms of this kind as you need, and you can ~customise~ the "          \
    "text of each one to suit your purpose.\r\n\r\nThe text of a form normally includes special "            \
    "words called 'Field Codes'. A field code is a word enclosed in angle brackets, and when the "           \
    "form is displayed or printed it is replaced with the matching data from the record. Any text "          \
    "outside the angle brackets appears just as you typed it. For example:\r\n\r\n  "                        \
    "{b+}\\<VetFullName>{b-} is the full name of "

// What both samples say after their first example: the other examples, making and changing forms,
// and where to see one set up.
#define HEALTH_LETTER_TAIL                                                                                   \
    ".\r\n  {b+}\\<VetAddress>{b-} is the postal address of the vet.\r\n  "                                  \
    "{b+}\\<RavoFullTitledName>{b-} is the ~fulltitledname~ of the ~animal~ concerned.\r\n\r\nFull "         \
    "details of all the available field codes are given in the Reference Manual.\r\n\r\nTo create a "        \
    "new form, select {b+}New Form{b-} from the {b+}Form{b-} menu. You will be asked for the kind of "       \
    "form you want and for a name for it, and you can then choose the layout it starts "                     \
    "from.\r\n\r\nTo ~customise~ this form, select {b+}Design Mode{b-} from the {b+}Form{b-} menu "          \
    "and then double-click anywhere on this text to edit it.\r\n\r\nAlternatively, you may prefer to "       \
    "make a copy of this form and change the copy instead. To do this, select {b+}~Organise~ "               \
    "Forms...{b-} from the {b+}Form{b-} menu, click on the name of this form, then click the "               \
    "{b+}Duplicate Form...{b-} button. The copy can then be edited in Design Mode as described "             \
    "above.\r\n\r\nTIP: A good way to see what can be done is to look at how the sale agreement form "       \
    "that is supplied for ~aanimal~ has been set up. To do this:\r\na. Switch to the list of "               \
    "~Animals~ records.\r\nb. Click the {b+}Display{b-} button, select {b+}Agreement{b-}, and then "         \
    "select {b+}Sale Agreement{b-}.\r\nc. Right-click over the text of the agreement and select "            \
    "{b+}Design Mode{b-}.\r\nd. Double-click over the text of the displayed form. This opens the "           \
    "window in which the text of the form is edited.\r\ne. Look through the text to see how the "            \
    "field codes are used, and then click {b+}Cancel{b-} to close the window without changing "              \
    "anything.\r\n"

// Neighbouring string literals are joined by the compiler, so `kind` and the middle part must be
// literals, not variables. The head stops after "is the full name of " and the tail starts with
// the full stop, so the middle part carries neither a leading space nor a stop: here the sentence
// ends "is the full name of the vet concerned."
constexpr const char kVetSample[] = HEALTH_LETTER_HEAD("vet") "the vet concerned" HEALTH_LETTER_TAIL;
// The kind goes in front of " records" in the head, giving "associated with vaccination records".
constexpr const char kVaccinationSample[] =
    HEALTH_LETTER_HEAD("vaccination") "the vet who gave the vaccination" HEALTH_LETTER_TAIL;

#undef HEALTH_LETTER_HEAD
#undef HEALTH_LETTER_TAIL

} // namespace

// Only the sample's index has text. Any other value, a negative one included, gives the empty
// string, which is just what the blank letter needs.
CString GetVetLetterText(int index)
{
    return index == kSampleLetter ? CString(kVetSample) : CString();
}

// Has the same signature as the vet function, because both are passed as the same kind of function
// pointer.
CString GetVaccinationLetterText(int index)
{
    return index == kSampleLetter ? CString(kVaccinationSample) : CString();
}

namespace {

// The "Letter" type under the user's own name-and-address block, with its two styles and stock forms,
// the sample listed as "Sample Letter"; then "Merge" of one to nine pages.
void AddHealthDocumentFormTypes(CRecordSchema& schema, CString (*text)(int index))
{
    // The function is passed on, not called here. The pointer to the wizard is kept because the
    // title is set on the same object further down.
    auto* letter =
        new CPrimaryLetterFormWizard("Letter", GetContactLetterhead(), CLetterFormWizard::kNoPictures, text);
    // The sample is listed before the blank letter although its index is the higher one; the pairs
    // tie each name to its index, so their order is free.
    AddLetterFormType(schema, letter, {{kSampleLetter, "Sample"}, {kBlankLetter, "Blank"}});
    // Comes after the stock forms have been added, since it refers to one of them by the type name
    // and form name joined as "Letter - Sample". A change to either name has to be made here as
    // well.
    schema.SetBuiltInFormTitle(*letter, "Letter - Sample", "Sample Letter", FALSE);

    // These two follow the letter type so that the types join the schema in this order.
    AddCustomDocumentFormType(schema);
    AddMergeFormType(schema);
}

} // namespace

// A schema should get this once, as each call creates a new letter wizard and adds the types
// again.
void AddVetDocumentFormTypes(CRecordSchema& schema)
{
    AddHealthDocumentFormTypes(schema, GetVetLetterText);
}

void AddVaccinationDocumentFormTypes(CRecordSchema& schema)
{
    AddHealthDocumentFormTypes(schema, GetVaccinationLetterText);
}

#include "records/health/HealthLetters.h"

#include "forms/text/StockTextFormType.h"
#include "records/contacts/ContactStockItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

namespace {

constexpr int kBlankLetter = 0;
constexpr int kSampleLetter = 1;

// What both samples say after their field codes: making and changing forms, and where to see one set up.
#define HEALTH_LETTER_TAIL                                                                                   \
    "concerned.\r\n\r\nFull details of the available fields are given in the Reference Manual.\r\n\r\nTo "   \
    "create a new form, select {b+}New Form{b-} from the {b+}Form{b-} menu.\r\nOR to ~customise~ this "      \
    "form, select {b+}Design Mode{b-} from the {b+}Form{b-} menu and then double-click this text.\r\nOR "    \
    "you might instead want to create a copy of this form and change the copy. To do this, select "          \
    "{b+}~Organise~ Forms...{b-} from the {b+}Form{b-} menu, click on the name of this form, and then "      \
    "click the {b+}Duplicate Form...{b-} button. Then edit the copy using Design Mode as above.\r\n\r\n"     \
    "TIP: It may be useful to look at how the sale agreement form we supply for ~aanimal~ has been set "     \
    "up. To do this:\r\na. Switch to the ~Animals~ records.\r\nb. Click the {b+}Display{b-} button, "        \
    "select {b+}Agreement{b-}, then {b+}Sale Agreement{b-}.\r\nc. Right-click over the text of the "         \
    "agreement and select {b+}Design Mode{b-}.\r\nd. Double-click over the text of the displayed form. "     \
    "This opens the window in which its text is edited.\r\ne. Look through the text to see how its field "   \
    "codes are used, then click {b+}Cancel{b-} to leave it unchanged.\r\n"

// The opening of both samples up to their first example, for records of `kind`.
#define HEALTH_LETTER_HEAD(kind)                                                                             \
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other "         \
    "document that is associated with " kind " records. You can create any number of such forms, and you "   \
    "can ~customise~ the text of each. The text normally includes special items called 'Field Codes', "      \
    "which are replaced with data drawn from the selected " kind " record. A field code is a special word "  \
    "enclosed in angle brackets, e.g.:\r\n\r\n  {b+}\\<VetFullName>{b-} is the full name of "

constexpr const char kVetSample[] =
    HEALTH_LETTER_HEAD("vet") "the vet concerned.\r\nor\r\n  {b+}\\<VetAddress>{b-} is the postal address of "
                              "the vet.\r\nor\r\n  {b+}\\<RavoFullTitledName>{b-} is the ~fulltitledname~ of "
                              "the ~animal~ " HEALTH_LETTER_TAIL;

constexpr const char kVaccinationSample[] =
    HEALTH_LETTER_HEAD("vaccination") "the vet who gave the vaccination.\r\nor\r\n  {b+}\\<VetAddress>{b-} "
                                      "is the postal address of "
                                      "the vet.\r\nor\r\n  {b+}\\<RavoFullTitledName>{b-} is the "
                                      "~fulltitledname~ of the ~animal~ "
                                      "" HEALTH_LETTER_TAIL;

#undef HEALTH_LETTER_HEAD
#undef HEALTH_LETTER_TAIL

} // namespace

CString GetVetLetterText(int index)
{
    return index == kSampleLetter ? CString(kVetSample) : CString();
}

CString GetVaccinationLetterText(int index)
{
    return index == kSampleLetter ? CString(kVaccinationSample) : CString();
}

void AddHealthLetterFormType(CRecordSchema& schema, CString (*text)(int index))
{
    // The user's own name and address block, as every type's letters have it.
    auto* type = new CStockTextDocFormType("Letter", GetContactLetterhead(), text);
    schema.RegisterItemByKind(type);
    type->EnsureLoaded();
    for (const auto& [number, name] : {std::pair{kSampleLetter, "Sample"}, std::pair{kBlankLetter, "Blank"}})
        schema.AddBuiltInForm(kFormKindDocument, type->m_strName + " - " + name, type->m_strName,
                              type->m_defaultChoice.m_strLayoutName, number, "", 0, TRUE, FALSE, "", "");
    schema.SetBuiltInFormTitle(*type, "Letter - Sample", "Sample Letter", FALSE);
}

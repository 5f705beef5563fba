// The fields of a contact in the order they are registered, which is also the order of each kind's
// stored values.

#include "records/contacts/ContactSchema.h"

#include "forms/text/AnimalListFormTypes.h"
#include "forms/text/DocumentFormWizard.h"
#include "forms/text/LetterFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "forms/text/StandardFormTypes.h"
#include "records/contacts/ContactAddressForms.h"
#include "records/contacts/ContactAnimalList.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactFormElements.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactStockItems.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/TermTable.h"

using namespace contact_fields;

namespace {

// The contact's entry-window icon and the command that switches the main window to contacts.
constexpr unsigned kContactIconId = 1503;
constexpr int kGoToContactsCommand = 33182;

// Flag words of the contact's own fields.
constexpr DWORD kNameFlags = 0x52E;
// The bits of kNameFlags and 0x10 besides; the surname, which is also the principal field, is the
// only field with this word.
constexpr DWORD kSurnameFlags = 0x53E;
constexpr DWORD kPlainTextFlags = 0x50E;
// The bits of kPlainTextFlags and 0x200; the same bit sets kListedMultiLineFlags apart from
// kMultiLineFlags.
constexpr DWORD kListedTextFlags = 0x70E;
constexpr DWORD kMultiLineFlags = 0x1040C;
constexpr DWORD kListedMultiLineFlags = 0x1060C;
constexpr DWORD kRoleFlags = 0x2050E;
constexpr DWORD kHiddenFlagFlags = 0x20007;
constexpr DWORD kEnquiryDateFlags = 0x8010E;
constexpr DWORD kFormatFlags = 0x90E;
constexpr DWORD kOutputOnlyFlags = 0x40;
constexpr DWORD kCountFlags = 0x200001;

// One definition text: the label on all three label lines.
CString Same(LPCTSTR label, LPCTSTR key, int width)
{
    // Five lines: three labels, the key and the width. Same("~Phone~", "Phone", 15) gives
    // "~Phone~", "~Phone~", "~Phone~", "Phone" and "15". Fields whose three labels differ write
    // the whole text out instead.
    CString text;
    text.Format("%s\n%s\n%s\n%s\n%d", label, label, label, key, width);
    return text;
}

// Serves every yes/no field of the contact's own, hidden flags included: the choices come from
// YesNoChoiceTables and the width is 4.
void AddRoleFlag(CRecordSchema& schema, int id, DWORD flags, LPCTSTR label, LPCTSTR key)
{
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    schema.AddChoiceField(id, flags, Same(label, key, 4), &yesNo.m_choices, &yesNo.m_choiceNames, -1, -1, -1);
}

// Registers the fields one by one. Since values are stored in this order within each kind, a field
// put between two others of its kind, or moved, shifts the stored places of those after it. The
// keys are the names that forms use, such as <Phone> in kContactSummary, so a changed key no
// longer matches the forms that name it.
void AddFields(CRecordSchema& schema)
{
    schema.AddTextField(kSurname, kSurnameFlags,
                        "~Surname~/~Organisation~\n~Surname~/~Organisation~\n~Surname~\nSurname\n0", nullptr);
    schema.AddTextField(kForenames, kNameFlags,
                        "~Forenames~/~Initials~\n~Forenames~/~Initials~\n~Forenames~\nForenames\n0", nullptr);
    schema.AddTextField(kTitle, kNameFlags, Same("~ContactTitle~", "Title", 0), nullptr);
    schema.AddTextField(kPhone, kPlainTextFlags, Same("~Phone~", "Phone", 15), nullptr);
    // The user's text fields come in two groups, 1 to 3 here and 4 to 5 after the format fields,
    // and both calls hold places in the order of the texts.
    schema.AddUserTextFields1to3();
    schema.AddTextField(kEmail, kPlainTextFlags, Same("~Email~", "Email", 25), nullptr);
    schema.AddTextField(kAddress, kMultiLineFlags, Same("~Address~", "Address", 0), nullptr);
    schema.AddTextField(kWebsite, kListedTextFlags, Same("~WebSite~", "Website", 25), nullptr);
    schema.AddTextField(kNotes, kMultiLineFlags, Same("~Notes~", "Notes", 0), nullptr);
    schema.AddTextField(kFax, kPlainTextFlags, Same("~Fax~", "Fax", 15), nullptr);
    schema.AddTextField(kMobile, kPlainTextFlags, Same("~Mobile~", "Mobile", 15), nullptr);
    schema.AddTextField(kCountry, kListedTextFlags, Same("~Country~", "Country", 0), nullptr);
    schema.AddTextField(kShowManagerOf, kListedMultiLineFlags,
                        Same("~ShowManager~ ~For~", "ShowManagerOf", 0), nullptr);
    schema.AddTextField(kBreederOf, kListedMultiLineFlags, Same("~Breeder~ ~Of~", "BreederOf", 20), nullptr);
    schema.AddTextField(kClubSecretaryOf, kListedMultiLineFlags,
                        Same("~ClubSecretary~ ~Of~", "ClubSecretaryOf", 0), nullptr);
    schema.AddTextField(kJudgeOf, kListedMultiLineFlags, Same("~Judge~ ~Of~", "JudgeOf", 20), nullptr);
    schema.AddTextField(kMemberOf, kListedMultiLineFlags, Same("~Member~ ~Of~", "MemberOf", 20), nullptr);
    // A plain field, not a text field: the name itself is held in the surname, forenames and
    // title, and the full name is put together from them.
    schema.AddPlainField(kFullName, kOutputOnlyFlags, Same("~FullName~", "FullName", 0));

    // The labels of the role and enquiry flags end in "?", while the three hidden flags among them
    // do not.
    AddRoleFlag(schema, kIsBreeder, kRoleFlags, "~Breeder~?", "IsBreeder");
    AddRoleFlag(schema, kIsJudge, kRoleFlags, "~Judge~?", "IsJudge");
    AddRoleFlag(schema, kIsShowManager, kRoleFlags, "~ShowManager~?", "IsShowManager");
    AddRoleFlag(schema, kIsStudOwner, kRoleFlags, "~StudOwner~?", "IsStudOwner");
    AddRoleFlag(schema, kIsVet, kRoleFlags, "~Vet~?", "IsVet");
    AddRoleFlag(schema, kIsClubSecretary, kRoleFlags, "~ClubSecretary~?", "IsClubSecretary");
    AddRoleFlag(schema, kIsSupplier, kRoleFlags, "~Supplier~?", "IsSupplier");
    AddRoleFlag(schema, kIsMedia, kRoleFlags, "~Media~?", "IsMedia");
    AddRoleFlag(schema, kIsPetShop, kRoleFlags, "~PetShop~?", "IsPetShop");
    AddRoleFlag(schema, kIsEmployee, kRoleFlags, "~Employee~?", "IsEmployee");
    AddRoleFlag(schema, kIsOther, kRoleFlags, "~Other~?", "IsOther");
    AddRoleFlag(schema, kIsShowOrganisingBody, kRoleFlags, "~ShowOrganisingBody~?", "IsShowOrganisingBody");
    // These three hidden flags carry fixed labels without terms. They stand in the middle of the
    // flags, so they hold places in the stored order like the others.
    AddRoleFlag(schema, kIsOwnUser, kHiddenFlagFlags, "Hi There Nosy", "HiThereNosy");
    AddRoleFlag(schema, kHasEmail, kHiddenFlagFlags, "Gosh You Are Nosy", "GoshYouAreNosy");
    AddRoleFlag(schema, kHasWebsite, kHiddenFlagFlags, "Mind Your Own Business", "MindYourOwnBusiness");
    AddRoleFlag(schema, kStudEnquiry, kRoleFlags, "~StudEnquiry~?", "StudEnquiry");
    AddRoleFlag(schema, kUsedYourStuds, kRoleFlags, "~UsedYourStuds~?", "UsedYourStuds");
    AddRoleFlag(schema, kUsedTheirStuds, kRoleFlags, "~UsedTheirStuds~?", "UsedTheirStuds");
    AddRoleFlag(schema, kSaleEnquiry, kRoleFlags, "~Child~/~Animal~ ~SaleEnquiry~?", "SaleEnquiry");
    AddRoleFlag(schema, kBoughtFromYou, kRoleFlags, "~BoughtAnimalsFromYou~?", "BoughtFromYou");
    AddRoleFlag(schema, kBoughtFromThem, kRoleFlags, "~BoughtAnimalsFromThem~?", "BoughtFromThem");

    schema.AddDateField(kStudEnquiryDate, kEnquiryDateFlags, Same("~StudEnquiry~ ~Date~", "StudEnqDate", 10));
    schema.AddDateField(kSaleEnquiryDate, kEnquiryDateFlags,
                        "~Child~/~Animal~ ~SaleEnquiry~ ~Date~\n~Child~/~Animal~ ~SaleEnquiry~ ~Date~\n"
                        "~SaleEnquiry~ ~Date~\nSaleEnqDate\n10");
    // The format fields are texts of their own beside the address and the three numbers they
    // belong to; the alternate phone further down has none.
    schema.AddTextField(kAddressFormat, kFormatFlags, Same("~Address~ ~Format~", "AddressFormat", 0),
                        nullptr);
    schema.AddTextField(kPhoneFormat, kFormatFlags, Same("~Phone~ ~Format~", "PhoneFormat", 0), nullptr);
    schema.AddTextField(kFaxFormat, kFormatFlags, Same("~Fax~ ~Format~", "FaxFormat", 0), nullptr);
    schema.AddTextField(kMobileFormat, kFormatFlags, Same("~Mobile~ ~Format~", "MobileFormat", 0), nullptr);
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();

    // Labels and keys here must agree with those in AddExtraFieldNames, which lists the same eight
    // counts again.
    const struct
    {
        int id;
        LPCTSTR label;
        LPCTSTR key;
    } counts[] = {
        {kOwnedCount, "#~Owned~", "OwnedCount"},
        {kBredCount, "#~Bred~", "BredCount"},
        {kPurchasedFromCount, "#~BoughtFrom~", "PurchasedFromCount"},
        {kSoldToCount, "#~SoldTo~", "SoldToCount"},
        {kVetRecordCount, "#~VetRecords~", "VetRecordCount"},
        {kVaccinationRecordCount, "#~VaccinationRecords~", "VaccinationRecordCount"},
        {kAccountingRecordCount, "#~AccountingRecords~", "AccountingRecordCount"},
        {kAppointmentRecordCount, "#~Appointments~/~Tasks~", "AppointmentRecordCount"},
    };
    // Like the full name, the counts are plain fields and take no place among the stored values of
    // the count kind.
    for (const auto& count : counts)
        schema.AddPlainField(count.id, kCountFlags, Same(count.label, count.key, 4));

    // These four texts stand apart from the phone, e-mail and other texts they resemble. Moving
    // them up beside those would change the order of the stored texts.
    schema.AddTextField(kPrefixes, kPlainTextFlags, Same("~Cattery~", "Prefixes", 0), nullptr);
    schema.AddTextField(
        kPhoneAlt, kPlainTextFlags,
        "~Phone~ (~Alternate~)\n~Phone~ (~ShortAlternate~)\n~Phone~ (~ShortAlternate~)\nPhoneAlt\n15",
        nullptr);
    schema.AddTextField(
        kEmailAlt, kPlainTextFlags,
        "~Email~ (~Alternate~)\n~Email~ (~ShortAlternate~)\n~Email~ (~ShortAlternate~)\nEmailAlt\n25",
        nullptr);
    schema.AddTextField(kPrefixNumber, kPlainTextFlags, Same("~Cattery~ ~ShortNumber~", "PrefixNo", 0),
                        nullptr);
    schema.AddAdminFields();
}

// The names that computed fields and counts are known by, beside the stored fields' own.
void AddExtraFieldNames(CRecordSchema& schema)
{
    // The full name and the eight counts are also registered as fields; "Attributes" is the
    // exception, known only by the name given here.
    const LPCTSTR names[][2] = {
        {"~FullName~", "FullName"},
        {"~Attributes~", "Attributes"},
        {"#~Owned~", "OwnedCount"},
        {"#~Bred~", "BredCount"},
        {"#~BoughtFrom~", "PurchasedFromCount"},
        {"#~SoldTo~", "SoldToCount"},
        {"#~VetRecords~", "VetRecordCount"},
        {"#~VaccinationRecords~", "VaccinationRecordCount"},
        {"#~AccountingRecords~", "AccountingRecordCount"},
        {"#~Appointments~/~Tasks~", "AppointmentRecordCount"},
    };
    for (const auto& name : names)
        schema.AddFieldName(name[0], name[1], TRUE);
    // The lists of animals are asked for by their keys ("OwnedBy,Name") in the stock forms.
    for (int kind = 0; kind < CContactAnimalListSpec::kKindCount; ++kind)
        schema.AddComputedKey(AnimalListKindKey(kind));
}

// How a contact is summed up, the example of a new custom form.
constexpr LPCTSTR kContactSummary = "    ~ContactTitle~: <Title>\n    ~Forenames~/~Initials~: <Forenames>\n"
                                    "    ~Surname~/~Organisation~: <Surname>\n    ~Cattery~: <Prefixes>\n"
                                    "    ~Phone~: <Phone>\n";

// The letters, from the stock items' tables: their styles, the stock forms of each, and the titles the
// samples are listed by.
void AddContactLetters(CRecordSchema& schema)
{
    // Only rows of the kind "LetterWizard" are used; AddAnimalListForms reads the same table for
    // its own two kinds. A row of another kind is passed over by both.
    for (const CContactFormType& type : ContactFormTypes()) {
        if (type.kind != "LetterWizard") continue;
        std::vector<SLetterStyle> styles;
        for (const CContactStockForm& form : type.forms)
            styles.push_back({form.number, form.name});
        // The letterhead is fetched now, while the letter's text is handed over as a function.
        auto* letter = new CPrimaryLetterFormWizard(type.name, GetContactLetterhead(),
                                                    CLetterFormWizard::kNoPictures, GetContactLetterText);
        // The wizard goes to the schema by raw pointer and is not deleted here. It is still used
        // below, so the schema must keep it alive.
        AddLetterFormType(schema, letter, styles);
        for (const CContactSampleForm& sample : ContactSampleForms())
            if (sample.kind == type.kind)
                schema.SetBuiltInFormTitle(*letter, sample.listedName, sample.sampleName, sample.makeDefault);
    }
}

// The lists of a contact's animals as document and text forms, a stock form each list and sort, from
// the stock items' tables.
void AddAnimalListForms(CRecordSchema& schema)
{
    // Each row of one of the two animal kinds becomes a form type, its stock forms become the
    // styles, and the matching samples give the titles.
    for (const CContactFormType& row : ContactFormTypes()) {
        // Both kinds get their text from GetAnimalListFormText; only the text form type is also
        // given the row's name.
        CFormType* type = nullptr;
        if (row.kind == "AnimalsDocument")
            type = new CAnimalsDocFormType(GetAnimalListFormText);
        else if (row.kind == "AnimalsText")
            type = new CAnimalsTextFormType(row.name, GetAnimalListFormText);
        else
            continue;
        std::vector<CDetailsFormStyle> styles;
        for (const CContactStockForm& form : row.forms)
            styles.push_back({form.number, form.name});
        // Filed before the titles are set, in the same order as for the letters. Samples are
        // matched by kind alone, so two rows of one kind would each receive all the samples of
        // that kind.
        FileStyledFormType(schema, type, styles, {});
        for (const CContactSampleForm& sample : ContactSampleForms())
            if (sample.kind == row.kind)
                schema.SetBuiltInFormTitle(*type, sample.listedName, sample.sampleName, sample.makeDefault);
    }
}

// Holds the one contact schema and fills it completely in its constructor, so ContactSchema never
// hands out a half-built one.
struct CContactType
{
    CContactType()
    {
        schema.m_nTypeIndex = kContactTypeIndex;
        schema.m_strTypeName = "Contact";
        // Only the class description is taken; no contact may be created in this constructor. A
        // CContactRecord calls ContactSchema() when it is made, and that would enter the static's
        // initialisation again while it is still running.
        schema.m_pRecordClass = RUNTIME_CLASS(CContactRecord);
        // Fields whose entry controls offer the register's list of earlier entries.
        schema.m_tokenFields.SetIds({kCountry, kShowManagerOf, kBreederOf, kClubSecretaryOf, kJudgeOf,
                                     kMemberOf, 2, 3, 4, 376, 377, kAddressFormat, kPhoneFormat, kFaxFormat,
                                     kMobileFormat});
        schema.m_nRecordVersion = kContactRecordVersion;
        schema.m_nLastPlainVersion = kContactLastPlainVersion;
        // The fields come before the settings and forms that refer to them, such as the principal
        // field and the "<FullName>" name format.
        AddFields(schema);
        schema.m_nPrincipalField = kSurname;
        schema.m_nIconId = kContactIconId;
        schema.m_nGotoCommand = kGoToContactsCommand;
        schema.m_strSingularName = "contact";
        schema.m_strPluralName = "contacts";
        schema.m_nRecordTag = kContactRecordTag;
        schema.SetNameFormat("<FullName>");
        // The terms are replaced once, here, with the words the term table holds when the schema
        // is built. The field labels, by contrast, are passed on with their ~terms~ still in them.
        schema.m_strNameDescription = SubstitutedTerms("~FullName~");
        AddExtraFieldNames(schema);
        AddContactReportLayouts(schema);
        AddContactExportLayouts(schema);
        // The same common styles serve for both style lists. The last entry is a function that
        // adds the contact's own form types; it captures nothing and works on the schema it is
        // given.
        RegisterStandardFormTypes(schema,
                                  {"<FullName>", kContactSummary, CommonDetailsStyles(),
                                   CommonDetailsStyles(), CommonDetailsSampleForms(), [](CRecordSchema& s) {
                                       AddContactAddressForms(s);
                                       AddContactLetters(s);
                                       AddCustomDocumentFormType(s, AddContactFormElements);
                                       AddMergeFormType(s);
                                   }});
        AddAnimalListForms(schema);
        // Comes last, after all fields, names, layouts and form types have been added.
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& ContactSchema()
{
    // Built at the first call and kept to the end of the process. As it is never deleted, the
    // reference stays valid even for code that runs while other static objects are being
    // destroyed. Later calls answer the same schema, and C++ lets only one thread build it.
    static CContactType* type = new CContactType;
    return type->schema;
}

/*
 * Builds the schema of show records once, on the first call of ShowSchema, and gives the same
 * object to later callers. The CShowType constructor drives the work: it sets identity and version
 * numbers, adds the fields, names the linked records' subfields, then adds layouts and form types
 * before it finishes the schema. The pieces are joined by text keys: a field's key, such as
 * ShowDate, is what the name format and the form summaries quote in angle brackets, and a link's
 * key is the prefix of its subfields. Renaming a key therefore means changing these texts too.
 */
#include "records/shows/ShowSchema.h"

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/LetterFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "forms/text/StandardFormTypes.h"
#include "records/animals/AnimalChoiceTables.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/contacts/ContactStockItems.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowFormTypes.h"
#include "records/shows/ShowLayouts.h"
#include "records/shows/ShowRecord.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/TermTable.h"

using namespace show_fields;

namespace {

constexpr unsigned kShowIconId = 1556;
constexpr int kGoToShowRecordsCommand = 35227;
constexpr int kGoToAnimalsCommand = 33180;
constexpr int kGoToContactsCommand = 33182;
// The image of the index buttons of the show pages when the index shows none of its own.
constexpr int kIndexImage = 0x1700;
// The animal link alone uses target 1. The five contact links share target 0 and are told apart by
// their link ids, 13, 24, 25, 28 and 29, in AddShowAndClass.
constexpr int kAnimalTarget = 1;
constexpr int kAnimalLink = 11;
constexpr int kContactTarget = 0;
// Contact roles a link is restricted to.
constexpr int kJudgeRole = 2;
constexpr int kShowManagerRole = 8;
constexpr int kOrganisingBodyRole = 16;
// The show pages' record selector may take half the screen: show record titles are long.
constexpr double kSelectorListFactor = 0.5;

// Flag words of the show record's fields.
constexpr DWORD kRequiredFlags = 0x51E;
// The sets are built on one another. A date's set is the text set plus 0x80000, so 0x51E becomes
// 0x8051E and 0x50E becomes 0x8050E; a required set is the optional one plus 0x10, so a link's 0xE
// becomes 0x1E. A change to one set usually concerns its counterpart.
constexpr DWORD kRequiredDateFlags = 0x8051E;
constexpr DWORD kRequiredLinkFlags = 0x1E;
constexpr DWORD kPlainFlags = 0x50E;
constexpr DWORD kListedFlags = 0x70E;
constexpr DWORD kDateFlags = 0x8050E;
constexpr DWORD kLinkFlags = 0xE;
constexpr DWORD kCommentsFlags = 0x1040C;
constexpr DWORD kNotesFlags = 0x1000C;
constexpr DWORD kLocationFlags = 0x1020C;
constexpr DWORD kAwardFlags = 0x2050E;
// The internal set 0x1 plus the 0x20000 that the award flags also add to the plain set.
constexpr DWORD kFollowUpFlags = 0x20001;
constexpr DWORD kInternalFlags = 0x1;

// One definition text from its five lines.
CString Def(LPCTSTR label, LPCTSTR column, LPCTSTR shortLabel, LPCTSTR key, int width)
{
    // The parts are told apart by position alone, so no label or key may contain a line break and
    // an unused part still needs its line. The show date gives "~Show~ ~Date~\n~Show~
    // ~Date~\n~Date~\nShowDate\n10".
    CString text;
    text.Format("%s\n%s\n%s\n%s\n%d", label, column, shortLabel, key, width);
    return text;
}

// One definition text with the label on all three label lines.
CString Same(LPCTSTR label, LPCTSTR key, int width = 0)
{
    // Same("~Sex~", "Sex", 8) gives three lines of ~Sex~, then Sex and 8; a call that leaves the
    // width out ends in 0.
    return Def(label, label, label, key, width);
}

void AddYesNo(CRecordSchema& schema, int id, DWORD flags, const CString& definition)
{
    // Hands over pointers into the shared tables, so the show's yes/no fields offer the same
    // choices and names instead of a set of their own.
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    schema.AddChoiceField(id, flags, definition, &yesNo.m_choices, &yesNo.m_choiceNames, -1, -1, -1);
}

// The animal, show date, show name and class name take the required flag sets, and they are the
// four parts the record's name is made of in CShowType. The other fields added here are optional.
void AddShowAndClass(CRecordSchema& schema)
{
    schema.AddLinkField(kAnimal, kRequiredLinkFlags, Same("~Animal~", "Ravo", 28), kAnimalTarget, kAnimalLink,
                        "~animal~", 0, kGoToAnimalsCommand);
    schema.AddDateField(kShowDate, kRequiredDateFlags,
                        Def("~Show~ ~Date~", "~Show~ ~Date~", "~Date~", "ShowDate", 10));
    schema.AddTextField(kShowName, kRequiredFlags,
                        Def("~Show~ ~Name~", "~Show~ ~Name~", "~Show~", "ShowName", 20), nullptr);
    schema.AddTextField(kClassName, kRequiredFlags,
                        Def("~Class~ ~Name~", "~Class~ ~Name~", "~Class~", "ClassName", 20), nullptr);
    // One row for each contact link. The judge, BIS judge and BOB judge share the judge role but
    // have their own field and link ids, so one record can name three different contacts. A row
    // added here also needs its key in the prefixes of AddLinkSubfields, or the contact's
    // subfields, such as JudgeFullName, get no names under it.
    const struct
    {
        int id;
        LPCTSTR label;
        LPCTSTR key;
        int linkId;
        LPCTSTR linkName;
        int role;
    } contacts[] = {
        {kJudge, "~Judge~", "Judge", 13, "judge", kJudgeRole},
        {kShowManager, "~ShowManager~", "ShowManager", 24, "~showmanager~", kShowManagerRole},
        {kOrganisingBody, "~Organising~ ~Body~", "OrganisingBody", 25, "~organising~ body",
         kOrganisingBodyRole},
        {kBISJudge, "~BIS~ ~Judge~", "BISJudge", 28, "BIS judge", kJudgeRole},
        {kBOBJudge, "~BOB~ ~Judge~", "BOBJudge", 29, "BOB judge", kJudgeRole},
    };
    for (const auto& link : contacts)
        schema.AddLinkField(link.id, kLinkFlags, Same(link.label, link.key, 20), kContactTarget, link.linkId,
                            link.linkName, link.role, kGoToContactsCommand);
    schema.AddTextField(kPlacing, kPlainFlags, Same("~Placing~", "Placing"), nullptr);
    schema.AddTextField(kOtherAwards, kPlainFlags, Same("~Other~ ~Awards~", "OtherAwards"), nullptr);
    schema.AddUserTextFields1to3();
    schema.AddTextField(kClassNumber, kPlainFlags, Same("~Class~ ~ShortNumber~", "ClassNumber"), nullptr);
    schema.AddTextField(kComments, kCommentsFlags, Same("~JudgesComments~", "Comments"), nullptr);
    // Def rather than Same, because the short label differs from the other two, here by dropping
    // the number part.
    schema.AddTextField(
        kCatalogueNumber, kPlainFlags,
        Def("~Catalogue~ ~ShortNumber~", "~Catalogue~ ~ShortNumber~", "~Catalogue~.", "CtlogNumber", 0),
        nullptr);
    schema.AddTextField(kNumberEntered, kPlainFlags, Same("#~Entered~", "NumberEntered"), nullptr);
    schema.AddTextField(kNumberShown, kPlainFlags, Same("#~Shown~", "NumberShown"), nullptr);
    schema.AddTextField(kSponsor, kListedFlags, Same("~Sponsor~", "Sponsor"), nullptr);
    schema.AddTextField(kPoints, kPlainFlags, Same("~Points~", "Points"), nullptr);
    schema.AddTextField(kNotes, kNotesFlags, Same("~Notes~", "Notes"), nullptr);
    schema.AddTextField(kShowLocation, kLocationFlags,
                        Def("~Show~ ~Location~", "~Show~ ~Location~", "~Location~", "ShowLocation", 0),
                        nullptr);
    schema.AddTextField(kClassType, kPlainFlags, Def("~Class~ ~Type~", "~Class~ ~Type~", "~Type~", "Type", 8),
                        nullptr);
    schema.AddTextField(kStatus, kPlainFlags, Same("~ShowStatus~", "Status", 8), nullptr);
    schema.AddTextField(kKind, kPlainFlags, Same("~ShowKind~", "Kind", 8), nullptr);
    schema.AddDateField(kEnteredDate, kDateFlags, Same("~Date~ ~Entered~", "EnteredDate", 10));
    schema.AddDateField(kClosingDate, kDateFlags, Same("~ClosingDate~", "ClosingDate", 10));
    schema.AddCurrencyField(kEntryFee, kPlainFlags, Same("~EntryFee~", "EntryFee", 8));
    schema.AddCurrencyField(kPrizeMoney, kPlainFlags, Same("~PrizeMoney~", "PrizeMoney", 8));
}

void AddResults(CRecordSchema& schema)
{
    AddYesNo(schema, kCC, kAwardFlags, Same("~CC~", "CC", 4));
    AddYesNo(schema, kCCWithheld, kAwardFlags, Same("~CCwithheld~", "CCWithheld", 4));
    AddYesNo(schema, kGCC, kAwardFlags, Same("~GCC~", "GCC", 4));
    AddYesNo(schema, kGCCReserve, kAwardFlags, Same("~GCCwithheld~", "GCCReserve", 4));
    AddYesNo(schema, kBOB, kAwardFlags, Def("~BestOfBreed~", "~BestOfBreed~", "~BOB~", "BOB", 4));
    AddYesNo(schema, kBIS, kAwardFlags, Def("~BestInShow~", "~BestInShow~", "~BIS~", "BIS", 4));
    // These three note that a follow-up record has been added for the show record, which is why
    // they use the follow-up flags and plain labels without ~ terms, unlike the awards around
    // them.
    AddYesNo(schema, kHasAddedPrizeMoneyRecord, kFollowUpFlags,
             Same("Has Added Prize Money Accounting Record", "HasAddedPrizeMoneyAccountingRecord", 4));
    AddYesNo(schema, kHasAddedEntryFeeRecord, kFollowUpFlags,
             Same("Has Added Entry Fee Accounting Record", "HasAddedEntryFeeAccountingRecord", 4));
    AddYesNo(schema, kHasAddedAppointmentRecord, kFollowUpFlags,
             Same("Has Added Appointment/Task Record", "HasAddedAppointmentRecord", 4));
    // The animals' own sex tables, so that a class's sex and an animal's sex are chosen from the
    // same values.
    const CAnimalChoiceTables& sexes = AnimalChoiceTables();
    schema.AddChoiceField(kSex, kPlainFlags, Same("~Sex~", "Sex", 8), &sexes.m_sexChoices, &sexes.m_sexNames,
                          -1, -1, -1);
    AddYesNo(schema, kRBIS, kAwardFlags,
             Def("~ReserveBestInShow~", "~ReserveBestInShow~", "~RBIS~", "RBIS", 4));
    AddYesNo(schema, kRBOB, kAwardFlags,
             Def("~ReserveBestOfBreed~", "~ReserveBestOfBreed~", "~RBOB~", "RBOB", 4));
}

void AddFields(CRecordSchema& schema)
{
    AddShowAndClass(schema);
    AddResults(schema);
    // User texts 1 to 3 are already in, added by AddShowAndClass among the other texts, so only 4
    // and 5 remain.
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();
    schema.AddTextField(kShadowPoints, kInternalFlags, Same("Shadow Points", "ShadowPoints"), nullptr);
    schema.AddAdminFields();
}

// The linked animal's and contacts' listed keys under each link's prefix: RavoName, JudgeFullName.
void AddLinkSubfields(CRecordSchema& schema)
{
    // The prefix must equal the link field's key: Ravo before FullTitledName gives the
    // <RavoFullTitledName> that kShowSummary quotes. The label is substituted first because it is
    // display text, while the prefix is passed as it stands. Asking for the animal and contact
    // schemas here also gets them built if they were not yet.
    AnimalSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~Animal~"), "Ravo");
    const CRecordSchema& contacts = ContactSchema();
    const LPCTSTR prefixes[][2] = {
        {"Judge", "~Judge~"},
        {"BISJudge", "~BIS~ ~Judge~"},
        {"BOBJudge", "~BOB~ ~Judge~"},
        {"ShowManager", "~ShowManager~"},
        {"OrganisingBody", "~Organising~ ~Body~"},
    };
    for (const auto& prefix : prefixes)
        contacts.AddLinkedFieldNames(schema, SubstitutedTerms(prefix[1]), prefix[0]);
}

// How a show record is summed up, the example of a new custom form.
constexpr LPCTSTR kShowSummary =
    "    ~Show~ ~Date~: <ShowDate>\n    ~Animal~: <RavoFullTitledName>\n    ~Judge~: <JudgeFullName>\n";

// Filled during static initialisation, so ShowSchema must not be called from another file's static
// initialisers, where this list could still be empty. RegisterStandardFormTypes is given it twice.
const std::vector<CDetailsFormStyle> kShowDetailsStyles = {
    {0, "Admin"}, {1, "All Details"}, {2, "Results"}, {3, "Notes"}, {4, "User Defined Fields"}};

// The letters under the user's own contact block, from the show form types' table: their styles, the
// stock forms of each, and the titles the samples are listed by.
void AddShowLetters(CRecordSchema& schema)
{
    // Rows of other kinds are passed over. The kind is compared as a CString, so the text decides
    // and not the pointer, and upper and lower case count as different.
    for (const CShowFormType& type : ShowFormTypes()) {
        if (CString(type.kind) != "LetterWizard") continue;
        std::vector<SLetterStyle> styles;
        for (const CShowStockForm& form : type.forms)
            styles.push_back({form.number, form.name});
        // The wizard is used again after AddLetterFormType has been given it, to set its titles,
        // so it must not be deleted here. Titles are matched by kind and not by form type name:
        // two letter types in the table would each get every LetterWizard title.
        auto* letter = new CPrimaryLetterFormWizard(type.name, GetContactLetterhead(),
                                                    CLetterFormWizard::kNoPictures, GetShowLetterText);
        AddLetterFormType(schema, letter, styles);
        for (const CShowFormTitle& title : ShowFormTitles())
            if (CString(title.kind) == type.kind)
                schema.SetBuiltInFormTitle(*letter, title.entryName, title.caption, title.makeDefault);
    }
}

// Filled completely by its constructor. Nothing called from there may call ShowSchema, since its
// static is still being initialised; helpers work on the schema passed to them instead.
struct CShowType
{
    CShowType()
    {
        schema.m_nTypeIndex = kShowTypeIndex;
        schema.m_nBarPictures[0] = kIndexImage;
        schema.m_nBarPictures[1] = kIndexImage;
        schema.m_strTypeName = "Showing";
        schema.m_pRecordClass = RUNTIME_CLASS(CShowRecord);
        // The fields whose entry controls offer the register's table of earlier entries.
        schema.m_tokenFields.SetIds(
            {kShowName, kComments, kClassName, kPlacing, kShowLocation, kSponsor, 2, 3, 4, 376, 377});
        // With current version 10 and last plain version 7, versions 8 to 10 carry the
        // count-presence byte; version 8 is also the first with count fields in ShowVersions.cpp.
        // Raising the current version means adding the present one to the lists there and raising
        // kShowOlderVersionCount.
        schema.m_nRecordTag = kShowRecordTag;
        schema.m_nRecordVersion = kShowRecordVersion;
        schema.m_nLastPlainVersion = kShowLastPlainVersion;
        schema.m_nPrincipalField = kShowName;
        schema.m_nIconId = kShowIconId;
        schema.m_nGotoCommand = kGoToShowRecordsCommand;
        schema.m_strSingularName = "show record";
        schema.m_strPluralName = "show records";
        AddFields(schema);
        schema.SetNameFormat("<RavoShortTitledName>, <ShowName>, <ShowDate>, <ClassName>");
        // Describes the four parts of the name format above in the same order, so the two change
        // together.
        schema.m_strNameDescription = SubstitutedTerms("~Name~, ~Show~ ~Name~, ~Show~ ~Date~, ~Class~");
        AddLinkSubfields(schema);
        schema.AddFieldName("~Awards~", "Awards", TRUE);
        AddShowLayouts(schema);
        schema.m_dSelectorListFactor = kSelectorListFactor;
        RegisterStandardFormTypes(schema, {"<ShowDate>, <ShowName>, <RavoShortTitledName>", kShowSummary,
                                           kShowDetailsStyles, kShowDetailsStyles, CommonDetailsSampleForms(),
                                           // A show record's merge forms number their pages from 1.
                                           [](CRecordSchema& s) {
                                               AddShowLetters(s);
                                               AddCustomDocumentFormType(s);
                                               AddMergeFormType(s, 1);
                                           }});
        // Comes last, once fields, names, layouts and form types are all in place; additions
        // belong above it.
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& ShowSchema()
{
    // Allocated and never deleted, so references to the schema stay valid even while other statics
    // are destroyed at exit.
    static CShowType* type = new CShowType;
    return type->schema;
}

/*
 * Builds the text of an animal's details forms from a style number. GetDetailsFormSpec either
 * writes picture cells or asks DetailsLayout, which joins the blocks made by the section functions
 * under the animal's name. The sections return separate builders, so the same lines serve both a
 * form of their own and the form with all details. Labels hold term words between tildes, which
 * are replaced in one pass at the very end.
 */
#include "forms/text/DefaultLayoutBuilder.h"
#include "records/animals/AnimalRecord.h"
#include "text/TermTable.h"

namespace {

// The order carries meaning. The values up to kAdminForm, 0 to 5, index the section table in
// DetailsLayout, and the range tests in GetDetailsFormSpec rely on the text forms coming before
// the picture forms.
enum EAnimalDetailsForm
{
    kGeneralForm,
    kBreedForm,
    kGeneticsForm,
    kHealthForm,
    kTransferForm,
    kAdminForm,
    kAllDetailsForm,
    kNotesForm,
    kUserFieldsForm,
    kFirstPictureForm,
    // Four picture forms, 9 to 12, which leaves 13 for the form with all pictures. The count has
    // to agree with the loops that run from 1 to 4.
    kLastPictureForm = kFirstPictureForm + 3,
    kAllPicturesForm,
};

// The picture line's file name, then the picture itself under its label.
constexpr LPCTSTR kPictureLineFormat = "%\r\n{b+}{t}{b-}{p%||3in|nw}";

// Lines appear in the order of the list. Blocks, sections and group breaks have calls of their
// own, so a list is split wherever one of them has to stand between two fields.
void AddLabelledFields(CDefaultLayoutBuilder& layout,
                       std::initializer_list<std::pair<LPCTSTR, LPCTSTR>> fields)
{
    for (const auto& [label, field] : fields)
        layout.AddField(label, field);
}

// Returns a fresh builder on each call, so the lines a caller appends do not reach another form.
CDefaultLayoutBuilder NameBlock()
{
    CDefaultLayoutBuilder name;
    AddLabelledFields(name, {{"~Name~", "Name"}, {"~Suffix~", "Suffix"}, {"~FullAnimalTitle~", "FullTitle"}});
    return name;
}

// The longest section: titles, identity, registrations, parents, contacts, wins and pictures, with
// group breaks between the blocks. It is shared by the general form and the form with all details,
// so a line added here shows in both.
CDefaultLayoutBuilder GeneralLines()
{
    CDefaultLayoutBuilder general;
    general.AddField("~AnimalTitle~", "ShortTitle");
    general.AddHighlightedField("~AnimalTitle~ ~HighlightStyle~", "TitleHighlightStyle,text", "");
    // The builder's text block is a list of the field's lines.
    general.AddTextBlock("~AdditionalTitles~", "AdditionalTitles");
    AddLabelledFields(general, {{"~PetName~", "PetName"}, {"~Active~?", "IsActive"}});
    general.NewGroup();
    AddLabelledFields(general, {{"~Sex~", "Sex"},
                                {"~Status~", "Status"},
                                {"~Weight~", "Weight"},
                                {"~Cage~", "Cage"},
                                {"~BrandMark~", "BrandMark"},
                                {"~Tattoo~", "Tattoo"}});
    general.NewGroup();
    // The registering body and country under the short labels of their columns: the vocabulary has no
    // word of its own for either.
    AddLabelledFields(general, {{"~ShortRegistrationNo~", "RegNo"},
                                {"~ShortRegisteringBody~", "RegBody"},
                                {"~ShortRegistrationDate~", "RegDate"},
                                {"~Country~ ~of~ ~ShortRegistration~", "RegCountry"},
                                {"~ShortRegistrationNo~ (~ShortAlternate~)", "RegNoAlt"},
                                {"~ShortRegisteringBody~ (~ShortAlternate~)", "RegBodyAlt"},
                                {"~ShortRegistrationDate~ (~ShortAlternate~)", "RegDateAlt"},
                                {"~Country~ ~of~ ~ShortRegistration~ (~ShortAlternate~)", "RegCountryAlt"},
                                {"~IncludeInRegDocs~?", "IncludeInRegDocs"},
                                {"~ForBreeding~?", "IsForBreeding"},
                                {"~Alternate~ ~Name~", "AlternateName"}});
    general.NewGroup();
    general.AddTitleLine("~Father~", "Father");
    general.AddTitleLine("~Mother~", "Mother");
    general.NewGroup();
    general.AddContactBlock("~Breeder~", "Breeder");
    general.NewGroup();
    general.AddContactBlock("~Owner~", "Owner");
    general.NewGroup();
    AddLabelledFields(
        general,
        {{"~ShowMissingAncestorsAs~", "ShowMissingAncestorsAs"}, {"~Legs~", "Legs"}, {"GC#", "GCNumber"}});
    general.AddTextBlock("~Wins~", "Wins");
    AddLabelledFields(general, {{"~Points~", "Points"}, {"~DateOfBirth~", "DateOfBirth"}});
    for (int picture = 1; picture <= 4; ++picture) {
        CString label, markup;
        label.Format("~Picture~ #%d", picture);
        // The picture number goes into both the label and the field name: picture 2 gives the
        // label "~Picture~ #2" and the field PictureFileName2.
        markup.Format("[u[m<PictureFileName%d>]]", picture);
        general.AddLine(label, markup, markup, kPictureLineFormat);
    }
    return general;
}

// Labels and field names do not match word for word: the breed is read from Type and AbbrevType,
// while the field called Breed stands under the breed group label. Change a pair by its field, not
// by its label.
CDefaultLayoutBuilder BreedLines()
{
    CDefaultLayoutBuilder breed;
    AddLabelledFields(breed, {{"~FullBreed~", "Type"},
                              {"~ShortBreed~", "AbbrevType"},
                              {"~BreedGroup~", "Breed"},
                              {"~Variety~", "Var"},
                              {"~NonStandard~?", "IsNonStandard"}});
    breed.NewGroup();
    AddLabelledFields(breed, {{"~FurType~", "FurType"},
                              {"~CoatPattern~", "CoatPattern"},
                              {"~CoatColour~", "CoatColour"},
                              {"~EyeColour~", "EyeColour"},
                              {"~EarType~", "EarType"},
                              {"~TailType~", "TailType"}});
    breed.NewGroup();
    breed.AddField("~GestationPeriod~", "GestationPeriod");
    breed.NewGroup();
    breed.AddField("~Temperament~", "Temperament");
    // The builder's section is a paragraph of the field.
    breed.AddSection("~Faults~", "Faults");
    return breed;
}

// The first block holds genotype fields, of which the plain Genotype field is labelled as the
// other genotype. AssumedGenotype, Phenotype and CarriedTraits are computed keys that give empty
// text while no genetics answer is installed, and InbreedingCoefficient is computed from the
// committed parent links.
CDefaultLayoutBuilder GeneticsLines()
{
    CDefaultLayoutBuilder genetics;
    AddLabelledFields(genetics, {{"~Breed~ ~Genotype~", "BreedGenotype"},
                                 {"~CoatPattern~ ~Genotype~", "CoatPatternGenotype"},
                                 {"~CoatColour~ ~Genotype~", "CoatColourGenotype"},
                                 {"~EyeColour~ ~Genotype~", "EyeColourGenotype"},
                                 {"~Other~ ~Genotype~", "Genotype"},
                                 {"~Disease~ ~Genotype~", "DiseaseGenotype"}});
    genetics.NewGroup();
    AddLabelledFields(genetics, {{"~Assumed~ ~Genotype~", "AssumedGenotype"},
                                 {"~Phenotype~", "Phenotype"},
                                 {"~CarriedTraits~", "CarriedTraits"}});
    genetics.NewGroup();
    AddLabelledFields(genetics, {{"~InbreedingCoefficient~", "InbreedingCoefficient"},
                                 {"~InbreedingLock~", "InbreedingLock"}});
    return genetics;
}

CDefaultLayoutBuilder HealthLines()
{
    CDefaultLayoutBuilder health;
    AddLabelledFields(health, {{"~VaccinationSummary~", "VaccinationSummary"},
                               {"~BloodType~", "BloodType"},
                               {"~CauseOfDeath~", "CauseOfDeath"},
                               {"~DateOfDeath~", "DateOfDeath"}});
    health.NewGroup();
    // The vet is a linked contact, so it gets a contact block and not a plain field line.
    health.AddContactBlock("~UsualVet~", "UsualVet");
    health.AddSection("~HealthNotes~", "HealthNotes");
    return health;
}

// Two halves of the same shape, arrival then departure: country, date, price and the other party.
// Each contact block follows its own list so that it stays within its half.
CDefaultLayoutBuilder TransferLines()
{
    CDefaultLayoutBuilder transfer;
    AddLabelledFields(transfer, {{"~ImportedFrom~ ~Country~", "ImportFromCountry"},
                                 {"~BoughtOn~", "BoughtOnDate"},
                                 {"~PurchasePrice~", "PurchasePrice"}});
    transfer.AddContactBlock("~BoughtFrom~", "BoughtFrom");
    transfer.NewGroup();
    AddLabelledFields(transfer, {{"~ExportedTo~ ~Country~", "ExportToCountry"},
                                 {"~SoldOn~", "SoldOnDate"},
                                 {"~SalePrice~", "SalePrice"}});
    transfer.AddContactBlock("~SoldTo~", "SoldTo");
    return transfer;
}

// The count names are the keys that the animal's computed fields answer with a link count. A key
// renamed on one side has to be renamed on the other.
CDefaultLayoutBuilder AdminLines()
{
    CDefaultLayoutBuilder admin;
    admin.AddRecordInfo();
    admin.NewGroup();
    AddLabelledFields(admin, {{"#~Offspring~", "OffspringCount"},
                              {"#~Matings~", "MatingCount"},
                              {"#~TrialMatings~", "TrialMatingCount"},
                              {"#~ShowRecords~", "ShowRecordCount"},
                              {"#~VetRecords~", "VetRecordCount"},
                              {"#~VaccinationRecords~", "VaccinationRecordCount"},
                              {"#~AccountingRecords~", "AccountingRecordCount"},
                              {"#~Appointments~/~Tasks~", "AppointmentRecordCount"}});
    return admin;
}

// Every list but the pictures begins with the animal's name, a group break, then its own lines.
CDefaultLayoutBuilder UnderName(const CDefaultLayoutBuilder& lines)
{
    CDefaultLayoutBuilder layout = NameBlock();
    layout.NewGroup();
    layout.Append(lines);
    return layout;
}

// Expects a form from kGeneralForm to kUserFieldsForm; the caller's range test ensures it, and the
// table is indexed without a further check.
CDefaultLayoutBuilder DetailsLayout(int form)
{
    // Listed in the order of the enumeration, because the form number is the index: kHealthForm is
    // 3 and picks HealthLines.
    CDefaultLayoutBuilder (*const sections[])() = {GeneralLines, BreedLines,    GeneticsLines,
                                                   HealthLines,  TransferLines, AdminLines};
    if (form < kAllDetailsForm) return UnderName(sections[form]());
    CDefaultLayoutBuilder layout = NameBlock();
    if (form == kAllDetailsForm) {
        // The name block is already in place, so the bare sections are appended here; going
        // through UnderName would repeat the name before each of them.
        for (auto* section : sections) {
            layout.NewGroup();
            layout.Append(section());
        }
    }
    // Three forms get this far. The notes form takes notes alone, the user fields form takes user
    // fields alone, and the form with all details takes both, notes first.
    if (form != kUserFieldsForm) layout.AddNotes();
    if (form != kNotesForm) layout.AddUserFields();
    return layout;
}

CString PictureCell(int picture)
{
    CString cell;
    // The doubled percent signs come out of Format as single ones, which belong to the form
    // markup. For picture 3 the cell ends in "(%),[u[m<PictureFileName3>]]]".
    cell.Format("[e[m~Picture~ #%d ~notgiven~],{p%%|||nw}\r\n(%%),[u[m<PictureFileName%d>]]]", picture,
                picture);
    return cell;
}

} // namespace

CString CAnimalRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    // Kinds other than 0 and 1 have no specification. The kind affects the text layouts alone;
    // picture cells are the same for both.
    if (kind != 0 && kind != 1) return CString();
    CString text;
    if (styleId >= kFirstPictureForm && styleId <= kLastPictureForm) {
        // Turns the style into a picture number counted from 1: style 10 is 10 - 9 + 1, picture 2.
        text = PictureCell(styleId - kFirstPictureForm + 1);
    } else if (styleId == kAllPicturesForm) {
        // The line break goes between the cells, so none follows the fourth.
        for (int picture = 1; picture <= 4; ++picture)
            text += PictureCell(picture) + (picture < 4 ? "\r\n" : "");
    } else if (styleId >= kGeneralForm && styleId <= kUserFieldsForm) {
        text = DetailsLayout(styleId).GetText(kind);
    }
    // Done last, so that one call covers labels from the builder and from the picture cells. A
    // style outside the ranges above arrives here as empty text.
    return SubstitutedTerms(text);
}

/*
 * Lists the animals of one litter and prepares the values that animals added to it start with.
 * Both constructors settle the animal register, the parents and the date of birth, and
 * BuildPresets then turns these into field presets and entry flags. BuildIndex selects the list's
 * contents from the same parents and date. Sell and the print commands run through a short-lived
 * CLitterMateCommand, made anew for each click or state update, which calls the functions held in
 * one set of roads shared by the whole program.
 */
#include "records/animals/gui/LitterMatesDlg.h"

#include "persist/PreferenceValues.h"
#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "resources/animal_litters.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "text/TermTable.h"
#include "ui/dialogs/Command.h"

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CLitterMatesDlg, CTempIndexRecordsDlg)

BEGIN_MESSAGE_MAP(CLitterMatesDlg, CTempIndexRecordsDlg)
ON_COMMAND_RANGE(IDC_LITTER_MATES_PRINT_PEDIGREE, IDC_LITTER_MATES_SELL, &CLitterMatesDlg::OnMateCommand)
ON_UPDATE_COMMAND_UI_RANGE(IDC_LITTER_MATES_PRINT_PEDIGREE, IDC_LITTER_MATES_SELL,
                           &CLitterMatesDlg::OnUpdateMateCommand)
END_MESSAGE_MAP()

namespace {

// Read afresh at each use, so a road installed while a dialog is open counts from the next state
// update on.
CLitterMateRoads g_litterMateRoads;

// The list keeps its columns under this name.
constexpr LPCTSTR kListSettingsName = "littermatesdlg";

// Animals added from the list: entered without the Ancestors page and with the litter's date of birth
// fixed; with a known owner of the mother also the breeder fixed and not derived from the name.
constexpr int kMateEntryFlags = animal_entry::kFromAncestorGrid | animal_entry::kDateOfBirthFixed;
// These are joined to kMateEntryFlags in BuildPresets, never used in their place.
constexpr int kOwnedMateEntryFlags = animal_entry::kBreederFixed | animal_entry::kNoAutoBreeder;

// Gives null when the register belongs to no table; OpenMatingLitterMates then does not show the
// dialog.
CRegister* AnimalsOf(CRegister& reg)
{
    return reg.GetTable() ? reg.GetTable()->GetAt(kAnimalTypeIndex) : nullptr;
}

// An empty link and an unreadable one both come back as kNoRecord, so callers have a single value
// to test for "no link".
int LinkOf(CRecord& record, int fieldId)
{
    return record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)
               ? CRecordSet::kNoRecord
               : record.GetFieldInt(fieldId, CRecordSet::kNoRecord, CFieldType::kCurrentValues);
}

// Sell and the two print commands on the list's chosen animal.
class CLitterMateCommand : public CCommand
{
public:
    CLitterMateCommand(CLitterMatesDlg* dialog, UINT nId) : CCommand(dialog, nId), m_dialog(*dialog) {}
    BOOL IsEnabled() override
    {
        const int r = m_dialog.GetCurrentRecord();
        if (!CCommand::IsEnabled() || !m_dialog.m_pRegister || r == CRecordSet::kNoRecord) return FALSE;
        // Print needs one road, while Sell needs two and also an animal that is the user's own.
        // The ownership road is called only after its pointer has been tested.
        if (m_nId != IDC_LITTER_MATES_SELL) return g_litterMateRoads.printForm != nullptr;
        return g_litterMateRoads.recordSale && g_litterMateRoads.isOwnedByUser &&
               g_litterMateRoads.isOwnedByUser(*m_dialog.m_pRegister, r);
    }
    void Execute() override
    {
        // The record, the register and the roads are used here without a test, so Execute may run
        // only when IsEnabled holds.
        const int r = m_dialog.GetCurrentRecord();
        if (m_nId == IDC_LITTER_MATES_SELL) {
            g_litterMateRoads.recordSale(*m_dialog.m_pRegister, r, &m_dialog);
            // The sale may change what the list shows of the animal, so the rows are drawn again.
            m_dialog.m_list.Invalidate(TRUE);
            return;
        }
        const BOOL pedigree = m_nId == IDC_LITTER_MATES_PRINT_PEDIGREE;
        const CString defaultForm = SubstitutedTerms(
            LoadedString(pedigree ? IDS_LITTER_DEFAULT_PEDIGREE_FORM : IDS_LITTER_DEFAULT_AGREEMENT_FORM));
        g_litterMateRoads.printForm(*m_dialog.m_pRegister, r,
                                    pedigree ? CLitterMatesDlg::kPedigreeForm
                                             : CLitterMatesDlg::kSaleAgreementForm,
                                    defaultForm, &m_dialog);
    }

private:
    CLitterMatesDlg& m_dialog;
};

} // namespace

void SetLitterMateRoads(const CLitterMateRoads& roads)
{
    g_litterMateRoads = roads;
}

const CLitterMateRoads& GetLitterMateRoads()
{
    return g_litterMateRoads;
}

CLitterMatesDlg::CLitterMatesDlg(CRegister& animals, int father, int mother, const CPartialDate& dateOfBirth,
                                 CWnd* pParent)
    : CTempIndexRecordsDlg(IDD_LITTER_MATES, pParent), m_nFather(father), m_nMother(mother),
      m_dateOfBirth(dateOfBirth)
{
    m_pRegister = &animals;
    m_strTitle.Format("%s x %s, %s", LPCTSTR(animals.GetRecordName(father)),
                      LPCTSTR(animals.GetRecordName(mother)), LPCTSTR(dateOfBirth.Format(OutputDateFormat)));
    // This must come last: it reads the register, the parents and the date set above.
    BuildPresets();
}

CLitterMatesDlg::CLitterMatesDlg(CRegister& matings, int r, CWnd* pParent)
    : CTempIndexRecordsDlg(IDD_LITTER_MATES, pParent), m_nFather(CRecordSet::kNoRecord),
      m_nMother(CRecordSet::kNoRecord)
{
    // From here on m_pRegister is the animal register, while r still counts in the matings, so the
    // mating must be read through `matings`.
    m_pRegister = AnimalsOf(matings);
    m_strTitle = matings.GetRecordName(r);
    CRecordPtr held(&matings, r);
    // If the mating can't be read, the parents stay kNoRecord and the date stays empty, and
    // BuildPresets leaves their presets out.
    if (CRecord* mating = held.Get()) {
        m_nFather = LinkOf(*mating, mating_fields::kFather);
        m_nMother = LinkOf(*mating, mating_fields::kMother);
        mating->GetFieldTripleOrDefault(m_dateOfBirth, mating_fields::kDateOfBirth, CPartialDate(),
                                        CFieldType::kCurrentValues);
    }
    BuildPresets();
}

CLitterMatesDlg::~CLitterMatesDlg() = default;

void CLitterMatesDlg::BuildPresets()
{
    m_strListKey = kListSettingsName;
    m_nAddFlags = kMateEntryFlags;
    // Without a schema no field items can be made; the list name and the basic flags are already
    // set by then.
    if (!m_pRegister || !m_pRegister->GetSchema()) return;
    const CRecordSchema& schema = *m_pRegister->GetSchema();
    // Skips kNoRecord itself, so the calls below can pass a link without first checking that it is
    // set.
    auto addLink = [&](int fieldId, int r) {
        if (r == CRecordSet::kNoRecord) return;
        auto* link = dynamic_cast<CReferenceFieldType*>(schema.CreateFieldItem(fieldId));
        if (!link) return;
        link->SetRecordNumber(r);
        m_presets.Add(link);
    };
    if (!m_dateOfBirth.IsEmpty()) {
        if (auto* date = dynamic_cast<CDateFieldType*>(schema.CreateFieldItem(kDateOfBirth))) {
            date->SetTriple(m_dateOfBirth);
            m_presets.Add(date);
        }
    }
    addLink(kFather, m_nFather);
    addLink(kMother, m_nMother);

    CRecordPtr held(m_pRegister, m_nMother);
    CRecord* mother = held.Get();
    const int owner = mother ? LinkOf(*mother, kOwner) : CRecordSet::kNoRecord;
    // With no mother or no owner on her record, nothing is preset for breeder and owner, and the
    // breeder is not fixed by the entry flags.
    if (owner == CRecordSet::kNoRecord) return;
    // From here the owner is known, which also means that `mother` is not null in the loop below.
    m_nAddFlags |= kOwnedMateEntryFlags;
    addLink(kBreeder, owner);
    addLink(kOwner, owner);
    if (UseSimplifiedAnimalEntSheet) return;
    // The full sheet shows the additional breeders and owners: the mother's further owners become both.
    const struct
    {
        int ownerField, breederField;
    } further[] = {{kAdditionalOwner2, kAdditionalBreeder2}, {kAdditionalOwner3, kAdditionalBreeder3}};
    // For example, a mother whose second owner is contact 12 and who has no third gives 12 as
    // second breeder and second owner, and the third pair is skipped by addLink.
    for (const auto& pair : further) {
        const int contact = LinkOf(*mother, pair.ownerField);
        addLink(pair.breederField, contact);
        addLink(pair.ownerField, contact);
    }
}

// Returns the index to list and may replace pSource, the index it is drawn from. It gives null
// only when the register's prototype is not an animal record or when the index calls themselves
// return null.
CRecordIndex* CLitterMatesDlg::BuildIndex(CRecordIndex*& pSource)
{
    auto* prototype = dynamic_cast<CAnimalRecord*>(m_pRegister->GetPrototype());
    if (!prototype) return nullptr;
    if (CRecordIndex* litter = prototype->SelectLitterMates(pSource, m_nFather, m_nMother, m_dateOfBirth))
        return litter;
    // Without a complete date no animal is selected, though new ones may still be added.
    m_pNoAnimals = std::make_unique<CRecordIndex>(m_pRegister);
    // pSource is a plain pointer to an index that the dialog owns, so m_pNoAnimals must live as
    // long as the list uses it.
    pSource = m_pNoAnimals.get();
    return prototype->NewLitterMatesIndex(CIndexConditionList(FALSE));
}

BOOL CLitterMatesDlg::OnInitDialog()
{
    const BOOL result = CTempIndexRecordsDlg::OnInitDialog();
    if (m_hWnd) {
        // The caption goes in as an argument of "%s", so a percent sign in it is not read as a
        // format.
        SetCaptionF("%s", LPCTSTR(SubstitutedTerms(GetCaption())));
        if (GetDlgItem(IDC_LITTER_MATES_CAPTION)) {
            // The resource text is the program's own format; the litter's name is the user's.
            CString format;
            // The order matters: the terms are substituted while the text still holds "%s", and
            // the name goes in afterwards, so nothing in a litter's name is taken for a term.
            GetDlgItemText(IDC_LITTER_MATES_CAPTION, format);
            CString caption = SubstitutedTerms(format);
            caption.Replace("%s", m_strTitle);
            SetDlgItemText(IDC_LITTER_MATES_CAPTION, caption);
        }
    }
    return result;
}

void CLitterMatesDlg::OnMateCommand(UINT nId)
{
    CLitterMateCommand(this, nId).Run();
    // The command may have changed the animal, for instance by a sale that ends the user's
    // ownership, so the buttons' states are brought up to date at once.
    UpdateControlsOnIdle();
}

void CLitterMatesDlg::OnUpdateMateCommand(CCmdUI* pCmdUI)
{
    CLitterMateCommand(this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}

void OpenMatingLitterMates(CRegister& matings, int r, CWnd* pParent)
{
    CLitterMatesDlg dialog(matings, r, pParent);
    // BuildIndex uses m_pRegister without a test, so the dialog must not run when the matings'
    // table gave no animal register.
    if (dialog.m_pRegister) dialog.DoModal();
}

#include "interchange/import/gui/ImportCompupedDlg.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "persist/FileTypes.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "resources/compuped_import.h"
#include "resources/database_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/FieldCombo.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "text/CountryNames.h"
#include "text/RegionalSettings.h"
#include "ui/controls/gui/ListExchange.h"

#include <initializer_list>

namespace {

// The file kind of Compuped 4 animals files ("crc").
constexpr int kFileTypeCompuped = 2;

// The schema's fields of one kind that the import may fill: not read-only, not computed, not excluded;
// then the "ignore" field.
void CollectFields(CIdArray& ids, const CRegister& reg, const CIdArray CRecordSchema::*kind,
                   std::initializer_list<int> excluded)
{
    const CRecordSchema& schema = *reg.GetSchema();
    const CIdArray& fields = schema.*kind;
    ids.RemoveAll();
    for (INT_PTR n = 0; n < fields.GetSize(); ++n) {
        const int id = int(fields[n]);
        BOOL skip = (schema.m_fieldFlags[id] & (kFieldReadOnly | kFieldComputed | kFieldHidden)) != 0;
        for (const int no : excluded)
            skip = skip || id == no;
        if (!skip) ids.Add(DWORD(id));
    }
    ids.Add(DWORD(kIgnoreFieldId));
}

CString Numbered(UINT stringId, int number)
{
    CString text;
    text.Format(LoadedString(stringId), number);
    return text;
}

} // namespace

void GetCompupedAnimalTextFields(CIdArray& ids, const CRegister& animals)
{
    using namespace animal_fields;
    CollectFields(ids, animals, &CRecordSchema::m_textFields,
                  {kName, kRegNo, kVariety, kFullTitle, kShortTitle, kNotes});
}

void GetCompupedAnimalDateFields(CIdArray& ids, const CRegister& animals)
{
    using namespace animal_fields;
    CollectFields(ids, animals, &CRecordSchema::m_dateFields, {kDateOfBirth, kDateOfDeath});
}

void GetCompupedContactTextFields(CIdArray& ids, const CRegister& contacts)
{
    using namespace contact_fields;
    CollectFields(ids, contacts, &CRecordSchema::m_textFields,
                  {kSurname, kForenames, kTitle, kAddress, kCountry, kNotes, kPhone, kMobile, kFax,
                   kAddressFormat, kPhoneFormat, kMobileFormat, kFaxFormat});
}

CImportCompupedDlg::CImportCompupedDlg(CRegistersDocument& document, CWnd* pParent)
    : CImportDlg(document, m_options, CDatabaseDocument::kAnimalRegister, IDD_IMPORT_COMPUPED, pParent),
      m_source(document)
{
    m_fileKinds.Add(kFileTypeCompuped);
    m_bAutomaticMode = TRUE;
    m_bShowSummary = FALSE;
    if (const CDatabaseSettings* settings = GetDatabaseSettings())
        m_options.FromText(settings->GetRecentText(RecentText::OlderProgramImport));
}

CImportOptionsDlg* CImportCompupedDlg::CreateOptionsDialog()
{
    return new CImportCompupedOptionsDlg(*this);
}

void CImportCompupedDlg::PrepareImport()
{
    if (CDatabaseSettings* settings = GetDatabaseSettings())
        settings->SetRecentText(RecentText::OlderProgramImport, m_options.ToText());
}

void CImportCompupedDlg::CopyOptions(CImportOptions& destination, const CImportOptions& source)
{
    static_cast<CImportCompupedOptions&>(destination)
        .CopyFrom(static_cast<const CImportCompupedOptions&>(source));
}

CString CImportCompupedDlg::OpenSource(LPCTSTR fileName)
{
    return m_source.Open(m_options, fileName);
}

void CImportCompupedDlg::CloseSource(LPCTSTR)
{
    m_source.Close();
}

BOOL CImportCompupedDlg::BeginPass(int pass)
{
    return m_source.BeginPass(pass);
}

BOOL CImportCompupedDlg::ReadNextRecord(BOOL& error)
{
    return m_source.ReadRecord(*this, error);
}

BEGIN_MESSAGE_MAP(CImportCompupedOptionsDlg, CImportOptionsDlg)
ON_BN_CLICKED(IDC_COMPUPED_MERGE_GENES, &CImportCompupedOptionsDlg::UpdateGeneControls)
ON_BN_CLICKED(IDC_COMPUPED_SEPARATE_GENES, &CImportCompupedOptionsDlg::UpdateGeneControls)
ON_BN_CLICKED(IDC_COMPUPED_IMPORT_CONTACTS, &CImportCompupedOptionsDlg::UpdateContactControls)
END_MESSAGE_MAP()

CImportCompupedOptionsDlg::CImportCompupedOptionsDlg(CImportCompupedDlg& importDlg)
    : CImportOptionsDlg(IDD_IMPORT_COMPUPED_OPTIONS, importDlg)
{
    m_pImportOptions = &m_options;
    CRegistersDocument& document = importDlg.GetDocument();
    GetCompupedAnimalTextFields(m_animalTextFields,
                                *document.GetRegister(CDatabaseDocument::kAnimalRegister));
    GetCompupedAnimalDateFields(m_animalDateFields,
                                *document.GetRegister(CDatabaseDocument::kAnimalRegister));
    GetCompupedContactTextFields(m_contactTextFields,
                                 *document.GetRegister(CDatabaseDocument::kContactRegister));
}

BOOL CImportCompupedOptionsDlg::OnInitDialog()
{
    m_countryCombo.m_strPreferred = LocalCountryName();
    const BOOL result = CImportOptionsDlg::OnInitDialog();
    m_bInitialised = TRUE;
    UpdateGeneControls();
    UpdateContactControls();
    return result;
}

void CImportCompupedOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CImportOptionsDlg::DoDataExchange(pDX);
    CRegistersDocument& document = m_importDlg.GetDocument();
    CRegister& animals = *document.GetRegister(CDatabaseDocument::kAnimalRegister);
    CRegister& contacts = *document.GetRegister(CDatabaseDocument::kContactRegister);
    DDX_Check(pDX, IDC_COMPUPED_IMPORT_CONTACTS, m_options.m_bImportContacts);
    DDX_Check(pDX, IDC_COMPUPED_INCLUDE_COUNTRY, m_options.m_bIncludeCountryInAddress);
    DDX_Check(pDX, IDC_COMPUPED_IMPORT_NOTES, m_options.m_bImportNotes);

    DDX_ComboCtrl(pDX, IDC_COMPUPED_DEFAULT_COUNTRY, m_countryCombo);
    if (!pDX->m_bSaveAndValidate && m_countryCombo.GetCount() == 0) {
        CStringArray countries;
        ReadCountryNames(countries);
        for (INT_PTR n = 0; n < countries.GetSize(); ++n)
            m_countryCombo.AddString(countries[n]);
    }
    DDX_CBString(pDX, IDC_COMPUPED_DEFAULT_COUNTRY, m_options.m_strDefaultCountry);
    if (pDX->m_bSaveAndValidate && m_options.m_strDefaultCountry.IsEmpty())
        m_options.m_strDefaultCountry = LocalCountryName();

    const int contactUserIds[] = {IDC_COMPUPED_CONTACT_USER1, IDC_COMPUPED_CONTACT_USER2,
                                  IDC_COMPUPED_CONTACT_USER3, IDC_COMPUPED_CONTACT_USER4,
                                  IDC_COMPUPED_CONTACT_USER5};
    for (int n = 0; n < CImportCompupedOptions::kContactUserFieldCount; ++n)
        ExchangeFieldCombo(pDX, contactUserIds[n], m_options.m_contactUserFields[n], m_contactTextFields,
                           contacts, Numbered(IDS_COMPUPED_IGNORE_CONTACT_USER, n + 1));
    ExchangeFieldCombo(pDX, IDC_COMPUPED_TAG, m_options.m_nTagField, m_animalTextFields, animals,
                       LoadedString(IDS_COMPUPED_IGNORE_TAG));
    ExchangeFieldCombo(pDX, IDC_COMPUPED_USER_LETTER, m_options.m_nUserLetterField, m_animalTextFields,
                       animals, LoadedString(IDS_COMPUPED_IGNORE_USER_LETTER));
    ExchangeFieldCombo(pDX, IDC_COMPUPED_USER_DATE, m_options.m_nUserDateField, m_animalDateFields, animals,
                       LoadedString(IDS_COMPUPED_IGNORE_USER_DATE));
    const int userIds[] = {IDC_COMPUPED_USER1, IDC_COMPUPED_USER2, IDC_COMPUPED_USER3};
    for (int n = 0; n < CImportCompupedOptions::kUserFieldCount; ++n)
        ExchangeFieldCombo(pDX, userIds[n], m_options.m_userFields[n], m_animalTextFields, animals,
                           Numbered(IDS_COMPUPED_IGNORE_USER, n + 1));
    // The first button means 1 (merge): the radio group's index inverted.
    int separate = m_options.m_bMergeGenes ? 0 : 1;
    DDX_Radio(pDX, IDC_COMPUPED_MERGE_GENES, separate);
    if (pDX->m_bSaveAndValidate) m_options.m_bMergeGenes = separate == 0;
    ExchangeFieldCombo(pDX, IDC_COMPUPED_MERGED_GENE, m_options.m_nMergedGeneField, m_animalTextFields,
                       animals, LoadedString(IDS_COMPUPED_IGNORE_GENES));
    const int geneIds[] = {IDC_COMPUPED_GENE1, IDC_COMPUPED_GENE2, IDC_COMPUPED_GENE3, IDC_COMPUPED_GENE4};
    for (int n = 0; n < CImportCompupedOptions::kGeneFieldCount; ++n)
        ExchangeFieldCombo(pDX, geneIds[n], m_options.m_geneFields[n], m_animalTextFields, animals,
                           Numbered(IDS_COMPUPED_IGNORE_GENE, n + 1));
    if (!pDX->m_bSaveAndValidate) return;

    // Two sources may not fill one field: the contact user fields (when contacts come), the animal's
    // letters, user texts and genes, and the user date each form a group.
    CIdArray chosen;
    if (m_options.m_bImportContacts == 1)
        for (int n = 0; n < CImportCompupedOptions::kContactUserFieldCount; ++n)
            AddTargetField(pDX, chosen, m_options.m_contactUserFields[n], contactUserIds[n]);
    chosen.RemoveAll();
    AddTargetField(pDX, chosen, m_options.m_nTagField, IDC_COMPUPED_TAG);
    AddTargetField(pDX, chosen, m_options.m_nUserLetterField, IDC_COMPUPED_USER_LETTER);
    for (int n = 0; n < CImportCompupedOptions::kUserFieldCount; ++n)
        AddTargetField(pDX, chosen, m_options.m_userFields[n], userIds[n]);
    if (m_options.m_bMergeGenes == 1) {
        AddTargetField(pDX, chosen, m_options.m_nMergedGeneField, IDC_COMPUPED_MERGED_GENE);
    } else {
        for (int n = 0; n < CImportCompupedOptions::kGeneFieldCount; ++n)
            AddTargetField(pDX, chosen, m_options.m_geneFields[n], geneIds[n]);
    }
    chosen.RemoveAll();
    AddTargetField(pDX, chosen, m_options.m_nUserDateField, IDC_COMPUPED_USER_DATE);
}

void CImportCompupedOptionsDlg::UpdateGeneControls()
{
    if (!m_bInitialised) return;
    const BOOL merge = IsDlgButtonChecked(IDC_COMPUPED_MERGE_GENES) != 0;
    if (CWnd* merged = GetDlgItem(IDC_COMPUPED_MERGED_GENE)) merged->EnableWindow(merge);
    for (const int id : {IDC_COMPUPED_GENE1, IDC_COMPUPED_GENE2, IDC_COMPUPED_GENE3, IDC_COMPUPED_GENE4})
        if (CWnd* gene = GetDlgItem(id)) gene->EnableWindow(!merge);
}

void CImportCompupedOptionsDlg::UpdateContactControls()
{
    if (!m_bInitialised) return;
    const BOOL contacts = IsDlgButtonChecked(IDC_COMPUPED_IMPORT_CONTACTS) != 0;
    for (const int id : {IDC_COMPUPED_CONTACT_USER1, IDC_COMPUPED_CONTACT_USER2, IDC_COMPUPED_CONTACT_USER3,
                         IDC_COMPUPED_CONTACT_USER4, IDC_COMPUPED_CONTACT_USER5})
        if (CWnd* combo = GetDlgItem(id)) combo->EnableWindow(contacts);
}

void InstallCompupedImport()
{
    SetImportDialogRunner(ID_IMPORT_COMPUPED, [](CDatabaseDocument& document, int) {
        CImportCompupedDlg dialog(document, nullptr);
        dialog.DoModal();
    });
}

/*
 * Edits four picture paths of an animal record and shows a preview for each. One table ties each
 * row's edit, preview box and field together, and its index also selects the browse button, the
 * preview and the remembered missing file. OnInitDialog creates the previews after the first
 * exchange and fills them once; later changes reach them through OnCommand. Saving checks a path
 * before storing it in the record.
 */
#include "records/animals/gui/AnimalPicturesPage.h"

#include "persist/FileStatus.h"
#include "persist/PreferenceValues.h"
#include "ui/exchange/PathExchange.h"
#include "ui/pictures/gui/PictureFileCheck.h"
#include "platform/gui/DataExchange.h"
#include "records/animals/AnimalFields.h"
#include "resources/animal_entry.h"
#include "resources/animal_pages.h"
#include "text/NumberText.h"
#include "store/records/Record.h"

using namespace animal_fields;

IMPLEMENT_DYNAMIC(CAnimalPicturesPage, CAnimalEntryPage)

namespace {

struct CPictureRow
{
    UINT edit;
    UINT box;
    int fieldId;
};

// The position of a row is its index in the page's arrays too, so the order here also decides
// which preview and button belong to which field.
constexpr CPictureRow kPictureRows[CAnimalPicturesPage::kPictureCount] = {
    {IDC_ANIMAL_PICTURE, IDC_ANIMAL_PICTURE_BOX_1, kPictureFileName1},
    {IDC_ANIMAL_PICTURE_2, IDC_ANIMAL_PICTURE_BOX_2, kPictureFileName2},
    {IDC_ANIMAL_PICTURE_3, IDC_ANIMAL_PICTURE_BOX_3, kPictureFileName3},
    {IDC_ANIMAL_PICTURE_4, IDC_ANIMAL_PICTURE_BOX_4, kPictureFileName4},
};

constexpr DWORD kPicturePathChecks = DDX_PATH_ASK_IF_MISSING | DDX_PATH_PLAIN_FILE;

} // namespace

CAnimalPicturesPage::CAnimalPicturesPage(CRecord* pRecord)
    : CAnimalEntryPage(pRecord, IDD_ANIMAL_PICTURES_PAGE)
{
    for (const CPictureRow& row : kPictureRows)
        AddPageFields({row.fieldId});
}

BOOL CAnimalPicturesPage::OnInitDialog()
{
    for (int n = 0; n < kPictureCount; ++n)
        DeclareFilePath(this, kPictureRows[n].edit, kPictureRows[n].fieldId, &m_browse[n],
                        GetRecord()->GetFieldExtraText(kPictureRows[n].fieldId), nullptr, 0, 0);
    const BOOL result = CAnimalEntryPage::OnInitDialog();
    for (int n = 0; n < kPictureCount; ++n) {
        LabelFilePath(this, kPictureRows[n].edit, kPictureRows[n].fieldId, &m_browse[n],
                      GetRecord()->GetFieldExtraText(kPictureRows[n].fieldId), nullptr, 0, 0);
        // The boxes are captioned "1" to "4". The previews do not exist during the first exchange,
        // so the loaded names are shown explicitly below.
        m_previews[n].CreateInside(this, kPictureRows[n].box, IntToString(n + 1));
        CString name;
        GetDlgItemText(int(kPictureRows[n].edit), name);
        m_previews[n].ShowFile(name);
    }
    return result;
}

BOOL CAnimalPicturesPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // One test over the table serves all four edits. The message still goes on to the base class,
    // whether or not a row matched.
    if (HIWORD(DWORD(wParam)) == EN_CHANGE) {
        for (int n = 0; n < kPictureCount; ++n) {
            // Change messages can arrive while the base initialisation fills the edits, before the
            // preview window exists; those are skipped.
            if (LOWORD(DWORD(wParam)) != kPictureRows[n].edit || !m_previews[n].m_hWnd) continue;
            CString name;
            GetDlgItemText(int(kPictureRows[n].edit), name);
            m_previews[n].ShowFile(name);
        }
    }
    return CAnimalEntryPage::OnCommand(wParam, lParam);
}

void CAnimalPicturesPage::DoDataExchange(CDataExchange* pDX)
{
    CAnimalEntryPage::DoDataExchange(pDX);
    for (int n = 0; n < kPictureCount; ++n)
        ExchangePicture(pDX, n);
}

void CAnimalPicturesPage::ExchangePicture(CDataExchange* pDX, int n)
{
    const CPictureRow& row = kPictureRows[n];
    AddFieldHint(pDX, row.edit, row.fieldId, nullptr);
    CString path;
    // When saving, the path starts empty and is filled from the edit by DdxPath.
    if (!pDX->m_bSaveAndValidate) path = LoadFieldText(row.fieldId, nullptr);
    // The page is saved each time it is left: a missing file the user agreed to keep is asked about once.
    CString shown;
    GetDlgItemText(int(row.edit), shown);
    shown.Trim();
    // Only the very same text skips the question: after keeping "D:\rex.jpg", saving it again is
    // silent, while "D:\max.jpg" is asked about. The plain-file check stays on in both cases.
    const BOOL agreed = !m_strKeptMissing[n].IsEmpty() && shown == m_strKeptMissing[n];
    // No label: the messages speak of the "file" and its name.
    DdxPath(pDX, int(row.edit), path, 0, nullptr, agreed ? DDX_PATH_PLAIN_FILE : kPicturePathChecks, nullptr);
    DdxPictureContent(pDX, path, nullptr);
    if (pDX->m_bSaveAndValidate) {
        DWORD attributes = 0;
        // The condition groups as (empty or status readable), so only a non-empty path without a
        // readable status is remembered. Once the file turns up the memory is cleared, and a later
        // loss is asked about again.
        m_strKeptMissing[n] = path.IsEmpty() || GetFileStatusBits(path, attributes) ? CString() : path;
        StoreFieldText(row.fieldId, path, nullptr);
    }
    // The exchange runs many times, but the button is set up only while it has no window.
    if (!m_browse[n].m_hWnd)
        DDX_BrowseButton(pDX, int(row.edit), m_browse[n], nullptr, TRUE,
                         GetRecord()->GetFieldExtraText(row.fieldId), nullptr, DefaultPictureFolder,
                         kFileTypePicture, nullptr, kBrowseOpenExisting);
}

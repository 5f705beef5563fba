#pragma once
// The Pictures page of the full animal entry sheet: four picture file names, each with its browse
// button and a preview of the picture it names, following the text as it is typed.

#include "ui/pictures/gui/PictureFilePreview.h"
#include "records/animals/gui/AnimalGeneralPages.h"

class CAnimalPicturesPage : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalPicturesPage)
public:
    static constexpr int kPictureCount = 4;

    explicit CAnimalPicturesPage(CRecord* pRecord);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CBrowseButton m_browse[kPictureCount];
    CPictureFilePreview m_previews[kPictureCount];

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // A name given must be a file: a missing one is asked about, a folder, hidden or system file
    // refused. A relative name is completed with the current folder.
    void ExchangePicture(CDataExchange* pDX, int n);

    // The missing file each row's user agreed to keep, as the edit shows it.
    CString m_strKeptMissing[kPictureCount];
};

#pragma once
// The Logo page of a logo box's properties: the default logo, another picture file, or a custom logo
// typed into the nine compass areas of the box, each with its justification and text style.

#include "forms/designer/gui/TextAreasControls.h"
#include "forms/model/PictureBoxes.h"
#include "platform/gui/PropertyPage.h"
#include "ui/files/BrowseButton.h"

class CRegistersDocument;

class CLogoBoxPage : public CPropertyPage
{
public:
    CLogoBoxPage();

    CLogoSpec m_spec; // the working copy of the box's logo
    // The custom logo's nine areas, their styles from the database's text styles.
    CTextAreasControls m_controls;
    CRegistersDocument* m_pDatabase = nullptr;

protected:
    BOOL OnInitDialog() override;
    // Saving in the "other picture" mode needs a picture file that exists; in the other modes a name
    // given must not be a folder.
    void DoDataExchange(CDataExchange* pDX) override;
    // The picture path follows "Use other picture:", the nine areas "Custom logo:".
    void UpdateEnabling();

    DECLARE_MESSAGE_MAP()

private:
    CBrowseButton m_pictureButton;
    BOOL m_busy = FALSE;
};

// The box takes the page's logo; TRUE when it differs from the box's.
BOOL ApplyLogoBoxPage(CLogoBox& box, const CLogoBoxPage& page);

#pragma once
// The Logo page of a logo box's properties: the default logo, another picture file, or a custom logo
// typed into the nine compass areas of the box, each with its justification and text style.

#include "forms/model/PictureBoxes.h"
#include "platform/base/Array.h"
#include "platform/gui/PropertyPage.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/files/BrowseButton.h"

class CLogoBoxPage : public CPropertyPage
{
public:
    CLogoBoxPage();

    // The style names the area lists offer: the form's text styles.
    void SetStyleNames(const CStringArray& names) { m_styleNames.Copy(names); }

    CLogoSpec m_spec; // the working copy of the box's logo
    // The areas' texts, in area order; a double click opens one in the larger Edit Text dialog.
    CMyEdit m_areaEdits[kTextAreaCount];

protected:
    BOOL OnInitDialog() override;
    // Saving in the "other picture" mode needs a picture file that exists; in the other modes a name
    // given must not be a folder.
    void DoDataExchange(CDataExchange* pDX) override;
    // The picture path follows "Use other picture:", the nine areas "Custom logo:".
    void UpdateEnabling();

    DECLARE_MESSAGE_MAP()

private:
    // Fills the justification and style lists before their first exchange.
    void FillAreaLists();

    CStringArray m_styleNames;
    CBrowseButton m_pictureButton;
    BOOL m_busy = FALSE;
};

// The box takes the page's logo; TRUE when it differs from the box's.
BOOL ApplyLogoBoxPage(CLogoBox& box, const CLogoBoxPage& page);

#pragma once
// The Picture page of a picture box's properties: the label shown above the picture and which of the
// record's four pictures the box shows. The number is offered only to users who keep several pictures
// per animal, unless the box already shows another than the first.

#include "forms/model/PictureBoxes.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/SpinButtonCtrl.h"

class CPictureBoxPage : public CPropertyPage
{
public:
    CPictureBoxPage();

    // The box's settings; decides whether the number is offered.
    void SetBoxSettings(const CPictureBox& box);
    BOOL IsMultiPicture() const { return m_multiPicture; }

    CBoxPictureSpec m_spec; // the working copy of the box's number and label

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CSpinButtonCtrl m_numberSpin;
    BOOL m_multiPicture = TRUE;
};

// The box takes the number and label of the page; TRUE when either changed.
BOOL ApplyPictureBoxPage(CPictureBox& box, const CPictureBoxPage& page);

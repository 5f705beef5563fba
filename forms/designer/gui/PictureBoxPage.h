#pragma once
// The Picture page of a picture box's properties: the label shown above the picture and which of the
// record's four pictures the box shows, with the record's picture of that number beside them. The
// number is offered only to users who keep several pictures per animal, unless the box already shows
// another than the first.

#include "forms/designer/gui/PicturePreviewWnd.h"
#include "forms/model/PictureBoxes.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/SpinButtonCtrl.h"

class CRegister;

inline constexpr int kRecordPictureCount = 4;

class CPictureBoxPage : public CPropertyPage
{
public:
    CPictureBoxPage();

    // The box's settings; decides whether the number is offered.
    void SetBoxSettings(const CPictureBox& box);
    BOOL IsMultiPicture() const { return m_multiPicture; }
    // The four picture file names of the record the designer shows, read through the box's field
    // prefix; none for the register's "no record".
    void ReadRecordPictures(CRegister& reg, int record);

    CBoxPictureSpec m_spec; // the working copy of the box's number and label
    CString m_fieldPrefix;
    CString m_fileNames[kRecordPictureCount]; // of the record shown, pictures 1 to 4
    CPicturePreviewWnd m_preview;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The picture of the number typed (or, without the number field, the box's) shows beside the
    // fields; no valid number hides it.
    void UpdatePreview();
    void OnNumberChange();

    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl m_numberSpin;
    BOOL m_multiPicture = TRUE;
    BOOL m_initialised = FALSE;
};

// The box takes the number and label of the page; TRUE when either changed.
BOOL ApplyPictureBoxPage(CPictureBox& box, const CPictureBoxPage& page);

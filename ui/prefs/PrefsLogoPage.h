#pragma once
// The Default Logo page of the Preferences sheet: the markup text or the picture that documents show
// where the breeder's logo goes. The markup is edited as it stands and shown beneath as it prints.

#include "ui/exchange/SettingsDialogs.h"
#include "ui/controls/gui/MyEditEx.h"
#include "ui/files/BrowseButton.h"
#include "ui/prefs/LogoPreview.h"
#include "ui/prefs/LogoTextPreview.h"
#include "ui/prefs/PreferenceFields.h"

class CPrefsLogoPage : public CSettingsPage, public CLogoPreferenceFields
{
public:
    CPrefsLogoPage();

    BOOL OnInitDialog() override;
    // The picture edit, its button and the preview follow "Use picture:", the text edit "Use plain
    // text:"; nothing changes while the page is loading.
    void UpdateEnabling();

    // A double click on the text opens it in the larger Edit Text dialog.
    CMyEdit m_text;
    // Under the text, the text as documents print it, following every change.
    CLogoTextPreview m_textView;
    // Shows its picture in the preview and follows every change of the name.
    CMyEditEx m_picture;
    CBrowseButton m_pictureButton;
    // Over the frame 39976 when the pictures subsystem installed its preview; null otherwise.
    std::unique_ptr<CLogoPreview> m_preview;
    int m_bLoading = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTextChange();

    DECLARE_MESSAGE_MAP()
};

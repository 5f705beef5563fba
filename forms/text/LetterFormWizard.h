#pragma once
// The document form type of a record type's letters, agreements and invoices: a letter head (the logo,
// the issuer's name-and-address block, pictures of the animal or of its parents) above one large
// "Text" box, in up to eleven layouts, and a new form's "Text" box gets the record type's standard
// text of the chosen style.

#include "forms/model/DocFormType.h"

#include <vector>

class CRecordSchema;

class CLetterFormWizard : public CDocFormType
{
    DECLARE_DYNAMIC(CLetterFormWizard)
public:
    // The wizard's Configure Form dialog: layout, style, printer/paper and a layout preview.
    static constexpr UINT kWizardDialog = 555; // IDD_LETTER_FORM_WIZARD
    static constexpr int kKindNumber = 38;

    // Which pictures the letter heads may show: none, the record's own animal, or its parents.
    enum EPictureKind
    {
        kNoPictures = 0,
        kOwnPicture = 1,
        kParentPictures = 2,
    };

    // The standard text of a style; empty for a style without one.
    using StyleText = CString (*)(int styleId);

    // `addressMarkup` fills the name-and-address box, its terms substituted once here; `text` gives
    // the record type's standard texts of this kind of form.
    CLetterFormWizard(LPCTSTR name, LPCTSTR addressMarkup, int pictureKind, StyleText text);
    // The style's text, terms substituted, becomes the "Text" box's text; a layout of the user's own
    // without that box is left as it is.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;

private:
    StyleText m_text;
};

// A record type with two letter types gives each its own class, under which the schema files its
// styles: the first (letters, or agreements and invoices) and the second (the further letters).
class CPrimaryLetterFormWizard : public CLetterFormWizard
{
    DECLARE_DYNAMIC(CPrimaryLetterFormWizard)
public:
    using CLetterFormWizard::CLetterFormWizard;
};

class CSecondaryLetterFormWizard : public CLetterFormWizard
{
    DECLARE_DYNAMIC(CSecondaryLetterFormWizard)
public:
    using CLetterFormWizard::CLetterFormWizard;
};

struct SLetterStyle
{
    int id;
    CString name;
};

// Files the letter type with the schema, then each style, which is also a stock form "<type> -
// <style>" on the default layout; the first style is the type's default.
void AddLetterFormType(CRecordSchema& schema, CLetterFormWizard* letter,
                       const std::vector<SLetterStyle>& styles);

#include "forms/designer/gui/SelectFormTypeDlg.h"

#include "persist/ObjectOwnerArray.h"
#include "resources/form_wizards.h"
#include "store/schema/FormType.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

namespace {

class CNamedType : public CFormType
{
public:
    CNamedType(LPCTSTR name, int imageIndex)
    {
        m_strName = name;
        m_nDefaultImageIndex = imageIndex;
    }
    CConfigItem* CreateForm() const override { return nullptr; }
    int GetKind() const override { return kFormKindDocument; }
};

TEST(SelectFormTypeDlg, NamesWhatIsMadeAndOffersTheTypesSortedWithTheFirstTypeChosen)
{
    RefreshSystemColours();
    CObjectOwnerArray types;
    types.Add(new CNamedType("Pedigree", 41));
    types.Add(new CNamedType("Hutch Card", 12));
    for (BOOL isForm : {TRUE, FALSE}) {
        CSelectFormTypeDlg dialog(types, nullptr, isForm);
        CString caption, prompt, rows;
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            prompt = ControlText(open, IDC_SELECT_FORM_TYPE_PROMPT);
            rows = ListBoxRows(*static_cast<CMyListBox*>(open->GetDlgItem(IDC_SELECT_FORM_TYPE_LIST)));
            if (isForm) SaveShot(open, "select_form_type");
            ClickButton(open, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(caption, isForm ? "Select Form Type" : "Select Template Type");
        EXPECT_EQ(prompt, isForm ? "Please select the type of form you wish to create:"
                                 : "Please select the type of template you wish to create:");
        EXPECT_EQ(rows, "Hutch Card|Pedigree");
        EXPECT_EQ(dialog.m_strTypeName, "Pedigree");
    }
}

TEST(SelectFormTypeDlg, ASingleTypeIsChosenWithoutAsking)
{
    CObjectOwnerArray types;
    types.Add(new CNamedType("Record Details", 43));
    CSelectFormTypeDlg dialog(types, nullptr, TRUE);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strTypeName, "Record Details");
}

} // namespace

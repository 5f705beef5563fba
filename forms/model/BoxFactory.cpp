#include "forms/model/BoxFactory.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/KeptBoxes.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"

std::unique_ptr<CFormBox> CreateFormBox(char letter)
{
    switch (letter) {
    case 't':
        return std::make_unique<CTextBox>();
    case 'c':
        return std::make_unique<CCircularPedigreeElement>();
    case 'r':
        return std::make_unique<CPedigreeTreeElement>();
    case 'l':
        return std::make_unique<CLogoBox>();
    case 'p':
        return std::make_unique<CPictureBox>();
    case 'd':
        return std::make_unique<CCoverSheetElement>();
    case 's':
        return std::make_unique<CContentsBox>();
    case 'z':
        return std::make_unique<CMergeFieldsBox>();
    default:
        return nullptr;
    }
}

/*
 * Fills a document with one label sheet type and hands out the two paper configurations used in
 * the print tests. The list collections are installed while m_previousMaker is initialised; as
 * that member is declared before m_document, this happens before the document is built. The
 * destructor puts the former maker back.
 */
#include "tests/print/LabelDatabase.h"

#include "store/document/NamedListCollection.h"
#include "store/namedlists/LabelSheetType.h"
#include "text/NamedStringMap.h"
#include "values/PrintLength.h"

namespace {

// The reference leads into the document's own list, so changes made through it show in the
// document at once.
CNamedStringMap& SheetTypes(CRegistersDocument& document)
{
    return *document.GetOwnItemType(CDocumentCollection::kLabelSheetTypes)->GetItemTexts();
}

} // namespace

CLabelDatabase::CLabelDatabase() : m_previousMaker(InstallNamedListCollections())
{
    // Sizes are centimetres turned into inches: 3.81 / 2.54 is 1.5. Rows touch, as pitch equals
    // height; columns stand 0.25 cm apart.
    CLabelSheetType sheet;
    sheet.m_strDescription = "Address";
    sheet.m_topMargin = PrintLength(1.59 / 2.54);
    sheet.m_leftMargin = PrintLength(0.72 / 2.54);
    sheet.m_verticalPitch = PrintLength(3.81 / 2.54);
    sheet.m_horizontalPitch = PrintLength(6.6 / 2.54);
    sheet.m_labelHeight = PrintLength(3.81 / 2.54);
    sheet.m_labelWidth = PrintLength(6.35 / 2.54);
    sheet.m_nColumns = 3;
    sheet.m_nRows = 7;
    SheetTypes(m_document).SetAt("Avery L7160", sheet.ToText());
}

CLabelDatabase::~CLabelDatabase()
{
    CDocumentCollection::SetMaker(m_previousMaker);
}

CPrinterPaperConfig CLabelDatabase::Portrait() const
{
    CPrinterPaperConfig config;
    config.Reset();
    config.m_leftMargin = config.m_topMargin = config.m_rightMargin = config.m_bottomMargin =
        PrintLength(0.25);
    return config;
}

CPrinterPaperConfig CLabelDatabase::Labels() const
{
    CPrinterPaperConfig config;
    config.Reset();
    config.m_leftMargin = config.m_topMargin = config.m_rightMargin = config.m_bottomMargin = PrintLength(0);
    config.SetLabelSheetName("Avery L7160");
    return config;
}

void CLabelDatabase::DeleteSheetType()
{
    SheetTypes(m_document).RemoveKey("Avery L7160");
}

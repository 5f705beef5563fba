#pragma once
// A database holding the label sheet type "Avery L7160" (3 columns, 7 rows on A4) and the
// configurations that print on plain paper and on it.

#include "store/document/DocumentCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/PrinterPaperConfig.h"

class CLabelDatabase
{
public:
    CLabelDatabase();
    ~CLabelDatabase();

    // The portrait configuration with its margins of 0.25 inch.
    CPrinterPaperConfig Portrait() const;
    // Prints on the "Avery L7160" labels with no margins.
    CPrinterPaperConfig Labels() const;
    void DeleteSheetType();

    CDocumentCollection::Maker m_previousMaker;
    CRegistersDocument m_document;
};

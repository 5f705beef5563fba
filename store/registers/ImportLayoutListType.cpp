#include "store/registers/ImportLayoutListType.h"

#include "store/registers/ImportLayout.h"

IMPLEMENT_DYNAMIC(CImportLayoutListType, CConfigListType)

CImportLayoutListType::CImportLayoutListType(CObject* pOwner) : CConfigListType(pOwner, kDefaultHashSize)
{
    m_strSingular = "Import Layout";
    m_strPlural = "Import Layouts";
    m_strHelp =
        "A text file 'import layout' describes a format for the lines of a text file for importation "
        "into ~AppName~. You can control the format of the file and say what data is included.\r\n\r\n"
        "Each record type can have many text file import layouts associated with it.\r\n\r\nTo "
        "~customise~ the import layouts, select the Configure menu, then Advanced, and then Text File "
        "Import Layouts.";
}

CRuntimeClass* CImportLayoutListType::GetItemClass() const
{
    return RUNTIME_CLASS(CImportLayout);
}

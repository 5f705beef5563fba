#include "persist/AccountsConfig.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CAccountsConfig, CObject)

void CAccountsConfig::Reset()
{
    m_bAutoInvoiceNumbers = TRUE;
    m_nNextInvoiceNumber = 1;
    m_bVatEnabled = FALSE;
    m_strVatNumber.Empty();
}

BOOL CAccountsConfig::IsEqual(const CAccountsConfig& other) const
{
    return !m_bAutoInvoiceNumbers == !other.m_bAutoInvoiceNumbers &&
           m_nNextInvoiceNumber == other.m_nNextInvoiceNumber && !m_bVatEnabled == !other.m_bVatEnabled &&
           m_strVatNumber == other.m_strVatNumber;
}

void CAccountsConfig::CopyFrom(const CAccountsConfig& other)
{
    m_bAutoInvoiceNumbers = other.m_bAutoInvoiceNumbers;
    m_nNextInvoiceNumber = other.m_nNextInvoiceNumber;
    m_bVatEnabled = other.m_bVatEnabled;
    m_strVatNumber = other.m_strVatNumber;
}

CString CAccountsConfig::TakeNextInvoiceNumber()
{
    const CString number = UIntToString(m_nNextInvoiceNumber);
    ++m_nNextInvoiceNumber;
    return number;
}

BOOL CAccountsConfig::GiveBackInvoiceNumber(const CString& number)
{
    if (number.IsEmpty() || m_nNextInvoiceNumber == 0 || number != UIntToString(m_nNextInvoiceNumber - 1))
        return FALSE;
    --m_nNextInvoiceNumber;
    return TRUE;
}

void CAccountsConfig::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << WORD(0) << BYTE(m_bAutoInvoiceNumbers) << m_nNextInvoiceNumber << BYTE(m_bVatEnabled);
        ar << m_strVatNumber;
        return;
    }
    Reset();
    try {
        WORD version;
        ar >> version;
        if (version != 0) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ACCOUNTING_CONFIG_DATA_FORMAT, 1);
        BYTE numbering, vat;
        ar >> numbering >> m_nNextInvoiceNumber >> vat;
        m_bAutoInvoiceNumbers = numbering;
        m_bVatEnabled = vat;
        ar >> m_strVatNumber;
    } catch (...) {
        Reset();
        throw;
    }
}

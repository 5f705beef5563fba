#pragma once
// The accounts configuration of a database, kept in its file header: automatic invoice numbering
// with the next invoice number, and whether VAT is used with the user's VAT number.
//
// Stored form, no check region: word 0 (version), byte numbering flag, dword next number, byte VAT
// flag, the VAT number as an archive text.

#include "platform/base/Object.h"
#include "platform/base/String.h"

class CAccountsConfig : public CObject
{
    DECLARE_DYNAMIC(CAccountsConfig)
public:
    CAccountsConfig() { Reset(); }

    // Numbering on, next number 1, VAT off, no VAT number.
    void Reset();
    // Flags compare as zero or not zero; the VAT numbers byte for byte.
    BOOL IsEqual(const CAccountsConfig& other) const;
    void CopyFrom(const CAccountsConfig& other);
    // The next number as decimal text; the stored number goes up by one.
    CString TakeNextInvoiceNumber();
    // Takes back `number` when it is the number taken last, for a record that was not kept, so that the
    // invoices a breeder keeps are numbered without a gap; TRUE then. Any other number changes nothing:
    // a number handed out after it may be in use.
    BOOL GiveBackInvoiceNumber(const CString& number);
    // A failed load leaves the defaults and passes the exception on.
    void Serialize(CArchive& ar) override;

    BOOL m_bAutoInvoiceNumbers;
    DWORD m_nNextInvoiceNumber;
    BOOL m_bVatEnabled;
    CString m_strVatNumber;
};

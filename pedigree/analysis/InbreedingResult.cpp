#include "pedigree/analysis/InbreedingResult.h"

CString CInbreedingResult::GetTextWithoutNewlines() const
{
    CString text = m_strText;
    text.Replace("\n", " ");
    return text;
}

#pragma once
// Puts a 32-bit variable (typically a busy or re-entry flag) back to the value it held when the
// restorer was made, on every way out of the scope, exceptions included.

#include "platform/base/Types.h"

class CValueRestorer
{
public:
    explicit CValueRestorer(int32_t& variable) : m_pVariable(&variable), m_nValue(variable) {}
    ~CValueRestorer() { *m_pVariable = m_nValue; }
    CValueRestorer(const CValueRestorer&) = delete;
    CValueRestorer& operator=(const CValueRestorer&) = delete;

private:
    int32_t* m_pVariable;
    int32_t m_nValue;
};

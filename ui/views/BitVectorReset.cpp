#include "ui/views/BitVectorReset.h"

#include "store/records/BitVector.h"

void ResetBitVector(CBitVector& bits)
{
    // The vector's own operation, not zeros written over its members: its layout is its own.
    bits.SetSize(0);
}

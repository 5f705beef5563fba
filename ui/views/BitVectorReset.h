#pragma once
// Empties a bit vector of the record store.

class CBitVector;

// The vector loses its bits and its store; it grows again by the vector's own step of 128 spare
// words (CBitVector::kGrowthSlack).
void ResetBitVector(CBitVector& bits);

#pragma once
// The standard indexes of the accounting register: the lists the 'View' list offers, the search
// results and the look-ups of the related-record commands ("s-" names).

class CRegister;

// Adds every standard index the register lacks, in their order, each built at once; an index already
// there keeps its definition. The captions of the date, contact and category lists and of the search
// results are set again on every run, in the terms of the moment.
void CreateAccountingIndexes(CRegister& accounts);

#pragma once
// The standard indexes of the appointment register: the lists the 'View' list offers, the search
// results, the three selections the reminder scan walks and those behind the related-record commands
// ("s-ap-" names, no shown name).

class CRegister;

// Adds every standard index the register lacks (names compared without regard to case), in their
// order, each built at once; an index already there keeps its definition, except that the descriptions
// of the six standard lists are set again with the current terms and the search results are named
// "Search Results" again, on every run.
void CreateAppointmentIndexes(CRegister& appointments);

#pragma once
// The element options of text references ("element=TownOrCity") read through the open breeding
// database: the record type names the format field of the text's field, the record's value of it
// names one of the data formats the database keeps for that field, and that format decodes the text.
// An import's source database is never the one asked.

// Makes the text value's element options read the open breeding database's data formats.
void InstallFormatElementReader();

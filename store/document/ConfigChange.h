#pragma once
// What follows a change of a database's configuration data (a reset, an import): the database is
// marked modified, the document's collections add their standard items that are missing, every
// register builds its form list anew and gets back the stock export layouts it lacks, and the views
// are told.

class CRegistersDocument;

void NoteConfigChanged(CRegistersDocument& document);

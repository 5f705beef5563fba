#pragma once
// The genetics step of the database document's New and Open roads: the configuration loaded, once.

// Installs the step (CDatabaseDocument::SetGeneticsStep): without reload and without messages, so a
// missing or faulty configuration leaves genetics unavailable until the breeder sets it up.
void InstallGeneticsStep();

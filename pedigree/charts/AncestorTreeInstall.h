#pragma once
// Makes the form model create the ancestor charts for box texts of their kinds: the ancestor tree for
// "r", the circular pedigree for "c"; once at start-up.

void InstallAncestorTreeElement();

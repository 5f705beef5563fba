#pragma once
// The answer to CRegister::TagAncestors: the register's parent-linkage table collects the ancestors;
// a register whose hook is no such table answers -1. Installed at start-up.

void InstallAncestorCollection();

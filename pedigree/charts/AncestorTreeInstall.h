#pragma once
// Makes the form model create the ancestor tree element for box texts of kind "r"; once at start-up.

void InstallAncestorTreeElement();

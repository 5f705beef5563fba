#pragma once
// The nine default texts of a pedigree details box: the subject's name and chosen details laid out
// in the compass areas by the pedigree layout code, as forms, hutch cards, certificates and cover
// sheets head themselves.

class CStyleValue;
class CTextAreas;

// Resets the areas, then fills them for a layout code of 1 to 13; any other code leaves them reset.
void GenerateDetailsAreas(CTextAreas& areas, int layout, const CStyleValue& options);

// Makes generated form elements show these areas; once at start-up.
void InstallDetailsAreaGenerator();

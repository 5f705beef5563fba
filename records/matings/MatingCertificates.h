#pragma once
// The ready-made forms of the mating's two certificate types: the mating certificate in nine header
// styles (the sire's details and ancestors, the dates, the dam's owner and the fees below each), and
// the litter certificate (the breeder, the litter mates and both parents' ancestors).

class CFormType;

inline constexpr int kMatingCertificateStyleCount = 9;
inline constexpr int kLitterMateRows = 15;

// Registers the nine styles with the form type, "Logo+Name & Address" first and so its default;
// the styles with a logo or picture are listed, those with the sire's owner's block preferred.
void BuildMatingCertificateForms(CFormType& type);
// Registers the one litter certificate, "Standard", listed and preferred.
void BuildLitterCertificateForm(CFormType& type);

#pragma once
// CWebExportSettings: the choices of the web database export, remembered per database as one text:
// the main file, which files go with it, the server's line ends, the line of each animal (its
// templates or one custom string), the URL field and the removal of accents.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CWebExportSettings
{
public:
    enum EPlatform
    {
        kWindows = 0,
        kUnix = 1,
    };
    enum EUrlField
    {
        kNoUrl = 0,
        kPictureUrl = 1,
        kOtherUrl = 2,
    };
    static constexpr int kFirstPicture = 1;
    static constexpr int kLastPicture = 4;
    // The line a custom string makes when the user has written none of their own: the standard fields.
    static constexpr const char* kDefaultCustomString =
        "<RecordID>|<Name>|<DateOfBirth> COI: <InbreedingCoefficient>|[e-1,,<FatherRecordID>]|"
        "[e-1,,<MotherRecordID>]|<PictureFileName1,filename>|<ShortTitle>|<RegBody> <RegNo>|<Type>|"
        "<SexAndStatus,M,N,F,S>|[j<AdditionalTitles>]|<$LicencedUser1Email>|<$LicencedUser1Website>";

    // "d" and the 23 choices in their order: on/off as one letter, the platform, the URL field and
    // the picture number as decimal numbers.
    CString ToText() const;
    // Reads "d" with 24 texts, or the older "c" with 22 (the two accent choices keep their defaults).
    // Anything else, a platform other than 0 or 1, a URL field outside 0 to 2 or a picture number
    // outside 1 to 4 gives every choice its default.
    void FromText(LPCTSTR text);

    CString m_strFile;
    BOOL m_bBreedings = TRUE;
    BOOL m_bMissingParents = FALSE;
    int m_nPlatform = kUnix;
    BOOL m_bKeywords = TRUE;
    BOOL m_bUseCustomString = FALSE;
    CString m_strCustomString = kDefaultCustomString;
    int m_nUrlField = kPictureUrl;
    int m_nPictureNumber = kFirstPicture;
    BOOL m_bUrlPrefix = FALSE;
    CString m_strUrlPrefix;
    CString m_strOtherUrl;
    CString m_strBreedTemplate = "<Type>";
    CString m_strAwardsTemplate = "[j<AdditionalTitles>]";
    CString m_strNameTemplate = "<Name>";
    CString m_strExtraTemplate;
    CString m_strRegTemplate = "<RegBody> <RegNo>";
    CString m_strDobTemplate = "<DateOfBirth> COI: <InbreedingCoefficient>";
    CString m_strTitleTemplate = "<ShortTitle>";
    CString m_strEmailTemplate = "<$LicencedUser1Email>";
    CString m_strWebTemplate = "<$LicencedUser1Website>";
    BOOL m_bRemoveAccentsMain = FALSE;
    BOOL m_bRemoveAccentsKeywords = TRUE;
};

#include "store/schema/FieldTable.h"

// The rows of the master field table, by field id. Ids marked unused were never given a field; the
// names of obsolete fields begin with "__" and are kept because stored data names them.

namespace {

const char kUserFieldHelp[] =
    "The use of this field is not predefined - it is for your use if you wish to define an additional "
    "field. You can change the name of this field in the Field Names dialog (Database menu), and the new "
    "name is kept with this database.";

const char kObsoleteHelp[] =
    "This field is no longer used; it is kept so that older databases read the same.";

} // namespace

const CFieldTableRow g_fieldTable[kFieldIdCount] = {
    {kFieldUnused, "invalid", nullptr},       // 0
    {kFieldUnused, "ignore", nullptr},        // 1
    {kFieldText, "g_str_u1", kUserFieldHelp}, // 2
    {kFieldText, "g_str_u2", kUserFieldHelp}, // 3
    {kFieldText, "g_str_u3", kUserFieldHelp}, // 4
    {kFieldText, "g_strmulti_notes",
     "This is a general purpose notes field. Use it to store any text you like."},                    // 5
    {kFieldUnused, "g_unused_1", nullptr},                                                            // 6
    {kFieldUnused, "g_unused_2", nullptr},                                                            // 7
    {kFieldUnused, "g_unused_3", nullptr},                                                            // 8
    {kFieldUnused, "g_unused_4", nullptr},                                                            // 9
    {kFieldUnused, "g_unused_5", nullptr},                                                            // 10
    {kFieldUnused, "g_unused_6", nullptr},                                                            // 11
    {kFieldUnused, "g_unused_7", nullptr},                                                            // 12
    {kFieldUnused, "g_unused_8", nullptr},                                                            // 13
    {kFieldUnused, "g_unused_9", nullptr},                                                            // 14
    {kFieldText, "a_str_name", "The ~animal~'s registered or full name."},                            // 15
    {kFieldText, "a_str_petname", "The pet name by which the ~animal~ is known day to day."},         // 16
    {kFieldFlag, "a_flag_male", "Whether the ~animal~ is male or female."},                           // 17
    {kFieldFlag, "a_flag_entire", "Whether the ~animal~ is entire, or has been neutered or spayed."}, // 18
    {kFieldText, "a_str_missingancestor",
     "The text that stands for this ~animal~ when it is a missing ancestor on a pedigree."}, // 19
    {kFieldText, "a_str_vacc_summary",
     "A summary of the ~animal~'s vaccinations, made from its vaccination records."},                   // 20
    {kFieldText, "a_strpath_picture1", "The file name of the ~animal~'s first picture."},               // 21
    {kFieldCurrency, "a_currency_saleprice", "The price for which the ~animal~ was sold."},             // 22
    {kFieldCurrency, "a_currency_purchaseprice", "The price paid for the ~animal~."},                   // 23
    {kFieldContactLink, "a_refcontact_owner", "The ~contact~ who owns the ~animal~."},                  // 24
    {kFieldContactLink, "a_refcontact_breeder", "The ~contact~ who bred the ~animal~."},                // 25
    {kFieldVetLink, "a_refcontact_usualvet", "The vet who usually treats the ~animal~."},               // 26
    {kFieldMaleAnimalLink, "a_refanimal_father", "The ~animal~'s ~father~."},                           // 27
    {kFieldFemaleAnimalLink, "a_refanimal_mother", "The ~animal~'s ~mother~."},                         // 28
    {kFieldAnimalLink, "__a_refanimal_mate", kObsoleteHelp},                                            // 29
    {kFieldDate, "a_date_birth", "The date on which the ~animal~ was born."},                           // 30
    {kFieldDate, "a_date_death", "The date on which the ~animal~ died."},                               // 31
    {kFieldText, "a_str_causeofdeath", "What the ~animal~ died of."},                                   // 32
    {kFieldText, "a_str_weight", "The ~animal~'s ~weight~."},                                           // 33
    {kFieldText, "__a_str_height", kObsoleteHelp},                                                      // 34
    {kFieldText, "__a_str_length", kObsoleteHelp},                                                      // 35
    {kFieldText, "a_str_cage", "The ~cage~ in which the ~animal~ is kept."},                            // 36
    {kFieldText, "a_str_brandmark", "The ~animal~'s ~brandmark~."},                                     // 37
    {kFieldText, "__a_str_sexingmethod", kObsoleteHelp},                                                // 38
    {kFieldFlag, "__a_flag_sexproven", kObsoleteHelp},                                                  // 39
    {kFieldText, "a_str_regno", "The ~animal~'s registration number with its first registering body."}, // 40
    {kFieldText, "a_str_regbody", "The body with which the ~animal~ is first registered."},             // 41
    {kFieldDate, "a_date_registered",
     "The date on which the ~animal~ was registered with its first registering body."}, // 42
    {kFieldText, "a_str_regno2",
     "The ~animal~'s registration number with its second registering body."},                 // 43
    {kFieldText, "a_str_regbody2", "The second body with which the ~animal~ is registered."}, // 44
    {kFieldDate, "a_date_registered2",
     "The date on which the ~animal~ was registered with its second registering body."},              // 45
    {kFieldText, "__a_str_studbookno", kObsoleteHelp},                                                // 46
    {kFieldText, "a_str_countryimportedfrom", "The country from which the ~animal~ was imported."},   // 47
    {kFieldText, "a_str_countryexportedto", "The country to which the ~animal~ was exported."},       // 48
    {kFieldText, "a_strmulti_faults", "The faults of the ~animal~, as noted by you or by ~judge~s."}, // 49
    {kFieldText, "a_str_tattoo", "The ~animal~'s ~tattoo~."},                                         // 50
    {kFieldContactLink, "a_refcontact_purchasedfrom",
     "The ~contact~ from whom the ~animal~ was bought."},                                                // 51
    {kFieldDate, "a_date_purchased", "The date on which the ~animal~ was bought."},                      // 52
    {kFieldContactLink, "a_refcontact_soldto", "The ~contact~ to whom the ~animal~ was sold."},          // 53
    {kFieldDate, "a_date_sold", "The date on which the ~animal~ was sold."},                             // 54
    {kFieldText, "__a_str_brscode", kObsoleteHelp},                                                      // 55
    {kFieldText, "__a_str_hipscore", kObsoleteHelp},                                                     // 56
    {kFieldText, "__a_str_OFAnumber", kObsoleteHelp},                                                    // 57
    {kFieldText, "__a_str_CERFnumber", kObsoleteHelp},                                                   // 58
    {kFieldDate, "__a_date_eyetest", kObsoleteHelp},                                                     // 59
    {kFieldText, "__a_str_eyetestresult", kObsoleteHelp},                                                // 60
    {kFieldText, "a_str_bloodtype", "The ~animal~'s blood type."},                                       // 61
    {kFieldText, "a_strmulti_healthnotes", "Notes on the ~animal~'s health."},                           // 62
    {kFieldText, "a_str_temperament", "The ~animal~'s temperament."},                                    // 63
    {kFieldText, "a_str_breeddb_full", "The full description of the ~animal~'s ~breed~."},               // 64
    {kFieldText, "a_str_breeddb_short", "The short description of the ~animal~'s ~breed~."},             // 65
    {kFieldText, "a_str_breeddb_group", "The ~breed~ group to which the ~animal~'s ~breed~ belongs."},   // 66
    {kFieldText, "a_str_breeddb_othergenotype", "The genotype of the ~breed~'s other characteristics."}, // 67
    {kFieldText, "a_str_breeddb_gestation", "The gestation period of the ~breed~."},                     // 68
    {kFieldText, "__a_str_breeddb_number", kObsoleteHelp},                                               // 69
    {kFieldText, "a_str_breeddb_coatpattern", "The coat pattern of the ~breed~."},                       // 70
    {kFieldText, "a_str_breeddb_coatpatterngenotype", "The genotype of the ~breed~'s coat pattern."},    // 71
    {kFieldText, "a_str_breeddb_coatcolour", "The coat colour of the ~breed~."},                         // 72
    {kFieldText, "a_str_breeddb_coatcolourgenotype", "The genotype of the ~breed~'s coat colour."},      // 73
    {kFieldText, "a_str_breeddb_eyecolour", "The eye colour of the ~breed~."},                           // 74
    {kFieldText, "a_str_breeddb_eyecolourgenotype", "The genotype of the ~breed~'s eye colour."},        // 75
    {kFieldText, "a_str_breeddb_eartype", "The ear type of the ~breed~."},                               // 76
    {kFieldText, "a_str_breeddb_tailtype", "The tail type of the ~breed~."},                             // 77
    {kFieldText, "__a_str_breeddb_genus", kObsoleteHelp},                                                // 78
    {kFieldText, "__a_str_breeddb_species", kObsoleteHelp},                                              // 79
    {kFieldText, "__a_str_breeddb_subspecies", kObsoleteHelp},                                           // 80
    {kFieldText, "__a_str_breeddb_emscode", kObsoleteHelp},                                              // 81
    {kFieldText, "a_str_title_full",
     "The title in full, as it is written before or after the ~animal~'s name."}, // 82
    {kFieldText, "a_str_title_short",
     "The title in short, as it is written before or after the ~animal~'s name."}, // 83
    {kFieldText, "a_str_title_highlightstyle",
     "The style in which the title is highlighted on forms and pedigrees."},                          // 84
    {kFieldText, "a_strmulti_additionaltitles", "Titles of the ~animal~ besides those in its name."}, // 85
    {kFieldText, "a_str_breeddb_furtype", "The fur type of the ~breed~."},                            // 86
    {kFieldText, "a_str_namesuffix", "A suffix written after the ~animal~'s name."},                  // 87
    {kFieldText, "__a_str_breeddb_supergroup", kObsoleteHelp},                                        // 88
    {kFieldText, "a_strpath_picture2", "The file name of the ~animal~'s second picture."},            // 89
    {kFieldText, "a_strpath_picture3", "The file name of the ~animal~'s third picture."},             // 90
    {kFieldText, "a_strpath_picture4", "The file name of the ~animal~'s fourth picture."},            // 91
    {kFieldFlag, "a_flag_inbreedinglock",
     "Whether the ~animal~'s inbreeding figures are locked, so that they are not worked out again."}, // 92
    {kFieldText, "a_str_breeddb_var", "The variety of the ~breed~."},                                 // 93
    {kFieldText, "c_str_title", "The ~contact~'s title, such as Mr or Mrs."},                         // 94
    {kFieldText, "c_str_forename", "The ~contact~'s forename or forenames."},                         // 95
    {kFieldText, "c_str_surname", "The ~contact~'s surname."},                                        // 96
    {kFieldText, "c_str_prefixes", "The ~contact~'s prefixes (kennel or cattery names)."},            // 97
    {kFieldText, "c_strtel_phone", "The ~contact~'s telephone number."},                              // 98
    {kFieldText, "c_strtel_fax", "The ~contact~'s fax number."},                                      // 99
    {kFieldText, "c_strtel_mobile", "The ~contact~'s mobile telephone number."},                      // 100
    {kFieldText, "c_stremail_email", "The ~contact~'s e-mail address."},                              // 101
    {kFieldText, "c_strmulti_addr", "The ~contact~'s postal address."},                               // 102
    {kFieldText, "c_str_country", "The country in which the ~contact~ lives."},                       // 103
    {kFieldText, "c_strwebsite_website", "The address of the ~contact~'s web site."},                 // 104
    {kFieldFlag, "c_flag_breeder", "Whether the ~contact~ is a ~breeder~."},                          // 105
    {kFieldFlag, "c_flag_judge", "Whether the ~contact~ is a ~judge~."},                              // 106
    {kFieldFlag, "__c_flag_handler", kObsoleteHelp},                                                  // 107
    {kFieldFlag, "c_flag_showmanager", "Whether the ~contact~ is a ~showmanager~."},                  // 108
    {kFieldFlag, "c_flag_studowner", "Whether the ~contact~ owns studs."},                            // 109
    {kFieldFlag, "c_flag_vet", "Whether the ~contact~ is a vet."},                                    // 110
    {kFieldFlag, "c_flag_clubsecretary", "Whether the ~contact~ is a club secretary."},               // 111
    {kFieldFlag, "c_flag_supplier", "Whether the ~contact~ is a supplier."},                          // 112
    {kFieldFlag, "c_flag_media", "Whether the ~contact~ works in the media."},                        // 113
    {kFieldFlag, "c_flag_employee", "Whether the ~contact~ is an employee."},                         // 114
    {kFieldFlag, "c_flag_petshop", "Whether the ~contact~ is a pet shop."},                           // 115
    {kFieldFlag, "c_flag_other", "Whether the ~contact~ is a ~contact~ of another kind."},            // 116
    {kFieldText, "c_strmulti_showsmanaged", "The ~show~s that the ~contact~ manages."},               // 117
    {kFieldText, "c_strmulti_animalsbred", "The ~animals~ that the ~contact~ has bred."},             // 118
    {kFieldText, "c_strmulti_clubssecretaryof", "The clubs of which the ~contact~ is secretary."},    // 119
    {kFieldText, "c_strmulti_animalsjudged", "The ~animals~ that the ~contact~ has judged."},         // 120
    {kFieldFlag, "c_flag_showorganisingbody",
     "Whether the ~contact~ is a body that organises ~show~s."},                                        // 121
    {kFieldFlag, "c_flag_islicenceduser", "Whether the ~contact~ is a licensed user of this program."}, // 122
    {kFieldFlag, "c_flag_hasemailaddress", "Whether the ~contact~ has an e-mail address."},             // 123
    {kFieldFlag, "c_flag_haswebsite", "Whether the ~contact~ has a web site."},                         // 124
    {kFieldFlag, "c_flag_stud_enquiry", "Whether the ~contact~ has asked about your studs."},           // 125
    {kFieldDate, "m_date_start", "The date on which the ~mating~ started."},                            // 126
    {kFieldDate, "m_date_end", "The date on which the ~mating~ ended."},                                // 127
    {kFieldDate, "m_date_birth", "The date on which the ~litter~ was born."},                           // 128
    {kFieldDate, "__m_date_laid", kObsoleteHelp},                                                       // 129
    {kFieldMaleAnimalLink, "m_refanimal_father", "The ~father~ of the ~mating~."},                      // 130
    {kFieldFemaleAnimalLink, "m_refanimal_mother", "The ~mother~ of the ~mating~."},                    // 131
    {kFieldText, "m_str_tag", "A short tag that names the ~mating~."},                                  // 132
    {kFieldCurrency, "m_currency_fee", "The stud fee of the ~mating~."},                                // 133
    {kFieldCurrency, "m_currency_costs", "The costs of the ~mating~ besides the stud fee."},            // 134
    {kFieldText, "m_str_costsreason", "What the costs of the ~mating~ were for."},                      // 135
    {kFieldText, "__m_str_litterregno", kObsoleteHelp},                                                 // 136
    {kFieldText, "m_str_numlive", "The number of young born alive."},                                   // 137
    {kFieldText, "m_str_numstillborn", "The number of young born dead."},                               // 138
    {kFieldText, "m_str_numdiedinnesting", "The number of young that died in the nest."},               // 139
    {kFieldText, "m_strmulti_mothersdiet", "Notes on the ~mother~'s diet."},                            // 140
    {kFieldText, "__m_strmulti_birthingassistance", kObsoleteHelp},                                     // 141
    {kFieldText, "__m_str_birthweight_avg", kObsoleteHelp},                                             // 142
    {kFieldText, "__m_str_birthweight_range", kObsoleteHelp},                                           // 143
    {kFieldText, "m_str_readywhen", "When the young are ready to leave."},                              // 144
    {kFieldFlag, "m_flag_hasaddedstudfeeandcostsacctent",
     "Whether the stud fee and costs of the ~mating~ have been entered as accounting records."},      // 145
    {kFieldFlag, "__m_flag_artificialinsem", kObsoleteHelp},                                          // 146
    {kFieldWholeNumber, "m_int_survivingmales", "The number of male young that survived."},           // 147
    {kFieldWholeNumber, "m_int_survivingfemales", "The number of female young that survived."},       // 148
    {kFieldUnused, "m_unused_5", nullptr},                                                            // 149
    {kFieldUnused, "m_unused_6", nullptr},                                                            // 150
    {kFieldUnused, "m_unused_7", nullptr},                                                            // 151
    {kFieldUnused, "m_unused_8", nullptr},                                                            // 152
    {kFieldUnused, "m_unused_9", nullptr},                                                            // 153
    {kFieldAnimalLink, "s_refanimal_animal", "The ~animal~ that was shown."},                         // 154
    {kFieldText, "s_str_showname", "The name of the ~show~."},                                        // 155
    {kFieldDate, "s_date_show", "The date of the ~show~."},                                           // 156
    {kFieldText, "s_str_classname", "The name of the class in which the ~animal~ was shown."},        // 157
    {kFieldText, "s_str_classnumber", "The number of the class in which the ~animal~ was shown."},    // 158
    {kFieldText, "s_str_catalognumber", "The ~animal~'s number in the catalogue of the ~show~."},     // 159
    {kFieldText, "s_str_placing", "The ~animal~'s placing in its class."},                            // 160
    {kFieldText, "s_str_otheraward", "Any other award the ~animal~ won at the ~show~."},              // 161
    {kFieldContactLink, "s_refcontact_judge", "The ~judge~ of the class."},                           // 162
    {kFieldText, "s_str_numentered", "The number of ~animals~ entered in the class."},                // 163
    {kFieldText, "s_str_numshown", "The number of ~animals~ shown in the class."},                    // 164
    {kFieldText, "s_strmulti_judgescomments", "What the ~judge~ said about the ~animal~."},           // 165
    {kFieldFlag, "s_flag_cc", "Whether the ~animal~ won a ~CC~."},                                    // 166
    {kFieldFlag, "s_flag_cc_reserve", "Whether the ~animal~ won a ~CCwithheld~."},                    // 167
    {kFieldFlag, "s_flag_gcc", "Whether the ~animal~ won a ~GCC~."},                                  // 168
    {kFieldFlag, "s_flag_gcc_reserve", "Whether the ~animal~ won a ~GCCwithheld~."},                  // 169
    {kFieldFlag, "__s_flag_pc", kObsoleteHelp},                                                       // 170
    {kFieldFlag, "__s_flag_pc_reserve", kObsoleteHelp},                                               // 171
    {kFieldFlag, "__s_flag_gpc", kObsoleteHelp},                                                      // 172
    {kFieldFlag, "__s_flag_gpc_reserve", kObsoleteHelp},                                              // 173
    {kFieldFlag, "s_flag_bob", "Whether the ~animal~ won ~BestOfBreed~."},                            // 174
    {kFieldFlag, "__s_flag_bov", kObsoleteHelp},                                                      // 175
    {kFieldFlag, "s_flag_bis", "Whether the ~animal~ won ~BestInShow~."},                             // 176
    {kFieldFlag, "__s_flag_supreme_bis", kObsoleteHelp},                                              // 177
    {kFieldFlag, "__s_flag_merit", kObsoleteHelp},                                                    // 178
    {kFieldFlag, "__s_flag_ic", kObsoleteHelp},                                                       // 179
    {kFieldFlag, "__s_flag_cace", kObsoleteHelp},                                                     // 180
    {kFieldFlag, "__s_flag_cape", kObsoleteHelp},                                                     // 181
    {kFieldFlag, "__s_flag_cagcib", kObsoleteHelp},                                                   // 182
    {kFieldFlag, "__s_flag_cagpib", kObsoleteHelp},                                                   // 183
    {kFieldFlag, "__s_flag_cacib", kObsoleteHelp},                                                    // 184
    {kFieldFlag, "__s_flag_capib", kObsoleteHelp},                                                    // 185
    {kFieldFlag, "__s_flag_cac", kObsoleteHelp},                                                      // 186
    {kFieldFlag, "__s_flag_cap", kObsoleteHelp},                                                      // 187
    {kFieldFlag, "__s_flag_bb", kObsoleteHelp},                                                       // 188
    {kFieldFlag, "__s_flag_colourcert", kObsoleteHelp},                                               // 189
    {kFieldFlag, "__s_flag_bos", kObsoleteHelp},                                                      // 190
    {kFieldFlag, "__s_flag_multiple_bis", kObsoleteHelp},                                             // 191
    {kFieldFlag, "__s_flag_bog", kObsoleteHelp},                                                      // 192
    {kFieldText, "s_str_sponsor", "The sponsor of the class or the ~show~."},                         // 193
    {kFieldCurrency, "s_currency_entryfee", "The fee paid to enter the ~animal~ in the ~show~."},     // 194
    {kFieldDate, "s_date_entered", "The date on which the ~animal~ was entered in the ~show~."},      // 195
    {kFieldCurrency, "s_currency_prizemoney", "The prize money the ~animal~ won."},                   // 196
    {kFieldContactLink, "__s_refcontact_handler", kObsoleteHelp},                                     // 197
    {kFieldDate, "s_date_closing", "The closing date for entries to the ~show~."},                    // 198
    {kFieldText, "s_str_points", "The points the ~animal~ won at the ~show~."},                       // 199
    {kFieldText, "s_strmulti_location", "Where the ~show~ takes place."},                             // 200
    {kFieldContactLink, "s_refcontact_manager", "The ~showmanager~ of the ~show~."},                  // 201
    {kFieldOrganisingBodyLink, "s_refcontact_organisingbody", "The body that organises the ~show~."}, // 202
    {kFieldFlag, "s_flag_hasaddedprizemoneyacctent",
     "Whether the prize money has been entered as an accounting record."}, // 203
    {kFieldFlag, "s_flag_hasaddedentryfeeacctent",
     "Whether the entry fee has been entered as an accounting record."},                               // 204
    {kFieldFlag, "s_flag_hasaddedapptent", "Whether an appointment has been entered for the ~show~."}, // 205
    {kFieldContactLink, "__s_refcontact_groupjudge", kObsoleteHelp},                                   // 206
    {kFieldContactLink, "__s_refcontact_referee", kObsoleteHelp},                                      // 207
    {kFieldContactLink, "s_refcontact_bisjudge", "The ~judge~ of ~BestInShow~."},                      // 208
    {kFieldContactLink, "s_refcontact_bobjudge", "The ~judge~ of ~BestOfBreed~."},                     // 209
    {kFieldContactLink, "__s_refcontact_bovjudge", kObsoleteHelp},                                     // 210
    {kFieldFlag, "s_flag_male", "Whether the ~animal~ shown is male or female."},                      // 211
    {kFieldText, "s_str_type", "The type of the ~show~."},                                             // 212
    {kFieldFlag, "__s_flag_bp", kObsoleteHelp},                                                        // 213
    {kFieldFlag, "__s_flag_bpib", kObsoleteHelp},                                                      // 214
    {kFieldFlag, "__s_flag_bpib_reserve", kObsoleteHelp},                                              // 215
    {kFieldFlag, "__s_flag_best_avnsc", kObsoleteHelp},                                                // 216
    {kFieldFlag, "__s_flag_best_av", kObsoleteHelp},                                                   // 217
    {kFieldFlag, "__s_flag_best_brace_in_group", kObsoleteHelp},                                       // 218
    {kFieldFlag, "__s_flag_best_brace_in_group_reserve", kObsoleteHelp},                               // 219
    {kFieldFlag, "__s_flag_best_brace_in_show", kObsoleteHelp},                                        // 220
    {kFieldFlag, "__s_flag_best_brace_in_show_reserve", kObsoleteHelp},                                // 221
    {kFieldFlag, "__s_flag_best_veteran", kObsoleteHelp},                                              // 222
    {kFieldFlag, "__s_flag_bog_reserve", kObsoleteHelp},                                               // 223
    {kFieldFlag, "s_flag_bis_reserve", "Whether the ~animal~ won ~ReserveBestInShow~."},               // 224
    {kFieldFlag, "s_flag_bob_reserve", "Whether the ~animal~ won ~ReserveBestOfBreed~."},              // 225
    {kFieldFlag, "__s_flag_best_veteran_reserve", kObsoleteHelp},                                      // 226
    {kFieldFlag, "__s_flag_bov_reserve", kObsoleteHelp},                                               // 227
    {kFieldFlag, "__s_flag_bis_child", kObsoleteHelp},                                                 // 228
    {kFieldAnimalLink, "j_refanimal_animal", "The ~animal~ that was vaccinated."},                     // 229
    {kFieldVetLink, "j_refcontact_vet", "The vet who gave the vaccination."},                          // 230
    {kFieldDate, "j_date_jab", "The date on which the vaccination was given."},                        // 231
    {kFieldText, "j_str_type1", "The type of the first vaccine given."},                               // 232
    {kFieldText, "j_str_vaccinebrand1", "The brand of the first vaccine given."},                      // 233
    {kFieldText, "j_str_batchnos1", "The batch numbers of the first vaccine given."},                  // 234
    {kFieldText, "j_str_type2", "The type of the second vaccine given."},                              // 235
    {kFieldText, "j_str_vaccinebrand2", "The brand of the second vaccine given."},                     // 236
    {kFieldText, "j_str_batchnos2", "The batch numbers of the second vaccine given."},                 // 237
    {kFieldText, "j_str_type3", "The type of the third vaccine given."},                               // 238
    {kFieldText, "j_str_vaccinebrand3", "The brand of the third vaccine given."},                      // 239
    {kFieldText, "j_str_batchnos3", "The batch numbers of the third vaccine given."},                  // 240
    {kFieldText, "j_str_type4", "The type of the fourth vaccine given."},                              // 241
    {kFieldText, "j_str_vaccinebrand4", "The brand of the fourth vaccine given."},                     // 242
    {kFieldText, "j_str_batchnos4", "The batch numbers of the fourth vaccine given."},                 // 243
    {kFieldAnimalLink, "v_refanimal_animal", "The ~animal~ that was seen by the vet."},                // 244
    {kFieldVetLink, "v_refcontact_vet", "The vet who was visited."},                                   // 245
    {kFieldDate, "v_date_visit", "The date of the visit to the vet."},                                 // 246
    {kFieldText, "v_str_summary", "A summary of what the vet found and did."},                         // 247
    {kFieldCurrency, "v_currency_fee", "The vet's fee for the visit."},                                // 248
    {kFieldFlag, "v_flag_hasaddedacctent",
     "Whether the vet's fee has been entered as an accounting record."}, // 249
    {kFieldFlag, "v_flag_hasaddedapptent",
     "Whether a follow-up appointment has been entered for the visit."},                                // 250
    {kFieldUnused, "v_unused_3", nullptr},                                                              // 251
    {kFieldUnused, "v_unused_4", nullptr},                                                              // 252
    {kFieldUnused, "v_unused_5", nullptr},                                                              // 253
    {kFieldUnused, "v_unused_6", nullptr},                                                              // 254
    {kFieldUnused, "v_unused_7", nullptr},                                                              // 255
    {kFieldUnused, "v_unused_8", nullptr},                                                              // 256
    {kFieldUnused, "v_unused_9", nullptr},                                                              // 257
    {kFieldFlag, "l_flag_user", "A flag for your own use."},                                            // 258
    {kFieldUnused, "l_unused_1", nullptr},                                                              // 259
    {kFieldUnused, "l_unused_2", nullptr},                                                              // 260
    {kFieldUnused, "l_unused_3", nullptr},                                                              // 261
    {kFieldUnused, "l_unused_4", nullptr},                                                              // 262
    {kFieldUnused, "l_unused_5", nullptr},                                                              // 263
    {kFieldUnused, "l_unused_6", nullptr},                                                              // 264
    {kFieldUnused, "l_unused_7", nullptr},                                                              // 265
    {kFieldUnused, "l_unused_8", nullptr},                                                              // 266
    {kFieldUnused, "l_unused_9", nullptr},                                                              // 267
    {kFieldDate, "ap_date_appt", "The date of the appointment or task."},                               // 268
    {kFieldTime, "ap_tod_appt", "The time of the appointment or task."},                                // 269
    {kFieldText, "ap_str_description", "What the appointment or task is."},                             // 270
    {kFieldDate, "ap_date_reminder", "The date on which you are reminded of the appointment or task."}, // 271
    {kFieldTime, "ap_tod_reminder", "The time at which you are reminded of the appointment or task."},  // 272
    {kFieldDate, "ap_date_autodelete",
     "The date on which the appointment or task is deleted by itself."}, // 273
    {kFieldTime, "ap_tod_autodelete",
     "The time at which the appointment or task is deleted by itself."},                                // 274
    {kFieldAnimalLink, "ap_refanimal_link", "The ~animal~ that the appointment or task concerns."},     // 275
    {kFieldContactLink, "ap_refcontact_link", "The ~contact~ that the appointment or task concerns."},  // 276
    {kFieldFlag, "ap_flag_takenplace", "Whether the appointment has taken place."},                     // 277
    {kFieldUnused, "ap_unused_1", nullptr},                                                             // 278
    {kFieldUnused, "ap_unused_2", nullptr},                                                             // 279
    {kFieldUnused, "ap_unused_3", nullptr},                                                             // 280
    {kFieldUnused, "ap_unused_4", nullptr},                                                             // 281
    {kFieldUnused, "ap_unused_5", nullptr},                                                             // 282
    {kFieldUnused, "ap_unused_6", nullptr},                                                             // 283
    {kFieldUnused, "ap_unused_7", nullptr},                                                             // 284
    {kFieldUnused, "ap_unused_8", nullptr},                                                             // 285
    {kFieldUnused, "ap_unused_9", nullptr},                                                             // 286
    {kFieldMaleAnimalLink, "tm_refanimal_father", "The ~father~ of the trial ~mating~."},               // 287
    {kFieldFemaleAnimalLink, "tm_refanimal_mother", "The ~mother~ of the trial ~mating~."},             // 288
    {kFieldUnused, "tm_unused_1", nullptr},                                                             // 289
    {kFieldUnused, "tm_unused_2", nullptr},                                                             // 290
    {kFieldUnused, "tm_unused_3", nullptr},                                                             // 291
    {kFieldUnused, "tm_unused_4", nullptr},                                                             // 292
    {kFieldUnused, "tm_unused_5", nullptr},                                                             // 293
    {kFieldUnused, "tm_unused_6", nullptr},                                                             // 294
    {kFieldUnused, "tm_unused_7", nullptr},                                                             // 295
    {kFieldUnused, "tm_unused_8", nullptr},                                                             // 296
    {kFieldUnused, "tm_unused_9", nullptr},                                                             // 297
    {kFieldDate, "ac_date_acct", "The date of the income or expense."},                                 // 298
    {kFieldContactLink, "ac_refcontact_link", "The ~contact~ paid or paying."},                         // 299
    {kFieldAnimalLink, "ac_refanimal_link", "The ~animal~ that the income or expense concerns."},       // 300
    {kFieldText, "ac_str_category", "The category of the income or expense."},                          // 301
    {kFieldText, "ac_str_num", "The number of the invoice or receipt."},                                // 302
    {kFieldText, "ac_str_description", "What the income or expense is for."},                           // 303
    {kFieldCurrency, "ac_currency_expensegross", "The gross amount of the expense."},                   // 304
    {kFieldCurrency, "ac_currency_expensenet", "The net amount of the expense."},                       // 305
    {kFieldCurrency, "ac_currency_expensevat", "The tax in the amount of the expense."},                // 306
    {kFieldCurrency, "ac_currency_incomegross", "The gross amount of the income."},                     // 307
    {kFieldCurrency, "ac_currency_incomenet", "The net amount of the income."},                         // 308
    {kFieldCurrency, "ac_currency_incomevat", "The tax in the amount of the income."},                  // 309
    {kFieldFlag, "ac_flag_expense", "Whether the record is an expense or an income."},                  // 310
    {kFieldDate, "ac_date_paid", "The date on which the amount was paid."},                             // 311
    {kFieldFlag, "ac_flag_paid", "Whether the amount has been paid."},                                  // 312
    {kFieldText, "ac_str_vatcode", "The tax code of the amount."},                                      // 313
    {kFieldText, "ac_str_vatrate", "The tax rate of the amount."},                                      // 314
    {kFieldDate, "ac_date_entered", "The date on which the record was entered."},                       // 315
    {kFieldTime, "ac_tod_entered", "The time at which the record was entered."},                        // 316
    {kFieldContactLink, "ac_refcontact_user", "The user who entered the record."},                      // 317
    {kFieldUnused, "ac_unused_2", nullptr},                                                             // 318
    {kFieldUnused, "ac_unused_3", nullptr},                                                             // 319
    {kFieldUnused, "ac_unused_4", nullptr},                                                             // 320
    {kFieldUnused, "ac_unused_5", nullptr},                                                             // 321
    {kFieldUnused, "ac_unused_6", nullptr},                                                             // 322
    {kFieldUnused, "ac_unused_7", nullptr},                                                             // 323
    {kFieldUnused, "ac_unused_8", nullptr},                                                             // 324
    {kFieldUnused, "ac_unused_9", nullptr},                                                             // 325
    {kFieldText, "t_str_name", "The name."},                                                            // 326
    {kFieldText, "t_str_addr", "The address."},                                                         // 327
    {kFieldText, "t_str_tel", "The telephone number."},                                                 // 328
    {kFieldUnused, "t_refinter", nullptr},                                                              // 329
    {kFieldUnused, "t_refintra", nullptr},                                                              // 330
    {kFieldUnused, "x_titledanimal", nullptr},                                                          // 331
    {kFieldUnused, "x_fullcontactname", nullptr},                                                       // 332
    {kFieldUnused, "x_sexandstatus", nullptr},                                                          // 333
    {kFieldUnused, "__x_sexwithstatusfolded", nullptr},                                                 // 334
    {kFieldUnused, "x_unused_3", nullptr},                                                              // 335
    {kFieldUnused, "x_unused_4", nullptr},                                                              // 336
    {kFieldUnused, "x_unused_5", nullptr},                                                              // 337
    {kFieldUnused, "x_unused_6", nullptr},                                                              // 338
    {kFieldUnused, "x_unused_7", nullptr},                                                              // 339
    {kFieldUnused, "x_unused_8", nullptr},                                                              // 340
    {kFieldUnused, "x_unused_9", nullptr},                                                              // 341
    {kFieldFlag, "j_flag_hasaddedvetent", "Whether the vaccination has been entered as a vet record."}, // 342
    {kFieldUnused, "__s_flag_cacc", nullptr},                                                           // 343
    {kFieldUnused, "__s_flag_cagc", nullptr},                                                           // 344
    {kFieldUnused, "__s_flag_casc", nullptr},                                                           // 345
    {kFieldUnused, "__s_flag_caic", nullptr},                                                           // 346
    {kFieldUnused, "__s_flag_cacn", nullptr},                                                           // 347
    {kFieldUnused, "__s_flag_cagn", nullptr},                                                           // 348
    {kFieldUnused, "__s_flag_casn", nullptr},                                                           // 349
    {kFieldUnused, "__s_flag_cain", nullptr},                                                           // 350
    {kFieldUnused, "__s_flag_bis_neuter", nullptr},                                                     // 351
    {kFieldText, "s_str_showstatus", "The status of the ~show~."},                                      // 352
    {kFieldText, "s_str_showkind", "The kind of the ~show~."},                                          // 353
    {kFieldUnused, "__s_flag_winners_maleanimal", nullptr},                                             // 354
    {kFieldUnused, "__s_flag_winners_maleanimal_reserve", nullptr},                                     // 355
    {kFieldUnused, "__s_flag_winners_femaleanimal", nullptr},                                           // 356
    {kFieldUnused, "__s_flag_winners_femaleanimal_reserve", nullptr},                                   // 357
    {kFieldUnused, "__s_flag_bow", nullptr},                                                            // 358
    {kFieldText, "s_str_points_shadow",
     "The points the ~animal~ won at the ~show~, as they are counted."},                              // 359
    {kFieldUnused, "s_unused47", nullptr},                                                            // 360
    {kFieldUnused, "s_unused48", nullptr},                                                            // 361
    {kFieldUnused, "s_unused49", nullptr},                                                            // 362
    {kFieldFlag, "c_flag_usedyourstuds", "Whether the ~contact~ has used your studs."},               // 363
    {kFieldFlag, "c_flag_usedtheirstuds", "Whether you have used the ~contact~'s studs."},            // 364
    {kFieldFlag, "c_flag_animal_enquiry", "Whether the ~contact~ has asked about buying ~animals~."}, // 365
    {kFieldFlag, "c_flag_boughtanimalsfromyou",
     "Whether the ~contact~ has bought ~animals~ from you."}, // 366
    {kFieldFlag, "c_flag_boughtanimalsfromthem",
     "Whether you have bought ~animals~ from the ~contact~."},                                     // 367
    {kFieldDate, "c_date_studenquiry", "The date on which the ~contact~ asked about your studs."}, // 368
    {kFieldDate, "c_date_saleenquiry",
     "The date on which the ~contact~ asked about buying ~animals~."},                         // 369
    {kFieldText, "c_strmulti_clubsmemberof", "The clubs of which the ~contact~ is a member."}, // 370
    {kFieldText, "c_str_addrmask", "The layout in which the ~contact~'s address is written."}, // 371
    {kFieldText, "c_str_phonemask",
     "The layout in which the ~contact~'s telephone number is written."},                        // 372
    {kFieldText, "c_str_faxmask", "The layout in which the ~contact~'s fax number is written."}, // 373
    {kFieldText, "c_str_mobilemask",
     "The layout in which the ~contact~'s mobile telephone number is written."}, // 374
    {kFieldUnused, "__c_unused_8", nullptr},                                     // 375
    {kFieldText, "g_str_u4", kUserFieldHelp},                                    // 376
    {kFieldText, "g_str_u5", kUserFieldHelp},                                    // 377
    {kFieldDate, "g_date_u1", kUserFieldHelp},                                   // 378
    {kFieldDate, "g_date_u2", kUserFieldHelp},                                   // 379
    {kFieldDate, "g_date_u3", kUserFieldHelp},                                   // 380
    {kFieldDate, "g_date_u4", kUserFieldHelp},                                   // 381
    {kFieldDate, "g_date_u5", kUserFieldHelp},                                   // 382
    {kFieldFlag, "g_flag_u1", kUserFieldHelp},                                   // 383
    {kFieldFlag, "g_flag_u2", kUserFieldHelp},                                   // 384
    {kFieldFlag, "g_flag_u3", kUserFieldHelp},                                   // 385
    {kFieldFlag, "g_flag_u4", kUserFieldHelp},                                   // 386
    {kFieldFlag, "g_flag_u5", kUserFieldHelp},                                   // 387
    {kFieldCurrency, "g_currency_u1", kUserFieldHelp},                           // 388
    {kFieldCurrency, "g_currency_u2", kUserFieldHelp},                           // 389
    {kFieldCurrency, "g_currency_u3", kUserFieldHelp},                           // 390
    {kFieldCurrency, "g_currency_u4", kUserFieldHelp},                           // 391
    {kFieldCurrency, "g_currency_u5", kUserFieldHelp},                           // 392
    {kFieldWholeNumber, "g_int_u1", kUserFieldHelp},                             // 393
    {kFieldWholeNumber, "g_int_u2", kUserFieldHelp},                             // 394
    {kFieldWholeNumber, "g_int_u3", kUserFieldHelp},                             // 395
    {kFieldWholeNumber, "g_int_u4", kUserFieldHelp},                             // 396
    {kFieldWholeNumber, "g_int_u5", kUserFieldHelp},                             // 397
    {kFieldUnused, "a_brc_offspring", nullptr},                                  // 398
    {kFieldUnused, "a_brc_matings", nullptr},                                    // 399
    {kFieldUnused, "a_brc_showings", nullptr},                                   // 400
    {kFieldUnused, "a_brc_vetrecs", nullptr},                                    // 401
    {kFieldUnused, "a_brc_jabrecs", nullptr},                                    // 402
    {kFieldUnused, "a_brc_trialmatings", nullptr},                               // 403
    {kFieldUnused, "a_brc_accts", nullptr},                                      // 404
    {kFieldUnused, "a_brc_appts", nullptr},                                      // 405
    {kFieldUnused, "c_brc_owned", nullptr},                                      // 406
    {kFieldUnused, "c_brc_bred", nullptr},                                       // 407
    {kFieldUnused, "c_brc_purchasedfrom", nullptr},                              // 408
    {kFieldUnused, "c_brc_soldto", nullptr},                                     // 409
    {kFieldUnused, "c_brc_vetrecs", nullptr},                                    // 410
    {kFieldUnused, "c_brc_jabrecs", nullptr},                                    // 411
    {kFieldUnused, "c_brc_accts", nullptr},                                      // 412
    {kFieldUnused, "c_brc_appts", nullptr},                                      // 413
    {kFieldUnused, "__a_str_breeddb_ticacategory", nullptr},                     // 414
    {kFieldUnused, "__a_str_breeddb_ticadivision", nullptr},                     // 415
    {kFieldText, "a_str_legs", "The ~animal~'s legs towards a title."},          // 416
    {kFieldText, "a_str_gcnumber", "The ~animal~'s grand champion number."},     // 417
    {kFieldText, "a_strmulti_wins", "The ~animal~'s wins."},                     // 418
    {kFieldText, "a_str_points", "The ~animal~'s points."},                      // 419
    {kFieldFlag, "a_flag_isactive",
     "Whether the ~animal~ is still active in your breeding programme."},                               // 420
    {kFieldFlag, "a_flag_breed_isnonstd", "Whether the ~animal~'s ~breed~ is not a standard ~breed~."}, // 421
    {kFieldText, "c_strtel_phone2", "The ~contact~'s second telephone number."},                        // 422
    {kFieldText, "c_stremail_email2", "The ~contact~'s second e-mail address."},                        // 423
    {kFieldText, "c_str_prefixnumber", "The ~contact~'s prefix number."},                               // 424
    {kFieldFlag, "a_flag_includeinregistrationdocs",
     "Whether the ~animal~ is included in registration documents."},                                    // 425
    {kFieldFlag, "a_flag_forbreeding", "Whether the ~animal~ is kept for breeding."},                   // 426
    {kFieldText, "a_str_name2", "A second name of the ~animal~."},                                      // 427
    {kFieldText, "a_str_regcountry", "The country of the ~animal~'s first registration."},              // 428
    {kFieldText, "a_str_regcountry2", "The country of the ~animal~'s second registration."},            // 429
    {kFieldText, "__a_str_litterreg", kObsoleteHelp},                                                   // 430
    {kFieldFlag, "__a_flag_taildocked", kObsoleteHelp},                                                 // 431
    {kFieldDate, "__a_date_taildocked", kObsoleteHelp},                                                 // 432
    {kFieldFlag, "__a_flag_earscropped", kObsoleteHelp},                                                // 433
    {kFieldDate, "__a_date_earscropped", kObsoleteHelp},                                                // 434
    {kFieldText, "a_str_breeddb_diseasegenotype", "The genotype of the ~breed~'s diseases."},           // 435
    {kFieldDate, "g_date_created", "This is the date when the record was first created."},              // 436
    {kFieldTime, "g_tod_created", "This is the time when the record was first created."},               // 437
    {kFieldDate, "g_date_updated", "This is the date when the record was last updated."},               // 438
    {kFieldTime, "g_tod_updated", "This is the time when the record was last updated."},                // 439
    {kFieldText, "g_str_source", "Where the record came from, such as the file it was imported from."}, // 440
    {kFieldWholeNumber, "ap_int_repeatcount", "How many times the appointment or task repeats."},       // 441
    {kFieldWholeNumber, "ap_int_repeatperiod",
     "How long after each other the repeats of the appointment or task fall."}, // 442
    {kFieldFlag, "ap_flag_done", "Whether the task is done."},                  // 443
    {kFieldFlag, "ap_flag_onlyautodeletewhendone",
     "Whether the appointment or task is deleted by itself only once it is done."}, // 444
    {kFieldFlag, "ap_flag_onlyremindwhennotdone",
     "Whether you are reminded of the appointment or task only while it is not done."},        // 445
    {kFieldText, "j_str_type5", "The type of the fifth vaccine given."},                       // 446
    {kFieldText, "j_str_vaccinebrand5", "The brand of the fifth vaccine given."},              // 447
    {kFieldText, "j_str_batchnos5", "The batch numbers of the fifth vaccine given."},          // 448
    {kFieldText, "j_str_type6", "The type of the sixth vaccine given."},                       // 449
    {kFieldText, "j_str_vaccinebrand6", "The brand of the sixth vaccine given."},              // 450
    {kFieldText, "j_str_batchnos6", "The batch numbers of the sixth vaccine given."},          // 451
    {kFieldText, "j_str_type7", "The type of the seventh vaccine given."},                     // 452
    {kFieldText, "j_str_vaccinebrand7", "The brand of the seventh vaccine given."},            // 453
    {kFieldText, "j_str_batchnos7", "The batch numbers of the seventh vaccine given."},        // 454
    {kFieldText, "j_str_type8", "The type of the eighth vaccine given."},                      // 455
    {kFieldText, "j_str_vaccinebrand8", "The brand of the eighth vaccine given."},             // 456
    {kFieldText, "j_str_batchnos8", "The batch numbers of the eighth vaccine given."},         // 457
    {kFieldContactLink, "a_refcontact_breeder2", "A second ~contact~ who bred the ~animal~."}, // 458
    {kFieldContactLink, "a_refcontact_breeder3", "A third ~contact~ who bred the ~animal~."},  // 459
    {kFieldContactLink, "a_refcontact_owner2", "A second ~contact~ who owns the ~animal~."},   // 460
    {kFieldContactLink, "a_refcontact_owner3", "A third ~contact~ who owns the ~animal~."},    // 461
    {kFieldText, "a_str_additionaltitles_highlightstyle",
     "The style in which the additional titles are highlighted."},                                   // 462
    {kFieldText, "g_strmulti_history", "The history of the record: when it was changed, and what."}, // 463
    {kFieldText, "a_str_breeddb_breedgenotype", "The genotype of the ~breed~."},                     // 464
    {kFieldFlag, "breeddb_flag_hassexspecificgenotypes",
     "Whether the ~breed~ has genotypes of its own for males and females."},                        // 465
    {kFieldText, "a_str_breeddb_breedgenotype_male", "The genotype of the ~breed~ for males."},     // 466
    {kFieldText, "a_str_breeddb_breedgenotype_female", "The genotype of the ~breed~ for females."}, // 467
    {kFieldText, "a_str_breeddb_othergenotype_male",
     "The genotype of the ~breed~'s other characteristics for males."}, // 468
    {kFieldText, "a_str_breeddb_othergenotype_female",
     "The genotype of the ~breed~'s other characteristics for females."}, // 469
    {kFieldText, "a_str_breeddb_diseasegenotype_male",
     "The genotype of the ~breed~'s diseases for males."}, // 470
    {kFieldText, "a_str_breeddb_diseasegenotype_female",
     "The genotype of the ~breed~'s diseases for females."}, // 471
    {kFieldText, "a_str_breeddb_coatpatterngenotype_male",
     "The genotype of the ~breed~'s coat pattern for males."}, // 472
    {kFieldText, "a_str_breeddb_coatpatterngenotype_female",
     "The genotype of the ~breed~'s coat pattern for females."}, // 473
    {kFieldText, "a_str_breeddb_coatcolourgenotype_male",
     "The genotype of the ~breed~'s coat colour for males."}, // 474
    {kFieldText, "a_str_breeddb_coatcolourgenotype_female",
     "The genotype of the ~breed~'s coat colour for females."}, // 475
    {kFieldText, "a_str_breeddb_eyecolourgenotype_male",
     "The genotype of the ~breed~'s eye colour for males."}, // 476
    {kFieldText, "a_str_breeddb_eyecolourgenotype_female",
     "The genotype of the ~breed~'s eye colour for females."}, // 477
    {kFieldText, "__a_str_elbowscore", kObsoleteHelp},         // 478
    {kFieldText, "__a_str_dnaprofile", kObsoleteHelp},         // 479
    {kFieldUnused, "dummy_end_marker", nullptr},               // 480
};

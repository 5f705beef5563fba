#pragma once
// The program-saved herd (HerdRows.h) written as a GEDCOM file, as a genealogy program exports it: each
// animal an individual with its name, sex and date of birth, then a family for each pair of parents with
// their young. Made once per process.

#include "bench/HerdRows.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

inline const std::string kGedcomHeader = "0 HEAD\r\n1 SOUR BENCH\r\n1 GEDC\r\n2 VERS 5.5\r\n1 CHAR ANSI\r\n";

// One individual, @I<i>@; no birth for an empty date.
inline std::string GedcomIndividual(int i, const std::string& name, bool male, const std::string& date)
{
    std::string text =
        "0 @I" + std::to_string(i) + "@ INDI\r\n1 NAME " + name + "\r\n1 SEX " + (male ? "M" : "F") + "\r\n";
    if (!date.empty()) text += "1 BIRT\r\n2 DATE " + date + "\r\n";
    return text;
}

inline const std::string& HerdGedcom()
{
    static const std::string file = [] {
        static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        const CHerdRows& rows = HerdRows();
        std::string text = kGedcomHeader;
        std::map<std::pair<int, int>, std::vector<int>> families;
        for (size_t i = 0; i < rows.animals.size(); ++i) {
            const CHerdAnimalRow& animal = rows.animals[i];
            std::string date;
            if (animal.year > 0)
                date = std::to_string(animal.day) + " " + months[std::max(animal.month, 1) - 1] + " " +
                       std::to_string(animal.year);
            text += GedcomIndividual(int(i), animal.name, animal.male, date);
            if (animal.father >= 0 || animal.mother >= 0)
                families[{animal.father, animal.mother}].push_back(int(i));
        }
        int f = 0;
        for (const auto& [parents, young] : families) {
            text += "0 @F" + std::to_string(f++) + "@ FAM\r\n";
            if (parents.first >= 0) text += "1 HUSB @I" + std::to_string(parents.first) + "@\r\n";
            if (parents.second >= 0) text += "1 WIFE @I" + std::to_string(parents.second) + "@\r\n";
            for (const int child : young)
                text += "1 CHIL @I" + std::to_string(child) + "@\r\n";
        }
        return text + "0 TRLR\r\n";
    }();
    return file;
}

// pellidor_compuped_files BASE: writes BASE.crc, BASE.cow and BASE.cnt.

#include "tests/interchange/import/compuped/CompupedFixtures.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pellidor_compuped_files BASE\n");
        return 2;
    }
    CCompupedFixture f;
    f.titles[0] = "Ch";
    f.titles[1] = "Gr Ch";
    f.contacts.resize(2);
    f.contacts[0].name = "Mrs Ann Meadow";
    f.contacts[0].street1 = "Meadowbank Farm";
    f.contacts[0].street2 = "Long Lane";
    f.contacts[0].town = "Ashford";
    f.contacts[0].region = "Kent";
    f.contacts[0].postcode = "TN23 1AB";
    f.contacts[0].phone = "01632 960481";
    f.contacts[0].notes1 = "Shows at the county shows";
    f.contacts[1].name = "Mr Bob Elm";
    f.contacts[1].street1 = "5 Elm Road";
    f.contacts[1].town = "Springfield";
    f.contacts[1].region = "IL";
    f.contacts[1].postcode = "62701";
    f.contacts[1].country = "U.S.A.";
    const auto animal = [](const char* name, char sex, char title, uint32_t born) {
        CFixtureAnimal a;
        a.name = name;
        a.sex = sex;
        a.title = title;
        a.birth = born;
        a.breeder = 1;
        return a;
    };
    f.animals.push_back(animal("Meadowbank Major", 'M', 'B', PackedDate(2019, 3, 14)));
    f.animals.push_back(animal("Meadowbank Duchess", 'F', 'A', PackedDate(2019, 6, 0)));
    f.animals.push_back(animal("Meadowbank Fudge", 'F', 0, PackedDate(2021, 4, 2)));
    f.animals.push_back(animal("Meadowbank Toffee", 'N', 0, PackedDate(2021, 4, 2)));
    f.animals.push_back(animal("Elm Clover", 'S', 0, PackedDate(2022, 9, 30)));
    for (size_t n = 2; n < f.animals.size(); ++n) {
        f.animals[n].father = 1;
        f.animals[n].mother = 2;
        f.animals[n].owner = 2;
        f.animals[n].genes = {'A', 'a', 'E', 0};
    }
    f.animals[4].breeder = 2;
    f.animals[2].firstNote = 1;
    f.animals[2].lastNote = 2;
    f.notes = {{"Best of breed at Ashford", 2, 3}, {"Litter of four in 2023", 0, 3}};
    f.Write(argv[1]);
    return 0;
}

#pragma once
// Makes a realistic breeding database: a few hundred founders and at least twenty generations of
// litters (one to six young sharing both parents and the date of birth), popular sires used again and
// again so that pedigrees hold inbreeding, dates rising by generation, unique names, about one contact
// for every fifty animals as their breeders and owners, about one mating for every ten animals, a vet for
// every thousand animals (at least two) who is most owners' usual vet, and as many vet visits and as many
// vaccination records as animals, each of an animal after its birth with its owner's vet; and, so that
// every register holds what a breeder's does, a trial mating for every twenty animals (a popular sire
// with a dam of his generation), a show entry for every ten (an animal shown in a class of a show in
// its second year), an appointment for every twenty (about an animal, a tenth of them done) and an
// account entry for every ten (an expense or an income of a contact, half of them about an animal).
// The same options give the same records, so the same file.

#include <cstdint>

class CHerdDatabase;

inline constexpr int kMinHerdAnimals = 100;
inline constexpr int kMaxHerdAnimals = 1000000;
inline constexpr int kDefaultHerdAnimals = 100000;
inline constexpr int kHerdGenerations = 24;

struct CHerdOptions
{
    int animals = kDefaultHerdAnimals;
    std::uint32_t seed = 1;
};

struct CHerdCounts
{
    int animals = 0;
    int founders = 0;
    int generations = 0;
    int litters = 0;
    // The contacts include the vets, which follow the breeders and owners.
    int contacts = 0;
    int vets = 0;
    int matings = 0;
    int visits = 0;
    int vaccinations = 0;
    int trialMatings = 0;
    int showEntries = 0;
    int appointments = 0;
    int accountEntries = 0;
};

// Fills the empty registers of the database with the herd and gives the animal and contact registers
// their indexes, built; the vet and vaccination registers get theirs when the program opens the file. The
// number of animals must lie within kMinHerdAnimals and kMaxHerdAnimals.
CHerdCounts GenerateHerd(CHerdDatabase& database, const CHerdOptions& options);

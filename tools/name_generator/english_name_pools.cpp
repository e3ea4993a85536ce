/*
 * Serves two fixed word lists as spans over static arrays, so the views stay valid for the whole
 * run. EnglishName picks a given name and usually a surname from them and joins the two with a
 * space. The 60 given names and 50 surnames allow at most 3000 pairs, fewer once the table's limit
 * of 19 bytes is applied.
 */
#include "tools/name_generator/english_name_pools.h"

// clang-format off

std::span<const std::string_view> EnglishNamePools::GivenNames() {
    static constexpr std::string_view WORDS[] = {
        "Adam", "Alice", "Amber", "Arthur", "Beth", "Bella", "Caleb", "Chloe", "Colin", "Daisy", "Daniel",
        "Edgar", "Ella", "Emily", "Ethan", "Felix", "Fiona", "George", "Grace", "Hannah", "Harry", "Ivy",
        "Jack", "Jasmine", "Jonathan", "Kate", "Leo", "Lily", "Lucas", "Lucy", "Mabel", "Martin", "Mia",
        "Nathan", "Nora", "Oliver", "Olivia", "Oscar", "Peter", "Poppy", "Quinn", "Rachel", "Robin", "Rose",
        "Ruby", "Samuel", "Sophie", "Theo", "Tom", "Uma", "Victor", "Violet", "Walter", "Wendy", "Zoe",
        "Christopher", "Evangeline", "Max", "Ann", "Ian",
    };
    return WORDS;
}

// Long words narrow the choice: "Christopher Roberts" is 19 bytes and fits, while "Christopher
// Fletcher" is 20 and is dropped.
std::span<const std::string_view> EnglishNamePools::Surnames() {
    static constexpr std::string_view WORDS[] = {
        "Smith", "Jones", "Taylor", "Brown", "Wilson", "Evans", "Thomas", "Roberts", "Walker", "Wright",
        "Green", "Hall", "Wood", "Clarke", "Hughes", "Turner", "Baker", "Harris", "Cooper", "Parker",
        "Bennett", "Morris", "Price", "Bell", "Fisher", "Foster", "Gray", "Hunt", "Knight", "Lane",
        "Marsh", "Mills", "Palmer", "Reed", "Shaw", "Stone", "Webb", "Young", "Fletcher", "Ashworth",
        "O'Neil", "O'Brien", "McKay", "MacLeod", "D'Arcy", "Fairweather", "Lee", "Fox", "Day", "Cole",
    };
    return WORDS;
}
// clang-format on

#pragma once

#include <string>

#include "app/Plugins/Programmes/Scripts/Gender.h"

namespace Sprout {

// A student of a classroom.
class Student {
public:
    std::string ID;
    std::string Name;
    std::string Surname;
    Sprout::Gender Gender = Sprout::Gender::Masculine;

    // The suffix of the student's gendered texts.
    std::string GenderSuffix() const { return Gender == Sprout::Gender::Masculine ? "_masc" : "_fem"; }
};

} // namespace Sprout

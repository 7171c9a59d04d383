#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Programmes/Scripts/Gender.h"

namespace Sprout {

class Classroom;
class Programme;
class Teacher;

// A student of a classroom, with their own programmes and progress.
class Student {
public:
    // The id of the student's document under their classroom.
    std::string ID;
    // The first name.
    std::string Name;
    std::string Surname;
    // The student's programmes in catalogue order.
    std::vector<std::shared_ptr<Programme>> Programmes;
    Sprout::Gender Gender = Sprout::Gender::Masculine;
    bool IsAvatarCreated = false;
    // The student's avatar, never null: read anew from their document at every build of the student.
    std::shared_ptr<Avatar::AvatarChoices> AvatarChoices = std::make_shared<Avatar::AvatarChoices>(nullptr);
    // The total of the student's level points.
    int Points = 0;

    std::shared_ptr<Sprout::Classroom> Classroom() const { return _classroom.lock(); }
    void SetClassroom(const std::shared_ptr<Sprout::Classroom>& classroom) { _classroom = classroom; }
    std::shared_ptr<Sprout::Teacher> Teacher() const;

    std::string Fullname() const { return Name + " " + Surname; }
    bool IsBoy() const { return Gender == Sprout::Gender::Masculine; }
    // The suffix of the student's gendered texts.
    std::string GenderSuffix() const { return IsBoy() ? "_masc" : "_fem"; }

    // Adds the points and writes the new total; nothing happens for 0.
    void AddPoints(int points);
    void SetNewName(const std::string& value);
    void SetNewSurname(const std::string& value);
    void SetNewGender(Sprout::Gender gender);

private:
    std::weak_ptr<Sprout::Classroom> _classroom;
};

} // namespace Sprout

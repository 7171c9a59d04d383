/*
 * Changes a student's own fields in memory, then writes each change to the student document. The
 * teacher is found through the weakly held classroom, so it is null once that is gone.
 */
#include "app/Plugins/Programmes/Scripts/Student.h"

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Scripts/Constants.h"

namespace Sprout {

using Fields = Constants::Database;

std::shared_ptr<Sprout::Teacher> Student::Teacher() const
{
    auto classroom = Classroom();
    return classroom ? classroom->Teacher() : nullptr;
}

void Student::AddPoints(int points)
{
    if (points == 0)
        return;
    // The total is written, not the amount added: 40 points plus 5 writes 45.
    Points += points;
    CloudSaver::SaveToStudentDocument(*this, Fields::POINTS, Points);
}

void Student::SetNewName(const std::string& value)
{
    Name = value;
    CloudSaver::SaveToStudentDocument(*this, Fields::NAME, value);
}

void Student::SetNewSurname(const std::string& value)
{
    Surname = value;
    CloudSaver::SaveToStudentDocument(*this, Fields::SURNAME, value);
}

void Student::SetNewGender(Sprout::Gender gender)
{
    Gender = gender;
    // Stored as one of two text constants, the same ones StudentFactory compares with on reading.
    CloudSaver::SaveToStudentDocument(*this, Fields::GRAMMATICAL_GENDER,
                                      gender == Sprout::Gender::Feminine ? Fields::FEMININE : Fields::MASCULINE);
}

} // namespace Sprout

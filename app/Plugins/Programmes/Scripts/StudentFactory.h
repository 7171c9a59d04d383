#pragma once

#include <memory>

namespace Sprout {

class Classroom;
class CloudStudentData;
class DatabaseConverter;
class Student;

// Builds a student from their record, appends them to their classroom and builds their programmes
// for the classroom's cycle, creating the progress documents that do not exist yet.
class StudentFactory {
public:
    static std::shared_ptr<Student> Create(const std::shared_ptr<CloudStudentData>& record,
                                           const std::shared_ptr<Classroom>& classroom);
    // Reads the student's own fields from their document.
    static void UpdateCloudData(Student& student, const DatabaseConverter& converter);
};

} // namespace Sprout

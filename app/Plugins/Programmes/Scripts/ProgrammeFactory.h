#pragma once

#include <memory>

namespace Sprout {

class CloudProgrammeData;
class Programme;
class ProgrammeData;
class Student;

// Builds programmes: templates of the catalogue for a cycle, and a student's own programmes.
class ProgrammeFactory {
public:
    // A template without a student; with a cycle mask, themes left without modules are dropped.
    static std::shared_ptr<Programme> Create(const std::shared_ptr<ProgrammeData>& data, int cycleMask);
    // The student's programme after the template, appended to the student's programmes, with its
    // themes found in the record or created.
    static std::shared_ptr<Programme> Create(const Programme& programmeTemplate,
                                             const std::shared_ptr<CloudProgrammeData>& record,
                                             const std::shared_ptr<Student>& student);
};

} // namespace Sprout

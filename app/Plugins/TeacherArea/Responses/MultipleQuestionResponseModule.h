#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Sprout {
class Classroom;
class Level;
class Student;
namespace Levels::MultipleChoicesLevelSpace {
class MultipleChoicesLevelData;
}
namespace Levels::QuizLevelSpace {
class QuizLevelData;
}
} // namespace Sprout

namespace Sprout::TeacherArea::Responses {

class ResponseQuestionModule;

// The class's results in one level: a block per question, with how many chose each choice of a
// multiple-choice question, or every answer typed to a quiz question in a random order.
class MultipleQuestionResponseModule : public Engine::Component {
public:
    // Set by the template:
    Engine::Template _questionTemplate;

    static Engine::Template Template();

    void SetLevel(const Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData& data, const Sprout::Classroom& classroom);
    void SetLevel(const Levels::QuizLevelSpace::QuizLevelData& data, const Sprout::Classroom& classroom);

private:
    // The student's level whose data has that prefix, found down the student's programmes,
    // themes and modules by the prefixes that begin it; null when a step finds nothing.
    static std::shared_ptr<Level> FindStudentLevel(const Student& student, const std::string& prefix);
    ResponseQuestionModule* AddQuestion(const std::string& title);
};

} // namespace Sprout::TeacherArea::Responses

#include "app/Events/Scripts/StudentEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Student.h"

namespace Sprout {

void StudentEventChannel::StudentChanged(const std::shared_ptr<Student>& student)
{
    // Without a student (a sign-out) the texts lose the last one's grammatical gender.
    Localization::UpdateGenderSuffix(student ? student->GenderSuffix() : std::string());
    RaiseIfHeard(OnStudentChanged, student);
}

} // namespace Sprout

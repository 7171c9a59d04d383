#include "app/Events/Scripts/StudentEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Student.h"

namespace Sprout {

void StudentEventChannel::StudentChanged(const std::shared_ptr<Student>& student)
{
    if (student)
        Localization::UpdateGenderSuffix(student->GenderSuffix());
    RaiseIfHeard(OnStudentChanged, student);
}

} // namespace Sprout

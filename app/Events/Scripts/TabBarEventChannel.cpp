/*
 * Passes on which tab bar to show, with a name for the student bar, and requests for a first tab
 * with the animation to use; a request made before anyone subscribes is lost.
 */
#include "app/Events/Scripts/TabBarEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"

namespace Sprout {

void TabBarEventChannel::RequestTeacher() { RaiseIfHeard(OnTeacherRequested); }
void TabBarEventChannel::RequestStudent(const std::string& studentName) { RaiseIfHeard(OnStudentRequested, studentName); }
void TabBarEventChannel::RequestStudentTab1(Animation animation) { RaiseIfHeard(OnStudentTab1Requested, animation); }
void TabBarEventChannel::RequestTeacherTab1(Animation animation) { RaiseIfHeard(OnTeacherTab1Requested, animation); }
void TabBarEventChannel::RequestHide() { RaiseIfHeard(OnHideRequested); }

} // namespace Sprout

/*
 * Announces the teacher and changed records to the subscribers of the matching event; an
 * announcement nobody listens to is lost. The pointers are handed on unopened, so the model
 * headers are not needed here.
 */
#include "app/Events/Scripts/DatabaseListenerEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"

namespace Sprout {

// Only the presence of listeners is tested, so a null teacher reaches them too and a handler must
// check the pointer before using it.
void DatabaseListenerEventChannel::TeacherSet(const std::shared_ptr<Teacher>& teacher) { RaiseIfHeard(OnTeacherSet, teacher); }
void DatabaseListenerEventChannel::ClassroomChanged(const std::shared_ptr<Classroom>& classroom) { RaiseIfHeard(OnClassroomChanged, classroom); }
void DatabaseListenerEventChannel::StudentChanged(const std::shared_ptr<Student>& student) { RaiseIfHeard(OnStudentChanged, student); }
void DatabaseListenerEventChannel::StudentAdded(const std::shared_ptr<Student>& student) { RaiseIfHeard(OnStudentAdded, student); }
void DatabaseListenerEventChannel::ProgrammeChanged(const std::shared_ptr<Programme>& programme) { RaiseIfHeard(OnProgrammeChanged, programme); }
void DatabaseListenerEventChannel::ThemeChanged(const std::shared_ptr<Theme>& theme) { RaiseIfHeard(OnThemeChanged, theme); }
void DatabaseListenerEventChannel::ModuleChanged(const std::shared_ptr<Module>& module) { RaiseIfHeard(OnModuleChanged, module); }

} // namespace Sprout

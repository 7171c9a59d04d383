/*
 * Turns a touch on the homework card into a change of screen: the subview's event leads to a
 * request for the homework state, which is handed the student and then shown. View must be set
 * before Initialize runs.
 */
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewController.h"

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::StudentArea {

void ToolsOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "The tools overview has no subview"))
        return;
    _homeworkSelected = View->OnHomeworkSelected.Subscribe([this] { OnHomeworkSelected(); });
    View->Toggle(true);
}

void ToolsOverviewController::OnHomeworkSelected()
{
    if (Engine::Guard::Refuses(!StateEventChannel, "The tools overview has no state channel"))
        return;
    StateEventChannel->GetState<HomeworkToolState>([this](HomeworkToolState* homework) {
        if (!homework)
            return;
        // The student goes in before the switch, so the homework screen already has it when it is
        // shown.
        homework->Student = Student;
        StateEventChannel->SetState(homework, Animation::Classic);
    });
}

} // namespace Sprout::StudentArea

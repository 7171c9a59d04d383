#include "app/Plugins/Popup/Scripts/Blocks/PopupStudentWrapperBlock.h"

#include "app/Scripts/LettersToSpriteData.h"
#include "app/Scripts/StudentsLettersColors.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout {

void PopupStudentWrapperBlock::CreateBlock(Engine::SceneObject& parent)
{
    StudentWrapper* wrapper = CreateFromTemplate<StudentWrapper>(Template, parent, "PopupStudentWrapperBlock");
    if (!wrapper)
        return;
    wrapper->SetWidth(Width);
    wrapper->SetName(Name);
    wrapper->Listen(wrapper->OnSelected, [action = Action] {
        if (action)
            action();
    });
    wrapper->ToggleIcon(Position != -1);
    if (Position != -1)
        SetBadge(*wrapper);
}

void PopupStudentWrapperBlock::SetBadge(StudentWrapper& wrapper) const
{
    // An empty name has no first letter: the table then gives its fallback picture.
    const std::string letter = Engine::Text::ToUpper(Engine::Text::FirstCharacter(Name));
    std::shared_ptr<Engine::Sprite> sprite;
    if (Letters)
        sprite = Letters->GetSprite(letter);
    else
        Engine::Log::Error("PopupStudentWrapperBlock has no letter pictures");

    Engine::Color32 color;
    const int count = Colors ? static_cast<int>(Colors->Colors.size()) : 0;
    if (count == 0) {
        Engine::Log::Error("PopupStudentWrapperBlock has no badge colours");
    } else {
        // The remainder keeps the position's sign, and a list shorter than the cycle wraps on its
        // own length, so every position lands on a colour of the list.
        const int index = (Position % ColorCycle % count + count) % count;
        color = Colors->Colors[static_cast<std::size_t>(index)];
    }
    wrapper.SetIcon(std::move(sprite), color);
}

} // namespace Sprout

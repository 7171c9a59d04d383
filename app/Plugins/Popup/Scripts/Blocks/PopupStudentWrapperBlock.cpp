#include "app/Plugins/Popup/Scripts/Blocks/PopupStudentWrapperBlock.h"

#include "app/Plugins/Popup/Scripts/Blocks/StudentEntry.h"
#include "app/Scripts/LettersToSpriteData.h"
#include "app/Scripts/StudentsLettersColors.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Component.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout {

void PopupStudentWrapperBlock::CreateBlock(Engine::SceneObject& parent)
{
    StudentEntry* entry = CreateFromTemplate<StudentEntry>(Template, parent, "PopupStudentWrapperBlock");
    if (!entry)
        return;
    entry->SetWidth(Width);
    entry->SetName(Name);
    entry->ListenSelected([action = Action] {
        if (action)
            action();
    });
    entry->ToggleIcon(Position != -1);
    if (Position != -1)
        SetBadge(*entry);
}

void PopupStudentWrapperBlock::SetBadge(StudentEntry& entry) const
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
    entry.SetIcon(std::move(sprite), color);
}

} // namespace Sprout

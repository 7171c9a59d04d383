#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

class LettersToSpriteData;
class StudentEntry;
class StudentsLettersColors;

// A student (a name with an initial-letter badge) or a classroom (a name alone) to click, made
// from the template of a StudentEntry.
class PopupStudentWrapperBlock : public PopupBaseBlock {
public:
    static constexpr float Width = 500;
    // The number of badge colours the students take in turn.
    static constexpr int ColorCycle = 16;

    static inline Engine::Template Template;
    static inline std::shared_ptr<const LettersToSpriteData> Letters;
    static inline std::shared_ptr<const StudentsLettersColors> Colors;

    std::string Name;
    // The student's place in the class list (0, 1, 2...), which picks the badge colour; -1 for an
    // entry without a badge.
    int Position = -1;
    std::function<void()> Action;

    void CreateBlock(Engine::SceneObject& parent) override;

private:
    void SetBadge(StudentEntry& entry) const;
};

} // namespace Sprout

/*
 * Keeps one student's progress in a module and mirrors it to the module document. Increments go
 * through private setters, which take the new total, change memory first and then write that one
 * field. The programme, student and classroom are reached by going up through the weakly held
 * theme, so these lookups give null once a link is gone.
 */
#include "app/Plugins/Programmes/Scripts/Module.h"

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/Timestamp.h"
#include "engine/Core/Log.h"

#include <typeinfo>

namespace Sprout {

using Fields = Constants::Database;

std::shared_ptr<Sprout::Programme> Module::Programme() const
{
    auto theme = Theme();
    return theme ? theme->Programme() : nullptr;
}

std::shared_ptr<Sprout::Student> Module::Student() const
{
    auto theme = Theme();
    return theme ? theme->Student() : nullptr;
}

std::string Module::NameKey() const { return Data->Prefix() + "_title"; }

std::string Module::Name() const { return Localization::GetString(NameKey()); }

void Module::SetIsInProgress(bool value)
{
    IsInProgress = value;
    CloudSaver::SaveToModuleDocument(*this, Fields::IS_IN_PROGRESS, value);
}

// No upper bound is applied: in a module of 3 levels, a step from 2 gives 3, one past the last
// index.
void Module::IncreaseProgression() { SetProgression(Progression + 1); }

void Module::SetProgression(int value)
{
    Progression = value;
    CloudSaver::SaveToModuleDocument(*this, Fields::PROGRESSION, value);
}

void Module::AddPoint(int points) { SetPoint(Point + points); }

void Module::SetPoint(int value)
{
    Point = value;
    CloudSaver::SaveToModuleDocument(*this, Fields::POINTS, value);
}

void Module::Unlock()
{
    IsUnlocked = true;
    CloudSaver::SaveToModuleDocument(*this, Fields::IS_UNLOCKED, true);
}

void Module::AddTeacherScore(int score) { SetTeacherScore(TeacherScore + score); }

void Module::SetTeacherScore(int value)
{
    TeacherScore = value;
    CloudSaver::SaveToModuleDocument(*this, Fields::TEACHER_SCORE, value);
}

void Module::Complete()
{
    // Going from 0 to 1 makes IsCompleted true. Reset does not touch this count, so a module being
    // redone still counts as completed.
    ++CompletionCount;
    CloudSaver::SaveToModuleDocument(*this, Fields::COMPLETION_COUNT, CompletionCount);
    CloudSaver::SaveToModuleDocument(*this, Fields::POINTS, Point);
    CloudSaver::SaveToModuleDocument(*this, Fields::COMPLETION_DATE, Cloud::Timestamp::Now());
    CloudSaver::SaveToModuleDocument(*this, Fields::TEACHER_SCORE, TeacherScore);
    SetIsInProgress(false);
}

void Module::Reset()
{
    SetIsInProgress(false);
    SetProgression(0);
    SetPoint(0);
    SetTeacherScore(0);
    for (const std::shared_ptr<Level>& level : Levels)
        level->Reset();
}

void Module::FilterLevelByCycle()
{
    auto student = Student();
    auto classroom = student ? student->Classroom() : nullptr;
    // Without a classroom there is no mask, so the list stays whole instead of being emptied.
    if (!classroom) {
        Engine::Log::Warning("Module " + Data->Prefix() + " has no classroom to filter its levels by");
        return;
    }
    const int mask = classroom->GetCycleMask();
    // The index advances only past a kept level, since erase moves the next one into the same
    // slot. With mask 8, levels of masks 4, 28 and 4 leave just the 28.
    for (std::size_t index = 0; index < Levels.size();) {
        if ((Levels[index]->CycleMask & mask) != 0) {
            ++index;
            continue;
        }
        // Logged before the erase, which may destroy the level and leave this reference dangling.
        const Level& removed = *Levels[index];
        Engine::Log::Info(std::string("removed level : ") + typeid(removed).name());
        Levels.erase(Levels.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace Sprout

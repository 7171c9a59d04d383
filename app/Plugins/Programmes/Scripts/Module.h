#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Sprout {

class Level;
class ModuleData;
class Programme;
class Student;
class Theme;

// A module of one student, with that student's progress, mirrored field by field in the module
// document: every mutator changes the value in memory, then writes that one field (not awaited).
class Module {
public:
    std::shared_ptr<ModuleData> Data;
    bool IsInProgress = false;
    // The index in Levels of the next level to play; may point past the end.
    int Progression = 0;
    int CompletionCount = 0;
    bool IsUnlocked = false;
    // The 1-based position in the theme's filtered list; 0 until the theme is filtered.
    int FilteredModuleNo = 0;
    int Point = 0;
    int TeacherScore = 0;
    std::vector<std::shared_ptr<Level>> Levels;

    std::shared_ptr<Sprout::Theme> Theme() const { return _theme.lock(); }
    void SetTheme(const std::shared_ptr<Sprout::Theme>& theme) { _theme = theme; }
    std::shared_ptr<Sprout::Programme> Programme() const;
    std::shared_ptr<Sprout::Student> Student() const;

    std::string NameKey() const;
    std::string Name() const;
    bool IsCompleted() const { return CompletionCount > 0; }

    void SetIsInProgress(bool value);
    void IncreaseProgression();
    void AddPoint(int points);
    // Written on every call, also when already unlocked.
    void Unlock();
    void AddTeacherScore(int score);
    // One more completion, dated now; the points and the teacher score are written as they are.
    void Complete();
    // A redo: not in progress, progression, points and teacher score 0, then every level's reset.
    void Reset();
    // Removes the levels that share no cycle bit with the student's classroom. Writes nothing.
    void FilterLevelByCycle();

private:
    void SetProgression(int value);
    void SetPoint(int value);
    void SetTeacherScore(int value);

    std::weak_ptr<Sprout::Theme> _theme;
};

} // namespace Sprout

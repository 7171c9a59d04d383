/*
 * Fills the statistics page in two steps: Setup keeps the module and writes icons, names and
 * zeroed figures, then AnimateProgression raises the bar and the points from those zeros. The
 * module is held weakly between the two calls, so the second does nothing if the module has been
 * released or Setup has not run. Missing widgets and missing programme or theme data are handled
 * one by one, so a gap in one statistic doesn't stop the others.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/StatsController.h"

#include <cmath>
#include <string>

#include "app/Plugins/Levels/EndLevel/Scripts/StatWrapper.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::EndLevelSpace {

void StatsController::Setup(const std::shared_ptr<Sprout::Module>& module)
{
    // Stored before the checks, so a null module also clears the previous one and
    // AnimateProgression can't run on old data.
    _module = module;
    if (!View || !module)
        return;
    std::shared_ptr<Sprout::Theme> theme = module->Theme();
    std::shared_ptr<Sprout::Programme> programme = module->Programme();
    if (View->_programmeStat) {
        View->_programmeStat->SetImage(programme && programme->Data ? programme->Data->Icon() : nullptr);
        View->_programmeStat->SetTitle(programme ? programme->Name() : std::string());
    }
    if (View->_themeStat) {
        std::shared_ptr<Engine::Sprite> icon;
        if (theme && theme->Data) {
            icon = theme->Data->Icon();
            // A theme without its own icon shows its first module's.
            if (!icon && !theme->Data->ModulesData.empty())
                icon = theme->Data->ModulesData.front()->Icon();
        }
        View->_themeStat->SetImage(icon);
        View->_themeStat->SetTitle(theme ? theme->Name() : std::string());
    }
    if (View->_pointsStat)
        View->_pointsStat->SetTitle("0");
    if (View->_progressionFiller)
        View->_progressionFiller->SetFillAmount(0);
}

void StatsController::AnimateProgression()
{
    std::shared_ptr<Sprout::Module> module = _module.lock();
    if (!View || !module)
        return;
    std::shared_ptr<Sprout::Theme> theme = module->Theme();
    const std::size_t modules = theme ? theme->Modules.size() : 0;
    // The casts keep the fraction: module 2 of 4 gives 0.5, where integer division would give 0.
    // Without a theme, or with an empty one, the bar stays at 0 instead of dividing by zero.
    const float progress = modules == 0 ? 0 : static_cast<float>(module->FilteredModuleNo) / static_cast<float>(modules);
    if (Engine::Image* filler = View->_progressionFiller)
        Engine::Tweens::Value(0, progress, AnimationDuration, [filler](float value) { filler->SetFillAmount(value); })
            ->SetOwner(filler);
    std::shared_ptr<Sprout::Student> student = module->Student();
    const float points = student ? static_cast<float>(student->Points) : 0;
    // Each step is rounded to a whole number before it is shown, so 12.7 reads as 13 and no
    // decimals flicker by.
    if (StatWrapper* stat = View->_pointsStat)
        Engine::Tweens::Value(0, points, AnimationDuration,
                              [stat](float value) { stat->SetTitle(std::to_string(static_cast<long>(std::nearbyint(value)))); })
            ->SetOwner(stat)
            .SetEase(Engine::Ease::OutQuad);
}

} // namespace Sprout::Levels::EndLevelSpace

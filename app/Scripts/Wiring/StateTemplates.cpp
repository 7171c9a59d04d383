/*
 * Keeps the table that links each screen's state type to its name and to the template that makes
 * it. The constructor fills the table once, making every template up front, while the screens
 * themselves are made only when GetState instantiates one. TypeByName turns a name into the type
 * that GetState takes, and Validate reports the entries that have no template. Lookups walk the
 * table from the start, so the first entry that matches is the one that counts. To add a screen,
 * include its header and add one line to the constructor.
 */
#include "app/Scripts/Wiring/StateTemplates.h"

#include <stdexcept>
#include <typeinfo>

#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelState.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelState.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelState.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelState.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelState.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelState.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelState.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelState.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelState.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelState.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelState.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelState.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelState.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelState.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelState.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelState.h"
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelState.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelState.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelState.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelState.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationStateTemplate.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignStateTemplate.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Plugins/TeacherArea/Library/LibraryState.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/State.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Sprout {

// Registers a screen whose template is put together here from its state and view types. Both forms
// of Add are defined in this source file, so they can be used only from here. The number of types
// in the angle brackets picks the form: two types fit only this one, and with a single type TView
// cannot be deduced, which leaves the other.
template <class TState, class TView>
void StateTemplates::Add(const char* field, const char* typeName, bool hasTabBar)
{
    // The name is passed as text because the name that typeid gives differs between compilers.
    // Nothing compares the text with TState, so the two must be kept in step by hand.
    _entries.push_back({field, typeName, std::type_index(typeid(TState)),
                        ScreenTemplate::Make<TState, TView>(typeName, hasTabBar, _channels)});
}

// Registers a screen that brings a finished template; only the state type is needed, as the key of
// the entry.
template <class TState>
void StateTemplates::Add(const char* field, const char* typeName, Engine::Template screenTemplate)
{
    // The template came by value, so it is moved into the table instead of being copied again.
    _entries.push_back({field, typeName, std::type_index(typeid(TState)), std::move(screenTemplate)});
}

// The channels are stored first, since every line below hands them to a template. In each line the
// first text is the label that error messages use, the second is the name TypeByName looks for,
// and the type is the key for GetState.
StateTemplates::StateTemplates(EventChannels* channels) : _channels(channels)
{
        // This screen and the next take their template from a separate template class; most others
        // take it from their view.
        Add<Sprout::AuthenticationState>("_authenticationState", "AuthenticationState", Sprout::AuthenticationStateTemplate::Make(_channels));
        Add<Sprout::SignState>("_signState", "SignState", Sprout::SignStateTemplate::Make(_channels));
        Add<Sprout::DashboardState>("_dashboardState", "DashboardState", Sprout::DashboardView::Template(_channels));
        Add<Sprout::TeacherArea::Skills::SkillsState>("_skillsState", "SkillsState", Sprout::TeacherArea::Skills::SkillsView::Template(_channels));
        Add<Sprout::TeacherArea::Responses::ResponsesState>("_responsesState", "ResponsesState", Sprout::TeacherArea::Responses::ResponsesView::Template(_channels));
        // GuidePedaState and its view are in the Skills namespace, although their header is in the
        // Guides folder.
        Add<Sprout::TeacherArea::Skills::GuidePedaState>("_guidePedaState", "GuidePedaState", Sprout::TeacherArea::Skills::GuidePedaView::Template(_channels));
        // The view is one namespace above its state: LibraryView is in TeacherArea, LibraryState
        // in TeacherArea::Library.
        Add<Sprout::TeacherArea::Library::LibraryState>("_libraryState", "LibraryState", Sprout::TeacherArea::LibraryView::Template(_channels));
        Add<Sprout::TeacherArea::Settings::SettingsState>("_settingsState", "SettingsState", Sprout::TeacherArea::Settings::SettingsView::Template(_channels));
        // PersistentScene gives this same type to the state channel as its HomeType, so the entry
        // has to stay while that is so.
        Add<Sprout::HomeState>("_homeState", "HomeState", Sprout::HomeView::Template(_channels));
        Add<Sprout::StudentArea::ToolsState>("_toolsState", "ToolsState", Sprout::StudentArea::ToolsView::Template(_channels));
        Add<Sprout::StudentArea::HomeworkToolState>("_homeworkToolState", "HomeworkToolState", Sprout::StudentArea::HomeworkToolView::Template(_channels));
        Add<Sprout::ProfileState>("_profileState", "ProfileState", Sprout::ProfileView::Template(_channels));
        Add<Sprout::Avatar::AvatarDesignerState>("_avatarDesignerState", "AvatarDesignerState", Sprout::Avatar::AvatarDesignerView::Template(_channels));
        // From here on come the level screens, each in a namespace of its own that holds both its
        // state and its view.
        Add<Sprout::Levels::ActivityLevelSpace::ActivityLevelState>("_activityLevelState", "ActivityLevelState", Sprout::Levels::ActivityLevelSpace::ActivityLevelView::Template(_channels));
        Add<Sprout::Levels::ChallengeLevelSpace::ChallengeLevelState>("_challengeLevelState", "ChallengeLevelState", Sprout::Levels::ChallengeLevelSpace::ChallengeLevelView::Template(_channels));
        Add<Sprout::Levels::CrosswordLevelSpace::CrosswordLevelState>("_crosswordLevelState", "CrosswordLevelState", Sprout::Levels::CrosswordLevelSpace::CrosswordLevelView::Template(_channels));
        Add<Sprout::Levels::DragAndDropLevelSpace::DragAndDropLevelState>("_dragAndDropLevelState", "DragAndDropLevelState", Sprout::Levels::DragAndDropLevelSpace::DragAndDropLevelView::Template(_channels));
        Add<Sprout::Levels::EndLevelSpace::EndLevelState>("_endLevelState", "EndLevelState", Sprout::Levels::EndLevelSpace::EndLevelView::Template(_channels));
        Add<Sprout::Levels::FindSetLevelSpace::FindSetLevelState>("_findSetLevelState", "FindSetLevelState", Sprout::Levels::FindSetLevelSpace::FindSetLevelView::Template(_channels));
        Add<Sprout::Levels::IdentificationLevelSpace::IdentificationLevelState>("_identificationLevelState", "IdentificationLevelState", Sprout::Levels::IdentificationLevelSpace::IdentificationLevelView::Template(_channels));
        Add<Sprout::Levels::MazeLevelSpace::MazeLevelState>("_mazeLevelState", "MazeLevelState", Sprout::Levels::MazeLevelSpace::MazeLevelView::Template(_channels));
        Add<Sprout::Levels::MeditationLevelSpace::MeditationLevelState>("_meditationLevelState", "MeditationLevelState", Sprout::Levels::MeditationLevelSpace::MeditationLevelView::Template(_channels));
        Add<Sprout::Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelState>("_multipleChoicesLevelState", "MultipleChoicesLevelState", Sprout::Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelView::Template(_channels));
        Add<Sprout::Levels::PreviewLevelSpace::PreviewLevelState>("_previewLevelState", "PreviewLevelState", Sprout::Levels::PreviewLevelSpace::PreviewLevelView::Template(_channels));
        Add<Sprout::Levels::QuizLevelSpace::QuizLevelState>("_quizLevelState", "QuizLevelState", Sprout::Levels::QuizLevelSpace::QuizLevelView::Template(_channels));
        Add<Sprout::Levels::SortLevelSpace::SortLevelState>("_sortLevelState", "SortLevelState", Sprout::Levels::SortLevelSpace::SortLevelView::Template(_channels));
        Add<Sprout::Levels::SwipeLevelSpace::SwipeLevelState>("_swipeLevelState", "SwipeLevelState", Sprout::Levels::SwipeLevelSpace::SwipeLevelView::Template(_channels));
        // The only line with the two-type form: ScreenTemplate::Make builds the template from the
        // state and the view, and false is its hasTabBar argument.
        Add<Sprout::Levels::TakePictureLevelSpace::TakePictureLevelState, Sprout::Levels::TakePictureLevelSpace::TakePictureLevelView>("_takePictureLevelState", "TakePictureLevelState", false);
        Add<Sprout::Levels::TrainLevelSpace::TrainLevelState>("_trainLevelState", "TrainLevelState", Sprout::Levels::TrainLevelSpace::TrainLevelView::Template(_channels));
        Add<Sprout::Levels::VideoLevelSpace::VideoLevelState>("_videoLevelState", "VideoLevelState", Sprout::Levels::VideoLevelSpace::VideoLevelView::Template(_channels));
        Add<Sprout::Levels::VoteLevelSpace::VoteLevelState>("_voteLevelState", "VoteLevelState", Sprout::Levels::VoteLevelSpace::VoteLevelView::Template(_channels));
        Add<Sprout::Levels::YNLevelSpace::YNLevelState>("_ynLevelState", "YNLevelState", Sprout::Levels::YNLevelSpace::YNLevelView::Template(_channels));
        Add<Sprout::Levels::ReconstitutionLevelSpace::ReconstitutionLevelState>("_reconstitutionLevelState", "ReconstitutionLevelState", Sprout::Levels::ReconstitutionLevelSpace::ReconstitutionLevelView::Template(_channels));
        Add<Sprout::Levels::QuestionnaireLevelSpace::QuestionnaireLevelState>("_questionnaireLevelState", "QuestionnaireLevelState", Sprout::Levels::QuestionnaireLevelSpace::QuestionnaireLevelView::Template(_channels));
        Add<Sprout::Levels::CarouselLevelSpace::CarouselLevelState>("_carouselLevelState", "CarouselLevelState", Sprout::Levels::CarouselLevelSpace::CarouselLevelView::Template(_channels));
        Add<Sprout::Levels::ImageMatchingLevelSpace::ImageMatchingLevelState>("_imageMatchingLevelState", "ImageMatchingLevelState", Sprout::Levels::ImageMatchingLevelSpace::ImageMatchingLevelView::Template(_channels));
        Add<Sprout::Levels::MemoryLevelSpace::MemoryLevelState>("_memoryLevelState", "MemoryLevelState", Sprout::Levels::MemoryLevelSpace::MemoryLevelView::Template(_channels));
        Add<Sprout::Levels::ClickImageLevelSpace::ClickImageLevelState>("_clickImageLevelState", "ClickImageLevelState", Sprout::Levels::ClickImageLevelSpace::ClickImageLevelView::Template(_channels));
}

// Makes a new instance of the screen at each call and never returns null: an unknown type and a
// template that makes the wrong thing both end in the exception. The object belongs to the scene,
// and the caller gets a plain pointer to its state.
State* StateTemplates::GetState(std::type_index type, Engine::Scene& scene) const
{
    for (const Entry& entry : _entries) {
        if (entry.type != type)
            continue;
        // Instantiated without a parent, so placing the screen is left to the caller.
        Engine::SceneObject* made = scene.Instantiate(entry.screenTemplate, nullptr);
        // Looked up by the base class, so a state of the wrong type is found too and can be told
        // apart by the test below.
        State* state = made ? made->GetComponent<State>() : nullptr;
        // The type must be exactly the one asked for; a class derived from it is refused as well.
        // The null test has to come first, because typeid on a null pointer's target throws
        // std::bad_typeid.
        if (state && std::type_index(typeid(*state)) == type)
            return state;
        // If the HomeState entry made a ProfileState, this would log "The template _homeState does
        // not make a HomeState", and the call would then throw.
        Engine::Log::Error("The template " + entry.field + " does not make a " + entry.typeName);
        // The object is already in the scene at this point; without this, a screen that nobody
        // holds would stay there after the exception.
        if (made)
            scene.DestroyImmediate(made);
        // The search ends at the first entry of the type: a second entry for it would not be tried
        // as a replacement.
        break;
    }
    throw std::runtime_error("State doesn't exist");
}

// Looks only at whether each entry has a template and makes no screen. A template that makes the
// wrong state passes here and is noticed in GetState.
bool StateTemplates::Validate() const
{
    bool valid = true;
    // Goes through the whole table even after a failure, so one start logs every missing template
    // and not just the first.
    for (const Entry& entry : _entries) {
        if (!entry.screenTemplate) {
            Engine::Log::Error("StateTemplates: " + entry.field + " has no template");
            valid = false;
        }
    }
    return valid;
}

// The type comes out of an entry, so GetState is sure to find an entry for it. The result is
// optional because std::type_index has no empty value that could stand for an unknown name.
std::optional<std::type_index> StateTemplates::TypeByName(const std::string& typeName) const
{
    for (const Entry& entry : _entries) {
        // Compares the text given to Add, whole and with its capitals; the label with the
        // underscore, such as "_homeState", is not accepted as a name.
        if (entry.typeName == typeName)
            return entry.type;
    }
    return std::nullopt;
}

} // namespace Sprout

/*
 * Runs a single module with made-up people. Build loads the application data, sets up the player
 * on an inactive object, wakes it and then checks that the module exists. Start later makes the
 * records of a teacher, a classroom and a student, has the factory turn them into model objects,
 * announces the student and opens the wanted module from that student's own programmes.
 */
#include "app/Scripts/Development/ModulePlayer.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Sprout::Development {

namespace {

// Compares whole prefixes, so part of one does not match.
bool HasModule(const Sprout::AppData& data, const std::string& prefix)
{
    for (const auto& programme : data.Programmes())
        for (const auto& theme : programme->ThemesData)
            for (const auto& module : theme->ModulesData)
                if (module->Prefix() == prefix)
                    return true;
    return false;
}

} // namespace

ModulePlayer* ModulePlayer::Build(Engine::Scene& scene, EventChannels& channels, const std::string& modulePrefix,
                                  std::string& error)
{
    // Loaded before anything is created, so a failure here leaves the scene untouched.
    std::shared_ptr<Sprout::AppData> data = AppDataReader::Load("AppData.json");
    if (!data) {
        error = "The application data could not be read";
        return nullptr;
    }
    Engine::SceneObject* object = scene.CreateObject("GameManager");
    // Inactive while the components are added and their fields filled, so that they wake with the
    // data and channels already in place.
    object->SetActive(false);
    auto* player = object->AddComponent<ModulePlayer>();
    player->_eventChannel = &channels;
    player->_appData = data;
    player->_modulePrefix = modulePrefix;
    object->AddComponent<GameGenericData>()->_gameManager = player;
    // The prefixes are given when the catalogue's holder wakes.
    object->SetActive(true);
    // This check cannot come earlier, since it compares prefixes that are only given on waking. On
    // failure the object made above is removed again.
    if (!HasModule(*data, modulePrefix)) {
        error = "The catalogue has no module " + modulePrefix + " (module prefixes look like P01_T01_M01)";
        scene.DestroyImmediate(object);
        return nullptr;
    }
    return player;
}

// Each prefix is followed by a space, the last one too: "A" and "B" give "A B ".
std::string ModulePlayer::GetProgramList() const
{
    std::string list;
    for (const auto& programme : _appData->Programmes())
        list += programme->Prefix() + " ";
    return list;
}

void ModulePlayer::Start()
{
    auto teacherRecord = std::make_shared<CloudTeacherData>("play-teacher", Cloud::Map{});
    auto classroomRecord = std::make_shared<CloudClassroomData>("PLAY1", Cloud::Map{{"name", "Play"}, {"level", "CE1"}});
    // Records are linked both ways, parent to child and child to parent, and the whole chain is
    // complete before the factory gets the teacher's record.
    classroomRecord->CloudParentData = teacherRecord;
    teacherRecord->CloudClassroomsData.push_back(classroomRecord);
    // The player has an avatar already, so that the module ends on the home and not on the designer.
    auto studentRecord = std::make_shared<CloudStudentData>(
        "play-student", Cloud::Map{{"name", "Sam"}, {Constants::AvatarChoices::IS_AVATAR_CREATED, true}});
    studentRecord->CloudParentData = classroomRecord;
    classroomRecord->CloudStudentsData.push_back(studentRecord);
    // Held in a member, so the teacher lives on after Start returns. The at(0) calls below count
    // on the factory having made the one classroom and its one student, and throw otherwise.
    _teacher = TeacherFactory::Create(teacherRecord);
    std::shared_ptr<Sprout::Student> student = _teacher->Classrooms.at(0)->Students.at(0);
    _eventChannel->StudentEventChannel.StudentChanged(student);
    // The module ends on the home, as a child's does: it shows this student's themes.
    if (const auto& homeType = _eventChannel->StateEventChannel.HomeType)
        _eventChannel->StateEventChannel.GetState(*homeType, [student](State* state) {
            // The callback holds its own pointer to the student, so it does not depend on Start
            // still running. A state of another type is left as it is.
            if (auto* home = dynamic_cast<HomeState*>(state))
                home->Student = student;
        });

    for (const auto& programme : student->Programmes) {
        for (const auto& theme : programme->Themes) {
            // Called before the loop reads Modules, so that the loop sees the list after
            // filtering.
            theme->FilterModules();
            for (const auto& module : theme->Modules) {
                // Entries without data have no prefix to compare and are passed over.
                if (!module->Data || module->Data->Prefix() != _modulePrefix)
                    continue;
                // Any module may be looked at, also one a child could not open yet.
                module->Unlock();
                module->SetIsInProgress(true);
                // The first match is played and ends Start, so the error below is reached only
                // when no module matched.
                Level::LoadProgression(*module, _eventChannel->StateEventChannel, Animation::None);
                return;
            }
        }
    }
    // Build has found the prefix in the catalogue, so getting here means that the module is not
    // among those this student was given.
    Engine::Log::Error("The module " + _modulePrefix + " has no level for a classroom of cycle 2");
}

} // namespace Sprout::Development

#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"

#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/LettersToSpriteData.h"
#include "app/Scripts/LettersToSpriteDataReader.h"
#include "app/Scripts/StudentsLettersColors.h"
#include "app/Scripts/StudentsLettersColorsReader.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

namespace {

template <class Data>
std::shared_ptr<const Data> Shared(std::optional<Data> data)
{
    return data ? std::make_shared<const Data>(std::move(*data)) : nullptr;
}

} // namespace

ProgrammeOverview* ProgrammeOverview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, &parent, 0);
    scrollView->SetName("ProgrammeOverview");
    scrollView->GetComponent<Engine::LayoutElement>()->SetFlexibleHeight(1);
    auto* overview = scrollView->AddComponent<ProgrammeOverview>();
    overview->_studentsContent = scrollView->FindChild("Content");
    overview->_lettersToSpriteData = Shared(LettersToSpriteDataReader::Load("Badges/LettersToSpriteData.json"));
    overview->_studentsNamesColors = Shared(StudentsLettersColorsReader::Load("Badges/StudentsLettersColors.json"));
    return overview;
}

void ProgrammeOverview::ClearStudents()
{
    if (_studentsContent)
        Utilities::UtilitiesClass::DestroyChildren(*_studentsContent);
}

void ProgrammeOverview::CreateStudents(const std::vector<std::shared_ptr<Student>>& students)
{
    ClearStudents();
    _studentUIs.clear();
    if (!_studentsContent)
        return;
    const std::size_t colorCount = _studentsNamesColors ? _studentsNamesColors->Colors.size() : 0;
    if (colorCount == 0)
        Engine::Log::Error("ProgrammeOverview has no badge colours");
    for (std::size_t i = 0; i < students.size(); ++i) {
        const std::shared_ptr<Student>& student = students[i];
        StudentWrapper* cell = StudentWrapper::Build(GetScene(), _studentsContent);
        cell->Listen(cell->OnSelected, [this, weak = std::weak_ptr<Student>(student)] {
            if (std::shared_ptr<Student> chosen = weak.lock())
                OnStudentSelected.Raise(chosen);
        });
        cell->SetName(student->Name);
        // An empty name has no first letter: the table gives its fallback picture.
        std::shared_ptr<Engine::Sprite> sprite =
            _lettersToSpriteData ? _lettersToSpriteData->GetSprite(Engine::Text::ToUpper(Engine::Text::FirstCharacter(student->Name)))
                                 : nullptr;
        cell->SetIcon(std::move(sprite), colorCount ? _studentsNamesColors->Colors[i % colorCount] : Engine::Color32{});
        _studentUIs.push_back({student, cell});
    }
}

} // namespace Sprout

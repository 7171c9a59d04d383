/*
 * Fills a row that scrolls sideways with one pill per programme and paints one of them as chosen.
 * Creating the choices removes the old pills, makes new ones in list order and chooses the first,
 * so the selection event is raised before the creating call returns. A click takes the same path
 * as that first choice: every pill is unselected, the picked one is selected, then its programme
 * is reported.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammesChoices.h"

#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeWrapper.h"
#include "app/Plugins/UI/Scripts/ScrollRectExtension.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Mask.h"

namespace Sprout {

ProgrammesChoices* ProgrammesChoices::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* view = scene.CreateObject("ProgrammesChoices", &parent);
    view->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    view->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    auto* element = view->AddComponent<Engine::LayoutElement>();
    element->SetMinHeight(ProgrammeWrapper::Height);
    element->SetPreferredHeight(ProgrammeWrapper::Height);
    Engine::SceneObject* content = scene.CreateObject("Content", view);
    // The content is as high as the view and pinned to its left edge. With the pivot also at the
    // left, it grows to the right as pills are added.
    content->Rect().SetAnchors({0, 0}, {0, 1});
    content->Rect().SetPivot({0, 0.5f});
    content->Rect().SetSizeDelta({0, 0});
    auto* row = content->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(UIStyle::BlockSpacing / 2);
    row->SetChildAlignment(Engine::Alignment::MiddleLeft);
    row->SetChildControl(true, true);
    row->SetChildForceExpand(false, false);
    // The width follows the pills, so the content can become wider than the view and give the
    // scroll its range.
    content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<ScrollRectExtension>();
    scroll->SetContent(content);
    scroll->SetVertical(false);
    WidgetTemplates::ScrollCues(scene, *scroll, true, UIStyle::Background());
    auto* choices = view->AddComponent<ProgrammesChoices>();
    choices->_programmeWrapperTemplate = ProgrammeWrapper::Template();
    choices->_programmesChoicesContent = content;
    return choices;
}

void ProgrammesChoices::Clear()
{
    // The list is emptied along with the objects, so it keeps no pointer to a destroyed pill.
    _programmesChoices.clear();
    if (_programmesChoicesContent)
        Utilities::UtilitiesClass::DestroyChildren(*_programmesChoicesContent);
}

void ProgrammesChoices::CreateProgrammesChoices(const std::vector<std::shared_ptr<Programme>>& programmes)
{
    Clear();
    // Checked after clearing, so a refusal leaves an empty list and not the previous classroom's
    // choices.
    if (Engine::Guard::Refuses(!_programmesChoicesContent || !_programmeWrapperTemplate, *this, "no content or choice template"))
        return;
    for (const std::shared_ptr<Programme>& programme : programmes) {
        auto* wrapper = GetScene().Instantiate(_programmeWrapperTemplate, _programmesChoicesContent)->GetComponent<ProgrammeWrapper>();
        // Leaving here also skips the first choice, so no programme is reported.
        if (Engine::Guard::Refuses(!wrapper, *this, "the choice template makes no choice"))
            return;
        // A programme without data still gets its pill, with an empty caption.
        wrapper->SetName(programme->Data ? programme->Data->Subtitle() : std::string());
        wrapper->Programme = programme;
        wrapper->AddListener([this, wrapper] { ProgrammeSelected(wrapper); });
        _programmesChoices.push_back(wrapper);
    }
    SelectFirstProgramme();
}

// With no programmes, nothing is selected and no event is raised.
void ProgrammesChoices::SelectFirstProgramme()
{
    if (!_programmesChoices.empty())
        ProgrammeSelected(_programmesChoices.front());
}

void ProgrammesChoices::UnselecteAllProgrammes()
{
    for (ProgrammeWrapper* wrapper : _programmesChoices)
        wrapper->Unselect();
}

// The pill must not be null. Colours are settled before the event, so handlers already find the
// new choice painted. Choosing the current pill again raises the event again.
void ProgrammesChoices::ProgrammeSelected(ProgrammeWrapper* wrapper)
{
    UnselecteAllProgrammes();
    wrapper->Select();
    OnProgrammeSelected.Raise(wrapper->Programme);
}

} // namespace Sprout

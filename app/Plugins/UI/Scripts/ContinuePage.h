#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"

namespace Sprout {

class SproutButton;

// A level's page whose contents stand between the navigation bar and the continue button at its
// foot: a game's cards or questions, a correction's list. The button, captioned "continue",
// raises the page's own event; the contents are made from a template in their container.
class ContinuePage : public Subview {
public:
    // How far above the page's bottom edge the continue button stands.
    static constexpr float ButtonBottom = 90;

    // Set by the template:
    SproutButton* _continueButton = nullptr;

    void SetDefaultTexts() override;
    void AddListeners() override;

protected:
    // The event the continue button raises (each page has its own).
    virtual Engine::Event<>& ContinueEvent() = 0;

    // The page of that name stretched over the root, carrying its component.
    template <class Page>
    static Page* MakePage(Engine::Scene& scene, Engine::SceneObject& root, const char* name)
    {
        Engine::SceneObject* page = scene.CreateObject(name, &root);
        page->Rect().Stretch();
        return page->AddComponent<Page>();
    }
    // Stretches the contents over the page from `top` below its top edge down to `gap` above the
    // continue button, `side` in from its left and right edges.
    static void PlaceContents(Engine::SceneObject& contents, float top, float gap, float side);
    // The continue button, made after the contents so that it is drawn over them.
    void AddContinueButton(Engine::Scene& scene);

    // Destroys every child of the container, the last first.
    static void ClearChildren(Engine::SceneObject* container);
    // A new T from the template, last in the container; null, logged, without either of them or
    // when the template makes no T.
    template <class T>
    T* InstantiateIn(const Engine::Template& made, Engine::SceneObject* container)
    {
        if (Engine::Guard::Refuses(!container || !made, *this, "no container or template"))
            return nullptr;
        T* item = GetScene().InstantiateWith<T>(made, container);
        if (Engine::Guard::Refuses(!item, *this, "the template made nothing of the kind the page lists"))
            return nullptr;
        return item;
    }
};

} // namespace Sprout

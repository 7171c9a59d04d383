/*
 * Starts the scene on a small set of English and French texts, looks up its popup controller once,
 * and reads the panel's state straight from the controller's own objects. RowTexts builds on Rows,
 * which picks the children, and TextOf, which reads one label from each.
 */
#pragma once

#include <string>
#include <vector>

#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/ModularPopup.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "tests/support/AppSceneTest.h"

namespace Testing {

// The application's scene with its popup controller, and ways to read what the panel shows.
class PopupSceneTest : public AppSceneTest {
protected:
    PopupSceneTest()
    {
        UseTexts("back=Back\ncontinue=Continue\ninvalid_email=Bad e-mail\ninvalid_password=Short password\n"
                 "invalid_password_confirmation=Not the same",
                 "back=Retour\ncontinue=Continuer");
        controller = app->Scene().FindObjectOfType<Sprout::PopupController>(true);
        host->Step();
    }

    bool Shown() const { return controller->_popupCanvas->ActiveSelf(); }
    bool SpinnerShown() const { return controller->_loadingSpinner->ActiveSelf(); }
    Engine::CanvasGroup& Group() const { return *controller->_modularPopup->_canvasGroup; }
    Engine::SceneObject& Content() const { return *controller->_modularPopup->_content; }

    // The rows the blocks made under a parent (the panel's content by default), in order.
    std::vector<Engine::SceneObject*> Rows(const Engine::SceneObject* parent = nullptr) const
    {
        const Engine::SceneObject& from = parent ? *parent : Content();
        std::vector<Engine::SceneObject*> rows;
        const auto& children = from.Children();
        // The content's first two children are not counted as rows, but under a given parent
        // counting starts at the first child. With five living children, the default gives three
        // rows and a given parent five.
        for (std::size_t i = parent ? 0 : 2; i < children.size(); ++i) {
            if (!children[i]->IsBeingDestroyed())
                rows.push_back(children[i]);
        }
        return rows;
    }
    static std::string TextOf(const Engine::SceneObject& row)
    {
        // The row's own label comes before one found below it. A row with neither gives an empty
        // string, so RowTexts keeps one entry per row.
        const auto* label = row.GetComponent<Engine::Label>();
        if (!label)
            label = row.GetComponentInChildren<Engine::Label>(true);
        return label ? label->Text() : std::string();
    }
    // The texts of the rows, in order.
    std::vector<std::string> RowTexts(const Engine::SceneObject* parent = nullptr) const
    {
        std::vector<std::string> texts;
        for (const Engine::SceneObject* row : Rows(parent))
            texts.push_back(TextOf(*row));
        return texts;
    }

    // Set by the constructor; Shown, Content and the other accessors use it without a null check.
    Sprout::PopupController* controller = nullptr;
};

} // namespace Testing

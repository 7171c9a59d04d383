#pragma once

#include <array>
#include <memory>
#include <string>

#include <vector>

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/FacePart.h"
#include "app/Scripts/View.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
class SceneObject;
} // namespace Engine

namespace Sprout {
class EventChannels;
class SproutButton;
} // namespace Sprout

namespace Sprout::Levels::ReconstitutionLevelSpace {

class Face;
class ReconstitutionLevelData;

// Faces to make and their play: a head per question over three rows of parts (eyebrows, eyes,
// mouths), each row captioned and shuffled. A part dropped on the head takes its place there (one
// of each kind: a second one sends the first back); once the three kinds are on, validate keeps
// the right parts and sends the wrong ones back, and a face all right brings the next head. Five
// drops per face at the end.
class ReconstitutionLevelView : public Sprout::View {
public:
    static constexpr int PointsPerQuestion = 5;
    static constexpr int ShuffleMoves = 10;

    // Set by the template:
    // [0] eyebrows, [1] eyes, [2] mouths: a caption (child 0), then the parts.
    std::array<Engine::SceneObject*, 3> _partPanel{};
    std::array<Engine::Label*, 3> _captions{};
    Engine::SceneObject* _facePanel = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;
    Engine::Template _faceTemplate;
    Engine::Template _facePartTemplate;
    Engine::SceneObject* _dragLayer = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    // Raised with the points when the child leaves the points popup.
    Engine::Event<int> OnCompleted;
    // The navigation title key of the face on show.
    Engine::Event<const std::string&> OnTitleRequested;

    // Starts afresh: new parts in their rows, shuffled, and the first head.
    void SetData(std::shared_ptr<ReconstitutionLevelData> data);
    void SetDefaultTexts() override;
    void AddListeners() override;

    // Read by tests: the head on show, the parts on it by kind, the question on show.
    Face* Head() const { return headTransform; }
    FacePart* Placed(FacePart::FacePartType type) const { return selectedFaceParts[static_cast<std::size_t>(type)]; }
    int CurrentQuestionIndex() const { return currentQuestionIndex; }

private:
    void GenerateFacePart();
    void MakeParts(const std::vector<Engine::AssetReference>& pictures, FacePart::FacePartType type, Engine::SceneObject* panel);
    void ShowQuestion(int questionIndex);
    void FacePart_OnDropped(FacePart& facePart);
    void FacePart_OnTakenOff(FacePart& facePart);
    void CheckValidation();
    void UpdateValidateButton();

    std::shared_ptr<ReconstitutionLevelData> _data;
    int currentQuestionIndex = 0;
    Face* headTransform = nullptr;
    // By FacePartType: [0] mouth, [1] eyes, [2] eyebrows.
    std::array<FacePart*, 3> selectedFaceParts{};
    // Each load counts its own pictures; what comes for an earlier one is dropped.
    int _load = 0;
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace

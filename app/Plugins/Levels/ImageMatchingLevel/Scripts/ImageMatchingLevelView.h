#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/View.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Core/Vector2.h"

namespace Engine {
class Image;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class EventChannels;
class SproutButton;
} // namespace Sprout

namespace Sprout::Levels::ImageMatchingLevelSpace {

class DraggableImagePart;
class ImageMatchingLevelData;

// The picture puzzle and its play: each question's pictures, cut into parts shuffled across
// them, laid out as large as the screen allows (side by side or one above the other); a part
// dragged onto another swaps with it, and the validate button takes the child on once every
// picture is whole again. Five drops per question at the end.
class ImageMatchingLevelView : public Sprout::View {
public:
    static constexpr int PointsPerQuestion = 5;
    // Between two parts of a picture, so that the child sees the cut.
    static constexpr float PartGap = 6;

    // Set by the template:
    // Where the pictures' panels stand.
    Engine::SceneObject* _gridContainer = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;
    Engine::Template _imagePanelTemplate;
    Engine::Template _imagePartTemplate;
    // The copy of a part that follows the finger, over everything else.
    Engine::Image* _dragGhost = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    // Raised with the points when the child leaves the points popup.
    Engine::Event<int> OnCompleted;
    // The navigation title key of the question on show.
    Engine::Event<const std::string&> OnTitleRequested;

    // Starts afresh on the first question.
    void SetData(std::shared_ptr<ImageMatchingLevelData> data);
    void SetDefaultTexts() override;
    void AddListeners() override;

    // Read by tests: the panels of the question on show, in picture order, and whether every
    // picture is whole.
    const std::vector<Engine::SceneObject*>& Panels() const { return _partPanel; }
    int CurrentQuestionIndex() const { return currentQuestionIndex; }
    bool IsSolved() const;
    static DraggableImagePart* PartAt(const Engine::SceneObject& panel, std::size_t position);

protected:
    void Update() override;

private:
    void ShowQuestion();
    void PrepareImageForCurrentQuestion();
    void CutPicture(std::size_t picture, const std::shared_ptr<Engine::Sprite>& sprite);
    void ShuffleImageAfterLoad();
    void Swap(DraggableImagePart& first, DraggableImagePart& second);
    void ImagePart_OnDropped(DraggableImagePart& dragged, DraggableImagePart& target);
    void CheckValidation();
    void UpdateLayout();
    void NextQuestion();
    void OnPartTaken(DraggableImagePart& part);
    void OnPartLeft(DraggableImagePart& part);

    std::shared_ptr<ImageMatchingLevelData> _data;
    std::vector<Engine::SceneObject*> _partPanel;
    // The pictures of the question on show, by position, and the shape of each.
    std::vector<std::shared_ptr<Engine::Sprite>> _pictures;
    std::vector<float> _aspects;
    int currentQuestionIndex = 0;
    std::size_t _picturesCut = 0;
    // Each question counts its own pictures; what comes for an earlier one is dropped.
    int _question = 0;
    Engine::Vector2 _laidOutFor{-1, -1};
};

} // namespace Sprout::Levels::ImageMatchingLevelSpace

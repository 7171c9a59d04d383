/*
 * Lays out the quiz screen and moves texts in and out of its rows. The template builds a column
 * with the picture, a fixed set of question rows and the continue button. For each page
 * SetQuestions fills and shows the rows it needs and hides the rest, and GetAnswers reads back
 * just the rows on show. Awake records the picture's size from the template, which SetImageScale
 * multiplies, and turns button presses into OnContinueSelected.
 */
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelView.h"

#include "app/Plugins/Levels/QuizLevel/Scripts/QuestionWrapper.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::QuizLevelSpace {

namespace {

constexpr float PictureSize = 480;

// Builds one question row under the column, title above input field, both blank until SetQuestions
// fills them.
QuestionWrapper* Row(Engine::Scene& scene, Engine::SceneObject* column)
{
    Engine::SceneObject* row = scene.CreateObject("QuestionWrapper", column);
    auto* layout = row->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(UIStyle::BlockSpacing / 2);
    layout->SetChildForceExpand(true, false);
    layout->SetChildControl(true, true);
    auto* wrapper = row->AddComponent<QuestionWrapper>();
    wrapper->_title = WidgetTemplates::Text(scene, row, "", UIStyle::BodySize, true);
    wrapper->_inputField = WidgetTemplates::InputField(scene, row, "");
    return wrapper;
}

} // namespace

Engine::Template QuizLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<QuizLevelState, QuizLevelView>(
        "QuizLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, QuizLevelView& view) {
            Engine::SceneObject* column = scene.CreateObject("Column", &root);
            column->Rect().Stretch();
            // The negative top offset keeps the column below the navigation bar.
            column->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
            auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
            layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, 90});
            layout->SetSpacing(UIStyle::BlockSpacing + 15);
            layout->SetChildForceExpand(false, false);
            layout->SetChildControl(true, true);
            layout->SetChildAlignment(Engine::Alignment::UpperCenter);

            Engine::SceneObject* pictureParent = scene.CreateObject("ImageParent", column);
            // The size sits on the picture's parent and the image stretches to fill it, so scaling
            // or hiding the parent covers both.
            view._imageParentLayout = pictureParent->AddComponent<Engine::LayoutElement>();
            view._imageParentLayout->SetPreferredWidth(PictureSize);
            view._imageParentLayout->SetPreferredHeight(PictureSize);
            Engine::SceneObject* picture = scene.CreateObject("Image", pictureParent);
            picture->Rect().Stretch();
            view._imageParent = pictureParent;
            view._image = ScreenTemplate::Picture(*picture);
            // All rows are made once here and reused by every page; SetQuestions never adds any.
            for (int i = 0; i < RowsPerPage; ++i) {
                QuestionWrapper* row = Row(scene, column);
                // The row spans a width of 1080 less the margin on either side.
                row->Object().AddComponent<Engine::LayoutElement>()->SetPreferredWidth(1080 - 2 * UIStyle::SideMargin);
                view._rows.push_back(row);
            }
            // The label stays blank until SetDefaultTexts sets the localised text.
            view._continueButton = WidgetTemplates::Button(scene, column, "");
            auto* buttonSize = view._continueButton->Object().AddComponent<Engine::LayoutElement>();
            buttonSize->SetPreferredWidth(600);
            buttonSize->SetPreferredHeight(UIStyle::ButtonHeight);
        });
}

void QuizLevelView::Awake()
{
    View::Awake();
    // SetImageScale multiplies this width, 480 from the template; before it is recorded,
    // _defaultSize is 0 and any scale would give a size of 0.
    if (_imageParentLayout)
        _defaultSize = _imageParentLayout->PreferredWidth();
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

void QuizLevelView::SetDefaultTexts()
{
    View::SetDefaultTexts();
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void QuizLevelView::SetQuestions(const std::vector<std::pair<std::string, std::string>>& questions)
{
    // The loop runs over the rows, not the questions, so a page of one question also hides the
    // second row. Questions beyond the last row would not be shown.
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        QuestionWrapper* row = _rows[i];
        const bool shown = i < questions.size();
        row->Object().SetActive(shown);
        if (!shown)
            continue;
        row->_title->SetText(questions[i].first);
        // Set both ways, because a row whose title was hidden on one page may need it on the next.
        row->_title->Object().SetActive(!questions[i].first.empty());
        row->_inputField->SetPlaceholderText(questions[i].second);
        // Rows are reused, so without this the previous page's answer would still be in the field
        // and count as typed.
        row->_inputField->SetText({});
    }
}

std::vector<std::string> QuizLevelView::GetAnswers() const
{
    std::vector<std::string> answers;
    // Hidden rows are skipped because they keep their old text: with three questions, the second
    // page hides row 2, which still holds the answer to question 2.
    for (QuestionWrapper* row : _rows)
        if (row->Object().ActiveSelf())
            answers.push_back(row->_inputField->GetInputFieldText());
    return answers;
}

void QuizLevelView::SetImage(std::shared_ptr<Engine::Sprite> picture)
{
    // Without a picture the whole parent is switched off. This test has to come before the move
    // below, which gives the pointer away.
    if (_imageParent)
        _imageParent->SetActive(picture != nullptr);
    if (_image)
        _image->SetSprite(std::move(picture));
}

void QuizLevelView::SetImageScale(float scale)
{
    if (!_imageParentLayout)
        return;
    // Scaling starts from the recorded size each time, so repeated calls don't add up: 0.5 gives
    // 240 however often it is set. Width and height share one base, which keeps the area square.
    _imageParentLayout->SetPreferredWidth(_defaultSize * scale);
    _imageParentLayout->SetPreferredHeight(_defaultSize * scale);
}

} // namespace Sprout::Levels::QuizLevelSpace

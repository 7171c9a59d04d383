/*
 * Turns the level's data into a screen ready to play. Load starts a pass that builds the texts of
 * all games and requests their pictures, which may answer at once or later; the screen is shown
 * when the texts are done and both picture counters are full. The load number ties every answer to
 * its pass. If the wait gives up first, that number moves on and the pass ends without a screen.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevel.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelData.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

namespace {

// Returns the localised text, not the key: the pattern is filled in first and the result looked
// up. Titles skip this and stay keys.
std::string Key(const std::string& pattern, std::vector<Engine::Text::Arg> args)
{
    return Sprout::Localization::GetString(Engine::Text::Format(pattern, args));
}

} // namespace

void DragAndDropLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data || Data->Games().empty(), "The drag-and-drop level has no game to show"))
        return;
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    SetData();
}

void DragAndDropLevel::SetData()
{
    // The local copy goes into the callbacks; once another load raises the member, their answers
    // no longer match and are dropped.
    const int load = ++_loads;
    _questionSpritesLoaded = 0;
    _answerSpritesLoaded = 0;
    _areQuestionSpritesLoaded = false;
    _areAnswerSpritesLoaded = false;
    _textsDone = false;
    _shown = false;
    _questionSpritesToLoad = 0;
    _answerSpritesToLoad = 0;
    for (const GameData& game : Data->Games()) {
        for (const DragAndDropLevelSpace::SetData& set : game.Sets()) {
            _questionSpritesToLoad += set.HasQuestionSprite() ? 1 : 0;
            _answerSpritesToLoad += set.HasAnswerSprite() ? 1 : 0;
        }
    }
    // With no flagged picture no answer would ever be counted, so the flag must start as true or
    // the screen would wait in vain.
    _areQuestionSpritesLoaded = _questionSpritesToLoad == 0;
    _areAnswerSpritesLoaded = _answerSpritesToLoad == 0;

    const std::string& prefix = Data->Prefix();
    const bool oneGame = Data->Games().size() == 1;
    for (std::size_t g = 0; g < Data->Games().size(); ++g) {
        GameData& game = Data->Games()[g];
        // A lone game has no number in its keys. With prefix "p", the first question of a lone
        // game is "p_question1"; with several games, that of the second is "p_game2_question1".
        const std::string part = oneGame ? std::string() : Engine::Text::Format("_game{0}", {Engine::Text::Arg(static_cast<int>(g + 1))});
        for (std::size_t s = 0; s < game.Sets().size(); ++s) {
            DragAndDropLevelSpace::SetData& set = game.Sets()[s];
            const Engine::Text::Arg number(static_cast<int>(s + 1));
            set.Question = set.HasQuestion() ? Key("{0}{1}_question{2}", {prefix, part, number}) : std::string();
            set.MixedAnswers.clear();
            set.Answer.clear();
            if (game.IsCorrectAnswerUnique()) {
                // The right answer goes first, because GameController takes index 0 as correct.
                // With two wrong answers, the keys for set 1 end in _answer1_correct,
                // _answer1_bad1 and _answer1_bad2.
                set.MixedAnswers.push_back(Key("{0}{1}_answer{2}_correct", {prefix, part, number}));
                for (int k = 1; k <= game.NumberOfIncorrectAnswers(); ++k)
                    set.MixedAnswers.push_back(Key("{0}{1}_answer{2}_bad{3}", {prefix, part, number, Engine::Text::Arg(k)}));
            } else {
                set.Answer = Key("{0}{1}_answer{2}", {prefix, part, number});
            }
            Request(load, set.QuestionSpriteReference(), set.QuestionSprite, true, set.HasQuestionSprite());
            Request(load, set.AnswerSpriteReference(), set.AnswerSprite, false, set.HasAnswerSprite());
        }
        Engine::Log::Info(std::string("game.HasCustomTitle : ") + (game.HasCustomTitle() ? "True" : "False") + " - _lastLevelState" +
                          (_lastLevelState ? _lastLevelState->Object().Name() : std::string()));
        // A lone game gets the same key either way, its part being empty.
        game.NavigationText = game.HasCustomTitle() ? prefix + part + "_title" : prefix + "_title";
    }
    // From here an answer may show the screen. Answers that came during the loop only moved the
    // counters, since later sets still had no texts; the test below catches the case where they
    // were all in.
    _textsDone = true;
    if (_areQuestionSpritesLoaded && _areAnswerSpritesLoaded) {
        ShowWhenComplete();
        return;
    }
    std::weak_ptr<Level> self = weak_from_this();
    _wait.Start(prefix, *_stateEventChannel, [self, load] {
        // What still comes for this load is not counted: the screen is not shown.
        if (auto level = std::static_pointer_cast<DragAndDropLevel>(self.lock()); level && level->_loads == load)
            ++level->_loads;
    });
}

// Clears the slot, then fills it when the picture comes. The slot is a reference into the sets
// held by Data, so the lists of games and sets must not be resized while a request is pending.
void DragAndDropLevel::Request(int load, const Engine::AssetReference& reference, std::shared_ptr<Engine::Sprite>& slot, bool isQuestion,
                               bool counted)
{
    slot.reset();
    // A set without a picture answers at once, with none.
    if (reference.Key().empty()) {
        OnSpriteLoaded(load, isQuestion, counted);
        return;
    }
    std::weak_ptr<Level> self = weak_from_this();
    Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(reference, [self, load, &slot, isQuestion, counted](std::shared_ptr<Engine::Sprite> sprite) {
        auto level = std::static_pointer_cast<DragAndDropLevel>(self.lock());
        if (!level || level->_loads != load)
            return;
        // The data outlives the level's loads: a late picture still shows the next time its set does.
        slot = std::move(sprite);
        level->OnSpriteLoaded(load, isQuestion, counted);
    });
}

void DragAndDropLevel::OnSpriteLoaded(int load, bool isQuestion, bool counted)
{
    if (!counted || load != _loads)
        return;
    if (isQuestion)
        _areQuestionSpritesLoaded = ++_questionSpritesLoaded >= _questionSpritesToLoad;
    else
        _areAnswerSpritesLoaded = ++_answerSpritesLoaded >= _answerSpritesToLoad;
    if (_textsDone && _areQuestionSpritesLoaded && _areAnswerSpritesLoaded)
        ShowWhenComplete();
}

void DragAndDropLevel::ShowWhenComplete()
{
    if (_shown)
        return;
    _shown = true;
    _wait.Stop();
    SetState();
}

void DragAndDropLevel::SetState()
{
    ShowState<DragAndDropLevelState>(*_stateEventChannel, _animation, [this](DragAndDropLevelState& state) {
        _lastLevelState = &state;
        SetNavitationTitle(*Data, state);
        // Both callbacks hold a handle instead of the raw pointer and test it, as the screen may
        // be gone when they are called.
        state.OnCorrectionTitleRequested = [screen = Engine::Handle<DragAndDropLevelState>(&state)] {
            if (screen)
                screen->SetNavigationTitleKey("drag_and_drop_correction", false);
        };
        state.Setup(Data, [screen = Engine::Handle<DragAndDropLevelState>(&state)](const std::string& key) {
            if (screen)
                screen->SetNavigationTitleKey(key, true);
        });
    });
}

} // namespace Sprout::Levels::DragAndDropLevelSpace

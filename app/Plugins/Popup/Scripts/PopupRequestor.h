#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Popup/Scripts/Blocks/PopupButtonBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupChoiceBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupPickerBlock.h"
#include "engine/UI/Layout.h"

namespace Engine {
class Sprite;
}

namespace Sprout {

class PopupBaseBlock;
class PopupEventChannel;
class PopupVideoBlock;

// Describes one popup, block by block from top to bottom, and asks the popup controller to show
// it. Take a fresh builder from A::Popup() for every popup, chain the With... calls and Request:
//   A::Popup()->WithTitle(title).WithDescription(text).WithContinueButton().Request();
// A chain split over several statements keeps the builder itself (auto popup = A::Popup()), not
// the reference a With... call returns, which dies with the statement.
// Texts are shown as given; only the back and continue captions are looked up here.
class PopupRequestor : public std::enable_shared_from_this<PopupRequestor> {
    // Builders are made by A::Popup() only, so each one is shared and its buttons can reach it.
    struct Key {
        explicit Key() = default;
    };
    friend class A;

public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    explicit PopupRequestor(Key) {}

    // In display order.
    std::deque<std::shared_ptr<PopupBaseBlock>> Blocks;
    // Shows the loading spinner instead of blocks.
    bool IsLoadingPopup = false;
    // Vertical spacing between blocks on the panel.
    float Spacing = 15;
    // Preferred width of the panel's content.
    float Width = 600;

    // The channel every builder requests and dismisses through; set by the popup controller.
    static inline PopupEventChannel* PopupEvenChannel = nullptr;

    PopupRequestor& WithTitle(const std::string& text, Engine::Alignment alignment = Engine::Alignment::MiddleCenter);
    PopupRequestor& WithDescription(const std::string& text, Engine::Alignment alignment = Engine::Alignment::MiddleCenter);
    PopupRequestor& WithSeparator(float height);
    // Nothing is added without a sprite; a width or height of 0 keeps the template's.
    PopupRequestor& WithImage(std::shared_ptr<Engine::Sprite> sprite, float width, float height);
    // A click runs the action only: the popup stays open unless the action closes it. Enter
    // presses the popup's first such button; Escape presses its back button, else the one that
    // dismisses it (a popup with neither stays until answered).
    PopupRequestor& WithButton(const std::string& caption, Action action);
    // A button that dismisses this popup.
    PopupRequestor& WithDismissButton(const std::string& caption);
    // A button whose action cannot be undone (a deletion), in its own colour; Enter never
    // presses it unless it has the keyboard.
    PopupRequestor& WithDestructiveButton(const std::string& caption, Action action);
    PopupRequestor& WithBackButton();
    PopupRequestor& WithBackButton(Action action);
    PopupRequestor& WithContinueButton();
    PopupRequestor& WithContinueButton(Action action);
    // A characterLimit above 0 stops the typing at that many characters.
    PopupRequestor& WithInputField(const std::string& placeholder, TextAction onEndEdit, const std::string& initialText,
                                   int characterLimit = 0);
    // The callback gets the chosen option's text.
    PopupRequestor& WithDropdownMenu(const std::string& placeholder, TextAction onValueChanged, std::vector<std::string> options);
    PopupRequestor& WithSegmentControl(const std::string& choice1, const std::string& choice2, Action choice1Action,
                                       Action choice2Action, int defaultValue);
    PopupRequestor& WithChoice(const std::string& text, std::function<void(PopupChoiceBlock&)> action,
                               PopupChoiceBlock::ChoiceType type);
    // One picker column per entry.
    PopupRequestor& WithPicker(std::vector<PickerArgs> pickers);
    // A student's name with the badge of their place in the class list (0, 1, 2...).
    PopupRequestor& WithStudent(const std::string& name, int position, Action action);
    // A classroom's name, without a badge.
    PopupRequestor& WithClassroom(const std::string& name, Action action);
    // The blocks that follow go into a scroll area of at most that height, until EndScroll; it
    // shows whole rows, with a cue at an edge while more lie beyond it.
    PopupRequestor& StartScroll(float height);
    PopupRequestor& EndScroll();
    // A video (a local path or an address) that plays when the popup shows; a second call puts
    // the same player here too, with the new video.
    PopupRequestor& WithVideo(const std::string& videoPath);
    PopupRequestor& WithDropsAnimation(bool isSoundMuted);
    // The popup then fades out and closes by itself, about half a second after it shows.
    PopupRequestor& WithCorrectAnimation();
    PopupRequestor& WithIncorrectAnimation();
    PopupRequestor& WithQuestionMark(Action action);
    // These three apply to the whole popup, wherever they stand in the chain.
    PopupRequestor& WithWidth(float width);
    PopupRequestor& WithSpacing(float spacing);
    PopupRequestor& WithLoading();

    // Shows this popup in place of whatever popup is on show.
    void Request();
    // Releases what the blocks hold and hides the popup.
    void Dismiss();

    // For the log: the builder's kind and what it holds.
    std::string ToString() const;

private:
    template <class Block>
    Block& Append();
    PopupRequestor& WithKindOfButton(const std::string& caption, Action action, PopupButtonBlock::Kind kind);
    // Dismisses this popup, if it is still there.
    Action DismissAction();

    std::shared_ptr<PopupVideoBlock> _videoBlock;
};

} // namespace Sprout

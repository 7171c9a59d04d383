/*
 * Collects a popup's description through chained calls and sends it to the popup channel. Nearly
 * every With call appends one block, and the order of the calls is the order of the rows; width,
 * spacing and loading are settings of the whole popup. Nothing is drawn until Request passes the
 * builder itself to the channel, where the controller picks it up. Dismiss first lets the blocks
 * clean up, then closes the popup through the same channel. The builder must be owned by a
 * shared_ptr, since both Request and the dismiss buttons rely on that.
 */
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"

#include "app/Events/Scripts/PopupEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupButtonBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupCorrectAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDropdownBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDropsAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupIncorrectAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupInputFieldBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupQuestionMarkBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollEndBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollStartBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSegmentedControlBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSeparatorBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSpriteBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupStudentWrapperBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupTitleBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupVideoBlock.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"

namespace Sprout {

// Makes a block of the given kind at the end of the list and returns it, so that the caller can
// fill in its fields.
template <class Block>
Block& PopupRequestor::Append()
{
    auto block = std::make_shared<Block>();
    // Taken before the move, which empties the pointer. The reference stays valid when Blocks
    // grows, because the list moves pointers and not the blocks themselves.
    Block& added = *block;
    Blocks.push_back(std::move(block));
    return added;
}

PopupRequestor& PopupRequestor::WithTitle(const std::string& text, Engine::Alignment alignment)
{
    auto& block = Append<PopupTitleBlock>();
    block.Text = text;
    block.Alignment = alignment;
    return *this;
}

PopupRequestor& PopupRequestor::WithDescription(const std::string& text, Engine::Alignment alignment)
{
    auto& block = Append<PopupDescriptionBlock>();
    block.Text = text;
    block.Alignment = alignment;
    return *this;
}

PopupRequestor& PopupRequestor::WithSeparator(float height)
{
    Append<PopupSeparatorBlock>().Height = height;
    return *this;
}

PopupRequestor& PopupRequestor::WithImage(std::shared_ptr<Engine::Sprite> sprite, float width, float height)
{
    // No picture means no row at all, not an empty one.
    if (!sprite)
        return *this;
    auto& block = Append<PopupSpriteBlock>();
    block.Sprite = std::move(sprite);
    block.Width = width;
    block.Height = height;
    return *this;
}

PopupRequestor& PopupRequestor::WithButton(const std::string& caption, Action action)
{
    auto& block = Append<PopupButtonBlock>();
    block.Text = caption;
    block.Action = std::move(action);
    return *this;
}

PopupRequestor& PopupRequestor::WithDismissButton(const std::string& caption)
{
    // The button closes the popup through this builder's Dismiss, so the blocks are disposed of as
    // well.
    return WithKindOfButton(caption, DismissAction(), PopupButtonBlock::Kind::Dismiss);
}

PopupRequestor& PopupRequestor::WithDestructiveButton(const std::string& caption, Action action)
{
    return WithKindOfButton(caption, std::move(action), PopupButtonBlock::Kind::Destructive);
}

PopupRequestor& PopupRequestor::WithBackButton()
{
    return WithKindOfButton(Localization::GetStringToUpper("back"), DismissAction(), PopupButtonBlock::Kind::Back);
}

PopupRequestor& PopupRequestor::WithBackButton(Action action)
{
    // Unlike the overload without an action, this one does not add a call to Dismiss; the caller's
    // action takes its place.
    return WithKindOfButton(Localization::GetStringToUpper("back"), std::move(action), PopupButtonBlock::Kind::Back);
}

PopupRequestor& PopupRequestor::WithKindOfButton(const std::string& caption, Action action, PopupButtonBlock::Kind kind)
{
    WithButton(caption, std::move(action));
    // The cast holds because WithButton has just put a button block at the back; nothing may be
    // appended between the two lines.
    static_cast<PopupButtonBlock&>(*Blocks.back()).ButtonKind = kind;
    return *this;
}

// A strong pointer here would form a ring (builder, block, action, builder) that never frees
// itself. On a builder not yet owned by a shared_ptr the weak pointer is empty, and a click would
// only log the warning.
PopupRequestor::Action PopupRequestor::DismissAction()
{
    // Weak: the blocks belong to this builder, and the panel keeps the builder while it shows.
    return [builder = weak_from_this()] {
        if (auto self = builder.lock())
            self->Dismiss();
        else
            Engine::Log::Warning("A dismiss button outlived its popup");
    };
}

// Without an action the button is of the Dismiss kind; with one, in the overload below, it keeps
// the block's default kind.
PopupRequestor& PopupRequestor::WithContinueButton() { return WithDismissButton(Localization::GetStringToUpper("continue")); }

PopupRequestor& PopupRequestor::WithContinueButton(Action action)
{
    return WithButton(Localization::GetStringToUpper("continue"), std::move(action));
}

PopupRequestor& PopupRequestor::WithInputField(const std::string& placeholder, TextAction onEndEdit, const std::string& initialText,
                                               int characterLimit)
{
    // The field's starting text and character limit are only stored here; they take effect when
    // the panel builds the row.
    auto& block = Append<PopupInputFieldBlock>();
    block.Placeholder = placeholder;
    block.OnEndEdit = std::move(onEndEdit);
    block.DefaultValue = initialText;
    block.CharacterLimit = characterLimit;
    return *this;
}

PopupRequestor& PopupRequestor::WithDropdownMenu(const std::string& placeholder, TextAction onValueChanged,
                                                 std::vector<std::string> options)
{
    auto& block = Append<PopupDropdownBlock>();
    block.Placeholder = placeholder;
    block.OnValueChanged = std::move(onValueChanged);
    // The options were taken by value, so the block ends up with its own list and the caller's may
    // change or go away.
    block.OptionList = std::move(options);
    return *this;
}

PopupRequestor& PopupRequestor::WithSegmentControl(const std::string& choice1, const std::string& choice2,
                                                   Action choice1Action, Action choice2Action, int defaultValue)
{
    auto& block = Append<PopupSegmentedControlBlock>();
    block.Choice1Text = choice1;
    block.Choice2Text = choice2;
    block.Choice1Action = std::move(choice1Action);
    block.Choice2Action = std::move(choice2Action);
    // The default is kept as a number and is not checked here against the two choices.
    block.DefaultValue = defaultValue;
    return *this;
}

PopupRequestor& PopupRequestor::WithChoice(const std::string& text, std::function<void(PopupChoiceBlock&)> action,
                                           PopupChoiceBlock::ChoiceType type)
{
    auto& block = Append<PopupChoiceBlock>();
    block.Text = text;
    block.Action = std::move(action);
    block.Type = type;
    return *this;
}

PopupRequestor& PopupRequestor::WithPicker(std::vector<PickerArgs> pickers)
{
    Append<PopupPickerBlock>().PickersArgs = std::move(pickers);
    return *this;
}

PopupRequestor& PopupRequestor::WithStudent(const std::string& name, int position, Action action)
{
    auto& block = Append<PopupStudentWrapperBlock>();
    block.Name = name;
    // The position picks the badge colour: with 16 colours, position 17 takes 17 % 16 = 1, the
    // second colour.
    block.Position = position;
    block.Action = std::move(action);
    return *this;
}

PopupRequestor& PopupRequestor::WithClassroom(const std::string& name, Action action)
{
    // Position -1 hides the badge, which leaves a plain name to click.
    return WithStudent(name, -1, std::move(action));
}

PopupRequestor& PopupRequestor::StartScroll(float height)
{
    // The block marks a place in the list: the panel looks for an open scroll area before each
    // row, so the calls that follow decide what scrolls.
    Append<PopupScrollStartBlock>().Height = height;
    return *this;
}

PopupRequestor& PopupRequestor::EndScroll()
{
    Append<PopupScrollEndBlock>();
    return *this;
}

PopupRequestor& PopupRequestor::WithVideo(const std::string& videoPath)
{
    // Made on the first call and then shared. After calls with "a" and "b" the list holds the same
    // block twice, and both entries play "b", with the player ending up in the later place.
    if (!_videoBlock)
        _videoBlock = std::make_shared<PopupVideoBlock>();
    _videoBlock->VideoPath = videoPath;
    Blocks.push_back(_videoBlock);
    return *this;
}

PopupRequestor& PopupRequestor::WithDropsAnimation(bool isSoundMuted)
{
    Append<PopupDropsAnimationBlock>().IsSoundMuted = isSoundMuted;
    return *this;
}

PopupRequestor& PopupRequestor::WithCorrectAnimation()
{
    Append<PopupCorrectAnimationBlock>();
    return *this;
}

PopupRequestor& PopupRequestor::WithIncorrectAnimation()
{
    Append<PopupIncorrectAnimationBlock>();
    return *this;
}

PopupRequestor& PopupRequestor::WithQuestionMark(Action action)
{
    // This row has no template of its own: it works with the panel's question-mark button, set
    // when the scene is created.
    Append<PopupQuestionMarkBlock>().Action = std::move(action);
    return *this;
}

PopupRequestor& PopupRequestor::WithWidth(float width)
{
    // A wish rather than a promise: the panel lowers it to what the canvas has room for.
    Width = width;
    return *this;
}

PopupRequestor& PopupRequestor::WithSpacing(float spacing)
{
    Spacing = spacing;
    return *this;
}

PopupRequestor& PopupRequestor::WithLoading()
{
    // The flag wins over the blocks: the controller shows the spinner and builds none of them.
    IsLoadingPopup = true;
    return *this;
}

void PopupRequestor::Request()
{
    // The channel is set while a popup controller is alive and cleared when that controller is
    // destroyed, so a request outside that time is dropped here.
    if (Engine::Guard::Refuses(!PopupEvenChannel, ToString(), "no popup controller, the popup is not shown"))
        return;
    // Passes shared ownership along, so the panel can keep the builder after the caller lets go.
    // It throws if no shared_ptr owns this builder.
    PopupEvenChannel->Request(shared_from_this());
}

void PopupRequestor::Dismiss()
{
    // Runs before the channel check, so a video is closed even when there is no controller left. A
    // block listed twice is disposed of twice, so Dispose has to bear a second call.
    for (const auto& block : Blocks)
        block->Dispose();
    if (Engine::Guard::Refuses(!PopupEvenChannel, "PopupRequestor", "no popup controller, nothing to dismiss"))
        return;
    PopupEvenChannel->Dismiss();
}

std::string PopupRequestor::ToString() const
{
    // A block count would mislead here, as a loading popup shows no blocks.
    if (IsLoadingPopup)
        return "Sprout::PopupRequestor (loading)";
    return "Sprout::PopupRequestor (" + std::to_string(Blocks.size()) + " blocks)";
}

} // namespace Sprout

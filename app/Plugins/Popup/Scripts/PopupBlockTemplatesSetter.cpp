/*
 * Fills the static fields through which the popup blocks find their templates and shared data. A
 * block's CreateBlock copies the template stored for its kind, so this Awake has to run before the
 * first popup is built. The fields belong to the block classes and not to a builder: all builders
 * share them, and a second setter would replace the values of the first.
 */
#include "app/Plugins/Popup/Scripts/PopupBlockTemplatesSetter.h"

#include "app/Plugins/Popup/Scripts/Blocks/PopupButtonBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupChoiceBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupCorrectAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDropdownBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDropsAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupIncorrectAnimationBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupInputFieldBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupPickerBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupQuestionMarkBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollStartBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSegmentedControlBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSeparatorBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupSpriteBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupStudentWrapperBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupTitleBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupVideoBlock.h"

namespace Sprout {

void PopupBlockTemplatesSetter::Awake()
{
    // Both tables serve the student badges: the letter picks the picture, the position picks the
    // colour. If either is missing, the student block logs an error but still makes its row.
    PopupStudentWrapperBlock::Letters = _lettersToSpriteData;
    PopupStudentWrapperBlock::Colors = _studentsLettersColors;
    // This one is an existing button of the panel, not a template; the panel hides it again on
    // each reset.
    PopupQuestionMarkBlock::Button = _questionMarkButton;
    PopupTitleBlock::Template = _titleTemplate;
    PopupDescriptionBlock::Template = _descriptionTemplate;
    // The template's object needs an image, and a layout element too if the block is to change its
    // size.
    PopupSpriteBlock::Template = _imageTemplate;
    PopupIncorrectAnimationBlock::Template = _incorrectAnimationTemplate;
    PopupCorrectAnimationBlock::Template = _correctAnimationTemplate;
    PopupDropsAnimationBlock::Template = _dropsAnimationTemplate;
    PopupButtonBlock::Template = _buttonTemplate;
    PopupSegmentedControlBlock::Template = _segmentedControlTemplate;
    PopupInputFieldBlock::Template = _inputFieldTemplate;
    PopupSeparatorBlock::Template = _separatorTemplate;
    PopupScrollStartBlock::Template = _scrollTemplate;
    // Classrooms use this template as well, with the badge switched off.
    PopupStudentWrapperBlock::Template = _studentWrapperTemplate;
    PopupChoiceBlock::Template = _choiceTemplate;
    PopupPickerBlock::Template = _pickerTemplate;
    PopupDropdownBlock::Template = _dropdownTemplate;
    PopupVideoBlock::Template = _videoPlayerTemplate;
}

} // namespace Sprout

/*
 * Keeps a student's avatar as one index per slot and turns the indices into pictures and colours
 * from the bound definition. Setters store through Set, which raises the change event; getters go
 * through PictureOf or ColorOf, which check the index with IsInList and fall back to the
 * definition's default. The slot table ties each slot to its stored key and its kind of list, so
 * it must stay in step with the Slot enum. Indices are not checked when stored, only when read.
 */
#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

#include "app/Plugins/Avatar/Scripts/Data/BarretesData.h"
#include "app/Plugins/Avatar/Scripts/Data/CapeData.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"
#include "app/Plugins/Avatar/Scripts/Data/EyebrowsData.h"
#include "app/Plugins/Avatar/Scripts/Data/FaceDetailsData.h"
#include "app/Plugins/Avatar/Scripts/Data/GlassesData.h"
#include "app/Plugins/Avatar/Scripts/Data/HairData.h"
#include "app/Plugins/Avatar/Scripts/Data/HeadAccessoryData.h"
#include "app/Plugins/Avatar/Scripts/Data/MouthData.h"
#include "app/Plugins/Avatar/Scripts/Data/NecklaceData.h"
#include "app/Plugins/Avatar/Scripts/Data/SkinData.h"
#include "app/Plugins/Avatar/Scripts/Data/TShirtData.h"
#include "app/Plugins/Avatar/Scripts/Data/TShirtDesignData.h"
#include "app/Scripts/Constants.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"

namespace Sprout::Avatar {

namespace {

using Keys = Constants::AvatarChoices;

// The stored key of each slot, and whether it indexes the part's colours or its pictures.
struct SlotInfo {
    // Becomes the map key in GetChoicesAsDictionary, so two slots must not share one.
    const char* key;
    // Decides which list's length bounds the index in IsInList.
    bool isColor;
};

// Rows are found by the slot's number, so they must follow the enum's order: Slot::Mouth is 3 and
// reads the fourth row. Swapping two rows would still compile but would pair slots with the wrong
// keys.
constexpr SlotInfo slotInfo[] = {
    {Keys::SKIN_COLOR, true},
    {Keys::HAIR, false},
    {Keys::HAIR_COLOR, true},
    {Keys::MOUTH, false},
    {Keys::MOUTH_COLOR, true},
    {Keys::EYEBROWS, false},
    {Keys::EYEBROWS_COLOR, true},
    {Keys::FACE_DETAILS, false},
    {Keys::EYES_COLOR, true},
    {Keys::TSHIRT, false},
    {Keys::TSHIRT_COLOR, true},
    {Keys::TSHIRT_DESIGN, false},
    {Keys::NECKLACE, false},
    {Keys::CAPE, false},
    {Keys::CAPE_COLOR, true},
    {Keys::BARRETES, false},
    {Keys::HEAD_ACCESSORY, false},
    {Keys::HEAD_ACCESSORY_COLOR, true},
    {Keys::GLASSES, false},
    {Keys::GLASSES_COLOR, true},
};

} // namespace

AvatarChoices::AvatarChoices(std::shared_ptr<const Avatar::ChildAvatar> childAvatar) : _childAvatar(std::move(childAvatar))
{
    // The array has no initial values of its own. -1 fails the range check in IsInList, so a new
    // avatar shows the defaults.
    _indices.fill(-1);
}

// The default is passed as a member function and is called only when the index can't be used.
AvatarChoices::Picture AvatarChoices::GetHair() const { return PictureOf(Slot::Hair, &ChildAvatar::HairDefault); }

AvatarChoices::Picture AvatarChoices::GetMouth() const { return PictureOf(Slot::Mouth, &ChildAvatar::MouthDefault); }

AvatarChoices::Picture AvatarChoices::GetEyebrows() const { return PictureOf(Slot::Eyebrows, &ChildAvatar::EyebrowsDefault); }

AvatarChoices::Picture AvatarChoices::GetFaceDetails() const { return PictureOf(Slot::FaceDetails, &ChildAvatar::FaceDetailsDefault); }

AvatarChoices::Picture AvatarChoices::GetTShirt() const { return PictureOf(Slot::TShirt, &ChildAvatar::TShirtDefault); }

AvatarChoices::Picture AvatarChoices::GetTShirtDesign() const { return PictureOf(Slot::TShirtDesign, &ChildAvatar::TShirtDesignDefault); }

AvatarChoices::Picture AvatarChoices::GetNecklace() const { return PictureOf(Slot::Necklace, &ChildAvatar::NecklaceDefault); }

AvatarChoices::Picture AvatarChoices::GetCape() const
{
    Picture picture = PictureOf(Slot::Cape, &ChildAvatar::CapeDefault);
    // The picture can be null, when there is no definition for instance, so the name is read only
    // after a test.
    Engine::Log::Info("sprite : " + (picture ? picture->Name() : std::string("none")));
    return picture;
}

AvatarChoices::Picture AvatarChoices::GetBarretes() const { return PictureOf(Slot::Barretes, &ChildAvatar::BarretesDefault); }

AvatarChoices::Picture AvatarChoices::GetHeadAccessory() const { return PictureOf(Slot::HeadAccessory, &ChildAvatar::HeadAccessoryDefault); }

AvatarChoices::Picture AvatarChoices::GetGlasses() const { return PictureOf(Slot::Glasses, &ChildAvatar::GlassesDefault); }

Engine::Color32 AvatarChoices::GetSkinColor() const { return ColorOf(Slot::SkinColor, &ChildAvatar::SkinDefaultColor); }

Engine::Color32 AvatarChoices::GetHairColor() const { return ColorOf(Slot::HairColor, &ChildAvatar::HairDefaultColor); }

Engine::Color32 AvatarChoices::GetMouthColor() const { return ColorOf(Slot::MouthColor, &ChildAvatar::MouthDefaultColor); }

Engine::Color32 AvatarChoices::GetEyebrowsColor() const { return ColorOf(Slot::EyebrowsColor, &ChildAvatar::EyebrowsDefaultColor); }

// Eye colours come from the face details part, as PartOf maps both slots to it.
Engine::Color32 AvatarChoices::GetEyesColor() const { return ColorOf(Slot::EyesColor, &ChildAvatar::EyesDefaultColor); }

Engine::Color32 AvatarChoices::GetTShirtColor() const { return ColorOf(Slot::TShirtColor, &ChildAvatar::TShirtDefaultColor); }

Engine::Color32 AvatarChoices::GetCapeColor() const { return ColorOf(Slot::CapeColor, &ChildAvatar::CapeDefaultColor); }

Engine::Color32 AvatarChoices::GetHeadAccessoryColor() const
{
    // An accessory drawn in its own colours is never tinted, whatever colour was picked before.
    const int accessory = HeadAccessoryIndex();
    // The range check comes first because it also proves that the part exists; only then may the
    // entry be read.
    if (IsInList(Slot::HeadAccessory, accessory) &&
        !PartOf(Slot::HeadAccessory)->SpritesData[static_cast<std::size_t>(accessory)].CanBeTinted)
        return Engine::Color32{};
    // Also reached when the accessory index is -1 or outside the list, so the picked colour then
    // applies to the default accessory.
    return ColorOf(Slot::HeadAccessoryColor, &ChildAvatar::HeadAccessoryDefaultColor);
}

Engine::Color32 AvatarChoices::GetGlassesColor() const { return ColorOf(Slot::GlassesColor, &ChildAvatar::GlassesDefaultColor); }

void AvatarChoices::SetSkinColor(int index) { Set(Slot::SkinColor, index); }

void AvatarChoices::SetHair(int index) { Set(Slot::Hair, index); }

void AvatarChoices::SetHairColor(int index) { Set(Slot::HairColor, index); }

void AvatarChoices::SetMouth(int index) { Set(Slot::Mouth, index); }

void AvatarChoices::SetMouthColor(int index) { Set(Slot::MouthColor, index); }

void AvatarChoices::SetEyebrows(int index) { Set(Slot::Eyebrows, index); }

void AvatarChoices::SetEyebrowsColor(int index) { Set(Slot::EyebrowsColor, index); }

void AvatarChoices::SetFaceDetails(int index) { Set(Slot::FaceDetails, index); }

void AvatarChoices::SetEyesColor(int index) { Set(Slot::EyesColor, index); }

void AvatarChoices::SetTShirt(int index) { Set(Slot::TShirt, index); }

void AvatarChoices::SetTShirtColor(int index) { Set(Slot::TShirtColor, index); }

void AvatarChoices::SetTShirtDesign(int index) { Set(Slot::TShirtDesign, index); }

void AvatarChoices::SetNecklace(int index) { Set(Slot::Necklace, index); }

void AvatarChoices::SetCape(int index)
{
    Set(Slot::Cape, index);
    Engine::Log::Info("CapeIndex : " + std::to_string(index));
}

void AvatarChoices::SetCapeColor(int index) { Set(Slot::CapeColor, index); }

void AvatarChoices::SetBarretes(int index) { Set(Slot::Barretes, index); }

void AvatarChoices::SetHeadAccessory(int index) { Set(Slot::HeadAccessory, index); }

void AvatarChoices::SetHeadAccessoryColor(int index) { Set(Slot::HeadAccessoryColor, index); }

void AvatarChoices::SetGlasses(int index) { Set(Slot::Glasses, index); }

void AvatarChoices::SetGlassesColor(int index) { Set(Slot::GlassesColor, index); }

int AvatarChoices::GetChoiceIndex(int progression) const
{
    // Only picture slots have a step; colours, skin and eyes included, have none. With the T-shirt
    // index at 2, step 5 returns 2. A result of -1 can mean either an unknown step or a part left
    // at its default.
    switch (progression) {
    case 1:
        return HairIndex();
    case 2:
        return MouthIndex();
    case 3:
        return EyebrowsIndex();
    case 4:
        return FaceDetailsIndex();
    case 5:
        return TShirtIndex();
    case 6:
        return TShirtDesignIndex();
    case 7:
        return NecklaceIndex();
    case 8:
        return CapeIndex();
    case 9:
        return BarretesIndex();
    case 10:
        return HeadAccessoryIndex();
    case 11:
        return GlassesIndex();
    default:
        return -1;
    }
}

std::map<std::string, int> AvatarChoices::GetChoicesAsDictionary() const
{
    std::map<std::string, int> map;
    // Default slots are included with their -1, and values outside the lists are copied as they
    // are.
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        map[Key(static_cast<Slot>(slot))] = _indices[slot];
    return map;
}

const char* AvatarChoices::Key(Slot slot)
{
    // Catches a slot added without a row, or the reverse, at compile time; it checks the count,
    // not the order.
    static_assert(std::size(slotInfo) == SlotCount);
    return slotInfo[static_cast<std::size_t>(slot)].key;
}

const ChoiceData* AvatarChoices::PartOf(Slot slot) const
{
    // Without a definition there are no lists, so IsInList fails for each slot and the getters use
    // their last fallback.
    if (!_childAvatar)
        return nullptr;
    // A picture slot and its colour slot share one part; isColor in the slot table later tells
    // which of its two lists is meant.
    switch (slot) {
    case Slot::SkinColor:
        return _childAvatar->SkinData().get();
    case Slot::Hair:
    case Slot::HairColor:
        return _childAvatar->HairData().get();
    case Slot::Mouth:
    case Slot::MouthColor:
        return _childAvatar->MouthData().get();
    case Slot::Eyebrows:
    case Slot::EyebrowsColor:
        return _childAvatar->EyebrowsData().get();
    case Slot::FaceDetails:
    case Slot::EyesColor:
        return _childAvatar->FaceDetailsData().get();
    case Slot::TShirt:
    case Slot::TShirtColor:
        return _childAvatar->TShirtData().get();
    case Slot::TShirtDesign:
        return _childAvatar->TShirtDesignData().get();
    case Slot::Necklace:
        return _childAvatar->NecklaceData().get();
    case Slot::Cape:
    case Slot::CapeColor:
        return _childAvatar->CapeData().get();
    case Slot::Barretes:
        return _childAvatar->BarretesData().get();
    case Slot::HeadAccessory:
    case Slot::HeadAccessoryColor:
        return _childAvatar->HeadAccessoryData().get();
    case Slot::Glasses:
    case Slot::GlassesColor:
        return _childAvatar->GlassesData().get();
    // Count is a number of slots, not a slot, and ends in the null result. Naming it instead of
    // using a default label lets compilers warn about a slot that has no case.
    case Slot::Count:
        break;
    }
    return nullptr;
}

bool AvatarChoices::IsInList(Slot slot, int index) const
{
    const ChoiceData* part = PartOf(slot);
    // Negative values must go before the cast below, which would turn -1 into a huge unsigned
    // number.
    if (!part || index < 0)
        return false;
    // The two lists can differ in length: with 9 pictures and 4 colours, index 6 is valid for Hair
    // but not for HairColor.
    const std::size_t length = slotInfo[static_cast<std::size_t>(slot)].isColor ? part->Colors.size() : part->SpritesData.size();
    return static_cast<std::size_t>(index) < length;
}

AvatarChoices::Picture AvatarChoices::PictureOf(Slot slot, const Picture& (Avatar::ChildAvatar::*defaultPicture)() const) const
{
    const int index = Index(slot);
    // A true result guarantees a non-null part and a valid position, so neither is tested again.
    // With 5 hair pictures, index 2 returns the third one, while 7 falls through to HairDefault.
    if (IsInList(slot, index))
        return PartOf(slot)->SpritesData[static_cast<std::size_t>(index)].NormalSprite;
    // The default accessor needs an object to be called on, so a missing definition gives a null
    // picture, which callers must handle.
    return _childAvatar ? ((*_childAvatar).*defaultPicture)() : nullptr;
}

Engine::Color32 AvatarChoices::ColorOf(Slot slot, Engine::Color32 (Avatar::ChildAvatar::*defaultColor)() const) const
{
    const int index = Index(slot);
    if (IsInList(slot, index))
        return PartOf(slot)->Colors[static_cast<std::size_t>(index)].Color;
    // A missing definition gives the same plain Color32 as an accessory that can't be tinted.
    return _childAvatar ? ((*_childAvatar).*defaultColor)() : Engine::Color32{};
}

void AvatarChoices::Set(Slot slot, int index)
{
    // Stored before the event is raised, so a listener that calls a getter sees the new choice. An
    // index outside the list is kept as it is: 99 stays in the dictionary while the default is
    // drawn.
    _indices[static_cast<std::size_t>(slot)] = index;
    OnAvatarChanged.Raise();
}

} // namespace Sprout::Avatar

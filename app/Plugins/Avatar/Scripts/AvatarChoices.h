#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Avatar {

class ChildAvatar;
class ChoiceData;

// A student's avatar: for every part, which picture and which colour of the bound definition's
// lists is chosen. -1 stands for the definition's default. Every change goes through a Set
// operation, which raises OnAvatarChanged so that views repaint.
class AvatarChoices {
public:
    using Picture = std::shared_ptr<Engine::Sprite>;

    // Every index at -1.
    explicit AvatarChoices(std::shared_ptr<const Avatar::ChildAvatar> childAvatar);
    AvatarChoices(const AvatarChoices&) = delete;
    AvatarChoices& operator=(const AvatarChoices&) = delete;

    Engine::Event<> OnAvatarChanged;

    // The definition the indices refer to; null only when none was set up at start-up.
    const std::shared_ptr<const Avatar::ChildAvatar>& ChildAvatar() const { return _childAvatar; }

    int SkinColorIndex() const { return Index(Slot::SkinColor); }
    int HairIndex() const { return Index(Slot::Hair); }
    int HairColorIndex() const { return Index(Slot::HairColor); }
    int MouthIndex() const { return Index(Slot::Mouth); }
    int MouthColorIndex() const { return Index(Slot::MouthColor); }
    int EyebrowsIndex() const { return Index(Slot::Eyebrows); }
    int EyebrowsColorIndex() const { return Index(Slot::EyebrowsColor); }
    int FaceDetailsIndex() const { return Index(Slot::FaceDetails); }
    int EyesColorIndex() const { return Index(Slot::EyesColor); }
    int TShirtIndex() const { return Index(Slot::TShirt); }
    int TShirtColorIndex() const { return Index(Slot::TShirtColor); }
    int TShirtDesignIndex() const { return Index(Slot::TShirtDesign); }
    int NecklaceIndex() const { return Index(Slot::Necklace); }
    int CapeIndex() const { return Index(Slot::Cape); }
    int CapeColorIndex() const { return Index(Slot::CapeColor); }
    int BarretesIndex() const { return Index(Slot::Barretes); }
    int HeadAccessoryIndex() const { return Index(Slot::HeadAccessory); }
    int HeadAccessoryColorIndex() const { return Index(Slot::HeadAccessoryColor); }
    int GlassesIndex() const { return Index(Slot::Glasses); }
    int GlassesColorIndex() const { return Index(Slot::GlassesColor); }

    // The pictures and colours to draw: the chosen entry of the part's list, or the default when
    // the index is -1, lies outside the list or the definition lacks the part. GetCape also logs
    // "sprite : " and the picture's name; GetHeadAccessoryColor is white while the chosen accessory
    // keeps its own colours.
    Picture GetHair() const;
    Picture GetMouth() const;
    Picture GetEyebrows() const;
    Picture GetFaceDetails() const;
    Picture GetTShirt() const;
    Picture GetTShirtDesign() const;
    Picture GetNecklace() const;
    Picture GetCape() const;
    Picture GetBarretes() const;
    Picture GetHeadAccessory() const;
    Picture GetGlasses() const;
    Engine::Color32 GetSkinColor() const;
    Engine::Color32 GetHairColor() const;
    Engine::Color32 GetMouthColor() const;
    Engine::Color32 GetEyebrowsColor() const;
    Engine::Color32 GetEyesColor() const;
    Engine::Color32 GetTShirtColor() const;
    Engine::Color32 GetCapeColor() const;
    Engine::Color32 GetHeadAccessoryColor() const;
    Engine::Color32 GetGlassesColor() const;

    // Store the index (even an unchanged one) and raise OnAvatarChanged; SetCape then logs
    // "CapeIndex : " and the index.
    void SetSkinColor(int index);
    void SetHair(int index);
    void SetHairColor(int index);
    void SetMouth(int index);
    void SetMouthColor(int index);
    void SetEyebrows(int index);
    void SetEyebrowsColor(int index);
    void SetFaceDetails(int index);
    void SetEyesColor(int index);
    void SetTShirt(int index);
    void SetTShirtColor(int index);
    void SetTShirtDesign(int index);
    void SetNecklace(int index);
    void SetCape(int index);
    void SetCapeColor(int index);
    void SetBarretes(int index);
    void SetHeadAccessory(int index);
    void SetHeadAccessoryColor(int index);
    void SetGlasses(int index);
    void SetGlassesColor(int index);

    // The picture index of a designer step (1 hair ... 11 glasses); -1 for any other step.
    int GetChoiceIndex(int progression) const;
    // The twenty stored keys with the current indices.
    std::map<std::string, int> GetChoicesAsDictionary() const;

private:
    friend class AvatarChoicesFactory;

    // The indices in the order of their stored keys.
    enum class Slot {
        SkinColor,
        Hair,
        HairColor,
        Mouth,
        MouthColor,
        Eyebrows,
        EyebrowsColor,
        FaceDetails,
        EyesColor,
        TShirt,
        TShirtColor,
        TShirtDesign,
        Necklace,
        Cape,
        CapeColor,
        Barretes,
        HeadAccessory,
        HeadAccessoryColor,
        Glasses,
        GlassesColor,
        Count
    };
    static constexpr std::size_t SlotCount = static_cast<std::size_t>(Slot::Count);

    // The stored key of a slot.
    static const char* Key(Slot slot);
    // The part whose list a slot indexes, null when the definition lacks it.
    const ChoiceData* PartOf(Slot slot) const;
    // True when the index names an entry of the slot's list.
    bool IsInList(Slot slot, int index) const;
    int Index(Slot slot) const { return _indices[static_cast<std::size_t>(slot)]; }
    void Set(Slot slot, int index);
    Picture PictureOf(Slot slot, const Picture& (Avatar::ChildAvatar::*defaultPicture)() const) const;
    Engine::Color32 ColorOf(Slot slot, Engine::Color32 (Avatar::ChildAvatar::*defaultColor)() const) const;

    std::shared_ptr<const Avatar::ChildAvatar> _childAvatar;
    std::array<int, SlotCount> _indices;
};

} // namespace Sprout::Avatar

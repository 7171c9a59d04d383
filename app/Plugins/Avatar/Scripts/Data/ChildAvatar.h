/*
 * Holds one gender's avatar definition as plain data: a default picture or colour for each part
 * and a shared pointer to each part's lists. ChildAvatarReader fills the private fields through
 * friendship, and everyone else gets const accessors. ChoicesData offers the same parts as a list
 * for code that treats them alike. The parts are only declared here, so users of this header don't
 * pull in their classes.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Avatar {

// Declarations are enough because the parts are held through shared pointers. Code that reads a
// part's lists or converts it to ChoiceData must include that part's own header.
class BarretesData;
class CapeData;
class ChoiceData;
class EyebrowsData;
class FaceDetailsData;
class GlassesData;
class HairData;
class HeadAccessoryData;
class MouthData;
class NecklaceData;
class SkinData;
class TShirtData;
class TShirtDesignData;

// The authored avatar definition of one gender: the default picture and colour of every part,
// and the part assets whose lists the student's choices index. Read-only once read.
class ChildAvatar {
public:
    using Picture = std::shared_ptr<Engine::Sprite>;
    // Points to a const part, so whoever shares a part can read its lists but not change them.
    template <class T>
    using Part = std::shared_ptr<const T>;

    Engine::Color32 SkinDefaultColor() const { return _skinDefaultColor; }
    // Pictures are returned as references to the members, so a reference is valid only as long as
    // this definition; copy the pointer to keep the picture longer. In a definition that came from
    // ChildAvatarReader::Load no default picture is null, because an unreadable one refuses the
    // whole definition.
    const Picture& HairDefault() const { return _hairDefault; }
    Engine::Color32 HairDefaultColor() const { return _hairDefaultColor; }
    const Picture& MouthDefault() const { return _mouthDefault; }
    Engine::Color32 MouthDefaultColor() const { return _mouthDefaultColor; }
    const Picture& EyebrowsDefault() const { return _eyebrowsDefault; }
    Engine::Color32 EyebrowsDefaultColor() const { return _eyebrowsDefaultColor; }
    const Picture& FaceDetailsDefault() const { return _faceDetailsDefault; }
    // The eyes have a default colour but no default picture or part here; AvatarView gives their
    // layer a fixed picture and only tints it.
    Engine::Color32 EyesDefaultColor() const { return _eyesDefaultColor; }
    const Picture& TShirtDefault() const { return _tShirtDefault; }
    Engine::Color32 TShirtDefaultColor() const { return _tShirtDefaultColor; }
    const Picture& TShirtDesignDefault() const { return _tShirtDesignDefault; }
    // Like the face details, the shirt design and the barrettes, the necklace has no default
    // colour, and AvatarView never tints it.
    const Picture& NecklaceDefault() const { return _necklaceDefault; }
    const Picture& CapeDefault() const { return _capeDefault; }
    Engine::Color32 CapeDefaultColor() const { return _capeDefaultColor; }
    const Picture& BarretesDefault() const { return _barretesDefault; }
    const Picture& HeadAccessoryDefault() const { return _headAccessoryDefault; }
    Engine::Color32 HeadAccessoryDefaultColor() const { return _headAccessoryDefaultColor; }
    const Picture& GlassesDefault() const { return _glassesDefault; }
    Engine::Color32 GlassesDefaultColor() const { return _glassesDefaultColor; }

    // Each part may be missing: its pictures and colours are then the defaults.
    const Part<Avatar::SkinData>& SkinData() const { return _skinData; }
    // The Avatar:: prefix is needed because each accessor has the same name as its part class and
    // hides it inside this class.
    const Part<Avatar::HairData>& HairData() const { return _hairData; }
    const Part<Avatar::MouthData>& MouthData() const { return _mouthData; }
    const Part<Avatar::EyebrowsData>& EyebrowsData() const { return _eyebrowsData; }
    const Part<Avatar::FaceDetailsData>& FaceDetailsData() const { return _faceDetailsData; }
    const Part<Avatar::TShirtData>& TShirtData() const { return _tShirtData; }
    const Part<Avatar::TShirtDesignData>& TShirtDesignData() const { return _tShirtDesignData; }
    const Part<Avatar::NecklaceData>& NecklaceData() const { return _necklaceData; }
    const Part<Avatar::CapeData>& CapeData() const { return _capeData; }
    const Part<Avatar::BarretesData>& BarretesData() const { return _barretesData; }
    const Part<Avatar::HeadAccessoryData>& HeadAccessoryData() const { return _headAccessoryData; }
    const Part<Avatar::GlassesData>& GlassesData() const { return _glassesData; }

    // The twelve parts in designer order (0 skin ... 11 glasses), missing ones as null entries;
    // a new list at every call.
    std::vector<std::shared_ptr<const ChoiceData>> ChoicesData() const;

private:
    // Filled by the definitions reader only.
    friend class ChildAvatarReader;

    // The reader uses these field names as the JSON keys. A new default needs a field here, its
    // key in the reader's list of known fields and a line that reads it.
    Engine::Color32 _skinDefaultColor;
    Picture _hairDefault;
    Engine::Color32 _hairDefaultColor;
    Picture _mouthDefault;
    Engine::Color32 _mouthDefaultColor;
    Picture _eyebrowsDefault;
    Engine::Color32 _eyebrowsDefaultColor;
    Picture _faceDetailsDefault;
    Engine::Color32 _eyesDefaultColor;
    Picture _tShirtDefault;
    Engine::Color32 _tShirtDefaultColor;
    Picture _tShirtDesignDefault;
    Picture _necklaceDefault;
    Picture _capeDefault;
    Engine::Color32 _capeDefaultColor;
    Picture _barretesDefault;
    Picture _headAccessoryDefault;
    Engine::Color32 _headAccessoryDefaultColor;
    Picture _glassesDefault;
    Engine::Color32 _glassesDefaultColor;

    // In a loaded definition null means that the file left the part out or set it to null. A part
    // file with a fault does not end up as null here, since it refuses the whole definition.
    Part<Avatar::SkinData> _skinData;
    Part<Avatar::HairData> _hairData;
    Part<Avatar::MouthData> _mouthData;
    Part<Avatar::EyebrowsData> _eyebrowsData;
    Part<Avatar::FaceDetailsData> _faceDetailsData;
    Part<Avatar::TShirtData> _tShirtData;
    Part<Avatar::TShirtDesignData> _tShirtDesignData;
    Part<Avatar::NecklaceData> _necklaceData;
    Part<Avatar::CapeData> _capeData;
    Part<Avatar::BarretesData> _barretesData;
    Part<Avatar::HeadAccessoryData> _headAccessoryData;
    Part<Avatar::GlassesData> _glassesData;
};

} // namespace Sprout::Avatar

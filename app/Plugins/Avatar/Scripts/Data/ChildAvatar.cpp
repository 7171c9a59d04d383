/*
 * Gathers the twelve part pointers into one list of their common base type. The part headers are
 * needed because a pointer to a part converts to a base pointer only where the part's class is
 * complete.
 */
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"

#include "app/Plugins/Avatar/Scripts/Data/BarretesData.h"
#include "app/Plugins/Avatar/Scripts/Data/CapeData.h"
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

namespace Sprout::Avatar {

std::vector<std::shared_ptr<const ChoiceData>> ChildAvatar::ChoicesData() const
{
    // Callers rely on the positions, so a missing part keeps its place as null: without a cape,
    // entry 8 is null and the barrettes are still entry 9.
    return {_skinData,     _hairData,     _mouthData, _eyebrowsData, _faceDetailsData,   _tShirtData,
            _tShirtDesignData, _necklaceData, _capeData,  _barretesData, _headAccessoryData, _glassesData};
}

} // namespace Sprout::Avatar

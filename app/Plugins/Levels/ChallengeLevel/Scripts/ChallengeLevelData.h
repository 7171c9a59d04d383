#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "engine/Assets/AssetReference.h"

namespace Sprout::Levels::ChallengeLevelSpace {

// The child picks a challenge to carry out in real life: one of the level's own, or one they
// write themselves. Their own challenges and their choice are kept in the module document.
class ChallengeLevelData : public Sprout::LevelData {
public:
    struct CardInfo {
        Engine::AssetReference _spriteReference;
        // What the authoring tool names the card; it identifies the card in the module document
        // (the picture's reference does when it is empty).
        std::string _challengeLabel;
        bool _isTrue = false;
        bool ShowSpriteField = true;
        bool ShowIsTrueField = false;

        const Engine::AssetReference& SpriteReference() const { return _spriteReference; }
        const std::string& ChallangeLabel() const { return _challengeLabel; }
        bool IsTrue() const { return _isTrue; }
    };

    // The longest challenge a child may write, in characters.
    static constexpr int ChallengeLimit = 80;

    // Authored, kept as data only.
    bool _hasInfo = false;
    bool _isTrueOrFalse = false;
    bool _useRandomSprites = false;
    std::vector<Engine::AssetReference> _spritesReferences;
    // The level's challenges, in grid order.
    std::vector<CardInfo> _cards;
    // The picture of every challenge the child writes.
    Engine::AssetReference _defaultSpriteReference;

    // Run time, shared by every level made from this data, set by the last module document read:
    // the child's own challenges, oldest first, and the position of the chosen card in the grid
    // (own challenges first), -1 for none.
    std::vector<std::string> CustomChallangeList;
    int SelectedChallangeIndex = -1;

    bool HasInfo() const { return _hasInfo; }
    bool IsTrueOrFalse() const { return _isTrueOrFalse; }
    bool UseRandomSprites() const { return _useRandomSprites; }
    const std::vector<CardInfo>& Cards() const { return _cards; }
    const std::vector<Engine::AssetReference>& SpritesReferences() const { return _spritesReferences; }
    const Engine::AssetReference& DefaultChallengeSpriteAsset() const { return _defaultSpriteReference; }

    // What names the card at that grid position in the module document, whatever its position
    // becomes ("own:<index>" or "card:<label>"); empty for no card.
    std::string CardIdentity(int position) const;
    // The position of the card of that identity now; -1 when no card has it any more.
    int PositionOf(const std::string& identity) const;

    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::ChallengeLevelSpace

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/SpriteLocalized.h"
#include "engine/Assets/Sprite.h"

namespace Sprout {

// An authored catalogue item (programme, theme or module): its number within its parent, its
// icon and the text-key prefix it is given once at start-up.
class BasicData {
public:
    virtual ~BasicData() = default;

    int Number = 0;
    bool IsIconLocalized = false;
    std::shared_ptr<Engine::Sprite> IconNotLocalized;
    std::vector<SpriteLocalized> IconsLocalized;

    // The document id of the item.
    virtual std::string ID() const = 0;
    virtual void UpdatePrefix(const std::string& parentPrefix) = 0;

    const std::string& Prefix() const { return _prefix; }
    // Number with a leading "0" below 10: 1 gives "01", 10 gives "10", 0 gives "00".
    std::string NumberFormatted() const { return Formatted(Number); }
    // The localised text of Prefix + "_title".
    std::string GenericName() const;
    // The localised icon of the current language (null when there is none), else the single icon.
    std::shared_ptr<Engine::Sprite> Icon() const;

    static std::string Formatted(int number);

protected:
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }

private:
    std::string _prefix;
};

} // namespace Sprout

#pragma once

#include <optional>
#include <vector>

#include "engine/Assets/TextAsset.h"
#include "engine/Platform/Device.h"

namespace Sprout {

// The text files of one language: the application's texts, the texts shared by all levels, and one
// file per programme and per theme. An absent text file is an empty reference and is skipped.
struct LocalizationData {
    struct ThemeLocalizationTextAsset {
        std::optional<Engine::TextAsset> ThemeTexts;
    };
    struct ProgrammeLocalizationTextAsset {
        std::optional<Engine::TextAsset> ProgrammeTexts;
        std::vector<ThemeLocalizationTextAsset> ThemesTexts;
    };

    int Language = Engine::SystemLanguage::Unknown;
    std::optional<Engine::TextAsset> AppTexts;
    std::optional<Engine::TextAsset> Levels;
    std::vector<ProgrammeLocalizationTextAsset> ProgrammesTexts;
};

} // namespace Sprout

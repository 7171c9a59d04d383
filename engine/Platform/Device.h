#pragma once

#include <optional>
#include <string>

namespace Engine {

// The engine's numbering of system languages; stored settings keep these numbers, so they never
// change.
namespace SystemLanguage {
inline constexpr int Afrikaans = 0;
inline constexpr int Arabic = 1;
inline constexpr int Basque = 2;
inline constexpr int Belarusian = 3;
inline constexpr int Bulgarian = 4;
inline constexpr int Catalan = 5;
inline constexpr int Chinese = 6;
inline constexpr int Czech = 7;
inline constexpr int Danish = 8;
inline constexpr int Dutch = 9;
inline constexpr int English = 10;
inline constexpr int Estonian = 11;
inline constexpr int Faroese = 12;
inline constexpr int Finnish = 13;
inline constexpr int French = 14;
inline constexpr int German = 15;
inline constexpr int Greek = 16;
inline constexpr int Hebrew = 17;
inline constexpr int Hungarian = 18;
inline constexpr int Icelandic = 19;
inline constexpr int Indonesian = 20;
inline constexpr int Italian = 21;
inline constexpr int Japanese = 22;
inline constexpr int Korean = 23;
inline constexpr int Latvian = 24;
inline constexpr int Lithuanian = 25;
inline constexpr int Norwegian = 26;
inline constexpr int Polish = 27;
inline constexpr int Portuguese = 28;
inline constexpr int Romanian = 29;
inline constexpr int Russian = 30;
inline constexpr int SerboCroatian = 31;
inline constexpr int Slovak = 32;
inline constexpr int Slovenian = 33;
inline constexpr int Spanish = 34;
inline constexpr int Swedish = 35;
inline constexpr int Thai = 36;
inline constexpr int Turkish = 37;
inline constexpr int Ukrainian = 38;
inline constexpr int Vietnamese = 39;
inline constexpr int ChineseSimplified = 40;
inline constexpr int ChineseTraditional = 41;
inline constexpr int Unknown = 42;
inline constexpr int Hindi = 43;
} // namespace SystemLanguage

// Facts about the device the program runs on.
class Device {
public:
    // The device's language (a SystemLanguage number) from the system locale, or the override.
    static int Language();
    // Replaces the system locale's language (tests, the command line); empty restores it.
    static void SetLanguageOverride(std::optional<int> language);
    // The engine's English name of a language ("English", "French"); the number itself as text
    // for a number outside the numbering.
    static std::string LanguageName(int language);
    // "Linux", "Windows", "macOS", "Android" or "iOS".
    static std::string PlatformName();
    // The system locale's name ("fr_FR", "C"): the culture whose rules upper- and lower-case text.
    static std::string CultureName();
    // A calendar date written as the system culture writes short dates ("3/14/26", "14/03/2026").
    static std::string ShortDate(int year, unsigned month, unsigned day);
};

} // namespace Engine

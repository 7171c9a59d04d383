/*
 * Describes the device through Qt's system locale and the platform built for. An override, guarded
 * by a mutex, takes precedence in Language alone; the culture name and short dates keep following
 * the system.
 */
#include "engine/Platform/Device.h"

#include <array>
#include <mutex>
#include <string_view>

#include <QDate>
#include <QLocale>
#include <QSysInfo>

namespace Engine {

namespace {

// The position is the language number LanguageName is given, so order matters: 10 is English and
// 43 Hindi. An entry put in the middle would rename all those after it.
constexpr std::array<std::string_view, 44> LanguageNames = {
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",     "Catalan",   "Chinese",
    "Czech",     "Danish",    "Dutch",      "English",    "Estonian",      "Faroese",   "Finnish",
    "French",    "German",    "Greek",      "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
    "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian",    "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified",
    "ChineseTraditional", "Unknown", "Hindi"};

// Guards languageOverride, which may be set on one thread and read on another.
std::mutex overrideMutex;
std::optional<int> languageOverride;

// Several Qt languages may share one number, and those without a case become Unknown.
int FromLocale(const QLocale& locale)
{
    namespace L = SystemLanguage;
    switch (locale.language()) {
    case QLocale::Afrikaans: return L::Afrikaans;
    case QLocale::Arabic: return L::Arabic;
    case QLocale::Basque: return L::Basque;
    case QLocale::Belarusian: return L::Belarusian;
    case QLocale::Bulgarian: return L::Bulgarian;
    case QLocale::Catalan: return L::Catalan;
    case QLocale::Chinese:
        // The script tells the two written forms apart; Chinese in any other script gets the
        // general number.
        if (locale.script() == QLocale::SimplifiedHanScript)
            return L::ChineseSimplified;
        if (locale.script() == QLocale::TraditionalHanScript)
            return L::ChineseTraditional;
        return L::Chinese;
    case QLocale::Czech: return L::Czech;
    case QLocale::Danish: return L::Danish;
    case QLocale::Dutch: return L::Dutch;
    case QLocale::English: return L::English;
    case QLocale::Estonian: return L::Estonian;
    case QLocale::Faroese: return L::Faroese;
    case QLocale::Finnish: return L::Finnish;
    case QLocale::French: return L::French;
    case QLocale::German: return L::German;
    case QLocale::Greek: return L::Greek;
    case QLocale::Hebrew: return L::Hebrew;
    case QLocale::Hungarian: return L::Hungarian;
    case QLocale::Icelandic: return L::Icelandic;
    case QLocale::Indonesian: return L::Indonesian;
    case QLocale::Italian: return L::Italian;
    case QLocale::Japanese: return L::Japanese;
    case QLocale::Korean: return L::Korean;
    case QLocale::Latvian: return L::Latvian;
    case QLocale::Lithuanian: return L::Lithuanian;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return L::Norwegian;
    case QLocale::Polish: return L::Polish;
    case QLocale::Portuguese: return L::Portuguese;
    case QLocale::Romanian: return L::Romanian;
    case QLocale::Russian: return L::Russian;
    case QLocale::Serbian:
    case QLocale::Croatian:
    case QLocale::Bosnian: return L::SerboCroatian;
    case QLocale::Slovak: return L::Slovak;
    case QLocale::Slovenian: return L::Slovenian;
    case QLocale::Spanish: return L::Spanish;
    case QLocale::Swedish: return L::Swedish;
    case QLocale::Thai: return L::Thai;
    case QLocale::Turkish: return L::Turkish;
    case QLocale::Ukrainian: return L::Ukrainian;
    case QLocale::Vietnamese: return L::Vietnamese;
    case QLocale::Hindi: return L::Hindi;
    default: return L::Unknown;
    }
}

} // namespace

int Device::Language()
{
    {
        // The inner block releases the lock before the system locale is asked.
        std::lock_guard lock(overrideMutex);
        if (languageOverride)
            return *languageOverride;
    }
    return FromLocale(QLocale::system());
}

// An empty value brings the system's language back. The number is not checked: 99 would be
// returned by Language as it is.
void Device::SetLanguageOverride(std::optional<int> language)
{
    std::lock_guard lock(overrideMutex);
    languageOverride = language;
}

std::string Device::LanguageName(int language)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. Numbers outside
    // the table come back as digits, so 99 gives "99".
    if (language >= 0 && language < static_cast<int>(LanguageNames.size()))
        return std::string(LanguageNames[static_cast<std::size_t>(language)]);
    return std::to_string(language);
}

// Android is tested before Linux because Qt defines Q_OS_LINUX there too; in the other order it
// would report "Linux".
std::string Device::PlatformName()
{
#if defined(Q_OS_ANDROID)
    return "Android";
#elif defined(Q_OS_IOS)
    return "iOS";
#elif defined(Q_OS_MACOS)
    return "macOS";
#elif defined(Q_OS_WIN)
    return "Windows";
#elif defined(Q_OS_LINUX)
    return "Linux";
#else
    return QSysInfo::kernelType().toStdString();
#endif
}

// Qt writes it as language and territory joined by an underscore, such as "de_DE".
std::string Device::CultureName() { return QLocale::system().name().toStdString(); }

std::string Device::ShortDate(int year, unsigned month, unsigned day)
{
    // A date that does not exist, such as 30 February, makes an invalid QDate and gives an empty
    // text.
    return QLocale::system().toString(QDate(year, static_cast<int>(month), static_cast<int>(day)), QLocale::ShortFormat).toStdString();
}

} // namespace Engine

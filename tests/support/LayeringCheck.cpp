/*
 * Checks the include lines of the source tree against the layering rules. Violations walks the
 * sorted list of source files, takes each file's includes from a cache that is filled on first
 * use, and tests every include against the rules between layers, those inside app/ and those of
 * engine/Core. Paths are compared as text relative to the root, so a quoted include has to be
 * written from the root to be placed in a layer. StaleExceptions runs the same rules the other way
 * round, to find listed exceptions that no longer excuse anything.
 */
#include "tests/support/LayeringCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <utility>

namespace Testing {

namespace {

// The layer is the first path segment: "engine/UI/Label.h" gives "engine", and a name without a
// slash gives an empty string, which matches no layer.
std::string LayerOf(const std::string& path)
{
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsQtHeader(const std::string& target)
{
    // A capital or a "t" must follow the Q, so QString and QtCore/QObject match while a name such
    // as Queue.h does not.
    static const std::regex qt("^Q(t|[A-Z])");
    return std::regex_search(target, qt);
}

// Where an app/ file stands inside the application, from the bottom up.
enum class AppPart { Base, Channels, Plugin, Screen, Wiring, AboveWiring, Other };

AppPart AppPartOf(const std::string& path)
{
    // The first matching prefix wins, so the three screen folders must stay ahead of the general
    // "app/Plugins/" entry. Behind it, they would count as plain plugins and the rules about
    // screens would never apply to them.
    static const std::vector<std::pair<std::string, AppPart>> folders = {
        {"app/Scripts/Wiring/", AppPart::Wiring},
        {"app/Scripts/Development/", AppPart::AboveWiring},
        {"app/Tools/", AppPart::AboveWiring},
        {"app/Web/", AppPart::AboveWiring},
        {"app/Events/", AppPart::Channels},
        {"app/Plugins/Onboarding/", AppPart::Screen},
        {"app/Plugins/StudentArea/", AppPart::Screen},
        {"app/Plugins/TeacherArea/", AppPart::Screen},
        {"app/Plugins/", AppPart::Plugin},
    };
    for (const auto& [folder, part] : folders) {
        if (StartsWith(path, folder))
            return part;
    }
    // Only files directly in app/Scripts are bases. "app/Scripts/State.cpp" has no slash after the
    // folder and counts, while a file in a subfolder not listed above falls through to Other.
    if (StartsWith(path, "app/Scripts/") && path.find('/', std::string("app/Scripts/").size()) == std::string::npos)
        return AppPart::Base;
    // An Other file is still kept from including the wiring and what stands above it, but no rule
    // restricts who includes it.
    return AppPart::Other;
}

// The plugins that build on the screens' shared kit and must not know a screen.
bool KnowsNoScreen(const std::string& path)
{
    // These folders cut across AppPart: app/Events is Channels and the remaining three are Plugin,
    // so the part alone cannot express this rule.
    return StartsWith(path, "app/Events/") || StartsWith(path, "app/Plugins/Popup/") || StartsWith(path, "app/Plugins/UI/")
        || StartsWith(path, "app/Plugins/Levels/");
}

} // namespace

LayeringCheck::LayeringCheck(std::filesystem::path root)
    : _root(std::move(root))
{
}

const std::vector<std::string>& LayeringCheck::CoreAllowed()
{
    static const std::vector<std::string> allowed = {
        "engine/UI/RectTransform.h",
        "engine/UI/LayoutRebuilder.h",
        "engine/UI/EventSystem.h",
        "engine/Tween/Tween.h",
        "engine/Tween/Tweens.h",
        "engine/Input/InputSystem.h",
        "engine/Physics2D/Physics2D.h",
        "engine/Platform/Device.h",
    };
    return allowed;
}

// Today's includes against the app's own rules. Take an entry off once its include is gone; add
// none: a new need goes through a small interface or down a folder (see the map's layers).
const std::vector<LayeringCheck::Exception>& LayeringCheck::AppExceptions()
{
    static const std::vector<Exception> exceptions = {
        // The bases' own behaviour: a screen's appearance is logged, a view follows the language,
        // the checks of typed input show their error popup.
        {"app/Scripts/State.cpp", "app/Plugins/Analytics/Scripts/LogEvent.h"},
        {"app/Scripts/View.cpp", "app/Plugins/Localization/Scripts/Localization.h"},
        {"app/Scripts/ValidationHelper.cpp", "app/Plugins/Localization/Scripts/Localization.h"},
        {"app/Scripts/ValidationHelper.cpp", "app/Plugins/Popup/Scripts/A.h"},
        // The application data holds the text tables it was read with.
        {"app/Scripts/AppData.h", "app/Plugins/Localization/Scripts/LocalizationData.h"},
        // A placeholder screen has a navigation bar and the kit's labels.
        {"app/Scripts/ScreenTemplate.cpp", "app/Plugins/NavigationBar/Scripts/NavigationBar.h"},
        {"app/Scripts/ScreenTemplate.cpp", "app/Plugins/UI/Scripts/WidgetTemplates.h"},
        // The state controller places each screen through the canvas.
        {"app/Scripts/StateController.cpp", "app/Plugins/UI/Scripts/CanvasController.h"},
        // The catalogue's names and filters, and the game manager that holds the catalogue.
        {"app/Scripts/GameGenericData.cpp", "app/Plugins/Levels/LevelData.h"},
        {"app/Scripts/GameGenericData.cpp", "app/Plugins/Programmes/Scripts/ModuleData.h"},
        {"app/Scripts/GameGenericData.cpp", "app/Plugins/Programmes/Scripts/Programme.h"},
        {"app/Scripts/GameGenericData.cpp", "app/Plugins/Programmes/Scripts/ProgrammeData.h"},
        {"app/Scripts/GameGenericData.cpp", "app/Plugins/Programmes/Scripts/ProgrammeFactory.h"},
        {"app/Scripts/GameGenericData.cpp", "app/Plugins/Programmes/Scripts/ThemeData.h"},
        {"app/Scripts/GameGenericData.cpp", "app/Scripts/Wiring/GameManager.h"},
    };
    return exceptions;
}

std::string LayeringCheck::AppRuleBroken(const std::string& file, const std::string& target)
{
    const AppPart from = AppPartOf(file);
    const AppPart to = AppPartOf(target);
    // The rules are tried in order and the first one broken gives the message, so an include has
    // at most one reason.
    if (to == AppPart::Wiring && from != AppPart::Wiring && from != AppPart::AboveWiring)
        return "only the wiring and what stands above it include the wiring";
    if (to == AppPart::AboveWiring && from != AppPart::Wiring && from != AppPart::AboveWiring)
        return "only the wiring and what stands above it include the development screens, the back office or the web variant";
    // Channels are left out here, so a base may include app/Events.
    if (from == AppPart::Base && (to == AppPart::Plugin || to == AppPart::Screen))
        return "the bases include no plugin";
    if (KnowsNoScreen(file) && to == AppPart::Screen)
        return "the channels, popups, widget kit and levels include no screen";
    return {};
}

bool LayeringCheck::IsException(const std::string& file, const std::string& target)
{
    // Both paths must match exactly; an exception for a .cpp file does not cover its header.
    return std::any_of(AppExceptions().begin(), AppExceptions().end(),
                       [&](const Exception& exception) { return exception.file == file && exception.target == target; });
}

const std::vector<LayeringCheck::Include>& LayeringCheck::Includes(const std::string& file) const
{
    // Group 1 is the opening bracket or quote and group 2 the target. The # must be the first
    // thing on the line after blanks, so an include behind // is not counted.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const auto known = _includes.find(file);
    if (known != _includes.end())
        return known->second;
    // The entry is made before the file is opened, so a file that cannot be read is remembered as
    // having no includes. References into a std::map stay valid when other entries are added,
    // which callers rely on: they loop over one file's list while further calls fill in more
    // files.
    std::vector<Include>& includes = _includes[file];
    std::ifstream in(_root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        // The plain search spares most lines the much slower regular expression.
        if (text.find("include") != std::string::npos && std::regex_search(text, match, directive))
            includes.push_back({line, match[1] == "<", match[2]});
    }
    return includes;
}

// The Qt header that `header` brings in, directly or through the repository headers it includes,
// written as the chain that reaches it; empty when it brings in none.
std::string LayeringCheck::QtHeaderReachedFrom(const std::string& header, std::vector<std::string>& seen) const
{
    // A header already visited is not searched again. This ends include cycles and loses nothing,
    // since a Qt header found on the first visit would already have ended the whole search.
    if (std::find(seen.begin(), seen.end(), header) != seen.end())
        return {};
    seen.push_back(header);
    for (const Include& include : Includes(header)) {
        if (include.angled && IsQtHeader(include.target))
            return "<" + include.target + ">";
        // Quoted includes that do not exist under the root cannot be followed, and angled ones
        // other than Qt are not searched.
        if (include.angled || !std::filesystem::exists(_root / include.target))
            continue;
        const std::string reached = QtHeaderReachedFrom(include.target, seen);
        // The chain is built on the way back. If a.h includes "engine/B.h" and that includes
        // <QImage>, the result for a.h is "engine/B.h -> <QImage>"; the starting header is not in
        // it, as the caller names it.
        if (!reached.empty())
            return include.target + " -> " + reached;
    }
    return {};
}

std::vector<std::string> LayeringCheck::Files() const
{
    std::vector<std::string> files;
    for (const char* layer : {"engine", "cloud", "app"}) {
        if (!std::filesystem::is_directory(_root / layer))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / layer)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(entry.path().lexically_relative(_root).generic_string());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the reports in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> LayeringCheck::StaleExceptions() const
{
    std::vector<std::string> stale;
    for (const Exception& exception : AppExceptions()) {
        const std::vector<Include>& includes = Includes(exception.file);
        const bool present = std::any_of(includes.begin(), includes.end(),
                                         [&](const Include& include) { return !include.angled && include.target == exception.target; });
        // An exception is stale in two cases: the file no longer has that include, or the include
        // no longer breaks a rule, for instance after a rule or a folder's part has changed.
        if (!present || AppRuleBroken(exception.file, exception.target).empty())
            stale.push_back(exception.file + " -> " + exception.target);
    }
    return stale;
}

std::vector<LayeringCheck::Violation> LayeringCheck::Violations() const
{
    std::vector<Violation> violations;
    for (const std::string& file : Files()) {
        const std::string layer = LayerOf(file);
        for (const Include& include : Includes(file)) {
            const std::string target = include.target;
            // An angled include gets no layer, so apart from the Qt check no rule below can match
            // it.
            const std::string targetLayer = include.angled ? std::string() : LayerOf(target);
            auto report = [&](const std::string& why) {
                violations.push_back({file, include.line, "includes " + target + ": " + why});
            };
            // An app header that brings in Qt is reported where it includes it, not at every user.
            if (layer == "app" && include.angled && IsQtHeader(target)) {
                report("app/ sees no Qt header");
            } else if (layer == "app" && !include.angled && targetLayer != "app") {
                // The list starts empty for each include. Shared between includes, it would hide a
                // Qt header that a second include reaches through headers already visited.
                std::vector<std::string> seen;
                const std::string reached = QtHeaderReachedFrom(target, seen);
                if (!reached.empty())
                    report("app/ sees no Qt header, and this one brings in " + reached);
            } else if (layer == "engine" && (targetLayer == "cloud" || targetLayer == "app")) {
                report("engine/ includes nothing from cloud/ or app/");
            } else if (layer == "cloud" && targetLayer == "app") {
                // This case stands before the engine one only for reading; the two test different
                // target layers.
                report("cloud/ includes nothing from app/");
            } else if (layer == "cloud" && targetLayer == "engine" && !StartsWith(target, "engine/Core/")) {
                report("cloud/ uses only engine/Core (main-thread queue, log)");
            }
            // This check stands outside the chain above because that chain deals with crossings
            // between layers, while here both ends are in app/.
            if (layer == "app" && targetLayer == "app") {
                const std::string broken = AppRuleBroken(file, target);
                // The rule is evaluated before the exception list, so a listed pair silences only
                // this report and none of the Qt reports.
                if (!broken.empty() && !IsException(file, target))
                    report(broken);
            }
            // Includes within engine/ pass the chain above without a report, so the stricter limit
            // on the core is tested separately. A core file may include other core headers freely,
            // and anything else in engine/ only if CoreAllowed lists that exact path.
            const bool inCore = StartsWith(file, "engine/Core/");
            if (inCore && targetLayer == "engine" && !StartsWith(target, "engine/Core/")
                && std::find(CoreAllowed().begin(), CoreAllowed().end(), target) == CoreAllowed().end())
                report("engine/Core builds on the rest of the engine only through the headers the map lists");
        }
    }
    return violations;
}

} // namespace Testing

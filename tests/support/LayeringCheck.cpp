#include "tests/support/LayeringCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace Testing {

namespace {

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
    static const std::regex qt("^Q(t|[A-Z])");
    return std::regex_search(target, qt);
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
        "engine/Tween/Tweens.h",
        "engine/Input/InputSystem.h",
        "engine/Platform/Device.h",
    };
    return allowed;
}

const std::vector<LayeringCheck::Include>& LayeringCheck::Includes(const std::string& file) const
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const auto known = _includes.find(file);
    if (known != _includes.end())
        return known->second;
    std::vector<Include>& includes = _includes[file];
    std::ifstream in(_root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (text.find("include") != std::string::npos && std::regex_search(text, match, directive))
            includes.push_back({line, match[1] == "<", match[2]});
    }
    return includes;
}

// The Qt header that `header` brings in, directly or through the repository headers it includes,
// written as the chain that reaches it; empty when it brings in none.
std::string LayeringCheck::QtHeaderReachedFrom(const std::string& header, std::vector<std::string>& seen) const
{
    if (std::find(seen.begin(), seen.end(), header) != seen.end())
        return {};
    seen.push_back(header);
    for (const Include& include : Includes(header)) {
        if (include.angled && IsQtHeader(include.target))
            return "<" + include.target + ">";
        if (include.angled || !std::filesystem::exists(_root / include.target))
            continue;
        const std::string reached = QtHeaderReachedFrom(include.target, seen);
        if (!reached.empty())
            return include.target + " -> " + reached;
    }
    return {};
}

std::vector<LayeringCheck::Violation> LayeringCheck::Violations() const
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
    std::sort(files.begin(), files.end());

    std::vector<Violation> violations;
    for (const std::string& file : files) {
        const std::string layer = LayerOf(file);
        for (const Include& include : Includes(file)) {
            const std::string target = include.target;
            const std::string targetLayer = include.angled ? std::string() : LayerOf(target);
            auto report = [&](const std::string& why) {
                violations.push_back({file, include.line, "includes " + target + ": " + why});
            };
            // An app header that brings in Qt is reported where it includes it, not at every user.
            if (layer == "app" && include.angled && IsQtHeader(target)) {
                report("app/ sees no Qt header");
            } else if (layer == "app" && !include.angled && targetLayer != "app") {
                std::vector<std::string> seen;
                const std::string reached = QtHeaderReachedFrom(target, seen);
                if (!reached.empty())
                    report("app/ sees no Qt header, and this one brings in " + reached);
            } else if (layer == "engine" && (targetLayer == "cloud" || targetLayer == "app")) {
                report("engine/ includes nothing from cloud/ or app/");
            } else if (layer == "cloud" && targetLayer == "app") {
                report("cloud/ includes nothing from app/");
            } else if (layer == "cloud" && targetLayer == "engine" && !StartsWith(target, "engine/Core/")) {
                report("cloud/ uses only engine/Core (main-thread queue, log)");
            }
            const bool inCore = StartsWith(file, "engine/Core/");
            if (inCore && targetLayer == "engine" && !StartsWith(target, "engine/Core/")
                && std::find(CoreAllowed().begin(), CoreAllowed().end(), target) == CoreAllowed().end())
                report("engine/Core builds on the rest of the engine only through the headers the map lists");
        }
    }
    return violations;
}

} // namespace Testing

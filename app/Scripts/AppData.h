/*
 * Holds the start-up configuration as public fields, with setters that move a whole new value in
 * and getters that, the edition's apart, lend references.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Localization/Scripts/LocalizationData.h"
#include "app/Scripts/AppType.h"
#include "app/Scripts/GuideOverviewData.h"
#include "engine/Core/Color.h"

namespace Sprout {

// A shared_ptr member needs no complete type, so these declarations suffice here; code that looks
// inside a programme or an avatar must include its header.
class ProgrammeData;
namespace Avatar {
class ChildAvatar;
}

// The application's configuration: its language files, the whole catalogue in display order, the
// teacher guide links, the edition, the boy's and the girl's avatar definitions and the background
// colour. Authored, read once at start-up.
class AppData {
public:
    std::vector<LocalizationData> _localizationTextAssets;
    std::vector<std::shared_ptr<ProgrammeData>> _programmes;
    // The guide, the edition and the background colour have no setter; they are changed through
    // the fields.
    GuideOverviewData _teacherDashboardGuideOverview;
    AppType _appType = AppType::School;
    // Null until set, and const: holders of an avatar definition share it and cannot change it
    // through this pointer.
    std::shared_ptr<const Avatar::ChildAvatar> _boyAvatar;
    std::shared_ptr<const Avatar::ChildAvatar> _girlAvatar;
    Engine::Color _backgroundColor = Engine::Color::White();

    // The returned reference shows the member itself: after a later set call, references and
    // iterators to its old elements are no longer valid.
    const std::vector<LocalizationData>& LocalizationTextAssets() const { return _localizationTextAssets; }
    void SetLocalizationTextAssets(std::vector<LocalizationData> assets) { _localizationTextAssets = std::move(assets); }
    const std::vector<std::shared_ptr<ProgrammeData>>& Programmes() const { return _programmes; }
    void SetProgrammes(std::vector<std::shared_ptr<ProgrammeData>> programmes) { _programmes = std::move(programmes); }
    const GuideOverviewData& TeacherDashboardGuideOverview() const { return _teacherDashboardGuideOverview; }
    AppType ApplType() const { return _appType; }
    const std::shared_ptr<const Avatar::ChildAvatar>& BoyAvatar() const { return _boyAvatar; }
    void SetBoyAvatar(std::shared_ptr<const Avatar::ChildAvatar> avatar) { _boyAvatar = std::move(avatar); }
    const std::shared_ptr<const Avatar::ChildAvatar>& GirlAvatar() const { return _girlAvatar; }
    void SetGirlAvatar(std::shared_ptr<const Avatar::ChildAvatar> avatar) { _girlAvatar = std::move(avatar); }
    const Engine::Color& BackgroundColor() const { return _backgroundColor; }
};

} // namespace Sprout

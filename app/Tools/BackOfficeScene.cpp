/*
 * Builds the screen of the one tool named in the options and turns that tool's end into a result
 * the program can poll. The constructor creates the canvas and event system, then a Build method
 * adds the tool's labels and its component, hands over the options and subscribes to the
 * component's end event. Each of those handlers calls Finish, which keeps the first outcome for
 * Finished() and Succeeded(). Options must be in the component's fields before its work starts,
 * and the subscription must exist before anything can end.
 */
#include "app/Tools/BackOfficeScene.h"

#include <fstream>
#include <sstream>

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/Development/DevelopmentScreen.h"
#include "app/Scripts/UIStyle.h"
#include "app/Tools/AppDataPublisher.h"
#include "app/Tools/CloudDataExtractor.h"
#include "app/Tools/CloudUpdater.h"
#include "app/Tools/jsonParser.h"
#include "engine/Core/Log.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Toggle.h"

namespace Sprout {

namespace {

// The preferred height is fixed by the caller and not derived from the text, so labels created
// empty, such as the progress and path lines, ask for their row before there is anything to show.
Engine::Label* Line(Engine::Scene& scene, Engine::SceneObject* content, const std::string& text, float height,
                    bool secondary = false)
{
    Engine::Label* label = WidgetTemplates::Text(scene, content, text, secondary ? UIStyle::CaptionSize : UIStyle::BodySize);
    if (secondary)
        label->SetColor(UIStyle::SecondaryText());
    label->Object().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
    return label;
}

// A check box with its caption on one row.
Engine::Toggle* CheckBox(Engine::Scene& scene, Engine::SceneObject* content, const std::string& caption)
{
    Engine::SceneObject* row = scene.CreateObject("CheckBoxRow", content);
    // A row of 90 leaves 9 above and below the box of 72, which is centred vertically on the row's
    // left edge.
    row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(90);
    Engine::SceneObject* box = scene.CreateObject("Box", row);
    box->Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
    box->Rect().SetPivot({0, 0.5f});
    box->Rect().SetSizeDelta({72, 72});
    box->AddComponent<Engine::Image>()->SetColor(UIStyle::Surface());
    Engine::SceneObject* check = scene.CreateObject("Check", box);
    check->Rect().Stretch();
    // An inset of 14 on each side leaves a mark of 44 by 44 inside the box of 72.
    check->Rect().SetOffsetMin({14, 14});
    check->Rect().SetOffsetMax({-14, -14});
    auto* mark = check->AddComponent<Engine::Image>();
    mark->SetColor(UIStyle::Primary());
    auto* toggle = box->AddComponent<Engine::Toggle>();
    toggle->SetGraphic(mark);
    // Sets the starting state without raising a change event; callers apply the option's value the
    // same way.
    toggle->SetIsOnWithoutNotify(false);
    Engine::SceneObject* text = scene.CreateObject("Caption", row);
    text->Rect().Stretch();
    // The caption starts at 100, which is 28 to the right of the box's edge at 72.
    text->Rect().SetOffsetMin({100, 0});
    WidgetTemplates::AddText(*text, TextStyle{.alignment = Engine::Alignment::MiddleLeft, .wrapping = false}, caption);
    return toggle;
}

// An unreadable file is logged and gives an asset with empty text, so the caller carries on and
// the parser receives an empty string. Binary mode keeps the bytes as they are stored.
Engine::TextAsset ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Engine::Log::Error("Cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return {path, text.str()};
}

} // namespace

BackOfficeScene::BackOfficeScene(const BackOfficeOptions& options) : _scene(std::make_unique<Engine::Scene>("BackOffice"))
{
    Engine::Scene& scene = *_scene;
    // Lives until the constructor returns, so the tool's screen and the focus ring are created
    // within it, and a headless report also starts within it.
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* canvasObject = scene.CreateObject("Canvas");
    _canvas = canvasObject->AddComponent<Engine::Canvas>();
    _canvas->SetClearColor(UIStyle::Background());
    scene.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();

    // Indexed by the value of Tool, so the order must match the enum: ExportReport is 3 and takes
    // "Report from exports". A new tool needs its title at the same position.
    const char* titles[] = {"", "Progress report", "Completion repair", "Report from exports", "Reset mail job",
                            "Application data"};
    const auto [root, content] = DevelopmentScreen::Build(scene, canvasObject, "BackOffice", titles[static_cast<int>(options.tool)]);
    switch (options.tool) {
    case BackOfficeOptions::Tool::Report:
        BuildReport(content, options);
        break;
    case BackOfficeOptions::Tool::Repair:
        BuildRepair(content, options);
        break;
    case BackOfficeOptions::Tool::ExportReport:
        BuildExportReport(content, options);
        break;
    case BackOfficeOptions::Tool::Publish:
        BuildPublish(content, options);
        break;
    case BackOfficeOptions::Tool::None:
    case BackOfficeOptions::Tool::ResetMail: // a service without a scene (ResetMailJob)
        // Without a screen nothing would ever raise an end event, so the run is marked as ended
        // and failed before the constructor returns.
        Finish(false);
        break;
    }
    WidgetTemplates::FocusRing(scene, canvasObject);
}

// Members are destroyed in reverse order of declaration: the subscriptions, whose handlers capture
// this, go before the scene that owns the components.
BackOfficeScene::~BackOfficeScene() = default;

void BackOfficeScene::BuildReport(Engine::SceneObject* content, const BackOfficeOptions& options)
{
    Engine::Scene& scene = *_scene;
    Line(scene, content, "Classroom codes, separated by commas (empty: every classroom)", 120, true);
    SproutInputField* codes = WidgetTemplates::InputField(scene, content, "ABCDE, FGHJK");
    codes->SetText(options.codes);
    Engine::Toggle* names = CheckBox(scene, content, "Add each student's name");
    names->SetIsOnWithoutNotify(options.names);
    SproutButton* button = WidgetTemplates::Button(scene, content, "Report");
    button->SetSubmitsOnEnter(true);
    Engine::Label* progress = Line(scene, content, "", 70);
    Engine::Label* path = Line(scene, content, "", 160, true);

    // The extractor's Start attaches its listener only if _btnReport is set, so the fields are
    // filled here, straight after the component is added.
    _extractor = content->AddComponent<CloudDataExtractor>();
    _extractor->_inputField = codes;
    _extractor->_btnReport = button;
    _extractor->_txtProgress = progress;
    _extractor->_txtPath = path;
    _extractor->_tgAddStudentName = names;
    _extractor->IsDebugEnabled = options.debug;
    // Must precede the headless Report() below, so that a run ending inside that call is still
    // noticed. An empty path means that the run stopped on a fault.
    _finishedSubscriptions.push_back(_extractor->OnReportFinished.Subscribe([this](const std::string& file) { Finish(!file.empty()); }));
    if (options.headless)
        _extractor->Report();
}

void BackOfficeScene::BuildRepair(Engine::SceneObject* content, const BackOfficeOptions& options)
{
    Engine::Scene& scene = *_scene;
    Line(scene, content, "Sets a missing completion count in module01 of theme01 of programme07 for every student who "
                         "answered its first level.", 180, true);
    // There is no button: the updater's Start begins the repair by itself, with or without a
    // window. IsDebugEnabled has to be set before then, because Start passes it to the loader.
    auto* updater = content->AddComponent<CloudUpdater>();
    updater->_txtProgress = Line(scene, content, "Reading the classrooms...", 140);
    updater->IsDebugEnabled = options.debug;
    _finishedSubscriptions.push_back(updater->OnRepairFinished.Subscribe([this](bool repaired) { Finish(repaired); }));
}

void BackOfficeScene::BuildExportReport(Engine::SceneObject* content, const BackOfficeOptions& options)
{
    Engine::Scene& scene = *_scene;
    Line(scene, content, "Database export: " + options.exportFile, 120, true);
    Line(scene, content, "Teachers export: " + options.teachersFile, 120, true);
    Engine::Label* result = Line(scene, content, "", 160);
    auto* parser = content->AddComponent<jsonParser>();
    parser->textAsset = ReadText(options.exportFile);
    parser->textTeacherAsset = ReadText(options.teachersFile);
    // The label pointer is captured as it is; the scene owns the label and outlives the
    // subscription. An empty file name stands for failure, both in the text and in the result.
    _finishedSubscriptions.push_back(parser->OnReportWritten.Subscribe([this, result](const std::string& file) {
        result->SetText(file.empty() ? "The report could not be written" : "Report written to " + file);
        Finish(!file.empty());
    }));
}

void BackOfficeScene::BuildPublish(Engine::SceneObject* content, const BackOfficeOptions& options)
{
    Engine::Scene& scene = *_scene;
    Line(scene, content, "What every device reads at start-up: the enabled programmes, the version check and the store link.",
         160, true);
    auto* publisher = content->AddComponent<AppDataPublisher>();
    publisher->_publication = options.publication;
    publisher->_txtProgress = Line(scene, content, "Publishing...", 400);
    _finishedSubscriptions.push_back(publisher->OnPublished.Subscribe([this](bool published) { Finish(published); }));
}

void BackOfficeScene::Finish(bool succeeded)
{
    // Only the first outcome counts. With a window the report can be run again: if the first run
    // succeeds and the second fails, Succeeded() stays true.
    if (_finished)
        return;
    _finished = true;
    _succeeded = succeeded;
}

} // namespace Sprout

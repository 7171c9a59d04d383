/*
 * Turns a track plan into a playable scene and reports the pictures that arrive at its stations.
 * Build checks the plan, lays the rails, creates the nodes and then links them, so that a picture
 * can pass from node to node. Awake numbers the stations and forwards their arrivals, and Setup
 * gives them the colours and names of the level. After that, LateUpdate keeps the whole track
 * fitted to its parent.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainGame.h"

#include <algorithm>
#include <string>

#include "app/Plugins/Levels/TrainLevel/Scripts/CloudNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/EndNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/StartNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainTrack.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TurnNode.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::TrainLevelSpace {

namespace {

using Kind = TrainTrack::Kind;

constexpr float RailWidth = 34;
// Nodes hear a picture once it is this close to their centre.
constexpr float NodeTriggerSize = 16;
const Engine::Color Ground = Engine::Color::FromHex("#E3F1DF");
const Engine::Color Rail = Engine::Color::FromHex("#8D6E63");

// Places the grid around the root's centre, with rows counted downwards while y grows upwards. In
// a grid of 5 columns and 3 rows, cell (0, 0) is at ((0 - 2) * 150, (1 - 0) * 150) = (-300, 150),
// and cell (2, 1) is at the origin.
Engine::Vector2 CellCentre(const TrainTrack& track, int column, int row)
{
    return {(static_cast<float>(column) - static_cast<float>(track.Columns - 1) / 2) * TrainGame::Cell,
            (static_cast<float>(track.Rows - 1) / 2 - static_cast<float>(row)) * TrainGame::Cell};
}

// Position is measured from the parent's centre to the object's centre, which is why the results
// of CellCentre can be passed in directly.
Engine::SceneObject* Centred(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name, Engine::Vector2 position,
                             Engine::Vector2 size)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object->Rect().SetPivot({0.5f, 0.5f});
    object->Rect().SetSizeDelta(size);
    object->Rect().SetAnchoredPosition(position);
    return object;
}

Engine::Image* PictureOn(Engine::SceneObject& object, const std::string& file)
{
    Engine::Image* image = ScreenTemplate::Picture(object);
    image->SetSprite(Engine::Sprite::Load("Pictures/TrainLevel/" + file));
    return image;
}

// The rail between two nodes of a row or a column, from centre to centre.
void RailBetween(Engine::Scene& scene, Engine::SceneObject* root, Engine::Vector2 from, Engine::Vector2 to)
{
    const Engine::Vector2 middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // The extra RailWidth gives a rail its thickness across and half a width beyond each centre
    // along its way, so that rails overlap at a bend. Neighbouring cells in a row give 150 + 34 =
    // 184 by 34.
    const Engine::Vector2 size{std::max(std::abs(to.x - from.x), 0.0f) + RailWidth, std::max(std::abs(to.y - from.y), 0.0f) + RailWidth};
    auto* rail = Centred(scene, root, "Rail", middle, size)->AddComponent<Engine::Image>();
    rail->SetColor(Rail);
    rail->SetCornerRadius(RailWidth / 2);
    rail->SetRaycastTarget(false);
}

// The arrow that shows where a switch sends, by the branch's direction.
std::shared_ptr<Engine::Sprite> ArrowTowards(Engine::Vector2 from, Engine::Vector2 to)
{
    // The sideways direction is tested first, so up and down are chosen just for branches within
    // one column. A larger y means up here.
    if (to.x < from.x)
        return Engine::Sprite::Load("Pictures/TrainLevel/SwitchLeft.svg");
    if (to.x > from.x)
        return Engine::Sprite::Load("Pictures/TrainLevel/SwitchRight.svg");
    return Engine::Sprite::Load(to.y > from.y ? "Pictures/TrainLevel/SwitchUp.svg" : "Pictures/TrainLevel/SwitchDown.svg");
}

// The collider is a trigger, so it reports a picture's passing without blocking it.
void AddTrigger(Engine::SceneObject& node)
{
    auto* trigger = node.AddComponent<Engine::BoxCollider2D>();
    trigger->SetSize({NodeTriggerSize, NodeTriggerSize});
    trigger->SetIsTrigger(true);
}

// Creates one node at its cell and gives it the parts its kind needs. Links to other nodes are
// left empty, because those nodes may not exist yet; Build fills them in afterwards.
PathNode* MakeNode(Engine::Scene& scene, Engine::SceneObject* root, const TrainTrack& track, const TrainTrack::Node& plan)
{
    const Engine::Vector2 position = CellCentre(track, plan.column, plan.row);
    Engine::SceneObject* object = Centred(scene, root, "Node", position, {TrainGame::Cell, TrainGame::Cell});
    switch (plan.kind) {
    case Kind::Start: {
        object->SetName("Start");
        auto* node = object->AddComponent<StartNode>();
        node->_image = PictureOn(*object, "Start.svg");
        return node;
    }
    case Kind::Turn: {
        object->SetName("Turn");
        auto* joint = object->AddComponent<Engine::Image>();
        joint->SetColor(Rail);
        joint->SetCornerRadius(RailWidth / 2);
        joint->SetRaycastTarget(false);
        // The object starts at a full cell and shrinks to the rail's width, so the joint just
        // rounds off the corner where two rails meet.
        object->Rect().SetSizeDelta({RailWidth, RailWidth});
        // The node keeps the cell's size for its travel times.
        auto* node = object->AddComponent<TurnNode>();
        node->_cellSize = TrainGame::Cell;
        AddTrigger(*object);
        return node;
    }
    case Kind::Switch: {
        object->SetName("Switch");
        auto* base = object->AddComponent<Engine::Image>();
        base->SetColor(UIStyle::Surface());
        base->SetCornerRadius(TrainGame::Cell / 2);
        // The round base serves as the button's graphic, so a tap on the switch lands on the node
        // itself. The arrow is a child whose sprite is not set here, as it depends on the
        // branches.
        base->SetOutline(8, UIStyle::Primary());
        auto* button = object->AddComponent<Engine::Button>();
        button->SetTargetGraphic(base);
        Engine::SceneObject* arrow = Centred(scene, object, "Way", {0, 0}, {TrainGame::Cell * 0.7f, TrainGame::Cell * 0.7f});
        auto* node = object->AddComponent<CloudNode>();
        node->_button = button;
        node->_interceptionImage = base;
        node->_backgroundImage = ScreenTemplate::Picture(*arrow);
        AddTrigger(*object);
        return node;
    }
    case Kind::Station: {
        // The object's name counts from 1, so station 0 is called "Station1", in line with the
        // category keys.
        object->SetName("Station" + std::to_string(plan.station + 1));
        auto* node = object->AddComponent<EndNode>();
        Engine::SceneObject* house = Centred(scene, object, "House", {0, 10}, {TrainGame::Cell * 1.1f, TrainGame::Cell * 1.1f});
        node->_image = PictureOn(*house, "Station.svg");
        // The name's centre is 0.58 * 150 = 87 units below the node and its box is 56 high, so it
        // reaches 115 units down. That is 40 past the cell's edge at 75, and on the bottom row it
        // needs the extra ground that Build adds.
        Engine::SceneObject* name = Centred(scene, object, "Name", {0, -TrainGame::Cell * 0.58f}, {TrainGame::Cell * 1.9f, 56});
        node->_houseName = WidgetTemplates::AddText(*name, {UIStyle::CaptionSize, 20.0f, true, UIStyle::Text(), Engine::Alignment::MiddleCenter, false});
        Engine::SceneObject* mark = Centred(scene, object, "Mark", {0, TrainGame::Cell * 0.55f}, {TrainGame::Cell * 0.6f, TrainGame::Cell * 0.6f});
        node->_validationImage = ScreenTemplate::Picture(*mark);
        AddTrigger(*object);
        return node;
    }
    }
    // Reached when the kind matches none of the cases above.
    return nullptr;
}

} // namespace

Engine::SceneObject* TrainGame::Build(Engine::Scene& scene, Engine::SceneObject* parent, const TrainTrack& track)
{
    Engine::Scene::BuildScope build(scene);
    // Half a cell of ground around the grid holds the stations' names.
    Engine::SceneObject* root = Centred(scene, parent, "TrainGame", {0, 0},
                                        {static_cast<float>(track.Columns + 1) * Cell, static_cast<float>(track.Rows + 1) * Cell});
    auto* ground = root->AddComponent<Engine::Image>();
    ground->SetColor(Ground);
    ground->SetCornerRadius(UIStyle::PanelRadius);
    ground->SetRaycastTarget(false);
    auto* game = root->AddComponent<TrainGame>();
    const std::string problem = track.Problem();
    // A plan with a problem still returns a root, but one with just the ground: there is no
    // starting node and the station list is empty. The check also comes before the indexes in next
    // are used to reach into Nodes.
    if (Engine::Guard::Refuses(!problem.empty(), "The track " + track.Name + " cannot be built: " + problem))
        return root;

    // Rails are created ahead of the nodes, so they come first among the root's children. Each
    // link is laid once, from the node that holds it.
    for (const TrainTrack::Node& node : track.Nodes) {
        for (int next : node.next) {
            const TrainTrack::Node& to = track.Nodes[static_cast<std::size_t>(next)];
            RailBetween(scene, root, CellCentre(track, node.column, node.row), CellCentre(track, to.column, to.row));
        }
    }
    // Nodes are made in a first pass and linked in a second, since a link may point to a node
    // later in the plan. The vector keeps the plan's order, so an index in next is valid in both.
    std::vector<PathNode*> nodes;
    for (const TrainTrack::Node& plan : track.Nodes)
        nodes.push_back(MakeNode(scene, root, track, plan));
    // Slots are addressed by the plan's station number and not by the order of the nodes, because
    // that number is also the category's index.
    game->_stationList.assign(static_cast<std::size_t>(track.StationCount()), nullptr);
    for (std::size_t i = 0; i < track.Nodes.size(); ++i) {
        const TrainTrack::Node& plan = track.Nodes[i];
        // A start or a turn follows its first link alone, while a switch takes all of them below.
        PathNode* first = plan.next.empty() ? nullptr : nodes[static_cast<std::size_t>(plan.next.front())];
        if (auto* start = dynamic_cast<StartNode*>(nodes[i])) {
            start->_nextNode = first;
            game->_startingNode = start;
        } else if (auto* turn = dynamic_cast<TurnNode*>(nodes[i])) {
            turn->_nextNode = first;
        } else if (auto* cloud = dynamic_cast<CloudNode*>(nodes[i])) {
            for (int next : plan.next) {
                // Both lists grow together, so the sprite at an index shows the direction of the
                // path node at the same index. Keep them the same length and order.
                cloud->_pathNodes.push_back(nodes[static_cast<std::size_t>(next)]);
                cloud->_sprites.push_back(ArrowTowards(cloud->Position(), nodes[static_cast<std::size_t>(next)]->Position()));
            }
        } else if (auto* station = dynamic_cast<EndNode*>(nodes[i])) {
            game->_stationList[static_cast<std::size_t>(plan.station)] = station;
        }
    }
    return root;
}

void TrainGame::Awake()
{
    // The slot's index becomes the station's category, which ties it to the category at the same
    // place in the level's data. Empty slots are skipped.
    for (std::size_t i = 0; i < _stationList.size(); ++i) {
        EndNode* station = _stationList[i];
        if (!station)
            continue;
        station->Category = static_cast<int>(i);
        Listen(station->OnEndReached, [this, station](MovingItem& item) { OnEndNodeReached.Raise(*station, item); });
    }
}

void TrainGame::Setup(const TrainLevelData& data)
{
    const std::vector<CategoryData>& categories = data.CategoryList();
    // Stops at the shorter list, so a track with more stations than the level has categories
    // leaves the rest as they were built.
    for (std::size_t i = 0; i < _stationList.size() && i < categories.size(); ++i) {
        EndNode* station = _stationList[i];
        if (!station)
            continue;
        if (station->_image)
            station->_image->SetColor(categories[i].Color());
        if (station->_houseName)
            station->_houseName->SetText(Sprout::Localization::GetString(
                Engine::Text::Format("{0}_category{1}", {data.Prefix(), Engine::Text::Arg(static_cast<int>(i) + 1)})));
    }
}

void TrainGame::LateUpdate()
{
    Engine::SceneObject* parent = Object().Parent();
    if (!parent)
        return;
    const Engine::Vector2 room = parent->Rect().Size();
    const Engine::Vector2 size = Object().Rect().SizeDelta();
    // A parent without a size yet would give a scale of 0, and an empty track would divide by
    // zero, so the scale waits for a later frame.
    if (room.x <= 0 || room.y <= 0 || size.x <= 0 || size.y <= 0)
        return;
    // The smaller ratio fits both sides without distortion. A track of 1200 by 900 in a room of
    // 900 by 900 gets min(0.75, 1) = 0.75.
    const float scale = std::min(room.x / size.x, room.y / size.y);
    // Runs every frame but writes the scale just when it has changed.
    if (Object().Rect().LocalScale().x != scale)
        Object().Rect().SetLocalScale({scale, scale});
}

} // namespace Sprout::Levels::TrainLevelSpace

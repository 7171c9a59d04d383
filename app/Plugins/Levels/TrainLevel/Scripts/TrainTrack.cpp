/*
 * Holds the built-in track plans, looks them up by name and checks a plan for mistakes. A plan is
 * a flat list of nodes that refer to each other by their position in that list, so inserting or
 * moving a node means renumbering the links. Plans are shared as const objects, so the levels that
 * name the same track use one copy.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainTrack.h"

#include <algorithm>
#include <map>

namespace Sprout::Levels::TrainLevelSpace {

namespace {

using Kind = TrainTrack::Kind;

// The defaults suit the kinds that are not stations; a station passes an empty link list and its
// number.
TrainTrack::Node At(Kind kind, int column, int row, std::vector<int> next = {}, int station = -1)
{
    return {kind, column, row, std::move(next), station};
}

// The start at the top; one switch sends left or right, down to two stations.
TrainTrack TwoStations()
{
    // Node 1, the switch at column 2, row 3, links to nodes 2 and 3 in the same row; these bends
    // lead straight down to the stations in row 6.
    return {"TwoStations",
            5,
            7,
            {
                At(Kind::Start, 2, 0, {1}),
                At(Kind::Switch, 2, 3, {2, 3}),
                At(Kind::Turn, 0, 3, {4}),
                At(Kind::Turn, 4, 3, {5}),
                At(Kind::Station, 0, 6, {}, 0),
                At(Kind::Station, 4, 6, {}, 1),
            }};
}

// The start at the top; a first switch sends left or down to a second one, which sends down or right.
TrainTrack ThreeStations()
{
    // The second switch is node 3. Its first branch drops from row 4 to station 1 in the same
    // column, its second goes through the bend at node 6 to station 2.
    return {"ThreeStations",
            5,
            7,
            {
                At(Kind::Start, 2, 0, {1}),
                At(Kind::Switch, 2, 2, {2, 3}),
                At(Kind::Turn, 0, 2, {4}),
                At(Kind::Switch, 2, 4, {5, 6}),
                At(Kind::Station, 0, 6, {}, 0),
                At(Kind::Station, 2, 6, {}, 1),
                At(Kind::Turn, 4, 4, {7}),
                At(Kind::Station, 4, 6, {}, 2),
            }};
}

} // namespace

int TrainTrack::StationCount() const
{
    return static_cast<int>(std::count_if(Nodes.begin(), Nodes.end(), [](const Node& node) { return node.kind == Kind::Station; }));
}

// Returns the first problem found, so a plan with several mistakes shows them one at a time.
std::string TrainTrack::Problem() const
{
    if (Columns < 1 || Rows < 1)
        return "the grid has no cell";
    if (std::count_if(Nodes.begin(), Nodes.end(), [](const Node& node) { return node.kind == Kind::Start; }) != 1)
        return "needs exactly one start";
    const int stationCount = StationCount();
    // One flag per station. With three stations, three different numbers from 0 to 2 must use each
    // of them, so refusing repeats and numbers out of range also rules out gaps.
    std::vector<bool> stations(static_cast<std::size_t>(stationCount), false);
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        const Node& node = Nodes[i];
        const std::string which = "node " + std::to_string(i);
        if (node.column < 0 || node.column >= Columns || node.row < 0 || node.row >= Rows)
            return which + " lies outside the grid";
        const std::size_t links = node.next.size();
        if ((node.kind == Kind::Start || node.kind == Kind::Turn) && links != 1)
            return which + " needs exactly one next node";
        if (node.kind == Kind::Switch && links == 0)
            return which + " is a switch without a branch";
        if (node.kind == Kind::Station) {
            if (links != 0)
                return which + " is a station that sends on";
            if (node.station < 0 || node.station >= stationCount || stations[static_cast<std::size_t>(node.station)])
                return which + " has a station number used twice or out of range";
            stations[static_cast<std::size_t>(node.station)] = true;
        }
        for (int next : node.next) {
            // The range is checked before the index is used below. A node may not link to itself
            // either.
            if (next < 0 || next >= static_cast<int>(Nodes.size()) || next == static_cast<int>(i))
                return which + " links to no other node of the plan";
            const Node& to = Nodes[static_cast<std::size_t>(next)];
            if (to.column != node.column && to.row != node.row)
                return which + " links to a node off its row and column";
            if (to.kind == Kind::Start)
                return which + " leads back to the start";
        }
    }
    return {};
}

std::shared_ptr<const TrainTrack> TrainTrack::Named(const std::string& name)
{
    // Built once, at the first call, and kept for later ones.
    static const std::map<std::string, std::shared_ptr<const TrainTrack>> tracks = [] {
        std::map<std::string, std::shared_ptr<const TrainTrack>> made;
        for (TrainTrack track : {TwoStations(), ThreeStations()}) {
            // Copied out first: the order in which arguments are evaluated is not fixed, so
            // reading the name in the same call that moves the track could find it already
            // emptied.
            std::string name = track.Name;
            made.emplace(std::move(name), std::make_shared<const TrainTrack>(std::move(track)));
        }
        return made;
    }();
    const auto found = tracks.find(name);
    return found == tracks.end() ? nullptr : found->second;
}

} // namespace Sprout::Levels::TrainLevelSpace

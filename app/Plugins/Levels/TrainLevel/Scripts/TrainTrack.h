#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Sprout::Levels::TrainLevelSpace {

// The plan of a track: a grid of cells, and on some of them the nodes the pictures travel
// between (the start, bends, switches and one station per category). A picture goes straight
// from a node to the next one, so two linked nodes share a row or a column.
class TrainTrack {
public:
    enum class Kind { Start, Turn, Switch, Station };

    struct Node {
        Kind kind = Kind::Turn;
        int column = 0;
        int row = 0; // from the top
        // The nodes it sends a picture on to (indexes into Nodes): one for the start and a bend,
        // the branches in tap order for a switch, none for a station.
        std::vector<int> next;
        // A station's category (from 0).
        int station = -1;
    };

    std::string Name;
    int Columns = 1;
    int Rows = 1;
    std::vector<Node> Nodes;

    int StationCount() const;
    // What makes the plan unusable, or the empty text: exactly one start, every link to a node
    // of the plan in its row or column, stations numbered from 0 without a gap or a repeat, and every node
    // inside the grid.
    std::string Problem() const;

    // The tracks the catalogue names; null for any other name.
    static std::shared_ptr<const TrainTrack> Named(const std::string& name);
};

} // namespace Sprout::Levels::TrainLevelSpace

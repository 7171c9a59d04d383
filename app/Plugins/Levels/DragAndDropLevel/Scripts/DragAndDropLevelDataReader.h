#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::DragAndDropLevelSpace {

// Reads a drag-and-drop level of the catalogue.
class DragAndDropLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::DragAndDropLevelSpace

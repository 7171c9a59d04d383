#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"

namespace Sprout {

class AppData;
struct CloudData;

// The component that starts the application and holds what every load of cloud data brings.
class GameManager : public Engine::Component {
public:
    std::shared_ptr<Sprout::AppData> _appData;

    const std::shared_ptr<Sprout::AppData>& AppData() const { return _appData; }
    // The prefixes of the programmes the school has enabled, as one text: the application-data
    // document's "programs" field, empty when it is absent or nothing is loaded yet.
    virtual std::string GetProgramList() const;

protected:
    // The latest bundle of loaded records; none before the first load.
    std::shared_ptr<CloudData> _cloudData;
};

} // namespace Sprout

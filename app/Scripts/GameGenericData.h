#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"

namespace Sprout {

class AppData;
class GameManager;
class Programme;
class ProgrammeData;

// Exposes the application data of the scene's game manager to the whole application. When it is
// created it names every catalogue item (the text-key prefixes) and maps programme prefixes to
// programmes; it then hands out the catalogue filtered by the enabled programmes and by a
// classroom's cycle.
class GameGenericData : public Engine::Component {
public:
    GameManager* _gameManager = nullptr;

    // Null when no instance or no game manager is there.
    static std::shared_ptr<Sprout::AppData> AppData();
    // The enabled programmes' prefixes as one text, asked anew of the game manager each time.
    static std::string ProgramList();
    // The programme registered under exactly that prefix, or null.
    static std::shared_ptr<ProgrammeData> GetProgramData(const std::string& prefix);
    // New template programmes (without a student) in catalogue order, for the enabled programmes
    // that keep at least one theme under the cycle mask; 0 filters no level out.
    static std::vector<std::shared_ptr<Programme>> FilteredProgramData(int cycleMask);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RenameAssets();

    static inline GameGenericData* _instance = nullptr;
    std::map<std::string, std::shared_ptr<ProgrammeData>> mapProgram;
};

} // namespace Sprout

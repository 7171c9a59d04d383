#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Scripts/Constants.h"

namespace Sprout {

class CloudBaseData;

// The progress records of a student's tree (programme, theme, module documents), found among the
// loaded ones or made when missing.
class ProgressRecords {
public:
    // The first of `records` with that id; else a new record under `parent` holding "id" (and
    // `fields`), which is not added to `records` and is created in the database only if its
    // document is still absent, so that another device's progress is never replaced.
    template <class Record>
    static std::shared_ptr<Record> FindOrCreate(const std::vector<std::shared_ptr<Record>>& records,
                                                const std::string& id, const std::shared_ptr<CloudBaseData>& parent,
                                                Cloud::Map fields = {})
    {
        auto found = std::find_if(records.begin(), records.end(),
                                  [&](const std::shared_ptr<Record>& record) { return record->ID == id; });
        if (found != records.end())
            return *found;
        fields[Constants::Database::ID] = id;
        auto record = std::make_shared<Record>(id, std::move(fields));
        record->CloudParentData = parent;
        CloudSaver::AddBaseDataIfAbsent(*record);
        return record;
    }
};

} // namespace Sprout

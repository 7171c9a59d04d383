#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "cloud/Database/Outcome.h"

namespace Cloud {

// The classrooms a device has joined by code, shared by the connections of one backend. The server
// keeps each join under the device's key, which every connection of the device carries, so a
// connection opened later reaches the classroom without joining it again, and connections that
// reach a new classroom at the same moment join it once. Any thread.
class PostgresJoins {
public:
    // Whether the device has joined the classroom of the code: known already, or asked of the
    // server by `join` (one connection at a time), which answers whether the code was right.
    Outcome<bool> Join(const std::string& code, const std::function<Outcome<bool>()>& join);

private:
    std::mutex _mutex;
    std::set<std::string> _joined;
};

} // namespace Cloud

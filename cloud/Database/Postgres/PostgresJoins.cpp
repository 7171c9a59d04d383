#include "cloud/Database/Postgres/PostgresJoins.h"

namespace Cloud {

Outcome<bool> PostgresJoins::Join(const std::string& code, const std::function<Outcome<bool>()>& join)
{
    std::lock_guard lock(_mutex);
    if (_joined.contains(code))
        return Outcome<bool>::Success(true);
    // A wrong code is not kept: each try is the server's to count.
    Outcome<bool> joined = join();
    if (joined.Ok() && joined.Result())
        _joined.insert(code);
    return joined;
}

} // namespace Cloud

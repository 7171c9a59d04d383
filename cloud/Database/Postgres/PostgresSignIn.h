#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace Cloud {

// The session of the teacher signed in on this device, shared by the connections of one backend:
// each connection carries its secret to the server, whose access rules then let it reach that
// teacher's documents. Any thread.
class PostgresSignIn {
public:
    void Start(const std::string& token);
    // Ends the session when it is the one in use (a newer one may have replaced it already).
    void End(const std::string& token);
    // The secret in use (empty: nobody is signed in) and the number of changes so far, so that a
    // connection knows when to take the secret again.
    std::string Current(std::uint64_t& changes) const;

private:
    mutable std::mutex _mutex;
    std::string _token;
    std::uint64_t _changes = 0;
};

} // namespace Cloud

#pragma once

namespace Cloud {
class Auth;
class Database;
class Storage;
} // namespace Cloud

namespace Sprout {

// The cloud clients of the running program: the document database, the accounts and the file
// store that the data layer's static services (`CloudSaver`, `CloudHelper`, the fetchers, the
// loader, `PhotoUploader`) talk to. The program opens them at start and hands them over here
// before the first scene runs; tests hand over their own. The clients stay owned by whoever opened
// them, who calls Clear before closing them. A service that finds a client missing logs an error
// and reports a failure where it has a way to.
class CloudClients {
public:
    static void Set(Cloud::Database* database, Cloud::Auth* auth, Cloud::Storage* storage);
    static void Clear();

    // Null when none was handed over.
    static Cloud::Database* Database();
    static Cloud::Auth* Auth();
    static Cloud::Storage* Storage();

private:
    static inline Cloud::Database* _database = nullptr;
    static inline Cloud::Auth* _auth = nullptr;
    static inline Cloud::Storage* _storage = nullptr;
};

} // namespace Sprout

#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/DocumentSnapshot.h"

namespace Cloud {

class QuerySnapshot;

// What one live listener watches and last saw. The callbacks run on the main thread only; the last
// seen result belongs to the thread that reads for the listener (a worker of the client for the first
// snapshot, then its change watcher).
struct ListenerState {
    std::atomic<bool> Active = true;  // cleared by Remove, on the main thread
    std::atomic<bool> Failed = false; // set by the reader once a read has failed
    bool WatchesDocument = false;
    std::string DocumentPath; // when it watches a document
    QuerySpec Query;          // when it watches a query
    std::function<void(const DocumentSnapshot&)> OnDocument;
    std::function<void(const QuerySnapshot&)> OnQuery;
    std::function<void(const std::string&)> OnError;

    bool HasSnapshot = false;
    std::optional<Map> LastDocument;
    std::vector<DocumentSnapshot> LastDocuments; // in the query's order; copies share the fields

    // The newest snapshot not yet delivered. A busy main thread gets only the latest: a newer one
    // replaces it, its changes counted from what the callbacks heard last (the base, kept while a
    // snapshot waits). Shared between the reader and the main thread under the mutex.
    std::mutex PendingMutex;
    std::function<void()> Pending;
    bool PendingIsFirst = false;
    std::optional<Map> PendingBaseDocument;
    std::vector<DocumentSnapshot> PendingBaseDocuments;
};

} // namespace Cloud

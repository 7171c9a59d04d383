#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

class DocumentSnapshot;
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
    std::vector<StoredDocument> LastDocuments;
};

} // namespace Cloud

/*
 * Keeps live listeners up to date from one background thread. Run waits for a change, a nudge or a
 * new listener, reads each new listener's target in full, and then polls the change log from the
 * cursor onwards. Poll reads just the changed documents that someone watches, and Apply merges
 * them into a query's last result. The report methods compare each result with what the callbacks
 * last heard, and Hand posts the difference to the main thread. The watcher's mutex guards the
 * hand-over of listeners, and each listener's PendingMutex guards the delivery state that both
 * threads touch.
 */
#include "cloud/Database/ChangeWatcher.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <unordered_set>

#include "cloud/Database/DatabaseClient.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/QueryOrder.h"
#include "cloud/Database/QuerySnapshot.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"

namespace Cloud {

namespace {

std::string Target(const ListenerState& listener)
{
    return listener.WatchesDocument ? listener.DocumentPath : listener.Query.CollectionPath;
}

// The path of the collection that holds a document: "classes/a/pupils/b" gives "classes/a/pupils".
// A path without a slash gives an empty string.
std::string ParentOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

ChangeWatcher::ChangeWatcher(DatabaseClient& client, std::shared_ptr<DatabaseBackend> backend)
    : _client(client), _backend(std::move(backend))
{
}

ChangeWatcher::~ChangeWatcher() { Stop(); }

// Stops a listener for good. Failed is set at once, so the watcher reads no more for it, while
// Active is cleared on the main thread, where the callbacks run.
void ChangeWatcher::Fail(const std::shared_ptr<ListenerState>& listener, const std::string& error)
{
    // The exchange lets only the first error through, so a listener logs and reports one failure
    // at most.
    if (listener->Failed.exchange(true))
        return;
    Engine::Log::Error("The listener on " + Target(*listener) + " stopped: " + error);
    Engine::MainThread::Post([listener, error] {
        // A listener that was ended before this runs is no longer Active and does not hear of the
        // error.
        if (listener->Active.exchange(false) && listener->OnError)
            listener->OnError(error);
    });
}

// Reads the listener's whole target again and reports it. This serves new listeners and change
// batches that do not list every path; a result that equals the last one heard causes no callback.
void ChangeWatcher::Refresh(DatabaseSession& session, const std::shared_ptr<ListenerState>& listener)
{
    if (!listener->Active || listener->Failed)
        return;
    if (listener->WatchesDocument) {
        session.GetDocument(listener->DocumentPath, [this, listener](Outcome<std::optional<Map>> read) {
            if (!read.Ok())
                return Fail(listener, read.Error());
            ReportDocument(listener, std::move(read.Result()));
        });
        return;
    }
    session.RunQuery(listener->Query, [this, listener](Outcome<std::vector<StoredDocument>> read) {
        if (!read.Ok())
            return Fail(listener, read.Error());
        const std::string& collection = listener->Query.CollectionPath;
        std::vector<DocumentSnapshot> now;
        now.reserve(read.Result().size());
        for (StoredDocument& document : read.Result())
            now.emplace_back(_client.Document(collection + "/" + document.Id), std::move(document.Fields));
        ReportQuery(listener, std::move(now));
    });
}

// Compares with what the callbacks last heard, not with the last read. If they heard A, and B and
// then C arrive before the main thread runs, the base stays A and only C is delivered. If A comes
// back instead of C, the delivery is dropped.
void ChangeWatcher::ReportDocument(const std::shared_ptr<ListenerState>& listener, std::optional<Map> read)
{
    std::lock_guard lock(listener->PendingMutex);
    const bool waiting = static_cast<bool>(listener->Pending);
    const std::optional<Map>& heard = waiting ? listener->PendingBaseDocument : listener->LastDocument;
    // A listener that has heard nothing yet must get its first answer even when it equals the
    // empty base. Otherwise a document that does not exist would never be reported.
    const bool first = !listener->HasSnapshot || (waiting && listener->PendingIsFirst);
    if (!first && heard == read) {
        listener->Pending = nullptr; // back to what the callbacks last heard
        listener->LastDocument = std::move(read);
        return;
    }
    // The base is saved only when no delivery is waiting. A later change must leave it alone,
    // because the callbacks have still not heard the results in between.
    if (!waiting) {
        listener->PendingBaseDocument = std::move(listener->LastDocument);
        // Has to come before HasSnapshot is set below, or the first delivery would not be known as
        // the first.
        listener->PendingIsFirst = !listener->HasSnapshot;
    }
    listener->HasSnapshot = true;
    listener->LastDocument = read;
    DocumentSnapshot snapshot(_client.Document(listener->DocumentPath), std::move(read));
    Hand(listener, waiting, [listener, snapshot = std::move(snapshot)] {
        if (listener->Active && listener->OnDocument)
            listener->OnDocument(snapshot);
    });
}

// Works like ReportDocument, but also lists the changes between the result last heard and this
// one. If the callbacks heard a and b, and a waiting result of b and c is followed by a, b and c,
// the replaced delivery says only that c was added; the removal of a is never mentioned.
void ChangeWatcher::ReportQuery(const std::shared_ptr<ListenerState>& listener, std::vector<DocumentSnapshot> now)
{
    std::lock_guard lock(listener->PendingMutex);
    const bool waiting = static_cast<bool>(listener->Pending);
    const std::vector<DocumentSnapshot>& heard = waiting ? listener->PendingBaseDocuments : listener->LastDocuments;
    // Both results by id, to find a document of one in the other.
    auto byId = [](const std::vector<DocumentSnapshot>& documents) {
        std::vector<const DocumentSnapshot*> sorted;
        sorted.reserve(documents.size());
        for (const DocumentSnapshot& document : documents)
            sorted.push_back(&document);
        std::sort(sorted.begin(), sorted.end(), [](const auto* first, const auto* second) { return first->Id() < second->Id(); });
        return sorted;
    };
    auto find = [](const std::vector<const DocumentSnapshot*>& sorted, const std::string& id) -> const DocumentSnapshot* {
        auto at = std::lower_bound(sorted.begin(), sorted.end(), id, [](const auto* document, const std::string& key) { return document->Id() < key; });
        return at != sorted.end() && (*at)->Id() == id ? *at : nullptr;
    };
    // Both lists point into heard and now, so the changes must be collected before either vector
    // is moved further down. Sorting by id makes each lookup a binary search.
    const std::vector<const DocumentSnapshot*> before = byId(heard);
    const std::vector<const DocumentSnapshot*> present = byId(now);

    std::vector<DocumentChange> changes;
    // Removals come first, in the order of the old result; additions and modifications follow in
    // the order of the new one.
    for (const DocumentSnapshot& document : heard) {
        if (!find(present, document.Id()))
            changes.push_back({DocumentChangeType::Removed, document});
    }
    for (const DocumentSnapshot& document : now) {
        const DocumentSnapshot* old = find(before, document.Id());
        if (!old)
            changes.push_back({DocumentChangeType::Added, document});
        // A document kept from the last result shares its fields with it.
        else if (&old->Fields() != &document.Fields() && old->Fields() != document.Fields())
            changes.push_back({DocumentChangeType::Modified, document});
    }
    const bool first = !listener->HasSnapshot || (waiting && listener->PendingIsFirst);
    if (!first && changes.empty()) {
        listener->Pending = nullptr; // back to what the callbacks last heard
        listener->LastDocuments = std::move(now);
        return;
    }
    if (!waiting) {
        listener->PendingBaseDocuments = std::move(listener->LastDocuments);
        listener->PendingIsFirst = !listener->HasSnapshot;
    }
    listener->HasSnapshot = true;
    // The snapshot takes its copy of the result before the next line moves it away.
    QuerySnapshot snapshot(now, std::move(changes));
    listener->LastDocuments = std::move(now);
    Hand(listener, waiting, [listener, snapshot = std::move(snapshot)] {
        if (listener->Active && listener->OnQuery)
            listener->OnQuery(snapshot);
    });
}

// Merges changed documents into the last result without running the query again. The last result
// must already be in the query's order, because the insertion point is found by binary search.
void ChangeWatcher::Apply(const std::shared_ptr<ListenerState>& listener, const std::vector<DocumentSnapshot>& changed)
{
    const QueryOrder order(listener->Query);
    auto before = [&](const DocumentSnapshot& first, const DocumentSnapshot& second) {
        return order.Before(first.Id(), first.Fields(), second.Id(), second.Fields());
    };
    std::vector<DocumentSnapshot> now = listener->LastDocuments;
    for (const DocumentSnapshot& document : changed) {
        // The old version leaves first, whether or not the new one still matches, since its place
        // may have changed. In a, b, c, when b now sorts after c, erasing leaves a, c and
        // inserting gives a, c, b. A document that was deleted or no longer matches is simply not
        // put back.
        std::erase_if(now, [&](const DocumentSnapshot& kept) { return kept.Id() == document.Id(); });
        if (document.Exists() && order.Matches(document.Fields()))
            now.insert(std::lower_bound(now.begin(), now.end(), document, before), document);
    }
    ReportQuery(listener, std::move(now));
}

// Call with PendingMutex held. Only one posted task is needed for a waiting delivery: newer
// results replace the function that it will pick up.
void ChangeWatcher::Hand(const std::shared_ptr<ListenerState>& listener, bool waiting, std::function<void()> delivery)
{
    listener->Pending = std::move(delivery);
    // A delivery already on its way takes the newest snapshot when it runs.
    if (waiting)
        return;
    Engine::MainThread::Post([listener] {
        std::function<void()> deliver;
        {
            // The lock covers only taking the delivery and clearing the base, which belongs to it.
            // The callback runs after the lock is released, so slow user code does not hold up the
            // watcher. A delivery that was dropped meanwhile is empty and is skipped.
            std::lock_guard lock(listener->PendingMutex);
            deliver = std::move(listener->Pending);
            listener->Pending = nullptr;
            listener->PendingBaseDocument.reset();
            listener->PendingBaseDocuments.clear();
        }
        if (deliver)
            deliver();
    });
}

void ChangeWatcher::Watch(std::shared_ptr<ListenerState> listener)
{
    std::lock_guard lock(_mutex);
    if (_stopping)
        return;
    _handedOver.push_back(std::move(listener));
    // The thread starts with the first listener, so a client that never listens has none.
    if (!_thread.joinable())
        _thread = std::thread([this] { Run(); });
    Wake();
}

void ChangeWatcher::Nudge()
{
    std::lock_guard lock(_mutex);
    _nudged = true;
    Wake();
}

// Call with the mutex held. Run sets and clears _waitingOn under the same mutex, so the session
// cannot go away while it is being interrupted. Both signals are needed, because the thread sleeps
// either on the condition variable or inside the session.
void ChangeWatcher::Wake()
{
    _wake.notify_one();
    if (_waitingOn)
        _waitingOn->Interrupt();
}

// Can be called more than once: the thread is moved out under the lock, so a second call finds
// nothing to join.
void ChangeWatcher::Stop()
{
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        thread = std::move(_thread);
        Wake();
    }
    // Joined without the lock, because Run needs the mutex to see that it should stop.
    if (thread.joinable())
        thread.join();
}

void ChangeWatcher::Run()
{
    std::unique_ptr<DatabaseSession> session;
    std::string lastConnectError;
    for (;;) {
        std::vector<std::shared_ptr<ListenerState>> added;
        {
            std::unique_lock lock(_mutex);
            auto ready = [this] { return _stopping || _nudged || !_handedOver.empty(); };
            if (_listeners.empty()) {
                // With nobody listening there is nothing to poll for, so this wait has no time
                // limit.
                _wake.wait(lock, ready);
            } else if (!session) {
                _wake.wait_for(lock, _backend->PollInterval(), ready);
            } else if (!ready()) {
                // The session hears of other clients' changes on its own connection; a nudge
                // interrupts the wait.
                _waitingOn = session.get();
                // The mutex is released during the wait so that Watch, Nudge and Stop can get in
                // and interrupt it.
                lock.unlock();
                session->WaitForChange(_backend->PollInterval());
                lock.lock();
                _waitingOn = nullptr;
            }
            if (_stopping)
                break;
            // Cleared before the reads, so a nudge that comes during them starts another round.
            _nudged = false;
            added.swap(_handedOver);
        }
        if (!session) {
            auto connected = _backend->Connect();
            if (!connected.Ok()) {
                // Listeners keep their last snapshot; the watcher tries again at the next interval.
                if (connected.Error() != lastConnectError)
                    Engine::Log::Error("Live listeners cannot reach the database: " + connected.Error());
                lastConnectError = connected.Error();
                std::unique_lock lock(_mutex);
                // The new listeners go back in the queue, since they have not been read yet and
                // would otherwise be lost.
                _handedOver.insert(_handedOver.end(), added.begin(), added.end());
                // Only stopping ends this pause early. With the usual condition, the listeners
                // just put back would end it at once and the loop would retry without rest.
                _wake.wait_for(lock, _backend->PollInterval(), [this] { return _stopping; });
                continue;
            }
            session = std::move(connected.Result());
            session->HearChanges();
            lastConnectError.clear();
        }
        // The cursor is taken before the new listeners are read. A write between the two then
        // shows up in both the read and the next poll, where the comparison drops the repeat; in
        // the opposite order it could be missed.
        if (!_cursor) {
            auto latest = session->ReadChanges(std::nullopt);
            if (latest.Ok())
                _cursor = latest.Result().Latest;
        }
        // A change may have landed between a listener's first read and now.
        for (auto& listener : added) {
            Refresh(*session, listener);
            _listeners.push_back(std::move(listener));
        }
        Poll(*session);
        // Ended and failed listeners are let go after each round, on this thread, which is the
        // only one that uses the list.
        std::erase_if(_listeners, [](const auto& listener) { return !listener->Active || listener->Failed; });
    }
    _listeners.clear();
    session.reset();
}

// Brings the listeners up to date with everything logged since the cursor, reading each target
// once however many listeners share it.
void ChangeWatcher::Poll(DatabaseSession& session)
{
    if (!_cursor || _listeners.empty())
        return;
    auto changes = session.ReadChanges(_cursor);
    // The cursor stays where it is, so the next poll asks for the same changes again.
    if (!changes.Ok()) {
        Engine::Log::Warning("Live listeners could not read the change log: " + changes.Error());
        return;
    }
    const ChangeBatch& batch = changes.Result();
    if (batch.Latest == *_cursor)
        return;
    _cursor = batch.Latest;
    // The batch does not name every changed document, so each listener's target is read in full
    // instead.
    if (!batch.Complete) {
        for (const auto& listener : _listeners)
            Refresh(session, listener);
        return;
    }

    // Each changed document that a listener watches is read once, and so are the changed documents
    // of each watched collection together; every listener then takes what touches it into its last
    // result.
    std::unordered_set<std::string> watchedDocuments, watchedCollections;
    for (const auto& listener : _listeners) {
        if (listener->WatchesDocument)
            watchedDocuments.insert(listener->DocumentPath);
        else
            watchedCollections.insert(listener->Query.CollectionPath);
    }
    struct Read {
        std::vector<DocumentSnapshot> Documents; // the document, or the collection's documents that changed
        std::optional<std::string> Error;
    };
    std::unordered_map<std::string, Read> documents, collections;
    std::unordered_map<std::string, std::vector<std::string>> changedIds;
    for (const std::string& path : batch.DocumentPaths) {
        // A path can be listed more than once in a batch; the second check keeps it from being
        // read again. The callbacks here and below capture locals by reference and fill maps that
        // are used further down, so they have to run before this method goes on.
        if (watchedDocuments.contains(path) && !documents.contains(path)) {
            session.GetDocument(path, [&](Outcome<std::optional<Map>> read) {
                Read& entry = documents[path];
                if (read.Ok())
                    entry.Documents.emplace_back(_client.Document(path), std::move(read.Result()));
                else
                    entry.Error = read.Error();
            });
        }
        const std::string collection = ParentOf(path);
        std::vector<std::string>& ids = changedIds[collection];
        // Skips the collection and its slash: in "classes/a/pupils/b" the collection has 16
        // characters, so the id starts at 17.
        const std::string id = path.substr(collection.size() + 1);
        if (watchedCollections.contains(collection) && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    for (const auto& [collection, ids] : changedIds) {
        // Collections that nobody watches also got an entry above, but an empty one.
        if (ids.empty())
            continue;
        session.GetDocuments(collection, ids, [&](Outcome<std::vector<StoredDocument>> read) {
            Read& entry = collections[collection];
            if (!read.Ok()) {
                entry.Error = read.Error();
                return;
            }
            // A changed document that is not there any more is one that left.
            for (const std::string& id : ids) {
                auto found = std::find_if(read.Result().begin(), read.Result().end(),
                                          [&](const StoredDocument& document) { return document.Id == id; });
                std::optional<Map> fields;
                if (found != read.Result().end())
                    fields = std::move(found->Fields);
                entry.Documents.emplace_back(_client.Document(collection + "/" + id), std::move(fields));
            }
        });
    }

    // A read that never answered brings no news.
    for (const auto& listener : _listeners) {
        // Checked again because a listener may have been ended on the main thread while the reads
        // ran.
        if (!listener->Active || listener->Failed)
            continue;
        const auto& reads = listener->WatchesDocument ? documents : collections;
        auto read = reads.find(listener->WatchesDocument ? listener->DocumentPath : listener->Query.CollectionPath);
        if (read == reads.end())
            continue;
        if (read->second.Error)
            Fail(listener, *read->second.Error);
        else if (listener->WatchesDocument)
            ReportDocument(listener, read->second.Documents.front().Exists()
                                         ? std::optional<Map>(read->second.Documents.front().Fields())
                                         : std::nullopt);
        else
            Apply(listener, read->second.Documents);
    }
}

} // namespace Cloud

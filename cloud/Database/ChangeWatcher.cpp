#include "cloud/Database/ChangeWatcher.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <unordered_set>

#include "cloud/Database/DatabaseClient.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/QuerySnapshot.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"

namespace Cloud {

namespace {

std::string Target(const ListenerState& listener)
{
    return listener.WatchesDocument ? listener.DocumentPath : listener.Query.CollectionPath;
}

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

void ChangeWatcher::Fail(const std::shared_ptr<ListenerState>& listener, const std::string& error)
{
    if (listener->Failed.exchange(true))
        return;
    Engine::Log::Error("The listener on " + Target(*listener) + " stopped: " + error);
    Engine::MainThread::Post([listener, error] {
        if (listener->Active.exchange(false) && listener->OnError)
            listener->OnError(error);
    });
}

void ChangeWatcher::Refresh(DatabaseSession& session, const std::shared_ptr<ListenerState>& listener)
{
    if (!listener->Active || listener->Failed)
        return;
    if (listener->WatchesDocument) {
        session.GetDocument(listener->DocumentPath, [this, listener](Outcome<std::optional<Map>> read) {
            if (!read.Ok())
                return Fail(listener, read.Error());
            std::lock_guard lock(listener->PendingMutex);
            const bool waiting = static_cast<bool>(listener->Pending);
            const std::optional<Map>& heard = waiting ? listener->PendingBaseDocument : listener->LastDocument;
            const bool first = !listener->HasSnapshot || (waiting && listener->PendingIsFirst);
            if (!first && heard == read.Result()) {
                listener->Pending = nullptr; // back to what the callbacks last heard
                listener->LastDocument = std::move(read.Result());
                return;
            }
            if (!waiting) {
                listener->PendingBaseDocument = std::move(listener->LastDocument);
                listener->PendingIsFirst = !listener->HasSnapshot;
            }
            listener->HasSnapshot = true;
            listener->LastDocument = read.Result();
            DocumentSnapshot snapshot(_client.Document(listener->DocumentPath), std::move(read.Result()));
            Hand(listener, waiting, [listener, snapshot] {
                if (listener->Active && listener->OnDocument)
                    listener->OnDocument(snapshot);
            });
        });
        return;
    }
    session.RunQuery(listener->Query, [this, listener](Outcome<std::vector<StoredDocument>> read) {
        if (!read.Ok())
            return Fail(listener, read.Error());
        std::vector<StoredDocument>& now = read.Result();
        const std::string& collection = listener->Query.CollectionPath;
        auto snapshotOf = [&](const StoredDocument& document) {
            return DocumentSnapshot(_client.Document(collection + "/" + document.Id), document.Fields);
        };

        std::lock_guard lock(listener->PendingMutex);
        const bool waiting = static_cast<bool>(listener->Pending);
        const std::vector<StoredDocument>& heard = waiting ? listener->PendingBaseDocuments : listener->LastDocuments;
        std::unordered_map<std::string_view, const Map*> before;
        for (const StoredDocument& document : heard)
            before.emplace(document.Id, &document.Fields);
        std::unordered_set<std::string_view> present;
        for (const StoredDocument& document : now)
            present.insert(document.Id);

        std::vector<DocumentChange> changes;
        for (const StoredDocument& document : heard) {
            if (!present.contains(document.Id))
                changes.push_back({DocumentChangeType::Removed, snapshotOf(document)});
        }
        std::vector<DocumentSnapshot> documents;
        documents.reserve(now.size());
        for (const StoredDocument& document : now) {
            documents.push_back(snapshotOf(document));
            auto old = before.find(document.Id);
            if (old == before.end())
                changes.push_back({DocumentChangeType::Added, documents.back()});
            else if (*old->second != document.Fields)
                changes.push_back({DocumentChangeType::Modified, documents.back()});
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
        listener->LastDocuments = std::move(now);
        QuerySnapshot snapshot(std::move(documents), std::move(changes));
        Hand(listener, waiting, [listener, snapshot] {
            if (listener->Active && listener->OnQuery)
                listener->OnQuery(snapshot);
        });
    });
}

void ChangeWatcher::Hand(const std::shared_ptr<ListenerState>& listener, bool waiting, std::function<void()> delivery)
{
    listener->Pending = std::move(delivery);
    // A delivery already on its way takes the newest snapshot when it runs.
    if (waiting)
        return;
    Engine::MainThread::Post([listener] {
        std::function<void()> deliver;
        {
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
    if (!_thread.joinable())
        _thread = std::thread([this] { Run(); });
    _wake.notify_one();
}

void ChangeWatcher::Nudge()
{
    std::lock_guard lock(_mutex);
    _nudged = true;
    _wake.notify_one();
}

void ChangeWatcher::Stop()
{
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        thread = std::move(_thread);
        _wake.notify_one();
    }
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
            if (_listeners.empty())
                _wake.wait(lock, ready);
            else
                _wake.wait_for(lock, _backend->PollInterval(), ready);
            if (_stopping)
                break;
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
                _handedOver.insert(_handedOver.end(), added.begin(), added.end());
                _wake.wait_for(lock, _backend->PollInterval(), [this] { return _stopping; });
                continue;
            }
            session = std::move(connected.Result());
            session->NotifyChanges([this] { Nudge(); });
            lastConnectError.clear();
        }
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
        std::erase_if(_listeners, [](const auto& listener) { return !listener->Active || listener->Failed; });
    }
    _listeners.clear();
    session.reset();
}

void ChangeWatcher::Poll(DatabaseSession& session)
{
    if (!_cursor || _listeners.empty())
        return;
    auto changes = session.ReadChanges(_cursor);
    if (!changes.Ok()) {
        Engine::Log::Warning("Live listeners could not read the change log: " + changes.Error());
        return;
    }
    const ChangeBatch& batch = changes.Result();
    if (batch.Latest == *_cursor)
        return;
    _cursor = batch.Latest;
    std::unordered_set<std::string> documents(batch.DocumentPaths.begin(), batch.DocumentPaths.end());
    std::unordered_set<std::string> collections;
    for (const std::string& path : batch.DocumentPaths)
        collections.insert(ParentOf(path));
    for (const auto& listener : _listeners) {
        const bool touched = !batch.Complete || (listener->WatchesDocument
                                                     ? documents.contains(listener->DocumentPath)
                                                     : collections.contains(listener->Query.CollectionPath));
        if (touched)
            Refresh(session, listener);
    }
}

} // namespace Cloud

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/QuerySnapshot.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout {

// Whether a fetcher writes a progress line for each document it reads (the scene's debug setting).
enum class FetchProgress { Silent, Logged };

inline FetchProgress FetchProgressFor(bool debugEnabled) { return debugEnabled ? FetchProgress::Logged : FetchProgress::Silent; }

// Base of the readers of the cloud database. A fetcher serves one request: it is made with
// std::make_shared, subscribed to, and asked once; its pending reads and its subscribers keep it
// alive until it has raised its event.
//
// A request that cannot complete (a read faulted or was cancelled, here or in any read below it)
// raises OnFetchFailed once with the first fault's message, so that whoever waits on a whole tree
// is told instead of waiting for ever. The fetcher whose own read faulted logs the error; the
// fetchers above it pass the failure on without logging it again. Requests that also have a
// failure form of their own event (an empty list, none) raise that right after.
class Fetcher : public std::enable_shared_from_this<Fetcher> {
public:
    explicit Fetcher(FetchProgress progress) : _progress(progress) {}
    virtual ~Fetcher() = default;
    Fetcher(const Fetcher&) = delete;
    Fetcher& operator=(const Fetcher&) = delete;

    Engine::Event<const std::string&> OnFetchFailed;

protected:
    // A top-level collection of the open database; with none open, a reference whose reads fault.
    static Cloud::CollectionReference Collection(const char* name);

    // A progress line, written only with the debug flag.
    void Debug(const std::string& line) const;
    // Logs the fault of this fetcher's own read, then fails the request.
    void ReadFailed(const std::string& message);
    // Fails the request once, then runs the request's failure form (see SetFailureForm); later
    // completions are ignored.
    void Fail(const std::string& message);
    bool HasFailed() const { return _failed; }
    // What the request raises, besides OnFetchFailed, when it cannot complete.
    void SetFailureForm(std::function<void()> failureForm) { _failureForm = std::move(failureForm); }

    // One record per document of a collection read, in the read's order; with `keepReference`
    // each keeps the reference of its document. Per document: its progress line (`line` + id +
    // "..."), its record, then `next(record, document reference)`, which starts its child read.
    // The records take the snapshot's fields: the read's task hands its result over
    // (`read.TakeResult()`), its fetcher being its only reader.
    template <class Record, class Next>
    std::vector<std::shared_ptr<Record>> MakeRecords(Cloud::QuerySnapshot snapshot, bool keepReference,
                                                     const std::string& line, Next next) const
    {
        std::vector<std::shared_ptr<Record>> records;
        records.reserve(snapshot.Size());
        for (Cloud::DocumentSnapshot& document : snapshot.Documents()) {
            if (_progress == FetchProgress::Logged)
                Debug(line + document.Id() + "...");
            auto record = std::make_shared<Record>(document.Id(), document.TakeFields());
            if (keepReference)
                record->CloudReferenceLocal = document.Reference();
            records.push_back(record);
            next(record, document.Reference());
        }
        return records;
    }

    // Links the records a child fetcher raised to their parent record and makes them its children.
    template <class Parent, class Record>
    static void Adopt(const std::shared_ptr<Parent>& parent, std::vector<std::shared_ptr<Record>>& children,
                      const std::vector<std::shared_ptr<Record>>& loaded)
    {
        for (const auto& record : loaded)
            record->CloudParentData = parent;
        children = loaded;
    }

    // Subscribes to a child fetcher: `onLoaded` for its result and this fetcher's failure for its
    // failure. The handlers keep this fetcher alive until the child has answered.
    template <class Child, class... Args, class Handler>
    void Follow(Child& child, Engine::Event<Args...>& loaded, Handler onLoaded)
    {
        _children.push_back(loaded.Subscribe(std::move(onLoaded)));
        _children.push_back(child.OnFetchFailed.Subscribe(
            [self = shared_from_this()](const std::string& message) { self->Fail(message); }));
    }

    // Reads the children of one record with a new `Child` fetcher (`fetch` at `reference`): once
    // they arrive they become the record's `children`, linked to it, and `onChildrenLoaded` runs,
    // unless the request has failed meanwhile.
    template <class Child, class Parent, class Record, class Loaded>
    void FetchChildren(const std::shared_ptr<Parent>& parent, std::vector<std::shared_ptr<Record>> Parent::*children,
                       Engine::Event<const Loaded&> Child::*loaded, void (Child::*fetch)(const Cloud::DocumentReference&),
                       const Cloud::DocumentReference& reference, std::function<void()> onChildrenLoaded)
    {
        auto child = std::make_shared<Child>(_progress);
        Follow(*child, (*child).*loaded, [self = shared_from_this(), parent, children, onChildrenLoaded](const Loaded& records) {
            if (self->HasFailed())
                return;
            Adopt(parent, (*parent).*children, AsList(records));
            onChildrenLoaded();
        });
        ((*child).*fetch)(reference);
    }

    template <class T>
    std::shared_ptr<T> Self()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    const FetchProgress _progress;

private:
    template <class Records>
    static const Records& AsList(const Records& records)
    {
        return records;
    }
    // A child that may answer none (the single-student read) has no children then.
    template <class Records>
    static Records AsList(const std::optional<Records>& records)
    {
        return records.value_or(Records{});
    }

    bool _failed = false;
    std::function<void()> _failureForm;
    std::vector<Engine::Subscription> _children;
};

} // namespace Sprout

/*
 * Holds what backends have in common: the texts for statuses and existing documents, a one-by-one
 * read of several documents, the wait for changes and the merging of field updates. WaitForChange
 * sleeps on two flags that Changed and Interrupt set from other threads, all under _waitMutex.
 */
#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

std::string_view ToString(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

namespace {
constexpr std::string_view AlreadyExists = " already exists";
}

std::string AlreadyExistsError(const std::string& path) { return "The document " + path + std::string(AlreadyExists); }

// Recognises the failure by its ending, so text appended to the error would hide it; text put in
// front does not.
bool IsAlreadyExistsError(std::string_view error) { return error.ends_with(AlreadyExists); }

void DatabaseSession::GetDocuments(const std::string& collectionPath, const std::vector<std::string>& ids,
                                   Completion<std::vector<StoredDocument>> done)
{
    std::vector<StoredDocument> documents;
    for (const std::string& id : ids) {
        std::optional<Outcome<std::optional<Map>>> answer;
        // The callback writes to a local of this loop, so this default suits only sessions whose
        // GetDocument answers before it returns.
        GetDocument(collectionPath + "/" + id, [&](Outcome<std::optional<Map>> read) { answer = std::move(read); });
        // A read that never answers leaves the whole read unanswered.
        if (!answer)
            return;
        // The first failure ends the read, and documents already collected are dropped.
        if (!answer->Ok())
            return done(Outcome<std::vector<StoredDocument>>::Failure(answer->Error()));
        // Absent documents leave no gap, so the result can be shorter than `ids`; match by Id, not
        // by position.
        if (answer->Result())
            documents.push_back({id, std::move(*answer->Result())});
    }
    done(Outcome<std::vector<StoredDocument>>::Success(std::move(documents)));
}

bool DatabaseSession::WaitForChange(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(_waitMutex);
    // The flags are tested before sleeping, so a signal that came between two waits ends the next
    // one at once.
    _waitWake.wait_for(lock, timeout, [this] { return _changed || _interrupted; });
    const bool changed = _changed;
    // Clearing both merges repeated signals into one. If a change and an interrupt both came, the
    // wait returns true and the interrupt is used up.
    _changed = _interrupted = false;
    return changed;
}

void DatabaseSession::Interrupt()
{
    std::lock_guard lock(_waitMutex);
    _interrupted = true;
    _waitWake.notify_all();
}

void DatabaseSession::Changed()
{
    std::lock_guard lock(_waitMutex);
    _changed = true;
    _waitWake.notify_all();
}

// With fields {a: 1, b: 2}, the update {a: 1} returns false, while {a: 1, b: delete} removes b and
// returns true.
bool DatabaseSession::ApplyFieldUpdates(Map& fields, const Map& updates)
{
    bool changed = false;
    for (const auto& [field, value] : updates) {
        if (value.IsFieldDelete()) {
            // The erase stands left of the ||, or it would be skipped once an earlier field had
            // changed.
            changed = fields.erase(field) > 0 || changed;
            continue;
        }
        auto existing = fields.find(field);
        if (existing != fields.end() && existing->second == value)
            continue;
        fields.insert_or_assign(field, value);
        changed = true;
    }
    return changed;
}

} // namespace Cloud

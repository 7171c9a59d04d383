#pragma once

#include <chrono>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database/Outcome.h"

namespace Cloud {

// One message waiting in the outbox.
struct OutboxEntry {
    std::string Name;      // the files' name, without extension
    std::string Recipient; // the envelope's bare address
    int Attempts = 0;
    std::chrono::system_clock::time_point NextAttempt{};
    std::string LastError{};
};

// A message's text, read from its file as it is sent rather than held whole.
struct OutboxMessage {
    std::unique_ptr<std::istream> Text;
    std::uint64_t Size = 0;
};

// The outbox folder. Each message not yet handed to a mail server is a ".eml" file of its whole
// text beside a ".json" file of its envelope and delivery state ("to", "attempts", "next_attempt",
// "last_error"), both readable by a person. A message refused for good moves, with both files, to
// the folder "refused" inside, and stays there. Several processes may share one outbox: each holds
// a message (a ".lock" file beside it) while it sends it.
class Outbox {
public:
    explicit Outbox(std::string folder);

    Outcome<OutboxEntry> Add(const std::string& recipient, const std::string& text) const;
    // The messages waiting, oldest first. A state file that is not what the outbox writes (not
    // JSON, a field of the wrong type) moves with its message to the refused mail, for a person.
    std::vector<OutboxEntry> Waiting() const;
    // The entry as its state file tells it now: empty once it is no longer waiting (another process
    // sent it, or the file is not readable).
    std::optional<OutboxEntry> Reread(const OutboxEntry& entry) const;
    // The entry a state file's text holds; empty, with why, when it is not what the outbox writes.
    static std::optional<OutboxEntry> ParseState(const std::string& name, const std::string& text, std::string& why);
    Outcome<OutboxMessage> Message(const OutboxEntry& entry) const;
    // Keeps the entry's delivery state.
    Outcome<void> Save(const OutboxEntry& entry) const;
    // Once delivered.
    Outcome<void> Remove(const OutboxEntry& entry) const;
    // Keeps the entry, with its last error, among the refused messages.
    Outcome<void> Refuse(const OutboxEntry& entry) const;
    // Holds the entry for this process until the returned handle goes; a null handle when another
    // process (or another mail service of this one) holds it, a failure when no hold can be made
    // (a folder that cannot be written).
    Outcome<std::shared_ptr<void>> Hold(const OutboxEntry& entry) const;
    // Where the message's text is, for the log.
    std::string MessagePath(const OutboxEntry& entry) const;

private:
    Outcome<void> MoveToRefused(const std::string& name) const;

    std::string _folder;
};

} // namespace Cloud

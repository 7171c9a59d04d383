#pragma once

#include <chrono>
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

// The outbox folder. Each message not yet handed to a mail server is a ".eml" file of its whole
// text beside a ".json" file of its envelope and delivery state ("to", "attempts", "next_attempt",
// "last_error"), both readable by a person. A message refused for good moves, with both files, to
// the folder "refused" inside, and stays there.
class Outbox {
public:
    explicit Outbox(std::string folder);

    Outcome<OutboxEntry> Add(const std::string& recipient, const std::string& text) const;
    // The messages waiting, oldest first.
    std::vector<OutboxEntry> Waiting() const;
    Outcome<std::string> Text(const OutboxEntry& entry) const;
    // Keeps the entry's delivery state.
    Outcome<void> Save(const OutboxEntry& entry) const;
    // Once delivered.
    void Remove(const OutboxEntry& entry) const;
    // Keeps the entry, with its last error, among the refused messages.
    Outcome<void> Refuse(const OutboxEntry& entry) const;
    // Where the message's text is, for the log.
    std::string MessagePath(const OutboxEntry& entry) const;

private:
    std::string _folder;
};

} // namespace Cloud

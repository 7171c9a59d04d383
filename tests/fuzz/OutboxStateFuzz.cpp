// An outbox's state files (a person, another program or a damaged disk may have written them): a
// state is read or refused with a reason, and one that is read is kept and read back alike.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QTemporaryDir>

#include "cloud/Mail/Outbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    static const Cloud::Outbox outbox(folder.path().toStdString());
    std::string why;
    const std::optional<Cloud::OutboxEntry> entry =
        Cloud::Outbox::ParseState("message", std::string(reinterpret_cast<const char*>(data), size), why);
    if (!entry) {
        if (why.empty())
            std::abort();
        return 0;
    }
    if (!outbox.Save(*entry).Ok())
        std::abort();
    const std::optional<Cloud::OutboxEntry> kept = outbox.Reread(*entry);
    if (!kept || kept->Attempts != entry->Attempts)
        std::abort();
    return 0;
}

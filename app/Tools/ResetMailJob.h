#pragma once

#include "app/Tools/BackOfficeOptions.h"

namespace Sprout {

// The back office's reset-mail tool: runs the server's mail job, which mails the password-reset
// codes that the server queues, until the program is interrupted or stopped.
class ResetMailJob {
public:
    // The exit status: 0 once stopped, 2 when the job cannot start.
    static int Run(const BackOfficeOptions& options);
};

} // namespace Sprout

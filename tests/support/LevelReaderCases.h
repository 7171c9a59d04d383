#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Scripts/ContentFields.h"
#include "tests/support/LogCapture.h"

namespace Testing {

// One change to a level as authored: empty refusal when the reader still takes the level,
// else the one refusal it must give.
struct ReaderCase {
    const char* name;
    std::function<void(nlohmann::json&)> change;
    std::string refusal;
};

// How a case's refusal is matched: the whole line, or the start of the line.
enum class RefusalMatch { Whole, Start };

struct ReaderCaseOptions {
    RefusalMatch match = RefusalMatch::Whole;
    // Catches the log while each case is read and checked, so that the checks can count warnings.
    bool captureLog = false;
};

// What a check of an accepted case may look at besides the data read.
template <typename Case>
struct ReaderCaseRun {
    const Case& c;
    const nlohmann::json& changed;
    // Only with ReaderCaseOptions::captureLog.
    const LogCapture* log;
};

// Reads the level once per case, after the case's change, as the file "P.json". A case with a
// refusal must be refused with exactly that one refusal; any other must be read as Data without
// a refusal, and is then given to accepted, as accepted(data) or accepted(data, run). Case is
// ReaderCase or any struct with the same three members. A fatal failure stops the cases.
template <typename Data, typename Case, typename Accepted>
void ReadEachCase(const nlohmann::json& level, const std::vector<Case>& cases, Accepted&& accepted,
                  ReaderCaseOptions options = {})
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LogCapture> log;
        if (options.captureLog)
            log.emplace();
        nlohmann::json changed = level;
        c.change(changed);
        Sprout::ContentFields fields(changed, "P.json");
        auto read = std::dynamic_pointer_cast<Data>(Sprout::LevelDataReader::Read(fields));
        if (!c.refusal.empty()) {
            if (options.match == RefusalMatch::Whole) {
                EXPECT_EQ(fields.Refusals(), std::vector<std::string>{c.refusal});
            } else {
                ASSERT_EQ(fields.Refusals().size(), 1u);
                EXPECT_EQ(fields.Refusals()[0].rfind(c.refusal, 0), 0u) << fields.Refusals()[0];
            }
            continue;
        }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(fields.Refusals(), std::vector<std::string>{});
        if constexpr (std::is_invocable_v<Accepted&, const Data&, const ReaderCaseRun<Case>&>)
            accepted(static_cast<const Data&>(*read), ReaderCaseRun<Case>{c, changed, log ? &*log : nullptr});
        else
            accepted(static_cast<const Data&>(*read));
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace Testing

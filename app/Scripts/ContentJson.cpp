/*
 * Parses JSON text while a callback follows the parser's events, because the finished value no
 * longer shows that a key was repeated. A stack of frames mirrors the nesting, so that the first
 * repeat can be reported with its place.
 */
#include "app/Scripts/ContentJson.h"

#include <set>
#include <vector>

namespace Sprout {

namespace {

// Where the parser is: one frame per object or list it is inside.
struct Frame {
    bool object = false;
    std::set<std::string> keys;
    std::string key;       // an object's current key
    std::size_t items = 0; // the values a list has begun
};

// With a top-level key "ThemesData", a list that has begun two items and an object without a
// current key, the result is "ThemesData[1]". Objects with no key and lists with no items add
// nothing.
std::string PathOf(const std::vector<Frame>& frames)
{
    std::string path;
    for (const Frame& frame : frames) {
        if (frame.object && !frame.key.empty())
            path += (path.empty() ? "" : ".") + frame.key;
        else if (!frame.object && frame.items > 0)
            path += "[" + std::to_string(frame.items - 1) + "]";
    }
    return path;
}

} // namespace

std::optional<nlohmann::json> ContentJson::Parse(const std::string& text, std::string& problem)
{
    using Event = nlohmann::json::parse_event_t;
    std::vector<Frame> frames;
    std::string repeated;
    auto beginItem = [&] {
        if (!frames.empty() && !frames.back().object)
            ++frames.back().items;
    };
    const nlohmann::json::parser_callback_t watch = [&](int, Event event, nlohmann::json& parsed) {
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // Counted before the push, so that the item belongs to the enclosing list and not to
            // the new frame.
            beginItem();
            frames.push_back({event == Event::object_start, {}, {}, 0});
            break;
        case Event::object_end:
        case Event::array_end:
            if (!frames.empty())
                frames.pop_back();
            break;
        case Event::key: {
            Frame& object = frames.back();
            const std::string key = parsed.get<std::string>();
            // Cleared so that a repeat is placed at the object itself and not under its previous
            // key.
            object.key.clear();
            if (!object.keys.insert(key).second && repeated.empty()) {
                const std::string where = PathOf(frames);
                repeated = (where.empty() ? "" : where + ": ") + "the key \"" + key + "\" is given twice";
            }
            object.key = key;
            break;
        }
        case Event::value:
            beginItem();
            break;
        }
        // Returning false would drop the element from the result.
        return true;
    };
    nlohmann::json value = nlohmann::json::parse(text, watch, /*allow_exceptions*/ false);
    if (value.is_discarded()) {
        problem = "the file is not valid JSON";
        return std::nullopt;
    }
    // Checked after the syntax, so text that is both broken and repeats a key is reported as
    // invalid JSON.
    if (!repeated.empty()) {
        problem = repeated;
        return std::nullopt;
    }
    return value;
}

} // namespace Sprout

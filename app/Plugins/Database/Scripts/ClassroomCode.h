#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/Value.h"

namespace Sprout {

// Classroom codes: the five characters a student types to join a classroom, which are also the id
// of the classroom's document. The code is the students' only key, so it is drawn from the
// system's secure random source and a document is created under it only when none exists.
class ClassroomCode {
public:
    // Capital letters without I, L and O, and the digits 1 to 9: nothing a child can mistake.
    static constexpr std::string_view Alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ123456789";
    static constexpr std::size_t Length = 5;
    // With 32^5 codes, this many taken codes in a row means that something else is wrong.
    static constexpr int MaxDraws = 10;

    using Drawer = std::function<std::string()>;
    using FieldsMaker = std::function<Cloud::Map(const std::string& code)>;

    // A fresh code from the secure random source.
    static std::string Draw();

    // Creates the document `fields(code)` at classrooms/{code} for a drawn code that no document
    // has (create-only-if-absent), drawing again while the code is taken, at most MaxDraws times.
    // Exactly one of the callbacks runs, on the main thread: onCreated with the code, or onFailed
    // with the reason (the store's own error, or that no free code was found).
    static void CreateUnderFreeCode(const Cloud::CollectionReference& classrooms, FieldsMaker fields,
                                    std::function<void(const std::string& code)> onCreated,
                                    std::function<void(const std::string& error)> onFailed,
                                    Drawer draw = Draw);
};

} // namespace Sprout

#include "app/Plugins/Database/Scripts/ClassroomCode.h"

#include <memory>
#include <utility>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/RandomId.h"

namespace Sprout {

namespace {

// One creation in progress: its callbacks and how many codes it has tried.
struct Attempt : std::enable_shared_from_this<Attempt> {
    Cloud::CollectionReference classrooms;
    ClassroomCode::FieldsMaker fields;
    std::function<void(const std::string&)> onCreated;
    std::function<void(const std::string&)> onFailed;
    ClassroomCode::Drawer draw;
    int draws = 0;

    void Next()
    {
        ++draws;
        const std::string code = draw();
        const Cloud::DocumentReference document = classrooms.Document(code);
        document.Create(fields(code)).ContinueWith([self = shared_from_this(), document](const Cloud::Task<>& created) {
            if (created.IsCompleted())
                return self->Succeed(document.Id());
            // Only a taken code is drawn again; anything else (no connection, a refused write) is
            // the store's failure. A school's server says a code is taken without showing the
            // other teacher's classroom.
            if (!Cloud::DocumentReference::IsAlreadyExists(created.Error()))
                return self->Fail(created.Error());
            if (self->draws >= ClassroomCode::MaxDraws)
                return self->Fail("No free classroom code was found in " + std::to_string(self->draws) + " draws");
            self->Next();
        });
    }
    void Succeed(const std::string& code)
    {
        if (onCreated)
            onCreated(code);
    }
    void Fail(const std::string& error)
    {
        if (onFailed)
            onFailed(error);
    }
};

} // namespace

std::string ClassroomCode::Draw() { return Cloud::RandomId::Make(Length, Alphabet); }

void ClassroomCode::CreateUnderFreeCode(const Cloud::CollectionReference& classrooms, FieldsMaker fields,
                                        std::function<void(const std::string& code)> onCreated,
                                        std::function<void(const std::string& error)> onFailed, Drawer draw)
{
    auto attempt = std::make_shared<Attempt>();
    attempt->classrooms = classrooms;
    attempt->fields = std::move(fields);
    attempt->onCreated = std::move(onCreated);
    attempt->onFailed = std::move(onFailed);
    attempt->draw = draw ? std::move(draw) : Drawer(Draw);
    attempt->Next();
}

} // namespace Sprout

/*
 * Collects the ids of a student's programmes, themes and modules from the model, adds those found
 * by reading the database level by level, then deletes from the bottom up and finishes with the
 * student. The reads form one phase and the deletions below the student a second; both use
 * _pending to know when they are over and _failure to keep the first error. No owner holds the
 * object: each pending continuation carries a shared pointer that keeps it alive until the last
 * answer.
 */
#include "app/Plugins/Database/Scripts/StudentDeletion.h"

#include <algorithm>

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/CollectionReference.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"

namespace Sprout {

using Names = Constants::Database;

void StudentDeletion::Start(const Student& student, Deleted onDeleted, Failed onFailed)
{
    auto deletion = std::make_shared<StudentDeletion>();
    deletion->_studentID = student.ID;
    deletion->_student = CloudSaver::StudentReference(student);
    deletion->_onDeleted = std::move(onDeleted);
    deletion->_onFailed = std::move(onFailed);
    if (!deletion->_student.IsValid()) {
        // Posted rather than called directly, so the caller never gets its callback from inside
        // Start.
        Engine::MainThread::Post([deletion] { deletion->Fail("the student has no document to delete"); });
        return;
    }
    // Only ids are copied out of the model, and this happens before any read starts, so the
    // student object need not outlive this call.
    for (const auto& programme : student.Programmes) {
        ProgrammeDocuments& programmeDocuments = deletion->Programme(programme->Data->ID());
        for (const auto& theme : programme->Themes) {
            ThemeDocuments& themeDocuments = Theme(programmeDocuments, theme->Data->ID());
            for (const auto& module : theme->Modules)
                AddModule(themeDocuments, module->Data->ID());
        }
    }
    // What the database holds joins what the model knows, level by level.
    StudentDeletion* self = deletion.get();
    // The callbacks can hold a plain pointer because the continuation that Read registers owns a
    // shared one. A shared pointer is not needed in them as well.
    self->Read(
        self->_student.Collection(Names::PROGRAMMES_REF), [self](const std::string& id) { self->Programme(id); },
        [self](bool) {
            // A failed read leaves the student's document in place (see DeleteStudent).
            for (ProgrammeDocuments& programme : self->_programmes)
                self->ReadThemes(programme);
        });
}

// Finds the entry for the id or adds one, so a programme known to both the model and the database
// is listed once. ReadThemes keeps the returned kind of reference across pending reads, so entries
// must not move or be removed while reads are running.
StudentDeletion::ProgrammeDocuments& StudentDeletion::Programme(const std::string& id)
{
    auto found = std::find_if(_programmes.begin(), _programmes.end(), [&](const auto& programme) { return programme.ID == id; });
    return found != _programmes.end() ? *found : _programmes.emplace_back(ProgrammeDocuments{id, {}});
}

StudentDeletion::ThemeDocuments& StudentDeletion::Theme(ProgrammeDocuments& programme, const std::string& id)
{
    auto found = std::find_if(programme.Themes.begin(), programme.Themes.end(), [&](const auto& theme) { return theme.ID == id; });
    return found != programme.Themes.end() ? *found : programme.Themes.emplace_back(ThemeDocuments{id, {}});
}

void StudentDeletion::AddModule(ThemeDocuments& theme, const std::string& id)
{
    if (std::find(theme.Modules.begin(), theme.Modules.end(), id) == theme.Modules.end())
        theme.Modules.push_back(id);
}

// Built from the id alone, so it also works for programmes that only the database knew.
Cloud::DocumentReference StudentDeletion::ProgrammeReference(const ProgrammeDocuments& programme) const
{
    return _student.Collection(Names::PROGRAMMES_REF).Document(programme.ID);
}

void StudentDeletion::ReadThemes(ProgrammeDocuments& programme)
{
    // Captured by value below, because the continuation runs after this local is gone.
    const Cloud::DocumentReference reference = ProgrammeReference(programme);
    Read(
        reference.Collection(Names::THEMES_REF), [this, &programme](const std::string& id) { Theme(programme, id); },
        [this, &programme, reference](bool succeeded) {
            programme.Read = succeeded;
            // Runs after a failed read too: the themes the model knows still have their modules
            // read and deleted, while the programme itself stays because its Read is false.
            for (ThemeDocuments& theme : programme.Themes)
                ReadModules(reference, theme);
        });
}

void StudentDeletion::ReadModules(const Cloud::DocumentReference& programme, ThemeDocuments& theme)
{
    // Modules are the lowest level, so this read starts no others; its success alone decides
    // whether the theme document may be deleted.
    Read(
        programme.Collection(Names::THEMES_REF).Document(theme.ID).Collection(Names::MODULES_REF),
        [&theme](const std::string& id) { AddModule(theme, id); }, [&theme](bool succeeded) { theme.Read = succeeded; });
}

void StudentDeletion::Read(const Cloud::CollectionReference& collection, std::function<void(const std::string& id)> found,
                           std::function<void(bool succeeded)> read)
{
    // For a student with two programmes the count is 1 during the programmes read, rises to 3 when
    // both themes reads start, and drops to 2 as the first read ends.
    ++_pending;
    collection.Get().ContinueWith([self = shared_from_this(), found = std::move(found), read = std::move(read)](
                                      const Cloud::Task<Cloud::QuerySnapshot>& task) {
        if (task.IsCompleted()) {
            for (const Cloud::DocumentSnapshot& document : task.Result().Documents())
                found(document.Id());
        } else if (self->_failure.empty()) {
            // Only the first error is kept and later reported; the other reads carry on.
            self->_failure = task.Error();
        }
        // The reads that `read` starts are counted before this one ends, so the count reaches 0
        // only once the whole tree has been read.
        read(task.IsCompleted());
        if (--self->_pending == 0)
            self->DeleteChildren();
    });
}

void StudentDeletion::DeleteChildren()
{
    // Deletions land in the order they are issued: modules, their theme, ..., their programme. A
    // document whose children could not all be read stays, and so does everything above it.
    std::vector<Cloud::DocumentReference> documents;
    // Take a programme with themes A and B where only B's modules could not be read. The list gets
    // A's modules, A, and those modules of B the model knows, but neither B nor the programme.
    for (const ProgrammeDocuments& programme : _programmes) {
        const Cloud::DocumentReference programmeDocument = ProgrammeReference(programme);
        // Starts true so that a programme whose themes were read and found to be none can be
        // deleted.
        bool everyThemeRead = true;
        for (const ThemeDocuments& theme : programme.Themes) {
            const Cloud::DocumentReference themeDocument = programmeDocument.Collection(Names::THEMES_REF).Document(theme.ID);
            for (const std::string& module : theme.Modules)
                documents.push_back(themeDocument.Collection(Names::MODULES_REF).Document(module));
            if (theme.Read)
                documents.push_back(themeDocument);
            everyThemeRead = everyThemeRead && theme.Read;
        }
        if (programme.Read && everyThemeRead)
            documents.push_back(programmeDocument);
    }
    // With nothing to delete, Finished would never run, so the last step is taken here. This also
    // happens when the programmes read failed and the model knew none; DeleteStudent then reports
    // that failure.
    if (documents.empty())
        return DeleteStudent();
    // The count is back at 0 after the reads and is set in full before the first deletion is
    // issued. Counting up inside the loop could let an early answer reach 0 while others are still
    // to be issued.
    _pending = static_cast<int>(documents.size());
    for (const Cloud::DocumentReference& document : documents)
        document.Delete().ContinueWith([self = shared_from_this()](const Cloud::Task<>& deleted) { self->Finished(deleted); });
}

void StudentDeletion::Finished(const Cloud::Task<>& task)
{
    // A failed deletion does not stop the others, which have already been issued; it only keeps
    // the student's document from being deleted afterwards.
    if (!task.IsCompleted() && _failure.empty())
        _failure = task.Error();
    if (--_pending == 0)
        DeleteStudent();
}

void StudentDeletion::DeleteStudent()
{
    // The one gate for both phases: an error from any read or any deletion below the student ends
    // here, before the student's document is touched.
    if (!_failure.empty())
        return Fail(_failure);
    _student.Delete().ContinueWith([self = shared_from_this()](const Cloud::Task<>& deleted) {
        if (!deleted.IsCompleted())
            return self->Fail(deleted.Error());
        Engine::Log::Info("Student " + self->_studentID + " deleted");
        if (self->_onDeleted)
            self->_onDeleted();
    });
}

void StudentDeletion::Fail(const std::string& message)
{
    // Documents below the student may already be gone at this point; nothing is restored.
    Engine::Log::Error("Deleting the student " + _studentID + " failed, the student is kept: " + message);
    if (_onFailed)
        _onFailed(message);
}

} // namespace Sprout

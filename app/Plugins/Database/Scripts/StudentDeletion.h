#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/QuerySnapshot.h"
#include "cloud/Database/Task.h"

namespace Sprout {

class Student;

// Deletes a student with everything below: every module, theme and programme document, those the
// model knows and those the database holds (a programme the classroom no longer offers, a module
// another device created), children before their parents, then the student's document. A document
// is deleted only once its children have all been read, so when a read fails the documents above
// the unread part stay (the student's among them), the failure is reported instead of success,
// and asking again finds the rest.
class StudentDeletion : public std::enable_shared_from_this<StudentDeletion> {
public:
    using Deleted = std::function<void()>;
    using Failed = std::function<void(const std::string& message)>;

    // Exactly one of the callbacks runs, on the main thread, in a later frame.
    static void Start(const Student& student, Deleted onDeleted, Failed onFailed);

private:
    // Documents below the student; a document whose children were all read is `Read`.
    struct ThemeDocuments {
        std::string ID;
        std::vector<std::string> Modules;
        bool Read = false;
    };
    struct ProgrammeDocuments {
        std::string ID;
        std::deque<ThemeDocuments> Themes; // a deque keeps references to its items while it grows
        bool Read = false;
    };

    ProgrammeDocuments& Programme(const std::string& id);
    static ThemeDocuments& Theme(ProgrammeDocuments& programme, const std::string& id);
    static void AddModule(ThemeDocuments& theme, const std::string& id);

    // Reads the collection; `found` takes the id of each document it holds, then `read` runs,
    // told whether the read succeeded.
    void Read(const Cloud::CollectionReference& collection, std::function<void(const std::string& id)> found,
              std::function<void(bool succeeded)> read);
    void ReadThemes(ProgrammeDocuments& programme);
    void ReadModules(const Cloud::DocumentReference& programme, ThemeDocuments& theme);
    Cloud::DocumentReference ProgrammeReference(const ProgrammeDocuments& programme) const;
    void Finished(const Cloud::Task<>& task);
    void DeleteChildren();
    void DeleteStudent();
    void Fail(const std::string& message);

    std::string _studentID;
    Cloud::DocumentReference _student;
    Deleted _onDeleted;
    Failed _onFailed;
    std::deque<ProgrammeDocuments> _programmes;
    int _pending = 0;
    std::string _failure;
};

} // namespace Sprout
